/*
 * Runs the craft lesson as a chain of requests from four askers: three children and the teacher.
 * The constructor binds the askers and poses and hides what comes later; init then shows the
 * opening poses and opens the first request. From there draw picks requests out of the activity
 * lists, and when a bubble comes to rest its actHint method starts the mood clock, points the hand
 * and lets the wanted thing take presses. What is carried also decides the hand, through
 * carryChanged. The level ends in endGameLevel or in timeOut.
 */
#include "games/batwicker/level4/step4.h"

#include "flow/game.h"
#include "games/batwicker/classroom/classroom.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

// A sound that may have to be cut short has two names on the same sound id: the plain one, and one
// marked EffectName::Stop.
constexpr EffectName kLessonEffects[] = {
    {"scissor", SOUND_SCISSORSOUND},
    {"stopScissor", SOUND_SCISSORSOUND, EffectName::Stop},
    {"corwyHurray", SOUND_CORWYHURRAY},
    {"fennetHurray", SOUND_FENNETHURRAY},
    {"on", SOUND_LIGHTON},
    {"off", SOUND_LIGHTOFF},
    {"blow", SOUND_BLOWSOUND},
    {"stopBlow", SOUND_BLOWSOUND, EffectName::Stop},
    {"break", SOUND_BREAKSOUND},
    {"stopBreak", SOUND_BREAKSOUND, EffectName::Stop},
};
constexpr auto kEffects = concat(kClassroomEffects, kLessonEffects);

// Designated initialisers must stay in the order in which StoryRules declares its members; a
// member left out keeps its default.
constexpr StoryRules kRules{
    .levelTime = 450,
    .bubbleDelay = 30,
    .happyPause = 30,
    .barRise = {.length = 29, .step = 15},
    .bonusPerSecond = 10,
    .effects = kEffects,
    .knock = StoryRules::EachWaiting,
};
constexpr int kStartDelay = 10;
constexpr int kMoodInterval = 60;

// Corwy's stands higher than the girls', so that its tail ends on his hair and not on his forehead.
constexpr Point kQuindleBubbleSeated{186, 140}, kCorwyBubbleSeated{396, 122}, kFennetBubbleSeated{564, 140};

}  // namespace

// The askers and the Clip references of the header are all bound before this body runs, so the
// body and the set-up methods it calls can use them.
BWStep4::BWStep4(Game& game)
    : BWStep(game, "BWStep4", kRules),
      quindle(addAsker("bubbleH", kQuindleLessonTemper, kMoodInterval)),
      corwy(addAsker("bubbleL", corwyTemper(Classroom::Lesson), kMoodInterval)),
      fennet(addAsker("bubbleM", fennetTemper(Classroom::Lesson), kMoodInterval)),
      teacher(addAsker("bubbleT", teacherTemper(Classroom::Lesson), kMoodInterval)) {
    looseItems({"eyes",        "brush",       "glue",   "glue2",      "glue3",      "pom",
                "blackSketch", "whiteSketch", "faceMC", "colorPlate", "greenPaper", "cakePop",
                "golfTees",    "pipe",        "oneMC",  "jar",        "jar2",       "holeBox",
                "whitePaper",  "blackPaper",  "pipeMC", "rick",       "spider3",    "light"});
    // These poses come into use later, so they start just as carry leaves a pose: blank, without
    // input and hidden. The four front poses are left out because init shows them.
    for (Clip* pose : {&quindleSeated, &corwySeated, &fennetSeated, &teacherByFennet, &fennetByTeacher})
        pose->gotoAndStop("blank").setInput(false).hide();
    hideAll({"colorPlate1MC", "spiderMC", "spider2", "spider3", "twoMC", "threeMC", "jar2", "jar3", "newMC",
             "pipeMC", "rickMC", "bSpider", "colorPlateMC"});
    child("bSpider").gotoAndStop(3);
    theOpening();
    theFirstCrafts();
    theSecondCrafts();
    fennetsVisit();
    theFinale();
}

// Static, so no level is at hand here: the actions name member functions, to be run on a level
// once a clip plays. The letters follow the bubbles: H is Quindle's, L Corwy's, M Fennet's and T
// the teacher's.
void BWStep4::addScripts(Scripts& clip) {
    bubbleScript(clip("hintquindleste04_1262"), 3, call(&Self::actHintH));
    bubbleScript(clip("hintcorwylste04_1264"), 3, call(&Self::actHintL));
    bubbleScript(clip("hintfennetste04_1266"), 3, call(&Self::actHintM));
    bubbleScript(clip("hintteacherste04_1268"), 3, call(&Self::actHintT));
    for (const char* whole :
         {"Mc_Babystandings04_1126", "Mc_Corwystep04_1163", "Mc_fennetstep04_1189", "GlassJar1copy_191"})
        clip(whole).at(1, cue::stop, asWhole);
    lessonScripts(clip);
    craftScripts(clip);
    finaleScripts(clip);
}

