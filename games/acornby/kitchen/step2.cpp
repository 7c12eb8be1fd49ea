#include "games/acornby/kitchen/step2.h"

#include "games/acornby/acornby.h"

namespace merrimix::acornby {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"tap", SOUND_TAP},          {"ovenDoor", SOUND_OVEN}, {"bake", SOUND_BAKE},   {"openDoor", SOUND_DOPEN},
    {"doorClose", SOUND_DCLOSE}, {"yummy", SOUND_YUMMY},   {"stuff", SOUND_STUFF},
};

constexpr StoryRules kRules{
    .levelTime = 360,
    .bubbleDelay = 3,
    .happyPause = 30,
    .barRise = {.length = 14, .step = 6},
    .bonusPerSecond = 5,
    .effects = kEffects,
};
constexpr int kFirstRequest = 10;
/// The oven while she asks to be carried to it, as her bubble lights it.
constexpr Glow kOvenLit{{255, 170, 40}, 13};
constexpr int kMoodInterval = 60;

// At the counter a pose with a tool in her hand has no watching, and its sobbing goes on.
constexpr MoodStep kAtTheCounter[] = {
    {"sobbing1"},
    {"sobbing2"},
    {"sobbing3"},
    {"normal", "watch", "watch"},
    {"normal", "tense", "tense"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"},
    {"crying", "sobbing", "sob"},
};
// At the oven she watches only with the tray in her hands, and sobs on but then.
constexpr MoodStep kAtTheOven[] = {
    {"sobbing1", "tense1", "tense"}, {"sobbing"},
    {"normal", "watch", "watch"},    {"normal", "tense", "tense"},
    {"watch", "tense", "tense"},     {"tense", "sobbing", "sob"},
    {"crying", "sobbing", "sob"},
};

const Temper kCounterTemper{kAtTheCounter, kQuindleTemper.upset, kQuindleTemper.sounds};
const Temper kOvenTemper{kAtTheOven, kQuindleTemper.upset, kQuindleTemper.sounds};

// What she asks to be brought to her at the counter, where the hand points at her while it is carried.
constexpr std::pair<const char*, const char*> kOntoHer[] = {
    {"wantLeaves", "Dleaves"}, {"wantGrapes", "Dgrapes"}, {"wantApple", "Dapple"},
    {"wantOrange", "Dorange"}, {"wantCherry", "Dcherry"}, {"wantBread", "Dbread"},
    {"wantSauce", "Dsauce"},   {"wantDish", "Ddish"},     {"wantSpoon", "Dspoon"},
};

// Where each thing is put on the worktop, and the copy carried there.
struct WorktopSpot {
    const char* spot;
    const char* request;
    const char* copy;
};
constexpr WorktopSpot kWorktopSpots[] = {
    {"spotPad", "takeTray", "Dtray"},
    {"spotMat", "wantPlate", "Dplate"},
    {"spotMat", "wantPie", "Dpie"},
    {"spotMat", "placeTurkey", "Dplate1"},
    {"spotBoard", "putPlateAside", "Dplate1"},
    {"spotStand", "putPieAside", "Dpie"},
};

struct Spot {
    Point bubble;
    bool mirrored;
};
// Her bubble stands beside her, and at the basin it leans the other way. At the end of the worktop it keeps
// left of the basin, and at the basin right of the tap, so that neither hides what is wanted there.
constexpr Spot kSpots[] = {{{100, 208}, false}, {{384, 159.15}, true}, {{338, 166}, false}};

}  // namespace

