/*
 * Sets up the level's stage and carries its story from one request to the next. The constructor
 * blanks poses, hides props and registers the answers of four scenes; init then places the askers
 * and starts the first action after a short wait. An open bubble calls a hint method, which makes
 * the target pressable and points the hand at it; the tap or drop runs the registered callback,
 * and that leads on to animations, talks or the next request. The scenes share the askers' poses,
 * the thing being carried, the queue itemArray1 and two loop counters, so a counter must be
 * cleared before it is used again.
 */
#include "games/confettix/level4/step4.h"

#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::confettix {

using namespace cue;

namespace {

// Gives the sounds the names by which the scripts and handlers call for them, so a name must be
// spelt here just as the callers spell it. A row with Stop ends a sound instead of starting it:
// pegLoopSound starts SOUND_PEGLOOP and pegLoopSoundStop ends the same one.
constexpr EffectName kEffects[] = {
    {"tenseK", SOUND_TENSEDSUVETTE},
    {"sobK", SOUND_SOBSUVETTE},
    {"ballThrowSound", SOUND_BALLTHROW},
    {"ballHitound", SOUND_BALLHIT},
    {"suvetteClapSound", SOUND_SUVETTECLAP},
    {"suvetteClapSoundStop", SOUND_SUVETTECLAP, EffectName::Stop},
    {"allHappyNewYr", SOUND_ALLHNY},
    {"babyHappyNewYr", SOUND_QUINDLEHNY},
    {"suvetteHappyNewYr", SOUND_SUVETTEHNY},
    {"quindleOuch", SOUND_QUINDLEOUCH},
    {"okBabySound", SOUND_QUINDLEOK},
    {"iceCandySound", SOUND_ICECANDY},
    {"lolyEating", SOUND_LOLYEATING},
    {"digSound", SOUND_DIGTRAVEL},
    {"waterGunSound", SOUND_WATERGUN},
    {"suvetteOkSay", SOUND_SUVETTEOK},
    {"hurraySound", SOUND_HURRAY},
    {"pegCumSound", SOUND_PEGCUM},
    {"pegSingleSound", SOUND_PEGSINGLE},
    {"suvetteOrangeJuice", SOUND_ORANGEJUICE},
    {"kiwiJuiceSound", SOUND_KIWIJUICE},
    {"thanksSay", SOUND_QUINDLETHANK},
    {"penguinJump", SOUND_PEGJUMP},
    {"pegLoopSound", SOUND_PEGLOOP},
    {"pegLoopSoundStop", SOUND_PEGLOOP, EffectName::Stop},
    {"airPumpSound", SOUND_AIRPUMP},
    {"suvetteLaugh", SOUND_SUVETTELAUGH},
    {"laughSanta", SOUND_SANTALAUGH},
    {"barManLaugh", SOUND_BARMANLAUGH},
    {"wowSayBaby", SOUND_WOWSAY},
    {"ballDown1", SOUND_BALLDOWN1},
    {"ballDown2", SOUND_BALLDOWN2},
    {"ballDown3", SOUND_BALLDOWN3},
    {"slideSound1", SOUND_SLIDE1},
    {"babyShockSound", SOUND_BABYSHOCK},
    {"blastSound", SOUND_BLAST},
};

constexpr StoryRules kRules{
    .levelTime = 360,
    .bubbleDelay = 5,
    .happyPause = 20,
    .barRise = {.length = 23, .step = 8},
    .bonusPerSecond = 5,
    .effects = kEffects,
    .knock = StoryRules::EachWaiting,
};
constexpr int kStartDelay = 30;
constexpr float kClearOfTheIceberg = -10;  // how far her bubble for the iceberg leans towards the men
// At the counter the bar man stands just behind and to the right of Quindle: her bubble moves over to her
// left, so that its tail comes down to her hood from the left, away from his face.
constexpr float kClearOfTheBarMan = -36;
// Both askers get the same patience. It starts to run with mood.wait in the hint methods, not with
// the call that opens a request.
constexpr int kPatience = 60;

// Suvette never only watches: she grows tense, and then sobs.
constexpr MoodStep kSuvetteWaiting[] = {
    {"normal", "tense", "tenseK"},
    {"tense", "sobbing", "sobK"},
    {"sobbing", "tense", "tenseK"},
    {"ExpNormal", {}, "tenseK", 1, MoodStep::Within},
    {"ExpTense", {}, "sobK", 1, MoodStep::Within},
    {"ExpSobbing", {}, "tenseK", -1, MoodStep::Within},
};
// The waiting table leads from sobbing back to tense, so there she swings between the two. This
// one has no row that starts from sobbing, so sobbing is where it ends.
constexpr MoodStep kSuvetteUpset[] = {
    {"normal", "tense", "tenseK"},
    {"tense", "sobbing", "sobK"},
    {"ExpNormal", {}, "tenseK", 1, MoodStep::Within},
    {"ExpTense", {}, "sobK", 1, MoodStep::Within},
};
// The plain and the Exp form of a mood share one sound, so both forms need a row.
constexpr MoodSound kSuvetteSounds[] = {
    {"sobbing", SOUND_SOBSUVETTE},
    {"ExpSobbing", SOUND_SOBSUVETTE},
    {"tense", SOUND_TENSEDSUVETTE},
    {"ExpTense", SOUND_TENSEDSUVETTE},
};
const Temper kSuvetteTemper{kSuvetteWaiting, kSuvetteUpset, kSuvetteSounds};

}  // namespace

