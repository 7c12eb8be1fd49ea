/*
 * Plays the party scene as one long chain of requests: the table is laid from the first trolley,
 * Quindle is carried to her chair, the dishes come from the second, and Mum is seated last. Two
 * bubbles, hint for Quindle and mhint for Mum, hold the current request, and taps, drops and the
 * hand all test them. A drop lays the thing and sets a pose, then either asks for the next thing
 * itself or leaves that to the pose's frame script. While something is carried, alphaMC points to
 * its place on the table, which shows faint until the thing is laid.
 */
#include "games/chimeborn/level3/step3.h"

#include "flow/game.h"
#include "stage/stage.h"

namespace merrimix::chimeborn {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {{"sayno", SOUND_NO},    {"drink", SOUND_DRINK},
                                   {"lolly", SOUND_LOLLY}, {"jump", SOUND_JUMP},
                                   {"cat", SOUND_CAT},     {"catdrink", SOUND_CATDRINK}};

constexpr StoryRules kRules{
    .levelTime = 300,
    .bubbleDelay = 0,
    .happyPause = 0,
    .barRise = {.length = 25, .step = 6},
    .bonusPerSecond = 5,
    .effects = kEffects,
    .knock = StoryRules::EachWorsened,
};
constexpr int kFirstHint = 8;
constexpr int kToTheBox = 40;
constexpr int kStrokes = 4;
constexpr int kDishes = 4;
constexpr double kGhost = 0.6;

// Whatever she shows, a wrong drop costs while she waits.
constexpr MoodStep kUpset[] = {
    {.from = "normal", .to = "tense", .effect = "tense"},
    {.from = "watch", .to = "tense", .effect = "tense"},
    {.from = "tense", .to = "sobbing", .effect = "sobbing"},
    {.from = ""},
};
const Temper kTemper{.waiting = kQuindleWaits, .upset = kUpset, .restless = true};

// The things of the first trolley, and of the second.
constexpr const char* kTrolley[] = {"cloth",  "fallplate", "plates", "glass",   "milk",    "candle", "juice",
                                    "napkin", "spoon",     "fork",   "lighter", "cracker", "pop"};
constexpr const char* kTrolley1[] = {"food1", "food2", "food3", "food4", "juicejug"};

// One request that fills several places at a single drop. The places have names of their own, not
// the carried thing's name with a t before it, so alphaMC cannot stand for them and the ghost
// methods go through this table.
struct Set {
    const char* request;
    std::initializer_list<const char*> places;
};
const Set kSets[] = {
    {"plates", {"plate2", "plate3", "plate4"}},
    {"glass", {"glass1", "glass2", "glass3", "glass4"}},
    {"napkin", {"napkin1", "napkin2", "napkin3", "napkin4"}},
    {"spoon", {"spoon1", "spoon2", "spoon3", "spoon4"}},
    {"fork", {"fork1", "fork2", "fork3", "fork4"}},
    {"candle", {"candle1", "candle2", "candle3"}},
};

/// Where the hand points for each request of hers: before she is given it, and while it is carried.
struct HandRow {
    const char* request;
    Frame before;
    Frame carrying;
};
const HandRow kHands[] = {
    {"cloth", "hcloth", 3},
    {"fallplate", "hplate", 8},
    {"lolly", "hlolly", 1},
    {"fallplate1", "hfallplate", 8},
    {"plates", "hplates", 1},
    {"glass", "hglass", 1},
    {"milk", "hmilk", 11},
    {"candle", "hcandle", "placecandle"},
    {"juice", "hjuice", 13},
    {"napkin", "hnapkin", 1},
    {"spoon", "hspoon", 1},
    {"fork", "hfork", 1},
    {"lighter", "hlighter", "placelighter"},
    {"cracker", "hcracker", "placecracker"},
    {"pop", "hpop", "placepop"},
};

}  // namespace

