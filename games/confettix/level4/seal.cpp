// Suvette throws her ball up to the seal, Quindle and dad arrive, everyone wishes a happy new year, and the
// seal's ball falls on Quindle's head, where a stroke makes it better.

#include "games/confettix/level4/step4.h"

namespace merrimix::confettix {

using namespace cue;

namespace {
constexpr int kWishAfter = 10;
}

void Step4_Confettix::decideFirstAction() {
    suvette2.gotoAndStop("kiddingTalk");
    talk(suvetteTalk, suvette2, "fr_kiddingTalk", 6);
}

void Step4_Confettix::wellOkSayDone() {
    barMan.gotoAndStop("normal");
    bubbleOver(suvette, suvette2);
    open(suvette, "pickStartK");
}

// Registers the answers from the first ball to the wish. The request wantKBall is asked twice, and
// the looks at the seal between them are driven by playKBallDone and lookATSealDone.
void Step4_Confettix::theSeal() {
    liftTo(suvette, "pickStartK", "suvette2", Dsuvette, 1, {&suvette2}, part("hitsuvettePlace"), "suvetteLbl",
           [this] {
               become(suvette, suvette1, "normal");
               bubbleOver(suvette, suvette1);
               open(suvette, "wantKBall");
           });
    // Two copies answer one request: the ball comes back as ballMcNew after the seal drops it, and
    // either copy leads to the same throw.
    for (const char* ball : {"DballMc", "DballMcNew"})
        answerByDrop(suvette, "wantKBall", ball, "suvette1", [this] { suvette1.gotoAndStop("playKBall"); });

    liftTo(quindle, "pickDadMeUs", "hitDadBaby", Djodi, 1, {&baby, &dad}, part("hitBaby1Place"), "baby1Lbl",
           [this] {
               become(quindle, baby1, "lookDadUncle");
               // The uncle's own clip goes blank while dad1 plays shkHand; shkHandDone brings him
               // back with talkLoop.
               uncle.gotoAndStop("blank");
               dad1.gotoAndStop("shkHand");
               suvette1.gotoAndStop("lookDadUncle");
           });
    answerByTap(quindle, "clickMeFrWish", "baby1", [this] {
        // The same girl passes from baby1 to baby6 here. The mood's pose isn't changed until
        // ouchAnimDone, when she next asks for something.
        baby1.gotoAndStop("blank");
        baby6.gotoAndStop("nearToSuvette");
    });
}

void Step4_Confettix::playKBallDone() {
    loopCntK = 0;
    // std::exchange returns the old flag and sets it. The first throw finds false and gives
    // lookATSealNew, the second finds true and gives lookATSeal; lookATSealDone chooses its branch
    // by these names.
    suvette1.gotoAndStop(std::exchange(isSecTime, true) ? "lookATSeal" : "lookATSealNew");
    sealMc.gotoAndStop("withBall");
}

// The first ball comes down again; after the second, Quindle and dad come.
void Step4_Confettix::lookATSealDone() {
    // After the first throw the ball falls, and dropBallAnimDone asks for wantKBall again, which
    // brings the second throw.
    if (suvette1.at("lookATSealNew")) {
        sealMc.gotoAndStop("dropBallAnim");
        playEffects("ballThrowSound");
        return;
    }
    // Other poses, such as lookATSealNormal set below, end here, so a late call can't start the
    // clapping again.
    if (!suvette1.at("lookATSeal")) return;
    suvette1.gotoAndStop("clapSeal");
    uncle.gotoAndStop("laugh");
    barMan.gotoAndStop("laughMan");
    playAll({"laughSanta", "barManLaugh", "suvetteClapSound"});
    laughThen(quindle, kTheirClapStops, [this] {
        barMan.gotoAndStop("normal");
        suvette1.gotoAndStop("lookATSealNormal");
        uncle.gotoAndStop("normal");
        baby.gotoAndStop("cpmeInScreen");
        dad.gotoAndStop("cpmeInScreen");
        playEffects("appearSound");
    });
}

void Step4_Confettix::dropBallAnimDone() {
    child("ballMcNew").show();
    sealMc.gotoAndStop("normal");
    suvette1.gotoAndStop("tense");
    // The bubble isn't moved, since it has stood over suvette1 since the request was first asked.
    open(suvette, "wantKBall");
}

void Step4_Confettix::cpmeInScreenDone() {
    baby.gotoAndStop("lookAtUp");
    // Dad is set from here because the call comes from Quindle's clip; both entered together.
    dad.gotoAndStop("normal");
}

void Step4_Confettix::lookAtUpDone() {
    baby.gotoAndStop("laughUp");
    dad.gotoAndStop("laughSeal");
    playAll({"laugh", "laughDad"});
    laughThen(quindle, [this] {
        for (Clip* everyone : {&suvette1, &uncle, &baby, &dad}) everyone->gotoAndStop("normal");
        // Suvette asked last, so the bubble has to move to Quindle before she opens her request.
        bubbleOver(quindle, baby);
        open(quindle, "pickDadMeUs");
    });
}

void Step4_Confettix::shkHandDone() {
    swapDepths(dad1, upSeal);
    uncle.gotoAndStop("talkLoop");
    dad1.gotoAndStop("talkLoop");
    baby1.gotoAndStop("normal");
    suvette1.gotoAndStop("talkKHppyNYr");
    talk(suvetteTalk, suvette1, "fr_HNYK", 2);
}

void Step4_Confettix::thankuFrIceCallDone() {
    bubbleOver(quindle, baby1);
    baby1.gotoAndStop("normal");
    open(quindle, "clickMeFrWish");
}

void Step4_Confettix::nearToSuvetteDone() {
    baby6.gotoAndStop("normal");
    sequence.after(kWishAfter, [this] {
        // Suvette's own clip is blanked because the wish is played by baby6 with both voices in
        // it; wishNewYrAnimDone shows her again.
        suvette1.gotoAndStop("blank");
        baby6.gotoAndStop("wishNewYrAnim");
    });
}

void Step4_Confettix::wishNewYrAnimDone() {
    suvette1.gotoAndStop("normal");
    baby6.gotoAndStop("normal");
    sealMc.gotoAndStop("droppingAnim");
    playEffects("ballThrowSound");
}

void Step4_Confettix::droppingAnimDone() {
    sealMc.gotoAndStop("normal");
    baby6.gotoAndStop("ouchAnim");
}

void Step4_Confettix::ouchAnimDone() {
    // The pose was still baby1, blank since the tap. It must point at the clip that is on screen
    // before Quindle asks again.
    quindle.mood.pose = &baby6;
    baby6.gotoAndStop("sobbing");
    playEffects("sob");
    bubbleOver(quindle, baby6);
    open(quindle, "wantMoveHand");
}

void Step4_Confettix::backToPos1Done() {
    baby6.gotoAndStop("blank");
    // Brings her back from baby6 to baby1, the clip that the coming request pickBabyFrTable is
    // tapped on.
    become(quindle, baby1, "laughWish");
    quindle.mood.rest();
    for (Clip* laughing : {&suvette1, &dad1, &uncle}) laughing->gotoAndStop("laugh");
    playAll({"laugh", "suvetteLaugh", "laughDad", "laughSanta"});
    laughThen(quindle, [this] {
        dad1.gotoAndStop("talkLoop");
        uncle.gotoAndStop("talkLoop");
        baby1.gotoAndStop("normal");
        suvette1.gotoAndStop("normal");
        pair({"pickBabyFrTable", "pickSuvetteFrTable"});
    });
}

void Step4_Confettix::sealScripts(Scripts& clip) {
    using cue::stop;
    // The return type is written out because a lambda's plain auto return would drop the
    // reference. The at calls chained on the result below would then reach a copy.
    const auto suvetteTalks = [&clip](const char* name, Frame counts, Frame ends) -> ClipScript& {
        return clip(name)
            .at(counts, talkLoop(&Self::suvetteTalk, "suvetteBox", "fr_cnt"))
            .at(ends, stop, call(&Self::suvetteTalkDone));
    };
    suvetteTalks("SUVETTE_say_happy_new_845", 31, 39);
    suvetteTalks("SUVETTE_say_counter1_849", 29, 36).at(4, [](Clip& talking) {
        // The same talking clip serves more than one pose, so the sound depends on its parent. The
        // parent and the level may both be null and are tested before use.
        Clip* pose = talking.parent();
        if (auto* level = talking.ancestor<Self>(); level && pose && pose->at("orangeJuiceTalk"))
            level->playEffects("suvetteOrangeJuice");
    });
    suvetteTalks("SUVETTEnormal_say_872", 15, 17);
    suvetteTalks("SUVETTEnormal_sayoksattha_873", 12, 15).at(4, effect("suvetteOkSay"));
    suvetteTalks("SUVETTE_say_counter2_897", 27, 35);

    clip("mc_man_boy_thumb_ani_122").at(22, call(&Self::wellOkSayDone));
    clip("SUVETTE_Throw_on_seal_843").at(11, effect("slideSound1")).at(24, call(&Self::playKBallDone));
    // Counts runs through frame 14: the count becomes 1 and 2 and returns, then 3 goes on, so she
    // looks three times. It is set back to zero for the next throw.
    clip("SUVETTEnormal_Look_at_seal_893").at(14, call([](Self& level) {
                                                  if (++level.loopCntK <= 2) return;
                                                  level.loopCntK = 0;
                                                  level.lookATSealDone();
                                              }));
    clip("MC_Seal_Play_fel_Dwon_01_825")
        .at(4, effect("ballDown1"))
        .at(12, effect("ballDown2"))
        .at(17, effect("ballDown3"))
        .at(29, call(&Self::dropBallAnimDone));
    clip("MC_Seal_Play_fel_Dwon_quendle_Head_824")
        .at(4, effect("ballHitound"))
        .at(8, call(&Self::droppingAnimDone));
    clip("Dad_New_hadnshake_790").at(3, effect("allHappyNewYr")).at(26, call(&Self::shkHandDone));
    clip("Babystnd3_4_step4_Zip_921").at(5, call(&Self::cpmeInScreenDone));
    clip("Babystnd3_4_step4_ook_at_seal_923").at(13, passes(1, &Self::lookAtUpDone));
    clip("Babystnd3_4_step4_sayfgfdg_934")
        .at(3, effect("thanksSay"))
        .at(24, call(&Self::thankuFrIceCallDone));
    clip("Mc_zip_back_977").at(3, call(&Self::nearToSuvetteDone));
    // One clip carries both wishes, Quindle's at frame 7 and Suvette's at 42, and frame 69 ends it
    // for both.
    clip("Babystnd3_4_step4_shak_975")
        .at(7, effect("babyHappyNewYr"))
        .at(42, effect("suvetteHappyNewYr"))
        .at(69, call(&Self::wishNewYrAnimDone));
    clip("Babystnd3_4_step4_Fall_hit_on_Head_972")
        .at(9, effect("quindleOuch"))
        .at(29, call(&Self::ouchAnimDone));
    clip("Mc_zipa_976").at(4, call(&Self::backToPos1Done));
}

}  // namespace merrimix::confettix