Step4_Confettix::Step4_Confettix(Confettix& game)
    : Step_Confettix(game, "Step4_Confettix", kRules),
      quindle(addAsker("bubbleH", kQuindleTemper, kPatience)),
      suvette(addAsker("bubbleK", kSuvetteTemper, kPatience)) {
    // A figure is spread over many clips, one for each place, and those not in use must be blank
    // and take no presses. suvette2 is left out because init brings her up as Suvette's first
    // pose.
    for (Clip* pose : {&baby, &baby1, &baby2, &baby3, &baby4, &baby5, &baby6, &suvette1, &suvette3, &suvette4,
                       &suvette5, &dad, &dad1, &penguin})
        pose->gotoAndStop("blank").setInput(false);
    // Props that the story brings in later with show(). A new prop of that kind has to be listed
    // here, or it would stand on the stage from the start.
    for (const char* hidden : {"pegHome", "ball1Mc", "ball2Mc", "pegK", "pegK1", "pegH", "pegH1", "pegH2",
                               "pegFloor", "peg1Floor", "pegFull", "peg1Full", "pumpH", "pumpK",
                               "fishToyHomeMc", "pegInHomeMc", "snowStuffMc", "ballMcNew", "trowelMc1"})
        child(hidden).hide();
    // These start without input so that they cannot be taken before they are asked for. The hint
    // rows give it back to the two blowers, pegH, fishBowl and iceBallMc when their request opens.
    for (const char* still :
         {"ball1Mc", "ball2Mc", "babyBlower", "suvetteBlower", "pegH", "pegK", "fishBowl", "iceBallMc"})
        child(still).setInput(false);
    // pegH and pegK are hidden as well as blank, so show() alone would bring up an empty clip; the
    // handler that shows them also sends them to a frame. The other two stay blank until the last
    // snowball.
    sendAll({"pegH", "pegK", "newYrMc", "snowFallMc"}, "blank");
    swapDepths(dad1, upSeal);
    child("mcFrTable").pressableAsWhole();
    // The things that can be dragged loose. What is carried is a copy with D before the name, as
    // in pegH and DpegH, and the drop answers go by the name of the copy.
    looseItems({"ballMc", "ballMcNew", "babyBlower", "suvetteBlower", "trowelMc", "trowelMc1", "pumpH",
                "pegH", "iceBallMc"});

    theSeal();
    theJuiceBar();
    theSnowHouse();
    thePenguin();
}

void Step4_Confettix::addScripts(Scripts& clip) {
    // The bubble's own clip triggers the hint method, so the target becomes pressable and the hand
    // points once the bubble has reached that cue, not at the moment the request opens.
    bubbleScript(clip("Mc_Hint_Step4_1005"), 3, call(&Self::actHintH));
    bubbleScript(clip("Mc_Hint_Step4frsuvette_1011"), 3, call(&Self::actHintK));
    clip("Counter_97").at(1, cue::stop, asWhole);
    clip("jhgghjhghDjodi_1033").at(1, cue::stop);
    // A talk box stays open while its speaker talks, and shuts when she has done.
    clip("cx_ice_talk_box").at(1, cue::stop).at(8, cue::stop).at(12, cue::stop);
    sealScripts(clip);
    juiceBarScripts(clip);
    snowHouseScripts(clip);
}

