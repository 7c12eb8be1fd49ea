/*
 * Runs one morning level as a chain of requests that Quindle makes through her bubble. The
 * constructor registers loose items and the rules of the scenes, while addScripts ties the frames
 * of the animations to methods of the level. When a bubble has come, actHintH opens the matching
 * clips and moves the hint hand, and carryChanged corrects the hand whenever what is carried
 * changes. takeOut, putBack and homeOf handle clips that show a taking by a change of frame. The
 * level's timeline switches between the room and the jewellery view, and atTheRoom restores the
 * room on the way back.
 */
#include "games/batwicker/level2/step2.h"

#include "flow/game.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// Names that playEffects and the frame scripts use for sounds. A stop entry has to name the same
// sound as its start entry: "sleep" and "stopSleep" share SOUND_SLEEPSOUND.
constexpr EffectName kEffects[] = {
    {"sleep", SOUND_SLEEPSOUND},
    {"stopSleep", SOUND_SLEEPSOUND, EffectName::Stop},
    {"shock", SOUND_SHOCKSOUND},
    {"yawn", SOUND_YAWNSOUND},
    {"shower", SOUND_SHOWERSOUND},
    {"stopShower", SOUND_SHOWERSOUND, EffectName::Stop},
    {"comb", SOUND_COMBSOUND},
    {"stopComb", SOUND_COMBSOUND, EffectName::Stop},
    {"alarm", SOUND_ALARMSOUND},
    {"stopAlarm", SOUND_ALARMSOUND, EffectName::Stop},
    {"drawer", SOUND_DRAWERSOUND},
    {"pump", SOUND_PUMPSOUND},
    {"stopPump", SOUND_PUMPSOUND, EffectName::Stop},
    {"quindleOne", SOUND_QUINDLEONESOUND},
    {"quindleTwo", SOUND_QUINDLETWOSOUND},
    {"quindleThree", SOUND_QUINDLETHREESOUND},
    {"quindleFour", SOUND_QUINDLEFOURSOUND},
    {"quindleFive", SOUND_QUINDLEFIVESOUND},
};

// Designated initialisers must follow the order in which StoryRules declares its fields, so a new
// rule cannot be put in at a random place here.
constexpr StoryRules kRules{
    .levelTime = 300,
    .bubbleDelay = 5,
    .happyPause = 30,
    .barRise = {.length = 29, .step = 15},
    .bonusPerSecond = 10,
    .effects = kEffects,
};
constexpr int kMoodInterval = 60;
// Passes of the shower step, counted in loopCnt: 49 passes return early and the 50th brings her
// out.
constexpr int kShowerTicks = 50;

