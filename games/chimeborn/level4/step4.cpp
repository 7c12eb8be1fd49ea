/*
 * Runs the party level from the tick steps, taps and drop rules set up in the constructor and the
 * cues registered in addScripts(). Wishes go in a loop: runWishes() waits out orderTime,
 * getOrder() or getOrder1() draws a code, wish() opens it in a bubble, and served() counts the
 * answer and frees the next. checkComplete() turns the fourth dish into dinner and closes the
 * candy round at the third sweet. SetHand() places the hint hand, whose frame also decides whether
 * some taps and drops are accepted, so its numbers are game logic as well as pictures.
 */
#include "games/chimeborn/level4/step4.h"

#include <array>

#include "flow/game.h"
#include "stage/stage.h"

namespace merrimix::chimeborn {

namespace {

// Maps the names used by playEffects(), effect() and the Voices below to sounds. Some names differ
// from their sound: boyhappy plays SOUND_BOYLAUGH.
constexpr EffectName kEffects[] = {
    {"lighter", SOUND_LIGHTER},
    {"talk", SOUND_TALK},
    {"dooropen", SOUND_DOOROPEN},
    {"doorclose", SOUND_DOORCLOSE},
    {"girlwatch", SOUND_GIRLWATCH},
    {"boywatch", SOUND_BOYWATCH},
    {"girltense", SOUND_GIRLTENSED},
    {"boytense", SOUND_BOYTENSED},
    {"boysob", SOUND_BOYSOB},
    {"girlsob", SOUND_GIRLSOB},
    {"boyhappy", SOUND_BOYLAUGH},
    {"girlhappy", SOUND_GIRLLAUGH},
    {"bell", SOUND_BELL},
    {"juice", SOUND_JUICE},
    {"drink", SOUND_DRINK},
    {"drum", SOUND_DRUM},
    {"eat", SOUND_EAT},
    {"hurray", SOUND_HURRAY},
    {"cheer", SOUND_CHEER},
    {"countdown", SOUND_COUNTDOWN},
    {"firework", SOUND_FIRE},
    {"glow", SOUND_GLOW},
    {"break", SOUND_BREAK},
    {"humm", SOUND_HUMM},
    {"wish1", SOUND_WISH1},
    {"wish2", SOUND_WISH2},
    {"ok", SOUND_OK},
    {"one", SOUND_ONE},
    {"two", SOUND_TWO},
    {"three", SOUND_THREE},
    {"four", SOUND_FOUR},
    {"five", SOUND_FIVE},
    {"sayno", SOUND_NO},
};

constexpr StoryRules kRules{
    .levelTime = 300,
    .bubbleDelay = 0,
    .happyPause = 0,
    .barRise = {.length = 25, .step = 7},
    .bonusPerSecond = 5,
    .effects = kEffects,
    .knock = StoryRules::EachWorsened,
};
constexpr int kFirstThought = 8;
constexpr int kToTheBox = 40;
constexpr int kFriendsPatience = 60;
// Counted in ticks by hintCount, from the fourth dish served to the start of the meal.
constexpr int kDinnerDelay = 3;

/// The effects of one character's moods. The friends never cry, so the crying steps pass them by,
/// and the girl watches without a word.
struct Voices {
    std::string_view watch, tense, sob;
};

// Builds the steps of someone who waits: normal, watch, tense, then sobbing and tense by turns.
// Watch has two rows, since it grows tense when a request is open and falls back to normal when
// idle. The array size has to grow with the rows: with too few rows the rest would be filled
// silently with default ones.
constexpr std::array<MoodStep, 12> waitingOf(Voices voice) {
    using enum MoodStep::Match;
    return {{
        {.from = "normal", .to = "watch", .effect = voice.watch},
        {.from = "watch", .to = "tense", .effect = voice.tense, .need = MoodStep::Waiting},
        {.from = "watch", .to = "normal", .need = MoodStep::Idle},
        {.from = "tense", .to = "sobbing", .effect = voice.sob},
        {.from = "sobbing", .to = "tense", .effect = voice.tense},
        {.from = "cry", .to = "sobbing", .effect = voice.sob},
        // A party cap on, the moods stand on frames in a row.
        {.from = "Expnormal", .effect = voice.watch, .frames = 1, .match = Within},
        {.from = "Expwatch", .effect = voice.tense, .frames = 1, .match = Within, .need = MoodStep::Waiting},
        {.from = "Expwatch", .frames = -1, .match = Within, .need = MoodStep::Idle},
        {.from = "Exptense", .effect = voice.sob, .frames = 1, .match = Within},
        {.from = "Expsobbing", .effect = voice.tense, .frames = -1, .match = Within},
        {.from = "Expcry", .effect = voice.sob, .frames = -1, .match = Within},
    }};
}

// Builds the steps for an upset, which skip watching: normal goes straight to tense. With a cap
// on, that is two frames ahead, because watch lies between them. Sobbing and cry name no target
// and no effect, as there is nothing worse to go to.
constexpr std::array<MoodStep, 10> upsetOf(Voices voice) {
    using enum MoodStep::Match;
    return {{
        {.from = "normal", .to = "tense", .effect = voice.tense},
        {.from = "watch", .to = "tense", .effect = voice.tense},
        {.from = "tense", .to = "sobbing", .effect = voice.sob},
        {.from = "sobbing"},
        {.from = "cry"},
        {.from = "Expnormal", .effect = voice.tense, .frames = 2, .match = Within},
        {.from = "Expwatch", .effect = voice.tense, .frames = 1, .match = Within},
        {.from = "Exptense", .effect = voice.sob, .frames = 1, .match = Within},
        {.from = "Expsobbing", .match = Within},
        {.from = "Expcry", .match = Within},
    }};
}

constexpr Voices kHers{"watch", "tense", "sobbing"}, kHis{"boywatch", "boytense", "boysob"},
    kTheGirls{"", "girltense", "girlsob"};
constexpr auto kQuindleWaiting = waitingOf(kHers), kBoyWaiting = waitingOf(kHis),
               kGirlWaiting = waitingOf(kTheGirls);
constexpr auto kQuindleUpset = upsetOf(kHers), kBoyUpset = upsetOf(kHis), kGirlUpset = upsetOf(kTheGirls);

const Temper kQuindle{.waiting = kQuindleWaiting, .upset = kQuindleUpset, .restless = true};
const Temper kBoy{.waiting = kBoyWaiting, .upset = kBoyUpset, .restless = true};
const Temper kGirl{.waiting = kGirlWaiting, .upset = kGirlUpset, .restless = true};

constexpr int kAtSweets = 26;  ///< the hand over all the sweets, when none of the colour asked for is left

/// Where the hand points for a request in the bubble of `who` (Quindle, the girl, the boy or Mum) while
/// nothing is carried. A later row that fits wins.
struct FreeHand {
    char who;
    const char* code;
    int frame;
    // When set, the row counts until the first sweet has been given; after that candyServed shuts
    // it out.
    bool beforeAnyCandy = false;
};
// Frame 1 is kNoHint, so a row with 1 clears the hand for that request. Frame 23 is kAtMumsPops,
// which the tap on Mum in midnight() tests, so those rows also decide whether a pop can be taken.
constexpr FreeHand kFreeHands[] = {
    {'q', "h_door", 2},
    {'q', "h_napkin", 12},
    {'q', "h_food3", 17},
    {'q', "h_pop", 23},
    {'q', "h_lighter", 1},
    {'q', "h_candy2", kAtSweets, true},
    {'g', "h_choco", 8},
    {'g', "h_food4", 19},
    {'g', "h_pop", 23},
    {'g', "h_napkin", 1},
    {'g', "h_candy3", kAtSweets, true},
    {'b', "h_juice", 10},
    {'b', "h_food2", 15},
    {'b', "h_glass", 1},
    {'b', "h_napkin", 1},
    {'b', "h_pop", 23},
    {'b', "h_candy1", kAtSweets, true},
    {'m', "h_food1", 13},
    {'m', "h_pop", 21},
    {'m', "h_napkin", 1},
};

/// The sweets of the colour that a request asks for, in the order that the hand points them out.
std::vector<std::string> sweetsFor(std::string_view code) {
    // Any code other than the first two gives the red r sweets. The names run to 4 for every
    // colour although b and p have two each on the table, so callers must look them up with find()
    // and skip the missing ones.
    const char colour = code == "h_candy1" ? 'p' : code == "h_candy2" ? 'b' : 'r';
    std::vector<std::string> names;
    for (int n = 1; n <= 4; ++n) names.push_back(colour + std::string("candy") + std::to_string(n));
    return names;
}

bool isCandy(std::string_view name) {
    // The size is tested first because substr(1, 5) throws on an empty name. "rcandy4" passes; the
    // carried copy "Drcandy" has seven letters too, but its middle is "rcand", so it does not.
    return name.size() == 7 && name.substr(1, 5) == "candy";
}

}  // namespace

// boyAsks and girlAsks come before the bubbles and moods in the class, because bhint, ghint,
// boyMood and girlMood are references bound from them.
Step4_Chimeborn::Step4_Chimeborn(Game& game)
    : Step_Chimeborn(game, "Step4_Chimeborn", kRules, kQuindle),
      boyAsks(addAsker("bhint", kBoy, kFriendsPatience, {.kept = Kept::InPicture})),
      girlAsks(addAsker("ghint", kGirl, kFriendsPatience, {.kept = Kept::InPicture})) {
    silentWhileCarried("Ddboy", kBoyVoice);
    silentWhileCarried("Ddgirl", kGirlVoice);
    addStep(after(Beat::Display), [this] { runWishes(); });
    addStep(after(Beat::Bubbles), [this] { glowNextSweet(); });
    addCheck(after(Beat::Bars), [this] { return happyEnd(quindle, kToTheBox); });
    addTimer(after(Beat::Moods), kFirstThought, [this] { quindle.gotoAndStop("think"); });
    addStep(after(Beat::Moods), [this] {
        if (timer.at("middle")) timeCount();
        // hintCount moves only while startEat is set, and checkComplete() zeroes it, so the meal
        // starts on the third tick after the last dish. Clearing startEat makes it happen once.
        if (startEat && ++hintCount == kDinnerDelay) {
            startEat = false;
            quindle.gotoAndStop("eatfood");
            child("diners").gotoAndStop("eating");
            // The diners clip takes over the whole scene at the table, so the separate people,
            // plates and cutlery are put away.
            for (const char* away : {"mfork", "mspoon", "fork", "boy", "girl", "mom", "table1",
                                     "quindleplate", "boyplate", "girlplate", "momplate"})
                child(away).hide();
        }
    });
    speeches = {"friend", "diag1", "diag2", "resolution", "sayno", "tensediag"};
    looseItems({"mobile",  "lighter", "chocolate", "glass",   "napkin1", "napkin2", "napkin3", "napkin4",
                "food1",   "food2",   "food4",     "cap",     "cracker", "bcandy1", "bcandy2", "pcandy1",
                "pcandy2", "rcandy1", "rcandy2",   "rcandy3", "rcandy4", "lcandy1", "lcandy2"});
    // The plate of cake pops, empty once all are eaten, has none to give.
    onTap("pop", [this] {
        // Frame 3 is set in midnight() when Quindle gets her pop. The plate needs this test before
        // it is picked up, which is why it is not among the looseItems() above.
        if (Clip& pop = child("pop"); pop.currentFrame() != 3) pickUp(pop);
    });
    theGuests();
    midnight();
}

void Step4_Chimeborn::init() {
    happyPose = &quindle;
    for (const char* hidden :
         {"drum", "boy", "boy1", "girl", "girl1", "dragon", "crackerbox", "bcandy1", "bcandy2", "lcandy1",
          "lcandy2", "pcandy1", "pcandy2", "rcandy1", "rcandy2", "rcandy3", "rcandy4"})
        child(hidden).hide();
    boy1.gotoAndStop("blank");
    girl1.gotoAndStop("blank");
    // The moods act on the clips at the door until seat() moves them to the ones at the table.
    boyMood.pose = &boy1;
    girlMood.pose = &girl1;
    dressForTheParty(quindle);
    orders = {"h_food1", "h_food2", "h_food3", "h_food4"};
    candyArray = {"h_candy1", "h_candy2", "h_candy3"};
    orderTime = 3;
    // Holds the food wishes back from the start; busy1 begins true in the class and does the same
    // for the sweets.
    busy = true;
}

void Step4_Chimeborn::thought() {
    // Closes the thought that thinking() opened before the request for the phone is shown, and
    // restarts the mood so that the wait is counted from here.
    hint.hide();
    restartMood();
    showHint("h_mobile");
}

void Step4_Chimeborn::onMove(const PointerEvent& event) {
    Clip& tool = child("tool");
    Clip& juice = child("juice");
    // The tool stands 70 above the juice while the pointer is on it with nothing in hand: juice at
    // (200, 300) puts it at (200, 230). Any other move parks it off the stage at x -300, as
    // takeOut() also does.
    if (!carrying.any() && event.name == "juice" && juice.currentFrame() == 1) {
        tool.gotoAndStop("juice").moveTo(juice.position() + Point{0, -70});
    } else {
        tool.x = -300;
    }
}

// The hand's ring goes on a sweet of the very colour asked for, the first that still lies on the table.
Frame Step4_Chimeborn::firstSweet(std::string_view code) {
    // Frame 1 means the sweet is on the table, for takeOut() sets 2 and putBack() sets 1 again.
    // With rcandy1 taken, h_candy3 gives the frame labelled rcandy2; with none left the result is
    // a plain number without a label.
    for (const std::string& name : sweetsFor(code))
        if (const Clip* sweet = find(name); sweet && sweet->currentFrame() == 1) return Frame(name);
    return kAtSweets;
}

void Step4_Chimeborn::glowNextSweet() {
    static constexpr Glow kNextSweetGlow{{255, 160, 0}, 12};  // the deep gold round the sweet in the bubble
    static constexpr std::pair<char, const char*> kSweetWishes[] = {
        {'b', "h_candy1"}, {'q', "h_candy2"}, {'g', "h_candy3"}};
    // Stays empty while something is carried, nobody asks or no sweet is left, and then the loop
    // below clears every glow. Unlike the hand, the glow goes on helping after the first sweet has
    // been given.
    std::string next;
    if (!carrying.any())
        for (const auto& [who, code] : kSweetWishes)
            if (bubbleOf(who).asks(code))
                if (const Frame sweet = firstSweet(code); sweet.label) next = *sweet.label;
    // Sets all the sweets afresh on each run, so a sweet that is no longer next loses its glow
    // without anyone having to turn it off.
    for (const char* colour : {"b", "p", "r"})
        for (int n = 1; n <= 4; ++n)
            if (Clip* sweet = find(colour + std::string("candy") + std::to_string(n)))
                sweet->glow = sweet->name == next ? kNextSweetGlow : Glow{};
}

// Nothing in hand, the hand shows what an open bubble wants; in hand, where it goes.
void Step4_Chimeborn::SetHand() {
    const Clip* copy = carrying.dragObject();
    // All four napkins are carried as the same Dnapkin copy, so its name cannot tell whose it is;
    // the napkin it came from can.
    const auto from = [this](const char* napkin) { return napkinFrom && napkinFrom->name == napkin; };
    // True after Mum's last speech has closed with its code still in the bubble, and until
    // midnight() blanks it when the girl gets the cracker.
    const bool cracker = !mhint.visible() && mhint.shows("momdiag3");
    if (!copy) {
        // There is no break on purpose of the rule above: each fitting row points again, so with
        // both Quindle and Mum asking for a pop the hand ends on Mum's 21 and not on 23.
        for (const FreeHand& row : kFreeHands)
            if (bubbleOf(row.who).asks(row.code) && !(row.beforeAnyCandy && candyServed))
                row.frame == kAtSweets ? point(firstSweet(row.code)) : point(row.frame);
        if (cracker) {
            girlMood.setWaiting(true);
            point(kAtCracker);
            // SetHand() may run again while the cracker is still waiting, and the test keeps the
            // bubble from being opened anew.
            if (!ghint.shows("h_cracker")) ghint.think("h_cracker");  // she shows what she waits for
        }
        return;
    }
    const std::string& held = copy->name;
    if ((held == "Dlighter" && hint.asks("h_lighter")) || (from("napkin2") && hint.asks("h_napkin")))
        point(kAtQuindle);
    if ((held == "Dchocolate" && ghint.asks("h_choco")) || (from("napkin3") && ghint.asks("h_napkin")))
        point(kAtGirl);
    if (held == "Dfood1" && mhint.asks("h_food1")) point(14);
    if (held == "Dfood2" && bhint.asks("h_food2")) point(16);
    if (held == "Dfood4" && ghint.asks("h_food4")) point(20);
    if ((held == "Dpop" && mhint.asks("h_pop")) || (from("napkin4") && mhint.asks("h_napkin"))) point(22);
    if ((held == "Dglass" && bhint.asks("h_glass")) || (from("napkin1") && bhint.asks("h_napkin")))
        point(kAtBoy);
    // The drop rule for the cracker in midnight() tests this very frame, so without this line the
    // girl could not be given it.
    if (held == "Dcracker" && cracker) point(kCrackerToGirl);
    // These drops are decided by the bubbles and not by the frame of the hand, so the hand can be
    // cleared while they are carried.
    if ((held == "Dpop1" && (hint.asks("h_pop") || ghint.asks("h_pop") || bhint.asks("h_pop"))) ||
        (held == "Dbcandy" && hint.asks("h_candy2")) || (held == "Drcandy" && ghint.asks("h_candy3")) ||
        (held == "Dpcandy" && bhint.asks("h_candy1")))
        point(kNoHint);
}

RequestBubble& Step4_Chimeborn::bubbleOf(char who) {
    // Knows Mum as 'm', unlike askerOf(); any letter but g, b and m gives Quindle's bubble.
    return who == 'g' ? ghint : who == 'b' ? bhint : who == 'm' ? mhint : hint;
}

// Returns the clip to be carried and leaves the original on the frame that shows it as taken.
// putBack() has to undo whatever is done here, so a new case belongs in both.
Clip& Step4_Chimeborn::takeOut(Clip& item) {
    child("tool").x = -300;
    item.setInput(false);
    if (item.name.starts_with("napkin")) {
        napkinFrom = &item;
        item.gotoAndStop(2);
        return child("Dnapkin").gotoAndStop(item.name);  // in the colour of the one taken
    }
    if (isCandy(item.name)) {
        item.gotoAndStop(2);
        // One copy serves a whole colour: "rcandy3" loses its digit and becomes "Drcandy", which
        // is the name the drop rules use.
        return child("D" + item.name.substr(0, 6));
    }
    if (item.name == "cap") {
        // The frame is read before the stack moves on, since it numbers the copy: frame 2 gives
        // Dcap2 and leaves the stack on 3. The script of the stack makes it pressable again on its
        // new frame.
        Clip& copy = child("Dcap" + std::to_string(item.currentFrame()));
        item.nextFrame();
        return copy;
    }
    if (item.name == "glass") {
        item.nextFrame();
        return child("Dglass");
    }
    return Step_Chimeborn::takeOut(item);
}

void Step4_Chimeborn::putBack(Clip& item) {
    item.show();
    // These step back by one because takeOut() stepped them forward, and the stack then hands out
    // the same number of cap again. The rest return to frame 1, where firstSweet() counts a sweet
    // as lying on the table.
    if (item.name.starts_with("napkin") || item.name == "cap" || item.name == "glass")
        item.prevFrame();
    else
        item.gotoAndStop(1);
}

void Step4_Chimeborn::moveOn() {
    game.startGame();
}

// The food and the candy wishes share one timer; the script never lets both run at once.
void Step4_Chimeborn::runWishes() {
    runTimer(busy, [this] {
        if (totalToyCount < 5) getOrder();
    });
    // totalToyCount serves both rounds; checkComplete() zeroes it after the fourth dish, so the
    // sweets are counted from 0 and stop at 3.
    runTimer(busy1, [this] {
        if (totalToyCount < 3) getOrder1();
    });
}

// Each wish opens in the bubble of the one who wishes for it.
void Step4_Chimeborn::getOrder() {
    const std::string code = drawWithoutRepeat(orders, stage().random());
    // An empty code means that nothing was drawn. busy is set only after this test, since it is
    // cleared by served(), which needs a wish to answer.
    if (code.empty()) return;
    busy = true;
    wish(code);
}

void Step4_Chimeborn::getOrder1() {
    const std::string code = drawWithoutRepeat(candyArray, stage().random());
    if (code.empty()) return;
    busy1 = true;
    wish(code);
}

void Step4_Chimeborn::wish(const std::string& code) {
    // Every code in orders and candyArray needs a row here. A code without one would open no
    // bubble while its busy flag stays set, and no further wish would come.
    static constexpr std::pair<std::string_view, char> kWishers[] = {
        {"h_food1", 'm'},  {"h_food2", 'b'},  {"h_food3", 'q'},  {"h_food4", 'g'},
        {"h_candy1", 'b'}, {"h_candy2", 'q'}, {"h_candy3", 'g'},
    };
    for (const auto& [wanted, who] : kWishers)
        if (code == wanted) bubbleOf(who).askNow(code);
}

void Step4_Chimeborn::checkComplete() {
    ++totalToyCount;
    // served() has just cleared busy when a dish is counted, so the fourth dish gets in here and
    // sets busy for good measure against further food. During the candy round busy is therefore
    // true, and the third sweet goes to the other branch.
    if (totalToyCount >= 4 && !busy) {
        busy = true;
        totalToyCount = 0;
        startEat = true;
        hintCount = 0;
    } else if (totalToyCount >= 3) {
        // Ends the candy round and leaves the count at 3, which the eating scripts read to start
        // the timer. The third dish passes here too, without effect, as busy1 is still true then.
        busy1 = true;
    }
}

void Step4_Chimeborn::served(bool candy) {
    (candy ? busy1 : busy) = false;
    candyServed = candyServed || candy;
    orderTime = 3;
    checkComplete();
}

void Step4_Chimeborn::restartMoods() {
    quindleMood.restart();
    boyMood.restart();
    girlMood.restart();
}

void Step4_Chimeborn::resetMoods() {
    // Quindle's count is restarted but her pose is left alone; the scripts that call this set it
    // themselves.
    restartMoods();
    boy.gotoAndStop("normal");
    girl.gotoAndStop("normal");
}

void Step4_Chimeborn::seat(Clip& seated, Mood& mood, Clip*& current) {
    // current is a reference to the pointer, so the caller's own currentBoy or currentGirl
    // changes. The mood's pose moves along with it, or its steps would go on playing on the clip
    // at the door.
    current = &seated;
    mood.pose = &seated;
    mood.setWaiting(false);
    seated.show().gotoAndStop("normal");
    updateScoreBar();
}

Action Step4_Chimeborn::mumSays(const char* code) {
    // The cue runs later and keeps the bare pointer, not a copy of the text, so the code has to be
    // a string literal or live as long as the script.
    return cue::call([code](Self& step) { step.showMHint(code); });
}

Action Step4_Chimeborn::heSays(const char* code) {
    return cue::call([code](Self& step) { step.showBHint(code); });
}

Action Step4_Chimeborn::sheAsks(const char* code) {
    return cue::call([code](Self& step) { step.showGHint(code); });
}

Action Step4_Chimeborn::calm(char who) {
    return cue::call([who](Self& step) { step.askerOf(who).mood.restart(); });
}

void Step4_Chimeborn::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    guestScripts(clip);
    midnightScripts(clip);
    // The two lists together name each frame from 1 to 31 once, so a new pose needs an entry in
    // one of them. Frames 21 to 24 run watch, tense, sob and cry in a row, and the capped steps of
    // waitingOf() and upsetOf() rely on that order.
    quietPoses(clip("Mc_Babystandingstep03a_669"), kQuindleVoice,
               {1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 27, 28, 30},
               {{2, SOUND_CRY},
                {3, SOUND_LAUGH},
                {4, SOUND_LAUGH, SOUND_CLAP},
                {5, SOUND_WATCH},
                {6, SOUND_TENSED},
                {7, SOUND_SOB},
                {8, SOUND_CLAP},
                {21, SOUND_WATCH},
                {22, SOUND_TENSED},
                {23, SOUND_SOB},
                {24, SOUND_CRY},
                {25, SOUND_LAUGH},
                {26, SOUND_CLAP},
                {29, SOUND_LAUGH, SOUND_CLAP},
                {31, SOUND_TENSED}});
    clip("Mc_Babystandingstep03a_669").at(1, stop);
    // The friends' voices, by the poses at the table and at the door.
    quietPoses(clip("Mc_Baby02step_03_647"), kGirlVoice, {1, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21},
               {{3, SOUND_GIRLLAUGH},
                {4, SOUND_GIRLWATCH},
                {5, SOUND_GIRLTENSED},
                {6, SOUND_GIRLSOB},
                {16, SOUND_GIRLWATCH},
                {17, SOUND_GIRLTENSED},
                {18, SOUND_GIRLSOB},
                {22, SOUND_GIRLLAUGH}});
    // The capped poses 14 to 16 keep the same order of watch, tense and sob, as 16 to 18 do for
    // the girl; neither has a crying frame after them.
    quietPoses(clip("Mc_boystep3a_567"), kBoyVoice, {1, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19},
               {{2, SOUND_BOYLAUGH},
                {3, SOUND_BOYWATCH},
                {4, SOUND_BOYTENSED},
                {5, SOUND_BOYSOB},
                {14, SOUND_BOYWATCH},
                {15, SOUND_BOYTENSED},
                {16, SOUND_BOYSOB}});
    quietPoses(clip("Mc_Baby02step_04_622"), kGirlVoice, {1, 2, 7, 8},
               {{3, SOUND_GIRLLAUGH}, {4, SOUND_GIRLWATCH}, {5, SOUND_GIRLTENSED}, {6, SOUND_GIRLSOB}});
    quietPoses(clip("Mc_boystep4_607"), kBoyVoice, {1, 5, 6, 7, 8, 9},
               {{2, SOUND_BOYLAUGH}, {3, SOUND_BOYWATCH}, {4, SOUND_BOYTENSED}});
    for (const char* atTheDoor : {"Mc_Baby02step_04_622", "Mc_boystep4_607"})
        clip(atTheDoor).at(1, stop, asWhole);
    for (const char* atTheTable : {"Mc_Baby02step_03_647", "Mc_boystep3a_567"}) clip(atTheTable).at(1, stop);
}

}  // namespace merrimix::chimeborn