void Step4_Confettix::init() {
    // randomPickOrder reads mood.pose to place the bubble, so it must point at a clip before the
    // first draw. Quindle's is set directly and baby stays blank, while Suvette really appears.
    quindle.mood.pose = &baby;
    suvette.appearAs(suvette2, "normal");
    suvette2.pressableAsWhole();
    // Drop and press zones all start off. A hint row, liftTo or the pick callback turns one on
    // when it is needed, so that a zone does not take presses meant for something else.
    for (const char* zone :
         {"hitDadBaby",       "hitBaby1Place",    "hitBaby2Place",   "hitsuvette2Place",  "hitJuicejugs",
          "hitBarMan",        "hitSuvetteBaby",   "hitBaby3Place",   "hitOrangeJuice",    "hitQuindleGlass",
          "hitSuvetteGlass",  "hitBaby3Both",     "hitBaby4Place",   "hitSpdBallonPlace", "hitBothOnSnow",
          "hitbabyPegPlace",  "hitBackSidePlace", "hitTbaleFishPeg", "hitPegSuvetteTble", "hitBaby5Place",
          "hitsuvette5Place", "hitBabyFace",      "hitsuvettePlace"})
        child(zone).setInput(false);
    sequence.after(kStartDelay, [this] { decideFirstAction(); });
}

// Places the bubble afresh, so an earlier lean or mirroring does not carry over. Over baby3 it
// moves 36 to the left, and a byX of -10 over another pose moves it 10. Mirroring goes by the
// pose's own x, not the shifted one: at 560 it is off, at 561 on.
void Step4_Confettix::bubbleOver(Asker& who, const Clip& pose, float byX) {
    who.bubble.clip.moveTo(pose.position());
    who.bubble.clip.x += byX + (&pose == &baby3 ? kClearOfTheBarMan : 0);
    who.bubble.clip.scaleX = who.bubble.clip.scaleY = 1;
    who.bubble.mirror(pose.x > 560);
}

// A bare gotoAndStop changes just the picture. This goes through the asker, and it also restores
// the input that the constructor or a lift has taken from the pose.
void Step4_Confettix::become(Asker& who, Clip& pose, const Frame& frame) {
    who.appearAs(pose, frame);
    pose.pressableAsWhole();
}

// The speaker is told by the address of the Talk, so it must be one of the level's own and not a
// copy. The code comes back when the talk ends and decides there what happens next.
void Step4_Confettix::talk(Talk& talk, Clip& pose, std::string code, int loops) {
    const bool hers = &talk == &suvetteTalk;
    playTalk(talk, pose, hers ? "suvetteBox" : "quindleBox", hers ? "kBox" : "hBox", std::move(code), loops);
}