// The morning's poses keep their moods on frames in a row: four for "ExpNormalCraft" or
// "level2NormalReady" (normal, watch, tense, sobbing), three for "AllNormalExpGlass".
constexpr MoodStep kWaiting[] = {
    {"normal", "watch", "watch"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"},
    {"crying", "sobbing", "sob"},
    {"ExpNormal", {}, "watch", 1, MoodStep::Within},
    {"ExpWatch", {}, "tense", 1, MoodStep::Within},
    {"ExpTense", {}, "sob", 1, MoodStep::Within},
    {"ExpSobbing", {}, "tense", -1, MoodStep::Within},
    {"ExpCrying", {}, "sob", -1, MoodStep::Within},
    {"AllNormalExp", {}, "tense", 1, MoodStep::Within},
    {"AllTenseExp", {}, "sob", 1, MoodStep::Within},
    {"AllSobbingExp", {}, "tense", -1, MoodStep::Within},
    {"level2Normal", {}, "watch", 1, MoodStep::Within},
    {"level2Watch", {}, "tense", 1, MoodStep::Within},
    {"level2Tense", {}, "sob", 1, MoodStep::Within},
    {"level2Sobbing", {}, "tense", -1, MoodStep::Within},
    {"level2Crying", {}, "sob", -1, MoodStep::Within},
};
// An upset moves her faster than waiting does. From "ExpNormal" the step is 2 frames, so in the
// row normal, watch, tense, sobbing she skips watch and lands on tense, where kWaiting would move
// her by 1. The "AllNormalExp" row has no watch frame, so there a step of 1 already gives tense.
// Sobbing has a step of 0 and stays as it is.
constexpr MoodStep kUpset[] = {
    {"normal", "tense", "tense"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"sobbing", {}, {}, 0},
    {"ExpNormal", {}, "tense", 2, MoodStep::Within},
    {"ExpWatch", {}, "tense", 1, MoodStep::Within},
    {"ExpTense", {}, "sob", 1, MoodStep::Within},
    {"ExpSobbing", {}, {}, 0, MoodStep::Within},
    {"AllNormalExp", {}, "tense", 1, MoodStep::Within},
    {"AllTenseExp", {}, "sob", 1, MoodStep::Within},
    {"level2Normal", {}, "tense", 2, MoodStep::Within},
    {"level2Watch", {}, "tense", 1, MoodStep::Within},
    {"level2Tense", {}, "sob", 1, MoodStep::Within},
};
constexpr MoodSound kMoodSounds[] = {
    {"crying", SOUND_CRY},        {"ExpCrying", SOUND_CRY},      {"AllCryingExp", SOUND_CRY},
    {"level2Crying", SOUND_CRY},  {"sobbing", SOUND_SOB},        {"ExpSobbing", SOUND_SOB},
    {"AllSobbingExp", SOUND_SOB}, {"level2Sobbing", SOUND_SOB},  {"watch", SOUND_WATCH},
    {"ExpWatch", SOUND_WATCH},    {"level2Watch", SOUND_WATCH},  {"tense", SOUND_TENSED},
    {"ExpTense", SOUND_TENSED},   {"AllTenseExp", SOUND_TENSED}, {"level2Tense", SOUND_TENSED},
};
// The waiting table comes first and the upset table second. Both are arrays of MoodStep, so the
// types alone do not tell them apart.
const Temper kMorningTemper{kWaiting, kUpset, kMoodSounds};

// Resting points for the three clips that homeOf answers for itself; they are not among the loose
// items listed in the constructor.
constexpr Point kStandHome{175, 395}, kMirrorHome{590.15, 413.95}, kBoxHome{435, 312};

}  // namespace

BWStep2::BWStep2(Game& game)
    : BWStep(game, "BWStep2", kRules), quindle(addAsker("bubbleH", kMorningTemper, kMoodInterval)) {
    looseItems({"balloon", "clip", "colorPlate", "comb", "drawBalloon", "dress", "eyes", "glass", "glue",
                "hairband", "phone", "pointer", "pump", "pumpMC", "straightPipeLiners", "tissue"});
    wakingUp();
    dressing();
    firstCrafts();
    atTheMirror();
    jewellery();
    secondCrafts();
    finishing();
    // The shower runs for a while behind the shut door.
    addStep(before(Beat::Voices), [this] {
        // The count stands last in the condition, so loopCnt grows only while she bathes and the
        // door is on frame 3. It is set back to 0 before the rest, because other waits use the
        // same counter, and quindleBathing is cleared so that the next pass does not bring her out
        // again.
        if (!quindleBathing || door.currentFrame() != 3 || ++loopCnt < kShowerTicks) return;
        loopCnt = 0;
        quindleBathing = false;
        door.gotoAndStop(2);
        playAll({"doorOpen", "stopShower", "appear"});
        quindle.appearAs(dressing2, "comingOut");
    });
}

// Static, so there is no level at hand here: the handlers are given as member pointers or as
// lambdas that receive the running level as Self&.
void BWStep2::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("hintquindleste02_1052"), 3, call(&Self::actHintH));
    // These four clips rest on frame 1; the two named again below get a second resting frame of
    // their own.
    for (const char* whole : {"bathdoor01_830", "vvcvccopy_989", "vvcvc_988", "babyonstool_02_032copy2_843"})
        clip(whole).at(1, stop, asWhole);
    clip("bathdoor01_830").at(3, stop);
    clip("babyonstool_02_032copy2_843").at(2, stop);
    // The level's own timeline: the room on frame 1, the jewellery view on frames 2 to 6.
    clip("BWStep2")
        .at(1, stop, call(&Self::atTheRoom))
        .at(2, call([](Self& level) { level.boxMC.gotoAndStop(2).setInput(false); }))
        .at(4, stop, call(&Self::intoTheJewelleryView))
        .at(6, call(&Self::hairbandOn));
    morningScripts(clip);
    craftScripts(clip);
    mirrorScripts(clip);
}

void BWStep2::init() {
    quindle.appearAs(inBed, "sleeping");
    playEffects("sleep");
}