Step3_Chimeborn::Step3_Chimeborn(Game& game) : Step_Chimeborn(game, "Step3_Chimeborn", kRules, kTemper) {
    addCheck(after(Beat::Bars), [this] { return happyEnd(quindle1, kToTheBox, true); });
    holdBeat(Beat::Moods,
             [this] { return quindle.at("cry") && hint.shows("movehand"); });  // she is comforted
    silentWhileCarried("Dbaby", kQuindleVoice);
    addStep(after(Beat::Moods), [this] {
        // showGhosts reads the carried copy without a null check, so it has to stay behind this
        // test.
        if (carrying.targetObject()) showGhosts();
        markAskedDish();
    });
    addTimer(after(Beat::Moods), kFirstHint, [this] { showHint("cloth"); });
    speeches = {"missing"};
    for (const char* item : kTrolley)
        onTap(item, [this, item] {
            if (Clip* source = onTrolley(item)) pickUp(*source);
        });
    for (const char* item : kTrolley1)
        onTap(item, [this, item] {
            if (Clip* source = onTrolley(item)) pickUp(*source);
        });
    onTap("lolly", [this] { pickUp(child("lolly")); });
    // The fallen plate is both the source and the place it goes back to. It turns into its own
    // ghost at frame 1 while the copy is carried, and alphaMC is set by hand because this tap does
    // not go through pickUp.
    onTap("tfallplate", [this] {
        if (!hint.asks("fallplate1")) return;
        Clip& plate = child("tfallplate");
        carrying.take(child("Dfallplate"), &plate);
        plate.gotoAndStop(1).alpha = kGhost;
        alphaMC = &plate;
        SetHand();
    });
    onTap("babyhit", [this] {
        if (!hint.asks("chair")) return;
        hint.hide();
        carrying.take(child("Dbaby"));
        quindle.gotoAndStop("blank");
        child("quindle.babyhit").setInput(false);  // Mum comes to where she stood
        alphaMC = nullptr;
        SetHand();
    });
    // The two things Mum asks for differ. Her bubble stays up while the apron is carried, so that
    // drop can test asks; for the chair she is lifted herself and the bubble is hidden, so that
    // drop tests shows.
    onTap("momhit", [this] {
        if (!mhint.resting()) return;
        alphaMC = nullptr;
        if (mhint.shows("apron")) {
            carrying.take(child("Dapron"));
            mom.gotoAndStop("normal");
        } else if (mhint.shows("chair")) {
            mhint.hide();
            carrying.take(child("Dmummy"));
            mom.gotoAndStop("blank");
        }
        SetHand();
    });

    layOnTable("cloth", "Dcloth", "tcloth", [this] { showHint("fallplate"); });
    layOnTable("lighter", "Dlighter", "tlighter", [this] { showHint("cracker"); });
    layOnTable("cracker", "Dcracker", "tcracker", [this] { showHint("pop"); });
    layOnTable("pop", "Dpop", "tpop", [this] {
        quindle.gotoAndStop("laugh");
        playEffects("laugh");
    });
    layOnTable("fallplate", "Dfallplate", "tfallplate", [this] { child("bunny.inbunny").gotoAndPlay(2); });
    // Same copy and same place as the line before; the request alone tells the first laying from
    // the second. This one also lets the plates be pressed, which init had switched off.
    layOnTable("fallplate1", "Dfallplate", "tfallplate", [this] {
        child("tfallplate").gotoAndStop(1);
        showHint("plates");
        child("trolly.plates").pressableAsWhole();
    });
    layOnTable("milk", "Dmilk", "tmilk", [this] {
        playEffects("cat");
        child("cat1").gotoAndStop("jump");
    });
    answerOnto(hint, "lolly", "Dlolly", "quindle.babyhit", [this] {
        point(1);
        quindle.gotoAndStop("eatlolly");
    });
    answerOnto(hint, "juice", "Djuice", "quindle.babyhit", [this] {
        point(1);
        quindle.gotoAndStop("drink");
        playEffects("drink");
    });

    laySet("plates", kSets[0].places, "tablehit", [this] { showHint("glass"); });
    laySet("glass", kSets[1].places, "tablehit", [this] { child("cat").gotoAndPlay(2); });
    laySet("napkin", kSets[2].places, "tablehit", [this] { showHint("spoon"); });
    laySet("spoon", kSets[3].places, "tablehit", [this] { showHint("fork"); });
    laySet("fork", kSets[4].places, "tablehit", [this] {
        quindle.gotoAndStop("clap");
        playEffects("clap");
    });
    laySet("candle", kSets[5].places, "candlehit", [this] { showHint("juice"); });

    // She is let go by where the pointer is, over her party chair.
    onDrop(
        "Dbaby", "quindle1.babyhit1", [this] { return hint.shows("chair"); },
        [this] {
            answered(hint);
            point(1);
            quindleMood.pose = &quindle1;
            quindle1.show().gotoAndStop("think");
        });
    // The four dishes answer one shared request, food, in any order. The jug is skipped because it
    // has a request and a drop of its own, asked for after the fourth dish.
    for (const char* food : kTrolley1) {
        if (std::string_view(food) == "juicejug") continue;
        const std::string copy = std::string("D") + food, place = std::string("t") + food;
        onDropOnto(
            copy, place, [this] { return hint.asks("food"); },
            [this, place] {
                updateScoreBar();
                // Full alpha is what marks a dish as laid, so it must be set before showDishesLeft
                // looks for the next one.
                child(place).show().alpha = 1;
                quindle1.gotoAndStop("normal");
                restartMood();
                showDishesLeft();
                // Three dishes make the count 3 and return; the fourth makes it 4, stops her
                // waiting moods and asks for the jug.
                if (++placefood < kDishes) return;
                quindleMood.setWaiting(false);
                showHint("juicejug");
            });
    }
    onDropOnto(
        "Djuicejug", "tjuicejug", [this] { return hint.asks("juicejug"); },
        [this] {
            answered(hint);
            child("tjuicejug").show().alpha = 1;
            quindle1.gotoAndStop("clap");
            playEffects("clap");
        });
    onDropOnto(
        "Dapron", "trollyhit", [this] { return mhint.asks("apron"); },
        [this] {
            mhint.hide();
            updateScoreBar();
            point(1);
            trolly1.gotoAndStop(2);
            child("trolly1.introlly").gotoAndPlay(2);
        });
    onDropOnto(
        "Dmummy", "mom1.momhit1", [this] { return mhint.shows("chair"); },
        [this] {
            updateScoreBar();
            point(1);
            child("mom1").show().gotoAndStop("laugh");
            quindle1.gotoAndStop("happy");
            playEffects("laugh");
        });
}