// Patience runs from the moment that a bubble can be answered, but while she waits for the jug and the
// stroke.
void Step4_Confettix::actHintH() {
    if (!quindle.asks("wantJuiceJugs") && !quindle.asks("wantMoveHand")) quindle.mood.wait();
    static constexpr HintRow kHints[] = {
        {"clickMeFrWish", nullptr, "baby1AloneLbl"},
        {"wantJuiceJugs", "hitJuicejugs", "juiceJugLbl"},
        {"wantKiwiJuice", "hitOrangeJuice", "kiwiJuiceLbl"},
        {"wantDrinkAgain", nullptr, "baby03Lbl"},
        {"wantAgainGlass", "hitSuvetteGlass", "suvletGlassLbl"},
        {"quindlePugBlower", "babyBlower", "babyBlwrlbl"},
        {"wantShpdBalloon", "hitSpdBallonPlace", "shpdBallonLbl"},
        {"wantBlowercap", "pumpH", "blowerLbl"},
        {"clkMeFrRemoveice", nullptr, "baby4AloneLbl"},
        {"wantPeguinFull", "pegH", "pigHLbl"},
        {"wantBothFrBackSide", "hitbabyPegPlace", "dropBabyPig"},
        {"quindleTablePeg", "hitTbaleFishPeg", "tableFishPeg"},
        {"wantBackSidePeg", "hitBackSidePlace", "backSideLbl"},
        {"pickFrPeg", nullptr, "baby4AloneLbl"},
        {"wantFish", "fishBowl", "fishBowlLbl"},
        {"wantMoveHand", "hitBabyFace", nullptr},
        {"wantSnowBall", "iceBallMc", "iceBallLbl"},
    };
    // A row without a clip to press is for something that already takes presses, such as baby4,
    // which become made pressable. The stroke's row has no hint, so the hand is left alone.
    hintFor(quindle, kHints);
    // The two carried together are lit as one while the hand points at them.
    if (quindle.asks("pickDadMeUs")) pointAtGroup(child("hitDadBaby"), "dadMeLbl", {&baby, &dad});
    if (quindle.asks("pickMeSuvetta"))
        pointAtGroup(child("hitSuvetteBaby"), "bothBabySuvette", {&baby2, &suvette2});
    if (quindle.asks("wantSnowPlace"))
        pointAtGroup(child("hitBaby3Both"), "baby3BothLbl", {&baby3, &suvette3});
    // The stroke has no pointing hand: its own hint shows the finger stroking her cheek.
    if (quindle.asks("wantMoveHand")) child("strokeHint").show();
}

void Step4_Confettix::actHintK() {
    // No request is excepted here, while Quindle's patience is held back for two of hers.
    suvette.mood.wait();
    static constexpr HintRow kHints[] = {
        {"pickSuvetteFrTable", nullptr, "suvette1PickLbl"},
        {"wantOrangeJuice", "hitOrangeJuice", "orangeJuiceLbl"},
        {"wantQuindleGlass", "hitQuindleGlass", "quindleGlassLbl"},
        {"suvettePugBlower", "suvetteBlower", "suvetteBlwrlbl"},
        {"suvetteTablePeg", "hitPegSuvetteTble", "pegTblKlbl"},
        {"pickFrPegK", nullptr, "suvetteSitLbl"},
        {"wantTrowel", nullptr, "trowelLbl"},
        {"wantTrowel1", nullptr, "trowel1Lbl"},
    };
    hintFor(suvette, kHints);
}

// A request that has no row changes nothing. Rows are tried to the end without a break, so two
// rows for one request would both apply, and the later hint would win.
void Step4_Confettix::hintFor(const Asker& who, std::span<const HintRow> rows) {
    for (const HintRow& row : rows) {
        if (!who.asks(row.request)) continue;
        if (row.pressable) child(row.pressable).pressableAsWhole();
        if (row.hint) hand1.gotoAndStop(row.hint);
    }
}

// What the hand points at while a loose thing is carried for its request, and once it is back.
void Step4_Confettix::carryChanged() {
    // The rows hold references to the two askers, so the table is built in the call and is not a
    // static constant like the hint tables.
    const struct {
        Asker& who;
        const char* request;
        const char* copy;
        const char* carried;
        const char* back;
    } rows[] = {
        {quindle, "quindlePugBlower", "DbabyBlower", nullptr, "babyBlwrlbl"},
        {suvette, "suvettePugBlower", "DsuvetteBlower", nullptr, "suvetteBlwrlbl"},
        {quindle, "wantPeguinFull", "DpegH", "pigHLbl1", "pigHLbl"},
        {quindle, "wantBlowercap", "DpumpH", nullptr, "blowerLbl"},
        {quindle, "wantSnowBall", "DiceBallMc", "baby5Lbl", "iceBallLbl"},
        {suvette, "wantTrowel", "DtrowelMc", nullptr, "trowelLbl"},
        {suvette, "wantTrowel1", "DtrowelMc1", nullptr, "trowel1Lbl"},
    };
    for (const auto& row : rows) {
        if (!row.who.asks(row.request)) continue;
        // With DpegH in the hand the pointer goes to pigHLbl1, and to pigHLbl once nothing is
        // carried. A null entry, as for the pump, removes the pointer during the carry. While some
        // other thing is carried, neither branch applies and the hand stays as it is.
        if (carrying.holds(row.copy))
            hand1.gotoAndStop(row.carried ? Frame(row.carried) : Frame(kNoHint));
        else if (!carrying.any())
            hand1.gotoAndStop(row.back);
    }
}

