// The candle is lit, blown out by a draught and lit again; a covered dish, an eyeball, a cake pop.

#include "games/spookfair/level3/step3.h"

namespace merrimix::spookfair {

using namespace cue;

// Each answer here only starts an animation. The next request comes from the method that the
// animation's last frame calls through foodScripts, so a new pose needs such a script or the scene
// stands still.
void Step3_Spookfair::candleAndFood() {
    answerByDrop(quindle, "fr_lighter", "Dlighter", "baby.hit",
                 [this] { quindle.pose("lighterAnim").mood.rest(); });
    answerByTap(quindle, "fr_mummyFood", "mummyFood", [this] {
        // These three changes clear the table for the uncovered dish. foodSeen takes them back:
        // dish shown, table on frame 1, candle shown on frame 3.
        child("mummyFood").hide();
        child("table").gotoAndStop(2);
        candle.hide();
        quindle.pose("pickLidAnim").mood.rest();
    });
    onTap(quindle, "fr_eyeball", "eyeball", [this] { pickUp(child("eyeball")); });
    answerByDrop(quindle, "fr_eyeball", "Deyeball", "baby.hit",
                 [this] { quindle.pose("eyeballAnim").mood.rest(); });
    // The first and the third cake pop are hers, the second is her friend's.
    onDrop(
        "DcakePop", "baby.hit", [this] { return quindle.asks("fr_cakePop") && DcakePop.currentFrame() != 2; },
        [this] {
            // DcakePop on frame 2 is refused above, since the matching drop in theGhost takes that
            // one on boy1.hit1. Hence the condition has to look at the frame as well as the
            // request.
            rightAct(quindle);
            loopCnt = 0;
            quindle.pose("cakePopAnim").mood.rest();
            // The eating clip stops on its first frame, so it has to be started from the second.
            child("baby.innerQuindle").gotoAndPlay(2);
            // Counted when the pop is given and read by popDone when it is eaten. Only her own
            // pops count: 1 after the first, 2 after the second.
            ++cakeCnt;
        });
}

// Runs at the end of both lightings. The first makes lightCnt 1 and brings the draught, which ends
// in stopAir asking for the lighter again; the second makes it 2 and goes on to the covered dish.
void Step3_Spookfair::quindleCandleDone() {
    child("lighter").show();
    if (++lightCnt == 1) {
        quindle.pose("normal").mood.rest();
        return draughtSequence();
    }
    candle.gotoAndStop(3);
    quindle.pose("clap");
    // The scripts of these two poses put pizza and finger back on frame 1 and end in a clap. The
    // continuation below sets both to frame 2 as the friends eat again.
    girl.gotoAndStop("pizzaRemove");
    boy2.gotoAndStop("fingerRemove");
    afterHappyPause({"clap"}, [this] {
        eatAgain(girl, "pizzaAnim", "innerGirl");
        child("pizza").gotoAndStop(2);
        quindle.pose("normal");
        eatAgain(boy2, "fingerAnim", "innerMummy");
        child("finger").gotoAndStop(2);
        calm(false);
        quindle.ask("fr_mummyFood");
    });
}

// A draught through the room puts the candle out, and frightens her.
void Step3_Spookfair::draughtSequence() {
    loopCnt = 0;
    sequence
        .after(20,
               [this] {
                   airMc.gotoAndStop(2);
                   playEffects("air");
               })
        .then(40, [this] { candle.gotoAndStop(4); })
        .then(50, [this] {
            // The sequence asks for nothing itself: the fright's last frame calls stopAir, which
            // ends the draught and asks for the lighter.
            quindle.pose("afraidAnim");
            playEffects("shock");
        });
}

void Step3_Spookfair::stopAir() {
    airMc.gotoAndStop(1);
    sound.stopSound(SOUND_AIR);
    calm(false);
    quindle.pose("normal").ask("fr_lighter");
}

void Step3_Spookfair::foodSeen() {
    child("mummyFood").show();
    candle.show().gotoAndStop(3);
    // yaakCnt is 1 from here until the eyeball is thrown, and yaakDone asks for the eyeball only
    // at that value. ballThrown makes it 2, so a later end of that clip cannot ask again.
    ++yaakCnt;
    child("table").gotoAndStop(1);
    quindle.pose("yaakAnim");
}

void Step3_Spookfair::yaakDone() {
    if (yaakCnt != 1) return;
    quindle.pose("normal").ask("fr_eyeball");
}

void Step3_Spookfair::ballThrown() {
    ++yaakCnt;
    quindle.pose("normal").ask("fr_cakePop");
}

// After her first pop the ghost comes; after her second, with cakeCnt at 2, she asks for the
// glasses to be filled.
void Step3_Spookfair::popDone() {
    if (cakeCnt == 1) {
        quindle.pose("clap1");
        return afterHappyPause({"clap"}, [this] {
            quindle.pose("normal");
            ghostArrives();
        });
    }
    quindle.pose("normal").ask("fillGlass");
}

void Step3_Spookfair::foodScripts(Scripts& clip) {
    using cue::stop;
    // Sets the candle's frame and then restarts the flame clip inside it, in that order because
    // "mc" is looked up on the frame just shown.
    const auto light = [](int frame) {
        return call([frame](Self& level) {
            level.candle.gotoAndStop(frame);
            level.candle.child("mc").gotoAndPlay(2);
        });
    };
    clip("Babylighter_1246")
        .at(7, effect("lighter"))
        .at(12, light(1))
        .at(15, light(2))
        .at(23, stop, call(&Self::quindleCandleDone));
    clip("Babyafraidst3_1253").at(17, stop, call(&Self::stopAir));
    clip("Babypicklid_1255").at(10, effect("ugly")).at(24, stop, call(&Self::foodSeen));
    clip("BabyYukloopp_1272").at(4, effect("ugly1")).at(10, stop, call(&Self::yaakDone));
    clip("Babyeyethrough_1273").at(5, effect("ugly")).at(21, stop, call(&Self::ballThrown));
    clip("Babyeatingcakepop_1275")
        .at(1, stop)
        .at(7, effect("pop1"))
        .at(20, silence(SOUND_EAT2))
        .at(22, onPass(1, call(&Self::popDone)));
    eatingLoop(clip("Girl_pizzaeating_1311"), 5, "pizzaEat", 21, SOUND_EAT1, 24);
    clip("Girl_pizzaremove_1315").at(4, send("pizza", 1)).at(9, stop, pose("clap"));
    eatingLoop(clip("Mc_boy_eatingsitting_1236"), 9, "fingerEat", 23, SOUND_EAT, 26);
    clip("Mc_boy_eatingremove_1237").at(4, send("finger", 1)).at(7, stop, pose("clap"));
    eatingLoop(clip("Mc_boy_eyeeating_1238"), 7, "fingerEat", 21, SOUND_EAT, 24);
    eatingLoop(clip("Mc_boy_cakepopeating_1235"), 10, "fingerEat", 22, SOUND_EAT, 25);
}

}  // namespace merrimix::spookfair