void BWStep4::init() {
    quindle.appearAs(quindleFront, "normal");
    corwy.appearAs(corwyFront, "normal");
    fennet.appearAs(fennetFront, "normal");
    teacher.appearAs(teacherFront, "normal");
    // None of these may take a press before its request is open. The actHint methods switch some
    // on again: twoMC for "fr_doHorizontal", for example, and hitPlacePop for "fr_toCorwy" or
    // "fr_toFennet".
    for (const char* off : {"colorPlate1MC",
                            "hitPlaceKeepQuindle",
                            "hitPlaceKeepCorwy",
                            "hitPlaceKeepFennet",
                            "hitPlaceKeepJar",
                            "hitPlaceKeepJar2",
                            "hitPlaceKeepPipe",
                            "hitPlaceKeepRick",
                            "hitPlaceKeepTeacher",
                            "hitPlaceKeepFennet2",
                            "hitPlaceKeepTeacher2",
                            "hitPlaceKeepQuindleFinal",
                            "hitPlaceKeepCorwyFinal",
                            "hitPlaceKeepFennetFinal",
                            "hitPlacePop",
                            "pipeMC",
                            "jar2",
                            "spider3",
                            "teacher2",
                            "fennet3",
                            "rickMC",
                            "threeMC",
                            "twoMC"})
        child(off).setInput(false);
    sequence.after(kStartDelay, [this] {
        teacher.bubble.clip.moveTo({170, 116});  // its tail on her head
        // The teacher cannot be tapped for this yet as far as the hint goes: actHintT points the
        // hand at her and switches her input on when the bubble rests.
        ask(teacher, "fr_kids");
    });
}

// This only ever turns the mirroring on, so a bubble moved twice keeps its tail on the right.
void BWStep4::moveBubble(Asker& who, Point at) {
    who.bubble.clip.moveTo(at);
    who.bubble.mirror(true);
}

// Returns false when no code is drawn, so a caller can tell that the list has run out. The list is
// recognised by its address, so pass the member itself: a copy of activityArray3 would send the
// teacher's requests to Quindle.
bool BWStep4::draw(std::vector<std::string>& list) {
    const std::string code = drawWithoutRepeat(list, stage().random());
    if (code.empty()) return false;
    // Codes that no test below claims stay with Quindle: "fr_place1", "fr_doHorizontal",
    // "fr_toCorwy" and "fr_toFennet".
    Asker* who = &quindle;
    if (&list == &activityArray3) {
        teacher.ask(code);  // she waits from now on, before her bubble has come
        return true;
    }
    if (code == "fr_place2" || code == "fr_whiteMarker" || code == "fr_pipe") who = &corwy;
    // The code "fr_glue" alone does not tell who asks: drawn from activityArray5 it is Fennet's,
    // from another list it would stay with Quindle.
    if (code == "fr_brush" || (code == "fr_glue" && &list == &activityArray5)) who = &fennet;
    // Bubbles are moved before ask opens the request, so that they come up in the right place.
    if (code == "fr_place1") moveBubble(quindle, {250, 186});
    if (code == "fr_place2") moveBubble(corwy, {370, 186});
    if (code == "fr_whiteMarker") moveBubble(corwy, kCorwyBubbleSeated);
    if (code == "fr_brush") moveBubble(fennet, kFennetBubbleSeated);
    if (&list == &activityArray4) canTake = true;
    ask(*who, code);
    return true;
}

// The copy goes into the hand and the pose it stands for leaves the scene, so the character is not
// seen twice. The pose stays blank and without input until it, or another pose, is set down.
void BWStep4::carry(Clip& pose, Clip& copy, Clip& place, Hint hint) {
    playEffects("click");
    carrying.take(copy);
    pose.gotoAndStop("blank").setInput(false);
    pose.hide();
    pointAt(place, hint);
}

// The drop counts only while the request is still open and the asker is in this very pose. The
// asker and the pose are held by reference and the request as a bare pointer, so all three must
// live as long as the level; string literals do.
void BWStep4::byDrop(Asker& who, const char* request, const char* copy, Clip& pose,
                     std::function<void()> then) {
    // For quindleSeated, whose clip is named "quindle2", the target is "quindle2.hitMC".
    const std::string target = pose.name + ".hitMC";
    onDrop(
        copy, target, [&who, request, &pose] { return who.asks(request) && who.mood.pose == &pose; },
        [this, &who, then = std::move(then)] {
            // The open request is answered first, because the work that follows may open the next
            // one.
            rightAct(who);
            then();
        });
}

// With passes at 3, the count goes to 1 and 2, each time back to "again", then to 3, where the
// clip plays on and the count returns to 0. The counter belongs to the level, so two talk loops
// running at once would count into each other.
Action BWStep4::talkLoop(int passes) {
    return [passes](Clip& talking) {
        auto* level = talking.ancestor<BWStep4>();
        if (!level) return;
        if (++level->loopCntD < passes) return playFrom("again")(talking);
        level->loopCntD = 0;
    };
}

void BWStep4::quindleRests() {
    quindle.mood.rest();
}