// The second trowel stays where it lies when it is taken, its heap of snow left behind.
Clip& Step4_Confettix::takeOut(Clip& item) {
    // For the other things the base class does the work. Here the trowel steps one frame on, say
    // from 1 to 2, and the copy to be carried is returned.
    if (item.name != "trowelMc1") return StoryLevel::takeOut(item);
    item.gotoAndStop(item.currentFrame() + 1);
    return child("DtrowelMc1");
}

void Step4_Confettix::putBack(Clip& item) {
    // Undoes the step made in takeOut, from 2 back to 1. The two must stay exact opposites, or the
    // trowel would drift a frame with each failed try.
    if (item.name == "trowelMc1") item.gotoAndStop(item.currentFrame() - 1);
    StoryLevel::putBack(item);
}

void Step4_Confettix::pair(std::vector<std::string> codes) {
    // Replaces whatever is still queued, so a new pair may be set only when the last one is
    // finished.
    itemArray1 = std::move(codes);
    randomPickOrder();
}

void Step4_Confettix::randomPickOrder() {
    // Each finished request of a pair calls this again. With pickFrPeg and pickFrPegK queued, the
    // first call opens one, the second opens the other, and the third finds the queue empty and
    // ends the pair. This relies on the draw taking the code out of itemArray1.
    if (itemArray1.empty()) return pairDone();
    nextOrder = drawWithoutRepeat(itemArray1, stage().random());
    // A code that is not named here counts as Quindle's. A new request of Suvette's for a pair
    // must be added, or it would open in the wrong bubble.
    const bool hers = nextOrder == "pickSuvetteFrTable" || nextOrder == "suvettePugBlower" ||
                      nextOrder == "suvetteTablePeg" || nextOrder == "pickFrPegK";
    Asker& who = hers ? suvette : quindle;
    // For this request the bubble goes over baby1, whatever clip her mood is tied to.
    if (nextOrder == "pickBabyFrTable") bubbleOver(quindle, baby1);
    if (!hers && nextOrder != "pickBabyFrTable") bubbleOver(quindle, *quindle.mood.pose);
    if (hers) bubbleOver(suvette, *suvette.mood.pose);
    open(who, nextOrder.c_str());
}

// For requests in which figures are themselves carried. The tap blanks their poses, rests the
// asker's mood and takes her bubble down, since she is no longer standing where it points; setting
// the copy down on the zone then runs arrived, which has to give her a new pose.
void Step4_Confettix::liftTo(Asker& who, const char* request, const char* pressed, Clip& copy, int frame,
                             std::vector<Clip*> poses, Clip& zone, const char* hint,
                             std::function<void()> arrived) {
    // The asker, copy and zone are captured by reference and used long after this call returns, so
    // they must live as long as the level; a local would dangle. The list of poses is copied.
    onTap(who, request, pressed, [this, &who, pressed, &copy, frame, poses, &zone, hint] {
        stopPointing();
        child(pressed).setInput(false);
        carrying.take(copy.gotoAndStop(frame));
        for (Clip* pose : poses) pose->gotoAndStop("blank").setInput(false);
        who.mood.rest();
        who.bubble.takeDown();
        hand1.gotoAndStop(hint);
        zone.pressableAsWhole();
    });
    setDown(who, request, copy.name, zone, std::move(arrived));
}

// For requests in which a thing is taken from a place and given elsewhere. The asker keeps her
// pose, and her bubble is not taken down here. If the target starts without input, taken has to
// turn it on.
void Step4_Confettix::pickAt(Asker& who, const char* request, Clip& zone, const char* copy, int frame,
                             const char* hint, std::function<void()> taken, const char* onto,
                             std::function<void()> given) {
    onTap(who, request, zone.name, [this, &zone, copy, frame, hint, taken = std::move(taken)] {
        // The place goes off first, so that a second tap cannot pick the same thing again while it
        // is carried.
        zone.setInput(false);
        carrying.take(child(copy).gotoAndStop(frame));
        hand1.gotoAndStop(hint ? Frame(hint) : Frame(kNoHint));
        taken();
    });
    answerByDrop(who, request, copy, onto, std::move(given));
}

