/*
 * Runs the dressing-up room: it sets the figures, keeps the mirror and the rings in step with the
 * story, and chooses the order of dresses and make-up. A wish is asked of Quindle or Corwy, the
 * bubble's script calls actHintH or actHintL to open a zone and point the hand, and a tap or drop
 * answers it. The drawing that follows calls a done method, which asks the next wish. The costume,
 * isMirror, thirdActivity and the loop counters are shared by these steps. Quindle's poses
 * normally go through quindleAt or becomeQuindle, so that she is dressed before she is shown.
 */
#include "games/grimspire/room9/step9.h"

#include "stage/stage.h"

namespace merrimix::grimspire {
namespace {

// Methods and clips play sounds by these names. An entry marked Stop ends its sound instead, so
// stopLaughA silences what laughA began, and two names may share one sound.
constexpr EffectName kEffects[] = {
    {"clap", SOUND_CLAP},
    {"watchA", SOUND_AWATCH},
    {"tenseA", SOUND_ATENSED},
    {"sobA", SOUND_ASOB},
    {"laughA", SOUND_ALAUGH},
    {"stopLaughA", SOUND_ALAUGH, EffectName::Stop},
    {"quindleSupriseSound", SOUND_HSUPRISE},
    {"quindleLaughMirror", SOUND_HMIRRORLAUGH},
    {"quindleSkeleton", SOUND_HSKELETONSCRRY},
    {"corwyScared", SOUND_LSCARE},
    {"corwyScare", SOUND_LSCARE},
    {"scaringQuindle", SOUND_LSCARE1},
    {"wowSaySound", SOUND_HWOWSAY},
    {"zoomInSound", SOUND_SWISHONE},
    {"lipsBtnClkd", SOUND_LIPBTNCLKD},
    {"quindleTalk", SOUND_QUINDLETALK},
    {"quindleTalkStop", SOUND_QUINDLETALK, EffectName::Stop},
    {"appearSound", SOUND_APPEARS},
    {"QuindleScareSound", SOUND_QUINDLESCARE},
    {"sorryHSound", SOUND_QUINDLESORRY},
    {"sorryCorvSound", SOUND_CORWYSORRY},
    {"kiss", SOUND_KISS},
    {"tease", SOUND_TEASE1},
    {"ball", SOUND_BALL},
    {"scissor", SOUND_SCISSOR},
    {"sDoor", SOUND_SDOOR},
    {"doorClose", SOUND_DOORCLOSE1},
};

// The codes are the ones that talkDone gives back, so they must match the texts compared in
// quindleTalkDone and corwyTalkDone.
constexpr TalkLength kQuindleTalks[] = {{"fr_ok1", 2}, {"fr_lipSee", 3}, {"fr_giftfryou", 2}};
constexpr TalkLength kCorwyTalks[] = {{"fr_sryToQuindle", 1}, {"fr_notGood", 2}};

const StoryRules kRules = Step_Grimspire::rules(300, {.length = 25, .step = 8}, kEffects);

// quindle5 and corwy4 are left out because the two start the room in those poses, at the door.
constexpr const char* kPoses[] = {"quindle", "quindle1", "quindle2", "quindle3", "quindle4", "corwy",
                                  "corwy1",  "corwy2",   "corwy3",   "teacher",  "dorrin",   "pirell"};

}  // namespace

Step9_Grimspire::Step9_Grimspire(Grimspire& game)
    : Step_Grimspire(game, "Step9_Grimspire", kRules, {.marksLevelUp = false}),
      quindle(addAsker("bubbleH", kQuindleTemper, kMoodInterval, kCalmUntilTheBubble)),
      corwy(addAsker("bubbleL", kCorwyHoldingTemper, kMoodInterval, kCalmUntilTheBubble)) {
    for (const char* pose : kPoses) child(pose).gotoAndStop("blank").setInput(false);
    quindle.appearAs(child("quindle5"), "doorComeIn");
    child("quindle5").setInput(false);
    // She is dressed after appearAs, since changeBabyAnim does nothing while she has no pose.
    changeBabyAnim();
    corwy.appearAs(child("corwy4"), "doorComeIn");
    child("corwy4").setInput(false);
    child("hairBandMc").setInput(false);
    child("devilDressMc").gotoAndStop(2).setInput(false);
    hideAll({"eyeSlash1", "hairBandMc", "mask1"});
    looseItems({"angelDressMc", "devilDressMc", "booDressMc", "skeletonDressMc", "headMaskMc", "hairBandMc",
                "bat", "mask1"});
    // The twin in the mirror shows whatever the mirror pose shows, moods too.
    addStep(after(Beat::Moods), [this] {
        // Runs after the moods because they may change her label without passing through
        // showQuindle. Only the label is copied here; the twin's clothes are set in showQuindle
        // and changeBabyAnim.
        Clip& mirrored = child("quindle1");
        Clip& twin = child("quindle4");
        if (!isMirror) {
            if (!twin.at("blank")) twin.gotoAndStop("blank");
            return;
        }
        if (twin.currentLabel() != mirrored.currentLabel()) twin.gotoAndStop(mirrored.currentLabel());
    });
    // Where the two are set down on the pink rug shows ringed while she asks to go there and as they are
    // carried.
    addStep(after(Beat::Moods), [this] {
        // Djodi is the lifted pair on each of their journeys, so holding it is not enough: the
        // wish must be the one for the rug as well, or the ring would show on the way to the
        // table.
        const bool asked = quindle.bubble.opened() || carrying.holds("Djodi");
        child("spotPair").visible = asked && quindle.bubble.shows("wantFrontPlace");
    });
    ringWhileAsked("spotMirror", {&quindle}, "wantMirror", "Dquindle");
    ringWhileAsked("spotBlueRug", {&corwy}, "wantCorwyDorrin", "Dcorwy");
    ringWhileAsked("spotTable", {&quindle}, std::vector<std::string>{"wantTable", "wantTable1"}, {"Djodi"});
    ringWhileAsked("spotByMirror", {&quindle}, "backToPlace1", "Djodi");
    dressing();
    table();
}

// Both lists are filled here because draw uses them up; randomOrder2 takes an empty itemArray1 as
// the sign that the make-up is finished.
void Step9_Grimspire::init() {
    closeZones();
    child("dropMaskPlace").setInput(false);
    itemArray1 = {"wantEyeLashes", "wantLipColor"};
    itemArray3 = {"wantDevilDress", "wantBooDress"};
    // The door is the first act: no bubble comes before it.
    sequence.after(10, [this] {
        child("hitDoorNew").pressableAsWhole();
        hand1.gotoAndStop("doorNewLbl");
    });
}

// Called from her bubble's script. It opens what the wish needs and points the hand, and until
// then a wish with a zone cannot be answered by tapping.
void Step9_Grimspire::actHintH() {
    const std::string& code = quindle.bubble.nextAction();
    // She waits for these without growing impatient.
    for (const char* calm : {"wantMoveHand", "thinkCorwyTheeth", "wantWetWipes", "wantHeadMask1"})
        if (code == calm) quindle.mood.rest();
    struct Ready {
        std::string_view code;
        const char* zone;
        const char* hint;
        bool pair = false;  ///< she and Corwy are carried together, lit as one while the hand points
    };
    // A null zone means that nothing is opened, as for wantMirror, where she is tapped herself. A
    // null hint leaves the hand where it is, as for wantMoveHand.
    static constexpr Ready kReady[] = {
        {"wantFrontPlace", "hitDoorBaby", "bothDoorLbl", true},
        {"wantMirror", nullptr, "babyLbl"},
        {"wantMoveHand", "hitFacePlace", nullptr},
        {"wantTable", "hitMirrorBaby", "bothHandLbl", true},
        {"wantTable1", "hitMirrorBaby", "bothHandLbl1", true},
        {"backToPlace1", "hitBaby3Place", "bothBackLbl", true},
        {"wantEyeLashes", "hitEyeSlashPlace", "eyeSlashLbl"},
        {"wantScissor", "hitScissorPlce", "ScissorLbl"},
        {"wantEyeLashes1", "hiteyeDropPlace", "eyeDropLbl"},
        {"wantLipColor", "hitLipColrBox", "lipColorLbl"},
        {"wantHeadMask1", "hitHeadMaskPlce", "headMaskLbl"},
        {"wantTeeth", "hitToothPlace", nullptr},
        {"wantEyeMask", "hitEyeMask", "frBlueMaskLbl"},
    };
    for (const Ready& ready : kReady) {
        if (code != ready.code) continue;
        if (ready.pair) {
            // pointAtGroup is given both the zone and the hint, so the single steps below are
            // skipped for a pair.
            pointAtGroup(child(ready.zone), ready.hint, {&quindle, &corwy});
            continue;
        }
        if (ready.zone) child(ready.zone).pressableAsWhole();
        if (ready.hint) hand1.gotoAndStop(ready.hint);
    }
    if (code == "wantHairBand") child("hairBandMc").pressableAsWhole();
}

void Step9_Grimspire::actHintL() {
    const std::string& code = corwy.bubble.nextAction();
    if (code == "wantCorwyDorrin") pointAt(child("hitCorwyplace1"), "corwyDorrinLbl");
    if (code == "wantFingernails") pointAt(child("hitFingerNail"), "nailLbl");
    // Corwy himself is tapped for this wish, so there is no zone to open.
    if (code == "wantMask") hand1.gotoAndStop("corwy1Lbl");
    if (code == "wantMask1") pointAt(child("hitMaskPlace"), "maskLbl");
    // The mask may be in the player's hand before the bubble is ready, and then the hand points to
    // the stand at once. If it is picked up later, carryChanged does the pointing.
    if (code == "wantFloorMask") {
        child("hitMaskPlace").pressableAsWhole();
        if (carrying.holds("Dmask1")) hand1.gotoAndStop("maskLbl");
    }
    if (code == "wantEars") child("hitEarsPlace").pressableAsWhole();
    if (code == "wantMustache") child("hitMustachPlace").pressableAsWhole();
    if (code == "wantEyeMask1") child("hitEyeMask1").pressableAsWhole();
}

// Counts move events over the face, not distance. The increment stands last in the condition, so
// moves elsewhere, with something in hand or before the wish are not counted.
void Step9_Grimspire::onMove(const PointerEvent& event) {
    Step_Grimspire::onMove(event);
    if (endGame) return;
    // Stroking her face comforts her after the mask has frightened her.
    if (event.name != "hitFacePlace" || carrying.any() || !quindle.asks("wantMoveHand") ||
        ++loopCnt != kStrokesOfTheFace)
        return;
    // The zone goes first, so no more strokes arrive. Then the apology leads on by itself: Corwy's
    // sorry, her answer, a shared laugh, and his wish for the mask on the floor.
    child("hitFacePlace").hide();
    quindleAt("normal");
    playEffects("stopSob");
    rightAct(quindle);
    sayCorwy("talkAnim1", "fr_sryToQuindle");
}

// Dresses the pose before showing it, so no frame appears in old clothes. At the mirror the twin
// is dressed and sent along at once, as the step after the moods copies only the label.
void Step9_Grimspire::showQuindle(Clip& pose, const Frame& label) {
    dress(pose);
    pose.gotoAndStop(label);
    if (&pose == &child("quindle1") && isMirror) {
        dress(child("quindle4"));
        child("quindle4").gotoAndStop(label);
    }
}

void Step9_Grimspire::quindleAt(const Frame& label) {
    if (quindle.mood.pose) showQuindle(*quindle.mood.pose, label);
}

void Step9_Grimspire::becomeQuindle(Clip& pose, const Frame& label, bool tappable) {
    become(quindle, pose, label, tappable);
    showQuindle(pose, label);
}

// Lifts both as one clip: frame 1 for the way in from the door, frame 2 for the ways to the table
// and back. Both askers carry the same clip to the same zone. Each carry is given frame 1 for the
// hand, so the real hint is set last.
void Step9_Grimspire::liftPair(int frame, const char* zone, const Frame& hint) {
    child("Djodi").gotoAndStop(frame);
    dress(child("Djodi.quindleLifted"));
    isMirror = false;
    carry(quindle, "Djodi", child(zone), 1);
    carry(corwy, "Djodi", child(zone), 1);
    quindle.mood.rest();
    corwy.mood.rest();
    hand1.gotoAndStop(hint);
}

// The end of the room passes false, which leaves the clapping to play on under the level-up.
void Step9_Grimspire::stopLaughs(bool clapToo) {
    if (clapToo) sound.stopSound(SOUND_CLAP);
    playAll({"stopLaughL", "stopLaughJ", "stopLaugh"});
}

// Needs a pose to be set already, since the talk is played on it. The code is kept with the talk
// and decides in quindleTalkDone what follows.
void Step9_Grimspire::sayQuindle(const Frame& label, std::string code) {
    playTalk(quindleTalk, *quindle.mood.pose, label, "quindleBox", "hBox", std::move(code), kQuindleTalks);
}

void Step9_Grimspire::sayCorwy(const Frame& label, std::string code) {
    playTalk(corwyTalk, *corwy.mood.pose, label, "corwyBox", "lBox", std::move(code), kCorwyTalks);
}

// The dress after the skeleton: the devil dress now, or the boo dress and Corwy's mask prank first.
void Step9_Grimspire::randomOrder3() {
    // Only one is drawn; the story brings the other. Devil first: make-up, back to the mirror, boo
    // dress, prank, devil dress again, head mask. Boo first: prank, devil dress, make-up, head
    // mask. thirdActivity records the second route for the branches further on.
    if (draw(itemArray3) == "wantDevilDress") return quindle.ask("wantDevilDress");
    thirdActivity = true;
    corwy.pose("thinkFrGostMsk");
    quindle.ask("wantBooDress");
}

// The make-up in random order, with Corwy's bat before the first; then back to the mirror or the wig.
void Step9_Grimspire::randomOrder2() {
    // With the make-up done, the first route still lacks the boo dress and returns to the mirror;
    // the second goes on to the head mask.
    if (itemArray1.empty()) return quindle.ask(thirdActivity ? "wantHeadMask" : "backToPlace1");
    nextOrder = draw(itemArray1);
    // The lashes go by way of a look at the table and are not asked for here. The check for the
    // bat below is therefore made only when the lip colour is drawn, and nextOrder keeps that
    // draw, which has already left the list.
    if (nextOrder == "wantEyeLashes") return quindleAt("lookTableEyes");
    if (!isBatBall) {
        quindle.mood.rest();
        return corwy.ask("wantBatBall1");
    }
    quindle.ask("wantLipColor");
}

void Step9_Grimspire::quindleTalkDone() {
    const std::string said = talkDone(quindleTalk);
    if (said == "fr_ok1") {
        quindleAt("laughJk");
        playAll({"laugh", "laughL"});
        loopCntH = 0;
        quindle.mood.rest();
        corwy.pose("laughH");
        afterHappyPause([this] {
            stopLaughs();
            quindle.mood.rest();
            quindleAt("normal");
            corwy.pose("ExpNormalNail");
            corwy.ask("wantFloorMask");
            // Turned to his left, so that it hides none of the stand that the mask goes back onto.
            Clip& bubble = corwy.bubble.clip;
            // The shift is relative to where the bubble stands: from x 400 it goes to 324, and a
            // second shift would take it to 248. It belongs to this one wish, and the drop on the
            // stand sets the bubble over him again.
            corwy.bubble.mirror(true);
            bubble.moveTo({bubble.x - 76, bubble.y});
        });
    }
    if (said == "fr_lipSee") {
        quindleAt("normal");
        quindle.mood.rest();
        corwy.pose("noFrLips");
    }
    if (said == "fr_giftfryou") {
        quindleAt("ExpNormalBMask");
        corwy.pose("ExpNormalNail");
        quindle.mood.rest();
        corwy.ask("wantEyeMask1");
    }
}

void Step9_Grimspire::corwyTalkDone() {
    const std::string said = talkDone(corwyTalk);
    if (said == "fr_sryToQuindle") {
        corwy.pose("ExpNormalNail");
        sayQuindle("talkAnim1", "fr_ok1");
    }
    if (said == "fr_notGood") {
        corwy.pose("ExpNormalNail");
        quindle.ask("wantWetWipes");
    }
}

// The mask that Corwy dropped, picked up once he has asked for it back, shows the way to its stand.
void Step9_Grimspire::carryChanged() {
    // Covers the mask being picked up after the bubble has come to rest; actHintL covers the other
    // order.
    const bool asked = corwy.bubble.resting() && corwy.bubble.nextAction() == "wantFloorMask";
    if (asked && carrying.holds("Dmask1")) hand1.gotoAndStop("maskLbl");
}

// The dresses go back to their racks, the head mask to its stand, one frame back.
Clip& Step9_Grimspire::takeOut(Clip& item) {
    // The copy's name is built from the item's, so booDressMc gives DbooDressMc, the name that the
    // drop handlers wait for. The rack moves from frame 1 to 2 and is closed, and putBack undoes
    // exactly that.
    if (!item.name.ends_with("DressMc") && item.name != "headMaskMc") return Step_Grimspire::takeOut(item);
    item.nextFrame().setInput(false);
    return child("D" + item.name);
}

void Step9_Grimspire::putBack(Clip& item) {
    if (!item.name.ends_with("DressMc") && item.name != "headMaskMc") return Step_Grimspire::putBack(item);
    item.prevFrame().pressableAsWhole();
    if (corwy.asks("wantFloorMask") && carrying.holds("Dmask1")) hand1.gotoAndStop(1);
}

// For things taken by tapping a zone over them, the nails and the mask. The zone is closed first
// so that a second tap cannot take another copy; the caller has already changed the drawing of
// what is left behind.
void Step9_Grimspire::takeThrough(const char* zone, const char* copy) {
    child(zone).setInput(false);
    carrying.take(child(copy));
    hand1.gotoAndStop(1);
}

void Step9_Grimspire::endRoom() {
    stopLaughs(false);
    showLevelUp();
}

// Static, because the scripts belong to the drawings and not to one room; they reach the room
// through pointers to its methods. On frame 3 each bubble calls the hint method of its own asker,
// so the two must not be swapped.
void Step9_Grimspire::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    bubbleScript(clip("hint_st3_qdil__1097"), 3, call(&Step9_Grimspire::actHintH));
    bubbleScript(clip("hint_st3_Corwy__1101"), 3, call(&Step9_Grimspire::actHintL));
    clip("talk_box_room9").at(1, stop).at(6, stop).at(12, stop);
    addDressingScripts(clip);
    addTableScripts(clip);
}

}  // namespace merrimix::grimspire