// Both figures and the carried copy get the party clothes, so she looks the same before, during
// and after the move to her chair. Every place on the table starts hidden and appears as a ghost
// or as a laid thing.
void Step3_Chimeborn::init() {
    happyPose = &quindle1;
    for (Clip* her : {&quindle, &quindle1, &child("Dbaby")}) dressForTheParty(*her);
    quindle1.hide().gotoAndStop("blank");
    mom.gotoAndStop("blank");
    hideAll({"mom1", "cat1", "trolly1", "tmilk"});
    for (const char* place : {"tcloth", "tfallplate", "tlighter", "tcracker", "tpop", "tjuicejug", "tfood1",
                              "tfood2", "tfood3", "tfood4"})
        child(place).hide();
    for (const Set& set : kSets)
        for (const char* place : set.places) child(place).hide();
    child("trolly.plates").setInput(false);
}

// Strokes count while she cries and movehand is shown, with nothing in hand. Each such move
// restarts her mood, but it adds to the count only if the pointer is inside babyhit. Three moves
// leave moveCount at 3; the fourth resets it, ends the request and brings the lolly.
void Step3_Chimeborn::onMove(const PointerEvent& event) {
    if (event.name != "babyhit" || carrying.any() || !quindle.at("cry") || !hint.shows("movehand")) return;
    restartMood();
    if (!child("quindle.babyhit").contains(stage().pointer().position()) || ++moveCount < kStrokes) return;
    moveCount = 0;
    answered(hint);
    quindle.gotoAndStop("normal");
    restartMood();
    showHint("lolly");
}

// With empty hands the hand points at the thing asked for; with a copy in hand it points at the
// place, provided the copy's name is D and the request, as Dmilk for milk. For fallplate1 the
// plate is also put on frame 15, where its script makes it pressable.
void Step3_Chimeborn::SetHand() {
    const Clip* copy = carrying.dragObject();
    for (const HandRow& row : kHands) {
        if (!copy && hint.asks(row.request)) {
            point(row.before);
            if (std::string_view(row.request) == "fallplate1") child("tfallplate").gotoAndStop(15);
        }
        if (copy && hint.shows(row.request) && copy->name == std::string("D") + row.request)
            point(row.carrying);
    }
    if (!copy && hint.asks("chair")) point(13);
    // The dishes go in any order: the hand rings the first still on the trolley, and goes once one is taken.
    if (copy && copy->name.starts_with("Dfood")) point(1);
    if (!copy && hint.asks("food"))
        for (const char* dish : {"food1", "food2", "food3", "food4"})
            if (const Clip* left = find(std::string("trolly1.") + dish); left && left->currentFrame() == 1) {
                point(std::string("h") + dish);
                break;
            }
    if (copy && copy->name == "Dbaby" && hint.shows("chair")) point("hchair");
    if (copy && mhint.shows("apron") && mhint.visible()) point("htrolly");
    if (copy && copy->name == "Dmummy" && mhint.shows("chair")) point("placemom");
}

