// The ship sails by and she photographs it; her shoes, hood, lipstick and gloves; and dad shows her the
// ice castle, to which she runs.

#include "games/confettix/level3/step3.h"

namespace merrimix::confettix {

using namespace cue;

namespace {
constexpr int kShipAfter = 20;
}

// Registers the answers; the Done methods below supply the links between them. For example,
// dropping the camera sets clickPhoto, frame 22 of the photo clip calls clickPhotoDone, and that
// opens wantFirstPlace1 after the clapping.
void Step3_Confettix::theWindow() {
    // This trip and wantWindow1 start and end at the same places but have different outcomes, so
    // they need separate request names.
    carryHer("wantWindow", baby, 2, hitBaby2Place, "baby2Lbl", [this] {
        quindle.appearAs(baby2, "laughShip");
        baby2.pressableAsWhole();
        playEffects("laugh");
        laughThen(quindle, [this] {
            baby2.gotoAndStop("ExpNormalW");
            bubbleBeside(baby2);
            open("wantCamera");
        });
    });
    answerByDrop(quindle, "wantCamera", "Dcamera", "baby2", [this] { baby2.gotoAndStop("clickPhoto"); });
    carryHer("wantFirstPlace1", baby2, 2, hitBabyPlace, "babyLbl", [this] {
        // The ship has waited at its stop on frame 40 while she photographed it. It sails on as
        // she leaves, up to the stop at frame 80.
        window.child("ship").gotoAndPlay("middle1Lbl");
        quindle.appearAs(baby, "ExpNormalHudJ");
        baby.pressableAsWhole();
        bubbleBeside(baby);
        open("wantSocks");
    });

    answerByDrop(quindle, "wantShoes", "DshoesMc", "baby", [this] {
        dress("shoes", "cx-boots-on");
        baby.gotoAndStop("wearShoesAnim");
    });
    // The hood takes two slots: back is emptied as hat is filled, so it isn't shown hanging and
    // worn at once.
    answerByTap(quindle, "wantClkFrHud", "baby", [this] {
        dress("back", "none");
        dress("hat", "cx-hood");
        baby.gotoAndStop("hudCapAnim");
    });
    // No request is opened here. Dad's entrance starts a run of scripts: comeIndad,
    // talkWthQuindle, yesAnim, then lookIceCastle, whose end opens wantWindow1.
    answerByDrop(quindle, "wantGloves", "Dgloves", "baby", [this] {
        dress("gloves", "wear-mitten");
        baby.gotoAndStop("ExpNormalGlose");
        dad.gotoAndStop("comeIndad");
        playEffects("appearSound");
    });
    carryHer("wantWindow1", baby, 3, hitBaby2Place, "baby2Lbl", [this] {
        // Nothing more is asked after this drop; hurrayAnim and reachTalk lead straight to the
        // closing laugh.
        canPick = false;
        quindle.appearAs(baby2, "hurrayAnim");
        baby2.pressableAsWhole();
        playEffects("hurraySound");
    });
}

void Step3_Confettix::weraJacketDone() {
    baby.gotoAndStop("laughJacket");
    playEffects("laugh");
    laughThen(quindle, [this] { baby.gotoAndStop("thinkAbt"); });
}

void Step3_Confettix::thinkAbtDone() {
    baby.gotoAndStop("chillyTextsay");
}

void Step3_Confettix::chillyTextsayDone() {
    baby.gotoAndStop("ExpNormalHudJ");
    // Cleared before lookAtShip, whose script goes on through passes(1, ...), so that earlier
    // loops don't carry over into it.
    loopCnt = 0;
    sequence.after(kShipAfter, [this] {
        // Frame 1 of the ship holds a stop, so playing starts from 2 and runs to the next stop at
        // 40, in the middle of the window.
        window.child("ship").gotoAndPlay(2);
        baby.gotoAndStop("lookAtShip");
        playEffects("watch");
        playEffects("cruiseComeSound");
    });
}

void Step3_Confettix::lookAtShipDone() {
    baby.gotoAndStop("ExpNormalHudJ");
    open("wantWindow");
}

// The camera goes back to its place, where it can be taken again, though no photo needs it now.
void Step3_Confettix::clickPhotoDone() {
    camera.show();
    baby2.gotoAndStop("clappingCam");
    playEffects("clap");
    laughThen(quindle, [this] {
        baby2.gotoAndStop("ExpNormalW");
        open("wantFirstPlace1");
    });
}

void Step3_Confettix::wearShoesAnimDone() {
    baby.gotoAndStop("clapShoes");
    playEffects("clap");
    laughThen(quindle, [this] {
        baby.gotoAndStop("ExpNormalShoes");
        open("wantClkFrHud");
    });
}

void Step3_Confettix::hudCapAnimDone() {
    baby.gotoAndStop("laughHydCap");
    playEffects("laugh");
    laughThen(quindle, [this] {
        baby.gotoAndStop("ExpNormalTopi");
        // Opens the bag again through the lotion's own request name, which has to match the entry
        // in actHintH's table for the hand to find the jar.
        open(kFace.request);
    });
}

// Frame 44 of the lipstick clip has already put the lipstick back in the bag. At frame 48 this
// method also paints the lips on every clip of her, turns the bag back to frame 1 and goes on to
// the gloves.
void Step3_Confettix::lipSticsAnimDone() {
    dress("paint", "cx-lipstick-lips");
    redBag.setInput(false).child("lipStic").show();
    redBag.gotoAndStop(1);
    playEffects("suitCaseSound");
    baby.gotoAndStop("laughHydCap1");
    playEffects("laugh");
    laughThen(quindle, [this] {
        baby.gotoAndStop("ExpNormalTopi");
        open("wantGloves");
    });
}

void Step3_Confettix::comeIndadDone() {
    dad.gotoAndStop("talkWthQuindle");
    baby.gotoAndStop("lookAtDad");
}

void Step3_Confettix::talkWthQuindleDone() {
    dad.gotoAndStop("normal");
    baby.gotoAndStop("yesAnim");
}

void Step3_Confettix::yesAnimDone() {
    window.gotoAndStop(2);
    // As with the ship, frame 1 is a stop: the castle plays from 2 and rests at 20, where it stays
    // in view.
    window.child("iceCastle").gotoAndPlay(2);
    loopCnt = 0;
    baby.gotoAndStop("lookIceCastle");
    playEffects("watch");
}

void Step3_Confettix::lookIceCastleDone() {
    baby.gotoAndStop("ExpNormalGlose");
    open("wantWindow1");
}

void Step3_Confettix::hurrayAnimDone() {
    baby2.gotoAndStop("reachTalk");
}

// The end of the chain: endWithLaugh takes over and no request is opened.
void Step3_Confettix::reachTalkDone() {
    dad.gotoAndStop("laugh");
    baby2.gotoAndStop("endLaugh");
    playEffects("laugh");
    endWithLaugh(quindle);
}

// Ties clip frames to the Done methods. A pose whose script lacks its call would stand there with
// no next request, so a change to an animation's length means changing its frame numbers here.
void Step3_Confettix::windowScripts(Scripts& clip) {
    using cue::stop;
    // The ship rests out of sight, in the middle of the window, and out of sight again.
    clip("cx_ship_sailing").at(1, stop).at(40, stop).at(80, stop);
    clip("cx_ice_castle_rising").at(1, stop).at(20, stop);
    clip("Zip1_step03_1091").at(4, stop, call(&Self::comeIndadDone));
    clip("Mc_Step_03_dad_1093").at(49, stop, call(&Self::talkWthQuindleDone));
    clip("Babystnd3_4_click_photo_1118").at(9, effect("cameraSound")).at(22, call(&Self::clickPhotoDone));
    clip("Babystnd3_4_hurry__1120").at(15, passes(0, &Self::hurrayAnimDone));
    clip("Babystnd3_4_Normal_wid_Newdress_1122")
        .at(3, effect("talk"))
        .at(40, effect("stopTalk"))
        .at(43, passes(0, &Self::reachTalkDone));
    clip("qendnormal_Look_at_back_1193").at(15, passes(1, &Self::lookAtShipDone));
    clip("Quindle_dancing_1197").at(38, passes(1, &Self::wearShoesAnimDone));
    clip("qendnormal_Wid_cap_1204").at(15, call(&Self::hudCapAnimDone));
    clip("qendnormal_Look_at_dad_1215").at(12, passes(6, &Self::lookIceCastleDone));
    clip("qendnormal_Look_at_dad_n_say_1216")
        .at(4, effect("yesSound"))
        .at(25, stop, call(&Self::yesAnimDone));
    clip("qendlipsticanimation_1217")
        .at(44, call([](Self& level) {
                level.redBag.setInput(false);
                level.redBag.child("lipStic").show();
            }))
        .at(48, call(&Self::lipSticsAnimDone));
}

}  // namespace merrimix::confettix