void Step4_Confettix::onMove(const PointerEvent& event) {
    Step_Confettix::onMove(event);
    // Stroking her face after the ball has hit her: every move over it counts.
    if (!quindle.asks("wantMoveHand") || carrying.any() || event.name != "hitBabyFace") return;
    // Moves 1 to 19 just count; the 20th ends the stroke. The counter is shared with the digging
    // and the talks, so it is cleared here for its next user.
    if (++loopCnt < 20) return;
    loopCnt = 0;
    child("hitBabyFace").setInput(false).hide();
    child("strokeHint").hide();
    baby6.gotoAndStop("backToPos1");
    // The sobbing is stopped by hand here, so that it does not go on after she is comforted.
    sound.stopSound(SOUND_SOB);
    rightAct(quindle);
}

// Carries the story on after Suvette has spoken, by the code that talk was given. A code without a
// branch ends the talk and nothing more, so a new talk that should lead somewhere needs a branch
// here.
void Step4_Confettix::suvetteTalkDone() {
    const std::string code = talkDone(suvetteTalk);
    loopCntK = 0;
    if (code == "fr_kiddingTalk") {
        suvette2.gotoAndStop("normal");
        barMan.gotoAndStop("wellOkSay");
    } else if (code == "fr_HNYK") {
        suvette1.gotoAndStop("normal");
        baby1.gotoAndStop("thankuFrIceCall");
    } else if (code == "fr_Juice") {
        suvette2.gotoAndStop("normal");
        baby2.gotoAndStop("talkJuice");
    } else if (code == "fr_JuiceTips") {
        suvette3.gotoAndStop("normal");
        baby3.gotoAndStop("okSay");
        // The answer is Quindle's own talk, so its end arrives in quindleTalkDone and not here.
        talk(quindleTalk, baby3, "fr_ok", 1);
    } else if (code == "fr_toldYou") {
        suvette3.gotoAndStop("normal");
        baby3.gotoAndStop("ExpTenseGlass");
        playEffects("tense");
        suvette3.gotoAndStop("laughGlass");
        playEffects("suvetteLaugh");
        laughThen(suvette, [this] {
            // The pose is called kiddingTalk but the code is fr_KidTalk. The similar
            // fr_kiddingTalk has its own branch above, which turns to the bar man, so the two must
            // not be mixed up.
            suvette3.gotoAndStop("kiddingTalk");
            talk(suvetteTalk, suvette3, "fr_KidTalk", 1);
        });
    } else if (code == "fr_KidTalk") {
        suvette3.gotoAndStop("laughGreenGlass");
        baby3.gotoAndStop("laughGreenGlass");
        playAll({"laugh", "suvetteLaugh"});
        laughThen(quindle, [this] {
            suvette3.gotoAndStop("normal");
            baby3.gotoAndStop("ExpNormalGlass");
            open(suvette, "wantQuindleGlass");
        });
    } else if (code == "fr_waitFrIce") {
        // Quindle's reply leads to waitingHOkDone, and the wait that follows ends in the request
        // for the pump.
        baby4.gotoAndStop("waitingHOk");
        suvette4.gotoAndStop("ExpNormalKSnow");
    } else if (code == "fr_KOk") {
        suvette4.gotoAndStop("ExpNormalKSnow");
        baby4.gotoAndStop("ExpNormalHSnow");
        // Her bubble for the iceberg's foot leans the other way, over the men, so that it leaves the iceberg
        // and the seal on it to be seen.
        bubbleOver(quindle, baby4, kClearOfTheIceberg);
        // bubbleOver sets the mirroring from the pose's place, so this has to come after it to
        // hold. It lasts until the next bubbleOver, made when the request is answered.
        quindle.bubble.mirror(true);
        open(quindle, "wantBothFrBackSide");
    }
}

void Step4_Confettix::quindleTalkDone() {
    loopCnt = 0;
    // talkDone is called for any code, but just fr_ok has a follow-up. The counter is cleared
    // first, as the stroke counts with it too.
    if (talkDone(quindleTalk) == "fr_ok") baby3.gotoAndStop("normal");
}

}  // namespace merrimix::confettix