void Step3_Chimeborn::thinking() {
    hint.standAt("bubbleAtChair");
    showHint("missing");
}

void Step3_Chimeborn::thought() {
    hint.hide();
    restartMood();
    mom.show().gotoAndStop("come");
}

Point Step3_Chimeborn::homeOf(Clip& item) {
    if (item.name == "tfallplate") return child("hitfallplate").bounds().centre();
    return item.bounds().centre();
}

// The ghosts go first, while alphaMC and the carried copy still tell which they are; clearing
// alphaMC earlier would leave the faint picture on the table. The fallen plate returns to frame
// 15, so it can be pressed again.
void Step3_Chimeborn::putBack(Clip& item) {
    hideGhosts(item);
    if (item.name == "tfallplate") {
        item.gotoAndStop(15).alpha = 1;
    } else {
        Step_Chimeborn::putBack(item);
    }
    alphaMC = nullptr;
    actHint();
}

// Finds the place by name, tcloth for cloth. A thing laid in a set may have no such place; alphaMC
// is then null, which the ghost methods allow for.
void Step3_Chimeborn::pickUp(Clip& item) {
    alphaMC = find("t" + item.name);
    StoryLevel::pickUp(item);
}

// settle runs before the reaction, so a reaction may set a pose of its own: after the pop she ends
// up laughing, not back at normal. The handler keeps request and place as bare pointers, so they
// have to be string literals or live as long as the level.
void Step3_Chimeborn::layOnTable(const char* request, const char* item, const char* place, Reaction then) {
    onDropOnto(
        item, place, [this, request] { return hint.asks(request); },
        [this, place, then = std::move(then)] {
            answered(hint);
            settle();
            child(place).show().alpha = 1;
            then();
        });
}

void Step3_Chimeborn::laySet(const char* request, std::initializer_list<const char*> places, const char* zone,
                             Reaction then) {
    onDropOnto(
        std::string("D") + request, zone, [this, request] { return hint.asks(request); },
        [this, places = std::vector<const char*>(places), then = std::move(then)] {
            // The places were copied into a vector because an initializer_list does not own its
            // elements and the handler runs long after this call.
            answered(hint);
            settle();
            for (const char* place : places) child(place).show().alpha = 1;
            then();
        });
}

void Step3_Chimeborn::settle() {
    point(1);
    // Goes through quindleMood.pose, so it reaches whichever figure is in use, by the table or on
    // the chair.
    quindleMood.pose->gotoAndStop("normal");
    restartMood();
}

void Step3_Chimeborn::showGhosts() {
    // Dropping the first letter turns the copy's name into the request, Dspoon into spoon. The
    // dishes need the separate test because their request is food, not food1 to food4; the jug is
    // left out of it, so carrying it early shows no ghost.
    const std::string item = carrying.dragObject()->name.substr(1);
    if (alphaMC && ((hint.asks("food") && alphaMC->name != "tjuicejug") || hint.asks(item))) {
        // Faint where it is still to be laid; one laid already stays as it is.
        if (!alphaMC->visible || alphaMC->alpha < 1) alphaMC->show().alpha = kGhost;
    }
    for (const Set& set : kSets)
        if (item == set.request && hint.asks(item))
            for (const char* place : set.places) child(place).show().alpha = kGhost;
}

void Step3_Chimeborn::hideGhosts(const Clip& source) {
    // The fallen plate is its own place: it goes back to the floor, not out of sight. The trolley's plate
    // leaves no ghost of itself on the table.
    if (alphaMC && alphaMC != &source && alphaMC->alpha < 1) alphaMC->hide();
    // With nothing carried the name is empty and matches no set. Places at full alpha are laid
    // already and stay.
    const std::string item = carrying.dragObject() ? carrying.dragObject()->name.substr(1) : "";
    for (const Set& set : kSets)
        if (item == set.request)
            for (const char* place : set.places)
                if (child(place).alpha < 1) child(place).hide();
}

