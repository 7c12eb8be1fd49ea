// Two friends come by the window. A snowball flies each way, and the fun is over.

#include "games/tinselby/level3/step3.h"

namespace merrimix::tinselby {

using namespace cue;

// Both throws use the same heap and the same Dball. Which pair of answers applies depends on who
// is asking: Quindle with wantBall, then her friend with wantBall1.
void Step3_Tinselby::throwingSnowballs() {
    onTap(quindle, "takeMe", "hit1", [this] { leaveChair(hitWindow, kAtWindow); });
    answerByDrop(quindle, "takeMe", "Dbaby", "hitWindow", [this] {
        // The garden view and the panes are swapped, and setNextAct swaps them back. Quindle
        // becomes baby3, who belongs to the garden view.
        window.show();
        window1.hide();
        quindle.appearAs(baby3, "lookOut").bubble.standAt("bubbleInTheGarden");
    });

    onTap(quindle, "wantBall", "hitIceBall",
          [this] { takeSnowball(child("hitBaby"), kAtHerOutside, "normal1"); });
    answerByDrop(quindle, "wantBall", "Dball", "hitBaby", [this] {
        // The one who is hit and the one who throws are started together, so the two animations
        // have to match in timing.
        friendOutside.pose("iceAnim");
        quindle.pose("ballThrowAnim");
    });
    onTap(friendOutside, "wantBall1", "hitIceBall",
          [this] { takeSnowball(child("hitGirl"), kAtGirl, "normal2"); });
    answerByDrop(friendOutside, "wantBall1", "Dball", "hitGirl", [this] {
        friendOutside.pose("throwBallAnim");
        quindle.pose("iceAnim");
    });

    onTap(quindle, "wannaSit", "baby2", [this] { liftQuindle(hitChair, kAtChair); });
    answerByDrop(quindle, "wannaSit", "Dbaby", "hitChair", [this] {
        seatOnChair();
        quindle.ask("wantF2");
    });
}

// The girl becomes the second asker, while the boy is a plain clip that is only sent to labels.
void Step3_Tinselby::callFriends() {
    friendOutside.appearAs(girl, "appearAnim");
    boy.show().gotoAndStop("appearAnim");
    playEffects("appear");
}

void Step3_Tinselby::girlSaidHello() {
    friendOutside.pose("normal");
    quindle.pose("helloAnim");
}

void Step3_Tinselby::helloDone1() {
    quindle.pose("normal").ask("wantBall");
}

void Step3_Tinselby::actHint1() {
    if (friendOutside.asks("wantBall1")) pointAt(hitIceBall, kAtHeap);
}

// Shared by both throws; only the target, the hint and the boy's label differ. The hint moves from
// the heap to the one who is to throw.
void Step3_Tinselby::takeSnowball(Clip& towards, Hint hint, const char* boyLabel) {
    carrying.take(child("Dball"));
    pointAt(towards, hint);
    boy.gotoAndStop(boyLabel);
}

// The turn passes on only after the laugh, when the friend makes her own request.
void Step3_Tinselby::ballThrown() {
    quindle.pose("laugh");
    afterHappyPause({"laugh"}, [this] {
        quindle.pose("normal");
        friendOutside.pose("normal").ask("wantBall1");
    });
}

// Waits before changing the poses, so the girl's laugh and Quindle's angry look have time to show.
// The talk started here is silenced by the script that calls chalBhag.
void Step3_Tinselby::quindleIsHit() {
    sequence.after(20, [this] {
        playAll({"stopLaugh1", "talk"});
        friendOutside.pose("normal");
        quindle.pose("depress");
    });
}

// The friends run off.
void Step3_Tinselby::chalBhag() {
    // The entrance clips stop on frame 15 and again on 31. Starting on 16 skips the entrance and
    // plays the way out up to the second stop.
    constexpr int kLeaving = 16;
    quindle.pose("normal");
    girl.gotoAndStop("appearAnim").child("innerGirl").gotoAndPlay(kLeaving);
    boy.gotoAndStop("appearAnim").child("innerBoy").gotoAndPlay(kLeaving);
    playEffects("appear");
}

// Only the girl's clip calls this, on its frame 31. The boy's clip just stops there, so the scene
// is not ended twice.
void Step3_Tinselby::setNextAct() {
    window.hide();
    window1.show();
    quindle.appearAs(baby2, "normal").ask("wannaSit");
}

void Step3_Tinselby::snowballScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Symbol23_675"), 4, call(&Self::actHint1));
    clip("bodyBaby3_4Lookoutside_579").at(19, stop, call(&Self::callFriends));
    clip("girlenter_561").at(15, stop, pose("helloAnim")).at(31, stop, call(&Self::setNextAct));
    clip("boyin_out_537").at(15, stop, pose("normal")).at(31, stop);
    clip("Girl_sayhi_555").at(1, effect("hello")).at(34, stop, call(&Self::girlSaidHello));
    clip("bodyBaby3_4normalsayhi_573").at(1, effect("hello1")).at(25, stop, call(&Self::helloDone1));
    clip("bodyBaby3_4throwsnowball_575").at(8, effect("throw")).at(17, stop, call(&Self::ballThrown));
    clip("Girl_normaliceinmouth_563").at(46, stop, effect("angry2"), pose("angry"));
    clip("Girl_normalthrowsnow_557").at(12, effect("throw")).at(19, stop, effect("laugh1"), pose("laugh"));
    // quindleIsHit merely schedules its change, so the angry pose set after it comes first and is
    // replaced by "depress" later.
    clip("bodyBaby3_4normalsnowinhermouth_572").at(16, stop, call(&Self::quindleIsHit), pose("angry"));
    clip("bodyBaby3_4lipsing_582").at(7, onPass(5, silence(SOUND_TALK), call(&Self::chalBhag)));
}

}  // namespace merrimix::tinselby
