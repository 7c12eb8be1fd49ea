/*
 * Sets up one room of the game and holds the helpers its chapters share. The constructor blanks or
 * hides what must not show at first and calls arrival(), potion() and candyGame(); init() then
 * places the characters who open the room and schedules the first request. Later, clip scripts
 * lead back into the room: the actHint method bound to a bubble reads that character's next action
 * and, for the codes it knows, points the hand at the matching zone. draw() takes names at random
 * from the shared bag rArr1.
 */
#include "games/grimspire/room10/step10.h"

#include "stage/stage.h"

namespace merrimix::grimspire {
namespace {

constexpr EffectName kEffects[] = {
    {"clap", SOUND_CLAP},
    {"watchJ", SOUND_JSWATCH},
    {"tenseJ", SOUND_JSTENSED},
    {"sobJ", SOUND_JSSOB},
    {"laughJ", SOUND_JSLAUGH},
    {"stopLaughJ", SOUND_JSLAUGH, EffectName::Stop},
    {"bat", SOUND_BAT},
    {"door", SOUND_DOOR2},
    {"doorClose", SOUND_DOORCLOSE1},
    {"gEntry", SOUND_GENTRY},
    {"ghost", SOUND_GHOST1},
    {"gScream", SOUND_GSCREAM},
    {"witch", SOUND_WENTRY},
    {"wLaugh", SOUND_WLAUGH},
    {"wAwesome", SOUND_WAWESOME},
    {"magic", SOUND_MAGIC},
    {"swish1", SOUND_SWISH2},
    {"fire", SOUND_FIRE},
    {"afraid1", SOUND_AFRAID},
    {"prlScare", SOUND_QUINDLESCARE},
    {"corwyScare", SOUND_CORWYSCARED},
    {"corwyOk", SOUND_CORWYOK},
    {"quindleOk", SOUND_QUINDLEOK},
    {"prlOk", SOUND_PRLOK},
    {"prlNo", SOUND_PRLNO},
    {"talk", SOUND_QUINDLETALK},
    {"yummy", SOUND_YUMMY},
    {"hello", SOUND_HELLO},
    {"hello1", SOUND_HELLO1},
    {"hello2", SOUND_HELLO2},
    {"thanks", SOUND_THANKS},
    {"thanks1", SOUND_THANKS1},
    {"thanks2", SOUND_THANKS2},
    {"recipe", SOUND_SWISHONE},
    {"water", SOUND_JDROP},
    {"pour", SOUND_POUR},
    {"color", SOUND_COLOR},
    {"boil", SOUND_BOIL},
    {"smell", SOUND_SMELL},
    {"throw", SOUND_THROW},
    {"hurray", SOUND_HURRAY},
    {"jHurray", SOUND_JHURRAY},
    {"slurp", SOUND_SLURP},
    {"appear", SOUND_APPEARS},
};

constexpr TalkLength kPirelleTalks[] = {{"fr_badPotion", 2}};

// A row reads as pose now, pose next and effect to play. Waiting runs normal, watch, tense,
// sobbing, and then swings between sobbing and tense, so the chain has no end pose.
constexpr MoodStep kPirelleWaiting[] = {
    {"normal", "watch", "watchJ"},
    {"watch", "tense", "tenseJ"},
    {"tense", "sobbing", "sobJ"},
    {"sobbing", "tense", "tenseJ"},
};
constexpr MoodStep kPirelleUpset[] = {
    {"normal", "tense", "tenseJ"}, {"watch", "tense", "tenseJ"}, {"tense", "sobbing", "sobJ"}};
constexpr MoodSound kPirelleSounds[] = {
    {"sobbing", SOUND_JSSOB}, {"tense", SOUND_JSTENSED}, {"watch", SOUND_JSWATCH}};
const Temper kPirelleInTheKitchen{kPirelleWaiting, kPirelleUpset, kPirelleSounds};

// While the ghost carries her off her pose is blank, and her cry goes on.
constexpr MoodStep kQuindleWaiting[] = {
    {"normal", "watch", "watch"},  {"watch", "tense", "tense"},  {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"}, {"crying", "sobbing", "sob"},
};
constexpr MoodStep kQuindleUpset[] = {
    {"normal", "tense", "tense"}, {"watch", "tense", "tense"}, {"tense", "sobbing", "sob"}};
constexpr MoodSound kQuindleSounds[] = {
    {"crying", SOUND_CRY},  {"blank", SOUND_CRY},    {"sobbing", SOUND_SOB},
    {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED},
};
const Temper kQuindleInTheKitchen{kQuindleWaiting, kQuindleUpset, kQuindleSounds};

constexpr int kWitchMoodInterval = 70;

const StoryRules kRules = Step_Grimspire::rules(120, {.length = 1, .step = 1}, kEffects);

/// The frames that a right act moves the bar on, at once.
constexpr int kBarStep = 3;

}  // namespace

Step10_Grimspire::Step10_Grimspire(Grimspire& game)
    : Step_Grimspire(game, "Step10_Grimspire", kRules, {}),
      quindle(addAsker("bubbleH", kQuindleInTheKitchen, kMoodInterval, kCalmUntilTheBubble)),
      pirelle(addAsker("bubbleJ", kPirelleInTheKitchen, kMoodInterval, kCalmUntilTheBubble)),
      corwy(addAsker("bubbleL", kCorwyTemper, kMoodInterval, kCalmUntilTheBubble)),
      witch(addAsker("bubbleM", kGrownUpTemper, kWitchMoodInterval, kCalmUntilTheBubble)) {
    // corwy1 and prl1 are left out because init() shows them at the start.
    for (const char* pose : {"witch.innerMc", "witch1", "ghost", "quindle1", "quindle2", "quindle3",
                             "quindle4", "corwy2", "corwy3", "corwy4", "prl2", "prl3", "prl4"})
        child(pose).gotoAndStop("blank").setInput(false);
    for (const char* hidden : {"candy", "witchPitch", "pot1", "wood1", "flame", "candy1"})
        child(hidden).hide();
    looseItems({"water", "pot", "wood", "candy"});
    stackItem("candy", "Dcandy", true);  // the bowl keeps what is left of it
    arrival();
    potion();
    candyGame();
}

void Step10_Grimspire::init() {
    closeZones();
    corwy.appearAs(child("corwy1"), "normal");
    pirelle.appearAs(child("prl1"), "normal");
    // The witch gets a pose clip but no label, so she stays blank as the constructor left her.
    witch.mood.pose = &child("witch.innerMc");
    // Read before anything moves the bubbles, or the stored places would be the moved ones.
    bubbleH = quindle.bubble.clip.position();
    bubbleM = witch.bubble.clip.position();
    sequence.after(5, [this] {
        quindle.expect("openDoor");
        child("doorMc").pressableAsWhole();
        hand1.gotoAndStop(kAtKitchenDoor);
    });
}

// The speaker is told by address, so at most one branch runs and code is moved from once at most.
// Corwy has no branch, so a call with corwy plays nothing. who.mood.pose must already be set,
// since it is dereferenced first.
void Step10_Grimspire::say(Asker& who, const Frame& label, std::string code) {
    Clip& pose = *who.mood.pose;
    if (&who == &quindle) playTalk(quindleTalk, pose, label, "quindleBox", "hBox", std::move(code), {});
    if (&who == &pirelle) playTalk(pavvoTalk, pose, label, "prlBox", "jBox", std::move(code), kPirelleTalks);
    if (&who == &witch) playTalk(manTalk, pose, label, "witchBox", "wBox", std::move(code), {});
}

void Step10_Grimspire::threeChildren(const Frame& label) {
    for (Asker* who : {&quindle, &corwy, &pirelle}) who->pose(label);
}

// What the hint hand and the zones do once a bubble rests.
void Step10_Grimspire::actHintH() {
    const std::string& code = quindle.bubble.nextAction();
    if (code == "pickUs") pointAtGroup(child("hitJodi"), kAtThreeByTheDoor, {&quindle, &corwy, &pirelle});
    if (code == "pickUs1")
        pointAtGroup(child("hitJodi1"), kAtThreeByTheCauldron, {&quindle, &corwy, &pirelle});
}

// Empty, yet needed: addScripts() binds this one and actHintL() to bubble scripts by address.
void Step10_Grimspire::actHintJ() {}
void Step10_Grimspire::actHintL() {}

void Step10_Grimspire::actHintM() {
    static constexpr std::pair<std::string_view, int> kShelf[] = {
        {"wantColor", kAtColour},        {"wantSugar", kAtSugar}, {"wantSprinkle1", kAtSprinkle1},
        {"wantSprinkle2", kAtSprinkle2}, {"wantLeaf", kAtLeaf},
    };
    // The five shelf wishes share the zone hitShelf and differ just in the hand's frame: wantLeaf
    // gives 17, wantSugar 20. Wood and water are not matched here; carryChanged() points the way
    // for them.
    const std::string& code = witch.bubble.nextAction();
    for (const auto& [wish, hint] : kShelf)
        if (code == wish) pointAt(child("hitShelf"), hint);
    if (code == "mixIt") pointAt(child("hitWitch"), kAtWitchStirring);
    if (code == "givePotion") {
        witch.mood.rest();  // she serves calmly
        child("hitTray").pressableAsWhole();
        showPotionTurn();
    }
}

std::string Step10_Grimspire::draw() {
    // Truncation turns the random number into an index: 0.6 with four names gives 2.4, so 2. The
    // bag must not be empty. The name is copied out before erase() takes its entry from the bag.
    const auto index = static_cast<std::size_t>(stage().random().next() * rArr1.size());
    std::string drawn = rArr1[index];
    rArr1.erase(rArr1.begin() + static_cast<std::ptrdiff_t>(index));
    return drawn;
}

// A prop that is asked for shows where it goes while it is carried.
void Step10_Grimspire::carryChanged() {
    struct Way {
        const char* copy;
        const char* wish;
        const char* zone;
        int hint;
    };
    static constexpr Way kWays[] = {{"Dwood", "wantWood", "hitWood", kAtFire},
                                    {"Dpot", "wantPot", "hitPot", kAtFirePlace},
                                    {"Dwater", "wantWater", "hitPot1", kAtCauldron}};
    for (const Way& way : kWays) {
        // Quindle is the one who asks for the pot; wood and water are the witch's wishes. Ways not
        // asked for are skipped, so they neither move the hand nor stop it. While wantWood is
        // open, taking Dwood up sets the hand to frame 3, and letting it go stops the pointing.
        Asker& asker = std::string_view(way.wish) == "wantPot" ? quindle : witch;
        if (!asker.asks(way.wish)) continue;
        if (carrying.holds(way.copy))
            pointAt(child(way.zone), way.hint);
        else
            stopPointing();
    }
}

void Step10_Grimspire::updateScoreBar() {
    gameScore += kActScore;
    bar.set(bar.frame() + kBarStep);
}

void Step10_Grimspire::endRoom() {
    playAll({"stopLaugh", "stopLaughL", "stopLaughJ"});
    // kEffects has no stop entry for the witch's laugh, so it is stopped by its sound.
    sound.stopSound(SOUND_WLAUGH);
    showLevelUp();
}

// Static, so the handlers are given as member pointers and need no room yet. Naming cue::stop in
// its own using-declaration puts it in block scope, ahead of a class member called stop.
void Step10_Grimspire::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step10_Grimspire;
    bubbleScript(clip("hint_st2_qdil06_1458"), 3, call(&Self::actHintH));
    bubbleScript(clip("hint_st2_pirrell_1465"), 3, call(&Self::actHintJ));
    bubbleScript(clip("hint_st2_corwy06_1463"), 3, call(&Self::actHintL));
    bubbleScript(clip("hint_st2_Witch_1460"), 3, call(&Self::actHintM));
    clip("talk_box_room10").at(1, stop).at(6, stop).at(12, stop);
    addArrivalScripts(clip);
    addPotionScripts(clip);
    addGameScripts(clip);
}

}  // namespace merrimix::grimspire