// Each request that ends in a tap gets its hand frame here. A request for a thing to be brought,
// such as "fr_rick", is left to carryChanged at the end, since the thing may already be in the
// hand when the bubble rests.
void BWStep4::actHintH() {
    quindle.mood.wait();
    if (quindle.asks("fr_place1")) {
        hand1.gotoAndStop(kAtQuindle);
        quindleFront.setInput(true);
    }
    if (quindle.asks("fr_doHorizontal")) {
        hand1.gotoAndStop(kAtStandingRoll);
        twoMC.setInput(true);
    }
    if (quindle.asks("fr_placeRick")) {
        hand1.gotoAndStop(kAtQuindleSeated);
        quindleSeated.setInput(true);
    }
    if (quindle.asks("fr_stand")) hand1.gotoAndStop(kAtCraft);
    if (quindle.asks("fr_toCorwy") || quindle.asks("fr_toFennet")) child("hitPlacePop").setInput(true);
    carryChanged();
}

void BWStep4::actHintL() {
    corwy.mood.wait();
    if (corwy.asks("fr_place2")) {
        hand1.gotoAndStop(kAtCorwy);
        corwyFront.setInput(true);
    }
    if (corwy.asks("fr_clickCorwy")) hand1.gotoAndStop(kAtCorwySeated);
    carryChanged();
}

// One row per request: the hand's frame and the pose that may now be pressed. It does without
// carryChanged, which looks at no request of Fennet's.
void BWStep4::actHintM() {
    fennet.mood.wait();
    const struct {
        const char* request;
        Hint hint;
        Clip& pose;
    } taps[] = {
        {"fr_place3", kAtFennet, fennetFront},
        {"fr_teacher", kAtTeacher, teacherFront},
        {"fr_wantTeacher", kAtFennetSeated, fennetSeated},
        {"fr_pick2", kAtFennetWithTeacher, fennetByTeacher},
    };
    for (const auto& tap : taps) {
        if (!fennet.asks(tap.request)) continue;
        hand1.gotoAndStop(tap.hint);
        tap.pose.setInput(true);
    }
}

void BWStep4::actHintT() {
    teacher.mood.wait();
    if (teacher.asks("fr_kids")) {
        hand1.gotoAndStop(kAtTeacherToTap);
        teacherFront.setInput(true);
    }
    if (teacher.asks("fr_place")) {
        hand1.gotoAndStop(kAtTeacherWithFennet);
        teacherByFennet.setInput(true);
    }
    carryChanged();
}

// What is in the hand, under the open requests, sets the hand: where it goes, or where to find it again.
void BWStep4::carryChanged() {
    // "fr_jar" and "fr_keepJar" share one place but differ in copy and hand frame, 8 and 11, which
    // keeps the two apart.
    const PlaceFor places[] = {
        {corwy, "fr_jar", "Djar", "hitPlaceKeepJar", kAtJarPlace},
        {corwy, "fr_pipe", "Dpipe", "hitPlaceKeepPipe", kAtPipePlace},
        {corwy, "fr_keepJar", "Djar2", "hitPlaceKeepJar", kAtJarPlaceAgain},
        {quindle, "fr_rick", "Drick", "hitPlaceKeepRick", kAtRickPlace},
    };
    // With true, an empty hand clears only its own hint. If Corwy's tap had just set frame 9 while
    // Quindle's "fr_rick" was open, the hand would stay, as 9 is not kAtRickPlace, 12.
    pointWhileCarried(places, true);
    // The light works the other way round: the hand points at it until it is picked up, and then
    // goes.
    if (corwy.asks("fr_light")) hand1.gotoAndStop(carrying.holds("Dlight") ? kNoHint : kAtLight);
    if (teacher.asks("fr_cakePop")) {
        if (carrying.holds("DcakePop")) {
            // The pop is pointed to Quindle only while it is held. Once it is gone, the hand is
            // cleared only if it still shows that frame, so another request's hint survives.
            hand1.gotoAndStop(kAtQuindleForPop);
        } else if (handAt(kAtQuindleForPop)) {
            hand1.gotoAndStop(kNoHint);
        }
    }
}

void BWStep4::timeOut() {
    // Hidden poses are included. Going to "blank" takes each out of its running animation before
    // the base class ends the level, so actions on later frames of it are not reached.
    for (Clip* pose : {&quindleFront, &quindleSeated, &corwyFront, &corwySeated, &fennetFront, &fennetSeated,
                       &fennetByTeacher, &teacherFront, &teacherByFennet})
        pose->gotoAndStop("blank");
    BWStep::timeOut();
}

// They all laugh, and the level ends after the laugh.
void BWStep4::endGameLevel() {
    quindleFront.gotoAndStop("endLaugh");
    for (Clip* laughing : {&corwyFront, &fennetFront, &teacherFront}) laughing->gotoAndStop("laugh");
    sound.playSound(SOUND_LAUGH);
    beginFinale();
    afterHappyPause([this] {
        // The laugh is stopped and all four askers are answered before the box opens, so no
        // request is left waiting behind it.
        sound.stopSound(SOUND_LAUGH);
        for (Asker* who : {&quindle, &corwy, &fennet, &teacher}) who->answered();
        openLevelUpBox();
    });
}

}  // namespace merrimix::batwicker