Step2_Acornby::Step2_Acornby(Acornby& game)
    : Step_Acornby(game, "Step2_Acornby", kRules, /*quietNext=*/true),
      quindle(addAsker("bubble", kCounterTemper, kMoodInterval, {.bubbleCalms = true})) {
    // Her first request waits for the bar, as the kitchen's tick has it.
    moveBeat(Beat::Sequence, after(Beat::Bars));
    for (Clip* later : {&baby1, &baby2, &table, &plate1, &plate2, &tray1, &pie1, &stuffing1}) later->hide();
    hideAll({"sauce1", "bread1", "spoon1", "dish1"});
    baby1.setInput(false);
    looseItems({"plate", "leaves", "grapes", "apple", "orange", "stuffing", "thread", "oil", "turkey", "pie",
                "cream", "cherry", "bread", "sauce", "dish", "spoon"});
    // The door is no request: it only opens and shuts, until the table is laid.
    onTap("door", [this] {
        const bool open = door.currentFrame() == 1;
        door.gotoAndStop(open ? 2 : 1);
        playEffects(open ? "openDoor" : "doorClose");
    });
    // Where she is set down at the worktop's end shows ringed while she asks to go there and as she is
    // carried; the oven, when she is to go to it, is lit.
    ringWhileAsked({{quindle, "takeMe", "spotTable", "Dbaby"},
                    {quindle, "wannaDecorate", "spotTable", "Dbaby"},
                    {quindle, "wannaDecorate1", "spotTable", "Dbaby"}});
    ringWhileAsked({{quindle, "takeMeToOven", "oven", "Dbaby"}, {quindle, "takeMeToOven1", "oven", "Dbaby"}},
                   {.glow = kOvenLit});
    // Where a thing is put on the worktop shows ringed in the same way.
    std::vector<RingRow> worktop;
    for (const auto& [spot, request, copy] : kWorktopSpots) worktop.push_back({quindle, request, spot, copy});
    ringWhileAsked(worktop);
    atTheBasin();
    onTheTray();
    atTheOven();
    thePlate();
    thePie();
    theTable();
}

void Step2_Acornby::addScripts(Scripts& clip) {
    bubbleScript(clip("hintstep0kitchen_617"), 5, call(&Self::actHint));
    using cue::stop;
    // The oil bottle takes taps while it stands, full or used, and none while its copy is carried.
    clip("Mc_vegeoil_612").at(1, stop, asWhole).at(2, stop).at(3, stop, asWhole).at(4, stop);
    turkeyScripts(clip);
    tableScripts(clip);
}

void Step2_Acornby::init() {
    standAt(kCounter, "normal");
    sequence.after(kFirstRequest, [this] { quindle.ask("pickMe"); });
}

void Step2_Acornby::standAt(Place place, const Frame& frame) {
    Clip* const figures[] = {&baby, &baby1, &baby2};
    quindle.appearAs(*figures[place], frame);
    quindle.mood.setTemper(place == kOven ? kOvenTemper : kCounterTemper);
    quindle.bubble.clip.moveTo(kSpots[place].bubble);
    quindle.bubble.mirror(kSpots[place].mirrored);
}

void Step2_Acornby::actHint() {
    pointForRequest();
    pointForCarry();
}

void Step2_Acornby::pointForRequest() {
    const auto point = [this](const char* request, const char* zone, Hint hint) {
        if (quindle.asks(request)) pointAt(child(zone), hint);
    };
    // Behind the worktop, she is lifted by a press on her, where she shows over it.
    if (quindle.asks("takeMe") && !carrying.holds("Dbaby")) hand1.gotoAndStop(kAtQuindleAtTheBasin);
    // At the worktop's end, she is lifted to go to the oven by a press on her.
    if ((quindle.asks("takeMeToOven") || quindle.asks("takeMeToOven1")) && !carrying.holds("Dbaby"))
        hand1.gotoAndStop(kAtQuindleToLift);
    point("openTap", "hitTap", kAtTap);
    point("offTap", "hitTap", kAtTap);
    point("wantTurkey1", "hitTurkey", kAtTurkey);
    if (quindle.asks("wantThread") && !carrying.holds("Dthread")) hand1.gotoAndStop(kAtThread);
    point("pickTray", "tray", kAtTray);
    // Her own zone takes taps as long as she does: the hand only shows it.
    if (quindle.asks("putTray") || quindle.asks("takeOutTray")) hand1.gotoAndStop(kAtQuindleByTheOven);
    point("startOven", "hitOvenBtn", kAtOvenSwitch);
    point("takeTray", "hitTray", kAtHotTray);
    point("takeTurkey", "placeTray", kAtTrayPlace);
    if (quindle.asks("putPlateAside")) hand1.gotoAndStop(kAtPlate);
}