void BWStep2::ask(std::string code) {
    quindle.askCalmly(std::move(code));
}

void BWStep2::scores(int acts) {
    for (int act = 0; act < acts; ++act) updateScoreBar();
}

// Her bubble goes where she now is. It is never turned over, so that its picture reads.
void BWStep2::placeBubble(Point at) {
    child("bubbleH").moveTo(at);
}

// Puts the drag copy on the picture that fits the pose, lifts it, and then blanks, hides and shuts
// the pose, so that she is not seen twice and cannot be pressed where she no longer is. pointAt
// comes last and sets both the goal and the frame of the hand that the drop is checked against.
void BWStep2::liftQuindle(Clip& pose, int copyFrame, Hint hint, Clip& towards) {
    playEffects("click");
    lift(quindle, child("Dquindle").gotoAndStop(copyFrame));
    pose.gotoAndStop("blank").setInput(false);
    pose.hide();
    pointAt(towards, hint);
}

// Rests her at the table and asks for one code from the list. The list is passed by reference, so
// what the draw does to it lasts until the next call.
void BWStep2::drawFrom(std::vector<std::string>& codes, const char* resting) {
    atTable.gotoAndStop(resting);
    ask(drawWithoutRepeat(codes, stage().random()));
}

// A request turns live when its bubble has come; for getting up nothing more happens.
void BWStep2::actHintH() {
    // Leaves before mood.wait(), so her waiting does not begin while she is only asked to get up.
    if (quindle.asks("fr_getUp")) return;
    quindle.mood.wait();
    if (quindle.asks("fr_bathroom")) pointAt(door, kAtBathroomDoor);
    if (quindle.asks("fr_bathroom2")) {
        hand1.gotoAndStop(kAtQuindleInBed);
        inBed.setInput(true);  // her part "hit" takes the tap
    }
    if (quindle.asks("fr_table")) pointAt(dressing2, kAtQuindleDressed);
    if (quindle.asks("fr_mirror")) pointAt(atTable, kAtQuindleAtTable);
    if (quindle.asks("fr_box")) {
        pointAt(child("hitPlaceOpenMirror"), kAtDrawer);
        showFirst(quindle.bubble.clip.child("hint"), "boxSteps");
    }
    if (quindle.asks("fr_table2")) pointAt(atMirror, kAtQuindleAtMirror);
    // Two requests share this one zone, and the frame of the hand tells them apart: 23 for the
    // glass and 25 for the balloon.
    if (quindle.asks("fr_keepFinalGlass") || quindle.asks("fr_keepBalloon2"))
        pointAt(child("hitPlaceKeepFinalGlass"),
                quindle.asks("fr_keepFinalGlass") ? kAtFinishedGlass : kAtFinishedBalloon);
    if (quindle.asks("fr_pen")) stand.setInput(true);
    if (quindle.asks("fr_twistedPipeLiners")) twistedPipeLiners.setInput(true);
    // Something may already be in the hand when the bubble arrives. The colour plate's row in
    // carryChanged needs the live request, so the hand has to be worked out again here.
    carryChanged();
}

// What is in the hand, under the open request, sets the hand: where it goes, or where to find it again.
void BWStep2::carryChanged() {
    struct ToPlace {
        const char* request;
        const char* copy;
        const char* place;
        Hint hint;
        bool needsBubble;
    };
    // The plate alone has needsBubble set: its row applies when quindle.asks agrees, while the
    // other three rows need no more than a matching next action.
    const ToPlace places[] = {
        {"fr_removePump", "Dpump", "hitPlaceKeepPump", kAtPumpPlace, false},
        {"fr_removeBalloon", "DdrawBalloon", "hitPlaceKeepBalloon", kAtBalloonPlace, false},
        {"fr_colorPlate", "DcolorPlate", "hitPlaceKeepColorPlate", kAtColourPlace, true},
        {"fr_gBottle", "DpumpMC", "hitPlaceKeepGbottle", kAtBottlePlace, false},
    };
    const std::string& open = quindle.bubble.nextAction();
    for (const ToPlace& to : places) {
        // With "fr_removePump" open, holding "Dpump" points at hitPlaceKeepPump with frame 9, and
        // an empty hand stops the pointing. Holding something else changes nothing.
        if (open != to.request || (to.needsBubble && !quindle.asks(to.request))) continue;
        if (carrying.holds(to.copy)) {
            pointAt(child(to.place), to.hint);
        } else if (!carrying.any()) {
            stopPointing();
        }
    }
    // The clip works the other way round: the hand shows where to find it and goes to kNoHint once
    // it is carried.
    if (quindle.asks("fr_clip")) hand1.gotoAndStop(carrying.holds("Dclip") ? kNoHint : kAtClip);
    if (open == "fr_box" && !carrying.any() && dupTable.shown()) hand1.gotoAndStop(kAtBoxInDrawer);
    if (open == "fr_box") showFirst(quindle.bubble.clip.child("hint"), "boxSteps");
}

