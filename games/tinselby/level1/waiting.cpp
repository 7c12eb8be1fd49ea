// Santa does not come. Quindle has a bite, looks up the chimney, and plays ball with the pets.

#include "games/tinselby/level1/step1.h"

namespace merrimix::tinselby {

using namespace cue;

// takeMe seats Quindle on the sofa, pickMeUp stands her at the chimney. After the bread comes a
// run without input, from breadDone to thinkDone, which raises pickMeUp. The drop at the chimney
// raises no request: a clip script calls santaNotThere at its frame 61, and that asks for the
// ball.
void Step1_Tinselby::waitingForSanta() {
    onTap(quindle, "takeMe", "baby1", [this] { liftQuindle(hitSofa, kAtSofa); });
    answerByDrop(quindle, "takeMe", "Dbaby", "hitSofa", [this] {
        seatOnSofa("normal");
        quindle.ask("wantBread");
    });
    answerByDrop(quindle, "wantBread", "Dbread", "baby2", [this] { quindle.pose("breadAnim"); });

    onTap(quindle, "pickMeUp", "baby2", [this] { liftQuindle(hitPlace2, kAtChimney); });
    answerByDrop(quindle, "pickMeUp", "Dbaby", "hitPlace2",
                 [this] { quindle.appearAs(baby3, "santaAnim").bubble.standAt("bubbleWaiting"); });
}

void Step1_Tinselby::breadDone() {
    quindle.pose("laugh");
    afterHappyPause({"laugh"}, [this] {
        quindle.pose("normal");
        sequence
            .after(20,
                   [this] {
                       quindle.pose("watch");
                       playEffects("watch");
                   })
            .then(60, [this] { quindle.pose("askAnim"); });
    });
}

// First she asks when Santa will come, then she thinks of the chimney.
void Step1_Tinselby::thinkDone() {
    // Two clips end in this method. At the end of the asking clip thinkCnt becomes 1 and the
    // thinking clip starts; at the end of that one it becomes 2 and pickMeUp is asked. Without the
    // count the thinking clip would keep starting itself again.
    if (++thinkCnt == 1)
        quindle.pose("thinkAnim");
    else
        quindle.pose("normal").ask("pickMeUp");
}

void Step1_Tinselby::santaNotThere() {
    quindle.pose("normal").ask("wantRball");
}

void Step1_Tinselby::playingBall() {
    answerByDrop(quindle, "wantRball", "DrBall", "baby3", [this] {
        baby3.gotoAndStop("normal").hide();
        child("bunny").hide();
        // Played from frame 2, since its script stops it on frame 1. It runs to frame 23, where
        // quindleBallDone hides it and brings baby3 back.
        child("quindleBall").show().gotoAndPlay(2);
    });
}

void Step1_Tinselby::quindleBallDone() {
    child("quindleBall").hide();
    quindle.appearAs(baby3, "clap");
    playEffects("clap");
    cat1.gotoAndStop("ballAnim");
}

void Step1_Tinselby::ballPlayed() {
    cat1.gotoAndStop("throwBall");
    bunny1.show().gotoAndStop("runAnim");
}

void Step1_Tinselby::bunnyCame() {
    bunny1.hide();
    bunny2.show().gotoAndStop("takingBall");
    quindle.pose("normal");
    // The clapping was started in quindleBallDone and may run on through the cat's play, so it is
    // stopped when the bunny has arrived.
    sound.stopSound(SOUND_CLAP);
}

void Step1_Tinselby::takeBallBunny() {
    quindle.pose("normal").ask("takeMe1");
}

// bunny2 is tapped for two requests. Under wantBball it gives up the ball and stays, sad; under
// wantBunny1 it is itself picked up, so it is hidden while its copy Dbunny is carried. The red
// ball has no tap handler here, as rBall1 is among the loose items.
void Step1_Tinselby::gettingTheBallsBack() {
    onTap(quindle, "takeMe1", "baby3", [this] { liftQuindle(hitPlace1, kAtGiftSeat); });
    answerByDrop(quindle, "takeMe1", "Dbaby", "hitPlace1", [this] {
        seatByGifts("normal");
        quindle.ask("wantBball");
    });

    onTap(quindle, "wantBball", "bunny2", [this] {
        carrying.take(child("DbBall"));
        // Placed after the take: a change in what is carried reruns actHint, which points at the
        // rabbit as long as wantBball is open.
        hand1.gotoAndStop(kAtGiftSeat);
        bunny2.gotoAndStop("sad");
        playEffects("bSob");
    });
    answerByDrop(quindle, "wantBball", "DbBall", "baby1", [this] { quindle.pose("blueAnim"); });

    onTap(quindle, "wantBunny1", "bunny2", [this] {
        carrying.take(child("Dbunny"));
        hand1.gotoAndStop(kAtGiftSeat);
        bunny2.hide();
    });
    answerByDrop(quindle, "wantBunny1", "Dbunny", "baby1", [this] { quindle.pose("bunnyAnim"); });
    answerByDrop(quindle, "wantRball1", "DrBall1", "baby1", [this] { quindle.pose("redAnim"); });
}

void Step1_Tinselby::blueDone() {
    quindle.pose("normal").ask("wantBunny1");
}

void Step1_Tinselby::bunnyDroped() {
    quindle.pose("normal").ask("wantRball1");
}

void Step1_Tinselby::redDone() {
    quindle.pose("clap1");
    afterHappyPause({"clap"}, [this] {
        quindle.pose("normal");
        sequence.after(10, [this] { quindle.pose("diffThink"); });
    });
}

void Step1_Tinselby::goNow() {
    quindle.pose("normal").ask("wannaSee");
}

void Step1_Tinselby::waitingScripts(Scripts& clip) {
    using cue::stop;
    // Sounds are closed by frame as well as opened: eating is heard from 10 to 24 and from 33 to
    // 46, and the clip stops at 47. When the frames move, both ends of such a pair have to move.
    clip("baby3_4sitting_eating_402")
        .at(10, effect("eat"))
        .at(24, silence(SOUND_EAT))
        .at(33, effect("eat"))
        .at(46, silence(SOUND_EAT))
        .at(47, stop, call(&Self::breadDone));
    clip("baby3_4sitting_whensantawillcome_406")
        .at(9, effect("talk"))
        .at(39, silence(SOUND_TALK))
        .at(40, stop, call(&Self::thinkDone));
    clip("baby3_4sitting_thinkingchimney_410").at(27, stop, call(&Self::thinkDone));
    clip("bodyBaby3_4noone_347").at(8, effect("noOne")).at(61, stop, call(&Self::santaNotThere));

    clip("Quindle_rabbit_349")
        .at(1, stop)
        .at(2, effect("jump"))
        .at(11, effect("ball"), silence(SOUND_JUMP))
        .at(23, stop, call(&Self::quindleBallDone));
    clip("ballplay_430")
        .at(5, effect("ball"))
        .at(21, effect("ball"))
        .at(25, onPass(3, call(&Self::ballPlayed)));
    clip("cattablenormalnecklace01copy_436")
        .at(6, effect("ball"))
        .at(18, stop, reveal("rBall1"), pose("normal"));
    clip("Mc_rabbit_stop_425")
        .at(3, effect("jump"))
        .at(12, silence(SOUND_JUMP))
        .at(16, stop, call(&Self::bunnyCame));
    // bBall vanishes at frame 4, when the bunny takes it, and the clip that gives it back to
    // Quindle reveals it at its frame 6. The shock sent to baby3 at frame 10 leads, on the third
    // pass of her own clip, to takeBallBunny and the request takeMe1.
    clip("Mc_rabbit_takeball_247")
        .at(4, conceal("bBall"))
        .at(10, send("baby3", "shockAnim"), effect("shock"))
        .at(16, stop, pose("playBall"));
    clip("Mc_rabbit_ballPlaying_239").at(6, effect("ball"));
    clip("bodyBaby3_4shockedanimation_346").at(16, onPass(3, call(&Self::takeBallBunny)));

    clip("baby3_4sitting_takeball_292").at(6, reveal("bBall")).at(9, stop, call(&Self::blueDone));
    clip("baby3_4sitting_handrabbit_296").at(7, onPass(4, pose("bunnyDropAnim")));
    clip("baby3_4sitting_handrabbitdrop_299")
        .at(1, effect("jump"))
        .at(10, silence(SOUND_JUMP), reveal("bunny3"))
        .at(12, stop, call(&Self::bunnyDroped));
    clip("baby3_4sitting_takeredballcopy_293").at(6, reveal("rBall11")).at(9, stop, call(&Self::redDone));
    clip("baby3_4sitting_thinking2_315")
        .at(5, effect("talk"))
        .at(31, silence(SOUND_TALK))
        .at(32, stop, call(&Self::goNow));
}

}  // namespace merrimix::tinselby