// Carrying what she asks for, the hand shows where it goes.
void Step2_Acornby::pointForCarry() {
    const auto carried = [this](const char* request, const char* copy) {
        return quindle.asks(request) && carrying.holds(copy);
    };
    if (carried("wantStuffing", "Dstuffing")) pointAt(child("hitStuffing"), kAtStuffing);
    if (carried("wantPlate", "Dplate") || carried("wantPie", "Dpie")) pointAt(child("hitPlate"), kAtPlace);
    if (carried("wantThread", "Dthread")) hand1.gotoAndStop(kNoHint);
    for (const auto& [request, copy] : kOntoHer)
        if (carried(request, copy)) hand1.gotoAndStop(kAtQuindle);
}

void Step2_Acornby::carryChanged() {
    if (carrying.any()) pointForCarry();
}

// The oil bottle and the bowl of cherries show what is taken by a frame; the pie's copy is the pie as it is.
Clip& Step2_Acornby::takeOut(Clip& item) {
    Clip& copy = child("D" + item.name);
    if (&item == &oil || &item == &cherry) {
        item.nextFrame();
        if (&item == &oil) copy.gotoAndStop(std::max(1, oil.currentFrame() - 2));
        return copy;
    }
    if (&item == &pie) copy.gotoAndStop(pie.currentFrame());
    item.hide();
    return copy;
}

void Step2_Acornby::takeAs(Clip& item, const char* copy) {
    item.hide();
    carrying.take(child(copy), &item);
    playEffects("click");
}

// A copy that flies home takes back the hint of its carry.
void Step2_Acornby::putBack(Clip& item) {
    if (&item == &oil || &item == &cherry)
        item.prevFrame();
    else
        item.show();
    const auto home = [&](const char* request, const char* name) {
        return quindle.asks(request) && item.name == name;
    };
    if (home("wantStuffing", "stuffing") || home("wantPlate", "plate") || home("wantPie", "pie") ||
        home("putPieAside", "pie1") || home("placeTurkey", "plate2"))
        stopPointing();
    if (hand1.currentFrame() == kAtQuindle) hand1.gotoAndStop(kNoHint);
    if (home("wantThread", "thread")) hand1.gotoAndStop(kAtThread);
    if (home("putPlateAside", "plate1")) {
        stopPointing();
        hand1.gotoAndStop(kAtPlace);  // where the plate stands again
    }
}

void Step2_Acornby::answerByTapWhile(std::string_view request, std::string_view name, Hint hint,
                                     Reaction reaction) {
    onTap(quindle, request, name, [this, hint, reaction = std::move(reaction)] {
        if (hand1.currentFrame() != hint) return;
        rightAct(quindle);
        reaction();
    });
}

void Step2_Acornby::answerOntoHer(std::string_view request, std::string_view copy, Reaction reaction) {
    answerByDrop(quindle, request, copy, "baby.hit", std::move(reaction));
}

void Step2_Acornby::carryHer(std::string_view request, std::string_view hit, std::string_view zone, Hint hint,
                             Reaction lifted) {
    onTap(quindle, request, hit, [this, zone = std::string(zone), hint, lifted = std::move(lifted)] {
        playEffects("click");
        lift(quindle, Dbaby);
        Dbaby.gotoAndStop(1);
        lifted();
        pointAt(child(zone), hint);
    });
}

void Step2_Acornby::askNext(const char* request, const Frame& frame) {
    quindle.pose(frame).ask(request);
}

void Step2_Acornby::happyThen(const char* pose, const char* effect, const char* request) {
    quindle.pose(pose);
    playEffects(effect);
    afterHappyPause([this, request] {
        sound.stopSound(SOUND_CLAP);
        sound.stopSound(SOUND_LAUGH);
        askNext(request);
    });
}

}  // namespace merrimix::acornby
