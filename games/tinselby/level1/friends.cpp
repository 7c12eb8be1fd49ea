// Still no Santa; but the bell rings, and Quindle's friends sit down beside her.

#include "games/tinselby/level1/step1.h"

namespace merrimix::tinselby {

using namespace cue;

// Registers two wishes, each in two halves: a tap lifts her and a drop on the named place fulfils
// the wish. The second wish expects her as baby4, the clip that the first drop makes her appear
// as.
void Step1_Tinselby::lookingOnceMore() {
    onTap(quindle, "wannaSee", "baby1", [this] { liftQuindle(hitPlace2, kAtChimney); });
    answerByDrop(quindle, "wannaSee", "Dbaby", "hitPlace2",
                 [this] { quindle.appearAs(baby4, "lookAnim").bubble.standAt("bubbleLookingUp"); });
    onTap(quindle, "wannaSit", "baby4", [this] { liftQuindle(hitSofa, kAtSofa, 3); });
    answerByDrop(quindle, "wannaSit", "Dbaby", "hitSofa", [this] {
        seatOnSofa("sad");
        // The bell has to come before the happy pose, because bellRings sets her to "normal" and
        // would wipe it out.
        sequence.after(15, [this] { bellRings(); }).then(25, [this] { quindle.pose("happy"); });
    });
}

// She is too sad to grow impatient.
void Step1_Tinselby::santaNotComing() {
    // Asks through the bubble itself, where the other wishes in these methods go through
    // quindle.ask. The drop on hitSofa registered in lookingOnceMore answers it.
    quindle.pose("tense").bubble.ask("wannaSit");
    playEffects("tense");
}

void Step1_Tinselby::bellRings() {
    quindle.pose("normal");
    child("bell").gotoAndPlay(2);
    playEffects("bell");
    girl.show();
    boy.show();
}

// Reached from the hurrah clip's script, on pass 5 of its frame 7, and not from the sequence that
// rang the bell.
void Step1_Tinselby::yeahDone() {
    quindle.pose("normal").ask("openDoor");
}

void Step1_Tinselby::welcomingTheFriends() {
    answerByTap(quindle, "openDoor", "hitDoor", [this] { openTheDoor(); });

    // This lambda is gone once welcomingTheFriends returns, while the taps come later. The
    // handlers therefore capture it by copy with [=, this]; a reference would dangle.
    const auto leadToSofa = [this](Clip& guest, Hint hint) {
        carrying.take(takeOut(guest));
        playEffects("click");
        pointAt(hitSofa1, hint);
    };
    onTap(quindle, "wantBoy", "boy", [=, this] { leadToSofa(boy, kAtSofaForBoy); });
    // The girl is wished for only in the boy's drop, so the guests are seated one at a time
    // although both use hitSofa1.
    answerByDrop(quindle, "wantBoy", "Dboy", "hitSofa1", [this] {
        child("boy1").show();
        quindle.pose("normal").ask("wantGirl");
    });
    onTap(quindle, "wantGirl", "girl", [=, this] { leadToSofa(girl, kAtSofaForGirl); });
    answerByDrop(quindle, "wantGirl", "Dgirl", "hitSofa1", [this] { allBabyCame(); });
}

void Step1_Tinselby::openTheDoor() {
    sendAll({"door1", "door2"}, 2);
    playEffects("doorOpen");
    quindle.pose("normal");
    sound.stopSound(SOUND_BELL);
    child("bell").gotoAndStop(1);
    sequence.after(10,
                   [this] {
                       sendAll({"girl", "boy"}, 2);
                   })
        .then(15,
              [this] {
                  sendAll({"girl", "boy"}, 3);
                  child("bubble1").gotoAndPlay(2);
              })
        .then(20,
              [this] {
                  playAll({"hello", "hello1"});
              })
        .then(65, [this] {
            // The next wish hangs on this pose: the script of the greeting animation calls
            // helloDone at frame 24, and that asks for the boy.
            quindle.pose("helloAnim");
            playEffects("hello2");
        });
}

void Step1_Tinselby::helloDone() {
    quindle.pose("normal").ask("wantBoy");
}

void Step1_Tinselby::allBabyCame() {
    sendAll({"door1", "door2"}, 1);
    quindle.pose("endLaugh");
    child("girl1").show();
    // boy1 has been visible since his own drop and girl1 only from the line above; both move to
    // frame 2 together.
    sendAll({"girl1", "boy1"}, 2);
    cat1.gotoAndStop("laugh");
    child("bunny3").gotoAndStop("Happy");
    playAll({"doorClose", "laugh", "laugh1", "laugh2", "bHappy"});
    beginFinale();
    afterHappyPause([this] { showLevelUp(); });
}

void Step1_Tinselby::friendsScripts(Scripts& clip) {
    using cue::stop;
    clip("baby3_4sitting_reactcomesanta_875").at(11, effect("yeah")).at(19, stop, call([](Self& level) {
                                                                            level.quindle.pose("thinkAnim");
                                                                        }));
    clip("baby3_4sitting_stillnotcame_321").at(21, stop, call(&Self::santaNotComing));
    const auto cheerOnce = [](Self& level) {
        if (level.loopCnt == 0) level.playEffects("yeah");
    };
    // The silence comes before the cheer, since the other way round it would cut off the sound
    // just started. With loopCnt at 0 the cheer plays; at 1 or more the animation repeats without
    // it.
    clip("baby3_4sittinghurrah_415")
        .at(7, silence(SOUND_YEAH), call(cheerOnce), onPass(5, call(&Self::yeahDone)));
    clip("baby3_4sitting_Hianimation_418").at(24, stop, call(&Self::helloDone));
    clip("door-bell").at(1, stop);
    clip("friends-greeting").at(1, stop);
}

}  // namespace merrimix::tinselby
