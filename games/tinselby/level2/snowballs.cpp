// Quindle digs and rolls a ball for each friend to put on the snowman. The cat breaks one.

#include "games/tinselby/level2/step2.h"

namespace merrimix::tinselby {

using namespace cue;

namespace {

/// The frames of `ballStuff`: whose ball the pile is for.
enum PileFrame { kForBoy = 2, kForGirl };
/// The frames of `innerStuff`. Each scoop takes it one on from the first.
enum SnowFrame { kUndug = 1, kRolling = 7, kBallReady, kBallTaken };

// countScoop repeats the dig while the count is below this and stops it on the fifth scoop. Five
// steps take innerStuff from frame 1 to frame 6, one short of kRolling, so a change here has to
// agree with SnowFrame.
constexpr int kScoops = 5;
constexpr Point kBallHome{350, 470};

}  // namespace

// Registers the answers; which one applies depends on what Quindle is asking. A ball goes through
// wantScoop and makeBall, then pickBall for the boy or pickBall1 for the girl.
void Step2_Tinselby::rollingTheBalls() {
    answerByDrop(quindle, "wantScoop", "Dscoop", "baby", [this] {
        // On frame 1 the snowman has no ball yet, so the pile is for the boy. addBall moves the
        // snowman on a frame once his ball is placed, and the pile is then for the girl.
        ballStuff.gotoAndStop(snowman.currentFrame() == 1 ? kForBoy : kForGirl);
        innerStuff().gotoAndStop(kUndug);
        quindle.pose("digAnim");
    });
    answerByTap(quindle, "makeBall", "hitStuff", [this] {
        quindle.pose("normal1");
        innerStuff().gotoAndStop(kRolling);
    });

    // The handlers below copy this lambda and the next with [=], because they run after this
    // method has returned and a reference to a local would dangle.
    const auto takeBall = [this](const char* copy, Hint hint) {
        // Passing the pile along with the copy ties the two together: putBack and homeOf recognise
        // the ball by the address of ballStuff.
        carrying.take(child(copy), &ballStuff);
        innerStuff().gotoAndStop(kBallTaken);
        hand1.gotoAndStop(hint);
    };
    const auto giveBall = [this](Clip& builder, Clip& onlooker) {
        builder.gotoAndStop("ballAnim");
        onlooker.gotoAndStop("clap");
        quindle.pose("clap1");
        playEffects("clap");
    };
    onTap(quindle, "pickBall", "ballStuff", [=] { takeBall("Dball", kAtBoysPlace); });
    answerByDrop(quindle, "pickBall", "Dball", "boy1", [=, this] { giveBall(boy1, girl1); });
    onTap(quindle, "pickBall1", "ballStuff", [=] { takeBall("Dball1", kAtGirlsPlace); });
    answerByDrop(quindle, "pickBall1", "Dball1", "girl1", [=, this] { giveBall(girl1, boy1); });

    answerByTap(quindle, "pickCat", "cat", [this] {
        cat.hide();
        quindle.pose("pickCatAnim");
    });
}

void Step2_Tinselby::digDone() {
    quindle.pose("normal1").ask("makeBall");
    pointAt(child("hitStuff"), kAtPile);
}

// Reached three times in a full run. The boy's ball leads straight to pickBall. The first ball for
// the girl finds catFlag false, so the cat breaks it; the second finds it true and leads to
// pickBall1.
void Step2_Tinselby::ballReady() {
    innerStuff().gotoAndStop(kBallReady);
    if (ballStuff.currentFrame() == kForBoy) {
        quindle.pose("normal1").ask("pickBall");
    } else if (catFlag) {
        quindle.pose("normal1").ask("pickBall1");
    } else {
        catFlag = true;
        ballStuff.hide();  // the animation has a ball of its own
        cat.gotoAndStop("breakAnim");
    }
}

void Step2_Tinselby::ballKept() {
    sendAll({"girl1", "boy1"}, "normal");
    sound.stopSound(SOUND_CLAP);
    quindle.pose("normal1").ask("wantScoop");
}

// The broken ball never reaches the snowman, whose frame therefore stays put, and the next
// wantScoop chooses the girl again. The pile was hidden in ballReady and has to be shown and reset
// here.
void Step2_Tinselby::makeQuindleAngry() {
    ballStuff.show();
    innerStuff().gotoAndStop(kUndug);
    cat.gotoAndStop("happy1");
    playEffects("cHappy");
    quindle.pose("angryAnim");
    afterHappyPause([this] {
        cat.gotoAndStop("normal1");
        quindle.pose("normal1").ask("pickCat");
    });
}

void Step2_Tinselby::catAside() {
    cat2.show().gotoAndStop(1);
    quindle.pose("normal1").ask("wantScoop");
}

void Step2_Tinselby::ballKept1() {
    sound.stopSound(SOUND_CLAP);
    sendAll({"girl1", "boy1"}, "laugh");
    quindle.pose("laugh4");
    cat2.gotoAndStop("happy");
    bunny.gotoAndStop("Happy");
    playAll({"laugh", "laugh1", "laugh2", "cHappy", "bHappy"});
    afterHappyPause([this] {
        playAll({"stopLaugh", "stopLaugh1", "stopLaugh2"});
        sendAll({"girl1", "boy1", "cat", "cat2"}, "normal");
        bunny.gotoAndStop("Normal");
        // The cat was hidden when it was picked up and cat2 stood in for it. Here they change
        // back, with the cat taking over cat2's position.
        cat2.hide();
        cat.show().moveTo(cat2.position());
        quindle.pose("normal").ask("wantHand");
    });
}

// A ball that comes back is shown on the pile again, undoing takeBall's kBallTaken, and the hint
// goes out. Other items keep the inherited behaviour.
void Step2_Tinselby::putBack(Clip& item) {
    if (&item != &ballStuff) return Step_Tinselby::putBack(item);
    innerStuff().gotoAndStop(kBallReady);
    hand1.gotoAndStop(kNoHint);
}

Point Step2_Tinselby::homeOf(Clip& item) {
    return &item == &ballStuff ? kBallHome : Step_Tinselby::homeOf(item);
}

void Step2_Tinselby::snowballScripts(Scripts& clip) {
    using cue::stop;
    const auto countScoop = [](Clip& dig) {
        Self* level = dig.ancestor<Self>();
        // Without a level the count is left alone and the dig just repeats. With one, counts 1 to
        // 4 repeat it and 5 falls through.
        if (!level || ++level->digCnt < kScoops) return playFrom("fr_cnt")(dig);
        // The next ball has to count its scoops from zero again.
        level->digCnt = 0;
        dig.stop();
        level->quindle.pose("scoopDisappear");
    };
    const Action heapUp = call([](Self& level) { level.innerStuff().nextFrame(); });
    const Action addBall = call([](Self& level) { level.snowman.nextFrame(); });
    clip("Baby3_4scoopinhand_971").at(7, effect("spade")).at(21, heapUp).at(22, countScoop);
    clip("Baby3_4askscoop_974").at(8, reveal("scoop")).at(9, stop, call(&Self::digDone));
    clip("Symbol40_1074").at(1, effect("snow")).at(20, silence(SOUND_SNOW), stop, call(&Self::ballReady));
    // The snowman grows on frame 9, before ballKept asks for the next scoop on frame 11, so that
    // the answer to wantScoop already sees the new frame.
    clip("Mc_boy_normalballplace_1068").at(9, addBall).at(11, stop, call(&Self::ballKept));
    clip("catlaugh_jumpsnow_1080").at(8, effect("snow1")).at(25, stop, call(&Self::makeQuindleAngry));
    clip("Baby3_4happyLseatpickthecat_1006").at(13, reveal("cat2")).at(16, stop, call(&Self::catAside));
    clip("Girl_normalPLACEiceball_952").at(5, addBall).at(9, stop, call(&Self::ballKept1));
}

}  // namespace merrimix::tinselby