// The first trolley counts while it stands on frame 1, the second once it is visible. A null
// result means the tap does nothing: after mik_401 has sent the milk to frame 3, pressing it again
// finds no source.
Clip* Step3_Chimeborn::onTrolley(const std::string& name) {
    Clip* item = nullptr;
    if (trolly.currentFrame() == 1) item = trolly.find(name);
    if (!item && trolly1.visible) item = trolly1.find(name);
    // The milk and the juice, used up, stand on their frame 3 and are not to be taken again.
    return item && item->currentFrame() != 3 ? item : nullptr;
}

void Step3_Chimeborn::addScripts(Scripts& clip) {
    using cue::stop;
    const auto sheIsHerself = call(&Self::restartMood);

    bubbleScript(clip("hintanimationthinkingquindleste02_507"), 5, call(&Self::actHint));
    // The mother at the table: set on her seat she laughs and waves to Quindle, then sits back
    // laughing, and a press on her is a press on her as a whole.
    clip("mc_mom_step03_162").at(2, stop).at(3, stop, tappableAsWhole);
    clip("momcomehandoverquindlecopy_163").at(7, stop, pose("decorate1"));
    // Her standing poses and their copy keep the same sounds on the same frames.
    const std::initializer_list<PoseSound> standing = {{2, SOUND_CRY},    {3, SOUND_LAUGH}, {4, SOUND_WATCH},
                                                       {5, SOUND_TENSED}, {6, SOUND_SOB},   {7, SOUND_LAUGH},
                                                       {8, SOUND_CLAP}};
    quietPoses(clip("Mc_Babystandingstep02a_436"), kQuindleVoice, {1, 9, 10, 11, 13}, standing);
    quietPoses(clip("Mc_Babystandingstep02acopy_479"), kQuindleVoice, {1, 10}, standing);
    quietPoses(clip("Mc_Babystandingstep02acopy_479"), kQuindleVoice, {{9, SOUND_LAUGH}});  // her cheer
    clip("Mc_Babystandingstep02a_436").at(1, stop);
    clip("Mc_Babystandingstep02acopy_479").at(1, stop, asWhole);

    // The jump sounds run from 16 to 28, 32 to 49, 54 to 66, 72 to 83 and 91 to 99. The plate
    // falls at 47, and she cries from then on; the request to comfort her waits for the last
    // frame.
    clip("Symbol90_503")
        .at(1, stop)
        .at(16, effect("jump"))
        .at(32, effect("jump"))
        .at(54, effect("jump"))
        .at(72, effect("jump"))
        .at(91, effect("jump"))
        .at(28, silence(SOUND_JUMP), her("lookbunny"))
        .at(47, call([](Self& step) { step.child("tfallplate").gotoAndPlay(2); }), effect("cry"),
            sheIsHerself, her("cry"))
        .at(49, silence(SOUND_JUMP))
        .at(66, silence(SOUND_JUMP))
        .at(83, silence(SOUND_JUMP))
        .at(99, silence(SOUND_JUMP))
        .at(103, stop, silence(SOUND_JUMP), sheSays("movehand"), her("cry"));
    clip("plate01copy2_501").at(1, stop).at(15, stop, [](Clip& plate) { plate.pressableAsWhole(); });
    clip("bodyBabyeatinglollypopcopy_444")
        .at(5, effect("lolly"))
        .at(23, silence(SOUND_LOLLY))
        .at(31, onPass(2, sheSays("fallplate1"), sheIsHerself, pose("normal")));
    clip("catjump1_371")
        .at(1, stop)
        .at(28, effect("jump"))
        .at(48, effect("jump"))
        .at(41, silence(SOUND_JUMP))
        .at(58, stop, silence(SOUND_JUMP), her("lookcat"), effect("cat"),
            call([](Self& step) { step.child("cat1").show().gotoAndStop("catchfish"); }));
    // The script belongs to the cat and gets no step, so it looks for the level among its
    // ancestors and leaves if there is none. The test is for exactly 4: passes 1 to 3 return, the
    // fourth makes Quindle say no, and later ones do not set it off again. Her own script puts
    // loopCnt back to 0.
    clip("cattablecatchfish_372").at(11, [](Clip& cat) {
        Level* level = cat.ancestor<Level>();
        if (!level || ++level->loopCnt != 4) return;
        level->playEffects("sayno");
        level->child("quindle").gotoAndStop("sayno");
        cat.parent()->gotoAndStop("normal");
    });
    clip("bodyBabynormalshoessaynocopy_447")
        .at(23, stop, silence(SOUND_NO), sheSays("milk"), sheIsHerself, pose("normal"),
            call([](Self& step) { step.loopCnt = 0; }));
    clip("catjump11_389")
        .at(14, stop, silence(SOUND_CAT), effect("catdrink"), conceal("tmilk"), pose("drinkmilk"));
    clip("catdream_390").at(9, onPass(3, silence(SOUND_CATDRINK), pose("going")));
    clip("mik_401").at(15, stop, send("trolly.milk", 3), sheSays("candle"), pose("blank"));
    clip("bodyBabynormaljuicedrinking_446")
        .at(13, onPass(2, silence(SOUND_DRINK), send("trolly.juice", 3), effect("laugh"), pose("laugh")));
    // She laughs here both after the juice and after the pop, and the request still showing tells
    // which: pop sends the trolley away, anything else goes on to the napkins.
    clip("bodyBabylaughshoesstep3_439")
        .at(9, onPass(6, call([](Self& step) {
                          if (step.hint.shows("pop")) {
                              step.trolly.gotoAndStop(2);
                              step.child("trolly.introlly").gotoAndPlay(2);
                          } else {
                              step.showHint("napkin");
                          }
                          step.restartMood();
                      }),
                      pose("normal")));
    // The same goes for clapping: after the jug it is Mum's turn to ask, after the forks the
    // lighter comes next.
    clip("bodyBabyclapingshoes_443")
        .at(9, onPass(4, call([](Self& step) {
                          if (step.hint.shows("juicejug"))
                              step.showMHint("apron");
                          else
                              step.showHint("lighter");
                          step.restartMood();
                      }),
                      pose("normal")));
    clip("goingtrolly_471").at(1, stop).at(6, stop, sheSays("chair"));
    clip("Symbol96_406")
        .at(5, stop, effect("laugh"), send("quindle1", "laugh"), reveal("trolly1"), pose("apronnormal"));
    clip("bodyBabylaughshoesstp3_480").at(9, onPass(6, sheSays("food"), sheIsHerself, pose("normal")));
    clip("trolly1go_433").at(1, stop).at(15, stop, call([](Self& step) { step.showMHint("chair"); }));
}