// The tissue clip stays on the stage and moves to its next frame, while "Dtissue" is what gets
// carried; putBack steps the frame back. Other items take the base class's way.
Clip& BWStep2::takeOut(Clip& item) {
    if (&item != &tissue) return BWStep::takeOut(item);
    tissue.nextFrame();
    return child("Dtissue");
}

// Undoes the frame change of a taking, but for the stand, the drawer and the jewellery box only
// while the same request is still open. With the box on frame 3 and "fr_necklece" open it returns
// to frame 2; once "fr_earRings" is open, frame 3 is kept, because the necklece has been used.
void BWStep2::putBack(Clip& item) {
    const std::string& open = quindle.bubble.nextAction();
    if (&item == &tissue) {
        tissue.prevFrame();
    } else if (&item == &stand) {
        if (stand.currentFrame() == 2 && open == "fr_pen") stand.gotoAndStop(1);
    } else if (&item == &mirror) {
        if (dupTable.currentFrame() == 2 && open == "fr_box")
            dupTable.gotoAndStop(1);  // the box is back in the drawer
    } else if (&item == &boxMC) {
        const int frame = boxMC.currentFrame();
        if ((frame == 3 && open == "fr_necklece") || (frame == 4 && open == "fr_earRings") ||
            (frame == 5 && open == "fr_tattoo"))
            boxMC.prevFrame();
    } else {
        BWStep::putBack(item);
    }
}

Point BWStep2::homeOf(Clip& item) {
    if (&item == &stand) return kStandHome;
    if (&item == &mirror) return kMirrorHome;
    if (&item == &boxMC) return kBoxHome;
    return BWStep::homeOf(item);
}

void BWStep2::timeOut() {
    // The clips changed here belong to the room on frame 1 of the timeline, so in the jewellery
    // view they are left alone. The base class takes over afterwards in both cases.
    if (currentFrame() == 1) {
        alarm.gotoAndStop(1);
        phone.gotoAndStop(1);
        for (Clip* pose : {&inBed, &dressing2, &atTable, &atMirror}) pose->gotoAndStop("blank");
    }
    BWStep::timeOut();
}

void BWStep2::endTheLevel() {
    atTable.gotoAndStop("endLaugh");
    sound.playSound(SOUND_LAUGH);
    beginFinale();
    // The lambda runs later, so the laugh goes on through the pause, and the level-up box opens
    // after both sounds have been stopped and the last request is closed.
    afterHappyPause([this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGH);
        quindle.answered();
        openLevelUpBox();
    });
}

// Back from the jewellery view, the room is as the morning has left it.
void BWStep2::atTheRoom() {
    // Frame 1 is also where the level starts. Until the jewellery view has set the flag there is
    // nothing to restore, and the morning must begin untouched.
    if (!reset) return;
    for (Clip* pose : {&inBed, &dressing2, &atTable}) pose->gotoAndStop("blank").setInput(false).hide();
    child("reflection").setInput(false).hide();
    child("reflection.quindle5").gotoAndStop("blank");
    for (const char* hidden : {"hairband", "drawBalloon", "clip", "glass2", "balloon", "dupTable"})
        child(hidden).hide();
    for (const char* gone : {"pump", "fGlass", "dress"}) child(gone).hide().setInput(false);
    // A relative step: the result depends on the frame the glass was left on, unlike the absolute
    // frames given to glassInside and boxMC below.
    glass.nextFrame();
    glass.child("glassInside").gotoAndStop(7);
    boxMC.gotoAndStop(5);
    for (const char* still : {"colorPlate", "pumpMC", "tissue"}) child(still).setInput(false);
}

}  // namespace merrimix::batwicker
