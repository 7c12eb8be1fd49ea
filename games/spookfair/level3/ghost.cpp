// A ghost walks in and frightens everyone. She is comforted, pulls the sheet off her friend, and
// both go back to the table, where he gets a cake pop.

#include "games/spookfair/level3/step3.h"

namespace merrimix::spookfair {

using namespace cue;

// A chain of requests: pickMe, removeCloth, wannaSit for her, wannaSit for her friend, then his
// cake pop. Taps lift someone and the drop under the same request puts them down. On the way she
// changes from baby to baby1 and back, and he from ghost to boy1, so each answer must move the
// role to the clip shown next.
void Step3_Spookfair::theGhost() {
    onTap(quindle, "pickMe", "hit", [this] { carryTo(quindle, child("Dbaby"), hitPlace, kAtGhostSide); });
    answerByDrop(quindle, "pickMe", "Dbaby", "hitPlace", [this] {
        quindle.appearAs(baby1, "normal");
        quindle.bubble.standAt("bubbleByTheGhost");
        quindle.ask("removeCloth");  // a finger on the ghost, and her friend under the sheet
        calm(false);
        hand1.gotoAndStop(kAtGhost);
        // The place has served. At x -500, with y kept, it no longer lies where she was put down.
        hitPlace.moveTo({-500, hitPlace.y});
    });
    onTap(quindle, "removeCloth", "ghost", [this] {
        // The tap counts only while the hand is on the ghost, where the drop above has put it.
        if (hand1.currentFrame() != kAtGhost) return;
        rightAct(quindle);
        sound.stopSound(SOUND_GHOST);
        baby1.gotoAndStop("normal");
        // She is hidden while clothAnim plays on the ghost clip; quindleClothRemoved shows her
        // again at its end.
        baby1.hide();
        ghost.setTrait("hat", "none");
        ghost.gotoAndStop("clothAnim");
    });

    onTap(quindle, "wannaSit", "baby1",
          [this] { carryTo(quindle, child("Dbaby"), quindleHit, kAtHerChair); });
    answerByDrop(quindle, "wannaSit", "Dbaby", "quindleHit", [this] {
        quindle.appearAs(baby, "normal");
        quindle.bubble.standAt("bubbleAtHerChair");
        quindle.bubble.expect("wannaSit");  // she waits calmly while her friend is seated
        calm(true);
        quindle.mood.wait();
        // The turn passes from her to him: quindleClothRemoved had him calm and waiting while she
        // asked for her seat, and here that is reversed before he asks for his. Both use
        // "wannaSit", so the person given to the handler tells the requests apart.
        ghost.gotoAndStop("normal");
        friendCalm(false);
        friend_.ask("wannaSit");
        quindleHit.moveTo({-500, quindleHit.y});
    });
    onTap(friend_, "wannaSit", "ghost", [this] { carryTo(friend_, child("Dboy"), boyHit, kAtHisChair); });
    answerByDrop(friend_, "wannaSit", "Dboy", "boyHit", [this] {
        friend_.appearAs(boy1, "normal");
        friend_.bubble.standAt("bubbleAtHisChair");
        friend_.ask("fr_cakePop");
        quindle.pose("normal");
        boyHit.moveTo({-500, boyHit.y});
    });
    onDrop(
        "DcakePop", "boy1.hit1",
        [this] { return friend_.asks("fr_cakePop") && DcakePop.currentFrame() == 2; },
        [this] {
            // The steps of a right answer are written out here for him, as the request is his and
            // not hers.
            friend_.answered();
            stopPointing();
            gameScore += kActScore;
            bar1.rise();
            sound.stopSound(SOUND_WATCH1);
            sound.stopSound(SOUND_TENSE1);
            eatAgain(boy1, "cakePopAnim", "innerBoy");
            friend_.mood.pose = nullptr;  // he wants nothing more
            calm(false);
            // Her second pop is asked for only now, after his. When it is eaten cakeCnt is 2, so
            // popDone goes on to the juice instead of a second ghost.
            quindle.pose("normal").ask("fr_cakePop");
        });
}

// A draught, then the ghost walks in.
void Step3_Spookfair::ghostArrives() {
    // Called by popDone after her first pop. The last steps set ghost1 walking from frame 2 and
    // make her tense; the walk's frame 21 calls ghostEntered, which does the rest.
    sequence
        .after(20,
               [this] {
                   airMc.gotoAndStop(2);
                   playEffects("air");
               })
        .then(30,
              [this] {
                  quindle.pose("watch");
                  playEffects("watch");
              })
        .then(60, [this] { child("ghost1").gotoAndPlay(2); })
        .then(70, [this] {
            quindle.pose("tense");
            playEffects("tense");
        });
}

void Step3_Spookfair::ghostEntered() {
    // The walking clip gives way to the standing one, and from here her friend is played by
    // "ghost". That is why his later tap is on "ghost" until he sits as boy1.
    child("ghost1").hide().moveTo({-500, 0});
    ghost.show().gotoAndStop("normal");
    friend_.appearAs(ghost, "normal");
    playEffects("ghost");
    // Cleared before the fear clip, which has to come round three times before fearDone is called.
    loopCnt = 0;
    quindle.pose("fearAnim").mood.rest();
    playEffects("fear");
    boy2.gotoAndStop("afraid");
    girl.gotoAndStop("sobbing");
    playAll({"tense2", "sob3"});
    child("pizza").gotoAndStop(1);
    // Ends the draught that ghostArrives started; both the sound and the airMc picture have to be
    // put back.
    sound.stopSound(SOUND_AIR);
    airMc.gotoAndStop(1);
}

// The fear gives way to crying, and the hand is asked for to comfort her. calmedDown then stops
// the crying and asks to be picked up.
void Step3_Spookfair::fearDone() {
    sound.stopSound(SOUND_AFRAID);
    quindle.pose("crying");
    playEffects("cry");
    calm(false);
    loopCnt = 0;
    quindle.bubble.ask("moveHand");  // while she cries she does not grow more impatient
}

void Step3_Spookfair::calmedDown() {
    playEffects("stopCry");
    quindle.pose("normal").ask("pickMe");
}

void Step3_Spookfair::quindleClothRemoved() {
    // baby1 was hidden when the sheet was tapped, so it is shown before it laughs.
    baby1.show();
    ghost.gotoAndStop("laugh");
    baby1.gotoAndStop("laugh");
    girl.gotoAndStop("happy");
    boy2.gotoAndStop("clap");
    afterHappyPause({"laugh", "clap", "laugh3", "laugh1"}, [this] {
        eatAgain(girl, "pizzaAnim", "innerGirl");
        child("pizza").gotoAndStop(2);
        baby1.gotoAndStop("normal");
        eatAgain(boy2, "eyeballAnim", "innerMummy");
        child("eyeball").gotoAndStop(3);
        ghost.gotoAndStop("normal");
        // He is kept calm and waiting so that only she asks for a seat; her drop on the chair
        // starts his request.
        friendCalm(true);
        friend_.mood.wait();
        quindle.bubble.standAt("bubbleByTheGhost");
        calm(false);
        quindle.ask("wannaSit");
    });
}

void Step3_Spookfair::ghostScripts(Scripts& clip) {
    using cue::stop;
    // The ghost stands on its first frame and takes no presses until ghostArrives sends it to
    // frame 2.
    clip("geatfriendin_1204")
        .at(1, stop, [](Clip& ghost) { ghost.setInput(false); })
        .at(21, stop, call(&Self::ghostEntered));
    clip("Babyfearst3_1254").at(7, onPass(3, call(&Self::fearDone)));
    clip("Mc_boy_afraidsitting_1232").at(6, stop, pose("tense"));
    clip("Friendclouthpul_1220")
        .at(5, effect("mask"))
        .at(12, silence(SOUND_MASK))
        .at(14, stop, call(&Self::quindleClothRemoved));
}

}  // namespace merrimix::spookfair