// The place along the table of the dish or the thing that her bubble shows is marked there too, while
// nothing is carried; once a dish is in hand, its own place shows faint instead.
void Step3_Chimeborn::markAskedDish() {
    // A dish's mark follows the picture in her bubble: if that shows dish 2 alone, spotfood2 is
    // lit and the other three are dark. A picture that is not found counts as not shown.
    const bool asking = hint.shows("food") && hint.visible() && !carrying.any();
    for (int dish = 1; dish <= kDishes; ++dish) {
        const std::string number = std::to_string(dish);
        const Clip* picture = hint.clip.find("hint.dish" + number);
        child("spotfood" + number).visible = asking && picture && picture->visible;
    }
    for (const char* item : {"lighter", "cracker", "pop", "juicejug"})
        child(std::string("spot") + item).visible = hint.shows(item) && hint.visible() && !carrying.any();
}

// Her bubble shows one dish going to the table, large: the first that is not on it yet, as the hand does.
void Step3_Chimeborn::showDishesLeft() {
    bool shown = false;
    for (int dish = 1; dish <= kDishes; ++dish) {
        const std::string number = std::to_string(dish);
        const Clip& place = child("tfood" + number);
        // A ghost at 0.6 still counts as left. With food1 laid and the rest open, dish 1 is not
        // left, dish 2 is left and gets the picture, and shown then keeps dishes 3 and 4 hidden.
        // Once all four are laid no picture remains.
        const bool left = !place.visible || place.alpha < 1;
        if (Clip* picture = hint.clip.find("hint.dish" + number)) picture->visible = left && !shown;
        shown = shown || left;
    }
}

}  // namespace merrimix::chimeborn
