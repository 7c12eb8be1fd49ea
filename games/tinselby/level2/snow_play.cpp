// The pets throw snow at each other in turns, for as long as it takes Quindle to join in.

#include "games/tinselby/level2/step2.h"

namespace merrimix::tinselby {

using namespace cue;

// The tap leaves the pets as they are and sets playFlag. The turn passes to Quindle when the
// bunny's throw clip next reaches frame 30 and finds the flag set.
void Step2_Tinselby::joiningTheFight() {
    answerByTap(quindle, "wannaSit", "baby", [this] {
        quindle.pose("normal1");
        playFlag = true;
    });
}

// The bunny has been hit, and throws back.
void Step2_Tinselby::bunnyTry() {
    // On playAnim3 the cat has left the exchange, so the bunny does not throw back.
    if (cat.at("playAnim3")) return;
    bunny.gotoAndStop("playAnim1");
    cat.gotoAndStop(playFlag ? "normal" : "playAnim1");
    // On the first hit the count is 1 and nothing more happens, on the second Quindle laughs and
    // then wants to play, and from the third on the count is past 2, so this happens once.
    if (++rabbitCnt != 2) return;
    quindle.pose("laugh");
    afterHappyPause({"laugh"}, [this] { quindle.pose("wannaPlay"); });
}

void Step2_Tinselby::catWasHit() {
    if (playFlag)
        cat.gotoAndStop("playAnim3");
    else
        sendAll({"bunny", "cat"}, "playAnim");
}

void Step2_Tinselby::makeMeSit() {
    quindle.pose("normal").ask("wannaSit");
}

// From here the scripts carry the exchange without input: her throw ends in bunnyStart, the
// bunny's in quindleStop, and her last throw in quindleEnough, which leaves the pets to
// themselves.
void Step2_Tinselby::quindleStart() {
    quindle.pose("bunnyPlay");
    bunny.gotoAndStop("playAnim");
}

void Step2_Tinselby::bunnyStart() {
    quindle.pose("watch1");
    playEffects("watch");
    bunny.gotoAndStop("playAnim2");
}

void Step2_Tinselby::quindleStop() {
    bunny.gotoAndStop(1);
    quindle.pose("playAnim");
}

void Step2_Tinselby::quindleEnough() {
    quindle.pose("laugh2");
    petsRejoice();
    afterHappyPause({"laugh"}, [this] {
        quindle.pose("whatDoing").mood.wait();
        bunny.gotoAndStop("selfPlay");
        cat.gotoAndStop("playAnim3");
    });
}

void Step2_Tinselby::snowPlayScripts(Scripts& clip) {
    using cue::stop;
    const auto handOver = [](Self& level) {
        if (level.playFlag) level.quindleStart();
    };
    clip("catthrowice_1083").at(7, effect("throw")).at(18, stop);
    clip("Mc_rabbit_snowPlaying_iceonbody_714").at(16, stop, call(&Self::bunnyTry));
    clip("Mc_rabbit_throwiceballcat_710").at(13, effect("throw")).at(30, stop, call(handOver));
    clip("cat_iceinbody_1084").at(14, stop, call(&Self::catWasHit));
    clip("Baby3_4lookingatbothanimals_1008").at(9, onPass(3, call(&Self::makeMeSit)));
    clip("Baby3_4throwsnowonrabbit_967").at(13, effect("throw")).at(26, stop, call(&Self::bunnyStart));
    clip("Mc_rabbit_ballPlaying01copy2_708").at(14, effect("throw")).at(23, stop, call(&Self::quindleStop));
    clip("Baby3_4throwsnow_1005").at(30, stop, call(&Self::quindleEnough));
    clip("Mc_rabbit_snowPlayingcopy_712").at(7, effect("ball"));
}

}  // namespace merrimix::tinselby
