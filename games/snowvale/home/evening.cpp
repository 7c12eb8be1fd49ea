// The evening: Quindle plays with her dad, and he writes her wish to Santa before she goes to bed.

#include "games/snowvale/home/step1.h"

namespace merrimix::snowvale {

using namespace cue;

// Registers the toy and the decorating. Dad's request is raised as soon as Quindle has her toy, so
// she plays while the child helps him.
void SVStep1::playingWithDad() {
    looseItems({"toy", "blueMC", "pen"});
    answerByDrop(quindle, "fr_toy", "Dtoy", "quindle", [this] {
        quindle.pose("toyPlaying");
        playEffects("toy");
        dad.bubble.standAt("bubbleForDadPlaying");
        dad.ask("fr_blue");
    });
    answerByDrop(dad, "fr_blue", "DblueMC", "dad", [this] { dad.pose("decorate"); });
}

// Called on the last frame of dad's decorating. The count of passes is cleared for the thinking
// animation, which comes only after the laugh and moves on at its second pass.
void SVStep1::toyPlayingDone() {
    tree.nextFrame();
    dad.pose("normal");
    loopCnt = 0;
    toy.show();
    playEffects("stopToy");
    quindle.pose("laugh");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        quindle.pose("thinking");
    });
}

void SVStep1::quindleAskForPen() {
    quindle.pose("normal").ask("fr_pen");
}

// The request fr_pen is used twice, first by Quindle and then by dad, with the same Dpen. The
// asker tells the two apart: her answer leads to "dontKnow", his to "write".
void SVStep1::writingTheLetter() {
    answerByDrop(quindle, "fr_pen", "Dpen", "quindle", [this] { quindle.pose("dontKnow"); });

    // The pen that she cannot use goes from her hand to her dad's. It stays in the hand until it is his.
    onTap(dad, "fr_pen", "hitPlaceTakePen", [this] {
        carrying.take(child("Dpen"));
        playEffects("click");
        quindle.pose("normal");
        park(hitPlaceTakePen);
        // The count starts afresh for dad's animation, whose second pass calls dadWritingDone.
        loopCnt = 0;
    });
    answerByDrop(dad, "fr_pen", "Dpen", "dad", [this] { dad.pose("write"); });

    // The letter goes from his hand to where Santa will find it.
    onTap(quindle, "fr_paper", "hitPlaceTakePaper", [this] {
        carrying.take(child("Dpaper"));
        playEffects("click");
        dad.pose("normal");
        park(hitPlaceTakePaper);
        // The place for the letter opens only once the letter is in the hand, and it is parked
        // again as soon as the letter lies there.
        open(hitPlaceKeepPaper);
        loopCnt = 0;
        hand1.gotoAndStop(kAtLetterPlace);
    });
    answerByDrop(quindle, "fr_paper", "Dpaper", "hitPlaceKeepPaper", [this] {
        park(hitPlaceKeepPaper);
        quindle.pose("laugh2");
        playEffects("laugh");
        paper.show();
        // The question about Santa waits for the laugh to finish; its animation then starts the
        // good-night exchange between Quindle and dad.
        afterHappyPause([this] {
            playEffects("stopLaugh");
            quindle.pose("whenSanta");
        });
    });
}

void SVStep1::dadAskForPen() {
    quindle.pose("sadWithPen");
    dad.pose("normal").ask("fr_pen");
}

void SVStep1::dadWritingDone() {
    dad.pose("ExpNormalPaper");
    quindle.ask("fr_paper");
}

// The request raised is fr_door, and it is a tap on dad himself that answers it in goingToBed.
void SVStep1::dadAskForFloor() {
    quindle.pose("normal");
    dad.pose("normal").ask("fr_door");
}

void SVStep1::goingToBed() {
    answerByTap(dad, "fr_door", "dad", [this] {
        // One frame forward opens the door, and quindleWannaSleep goes one frame back to close it.
        // The two must stay paired, so dad stops taking taps at once, before another tap could
        // move the door further.
        door.nextFrame();
        playEffects("doorOpen");
        dadClip.setInput(false);
        dad.pose("go");
    });
    answerByTap(quindle, "fr_sleep", "quindle", [this] {
        // The standing figure is put away and the asker moves to quindle2 in bed. From here on her
        // poses, bubble and requests belong to that figure.
        quindleUp.hide().setInput(false);
        quindle.appearAs(quindle2, "ExpNormalSleep");
        shawl.nextFrame();
        quindle.bubble.standAt("bubbleInBed");
        quindle.ask("fr_switch");
    });
    answerByTap(quindle, "fr_switch", "hitPlaceSwitch", [this] {
        playEffects("switch");
        anchor.nextFrame();
        park(hitPlaceSwitch);
        light.nextFrame();
        // The switch is the last thing to do, so picking up is shut off and the bar filled here;
        // endTheLevel follows from a frame script once her eyes are closed.
        canPick = false;
        quindle2.gotoAndStop("closeEyes");
        bar.fill();
    });
}

void SVStep1::quindleWannaSleep() {
    quindle.bubble.standAt("bubbleGoingToBed");
    quindle.ask("fr_sleep");
    door.prevFrame();
    playEffects("doorClose");
}

// The finale begins first, and the box opens only after the pause, so that the sleeping Quindle is
// seen before it covers the scene.
void SVStep1::endTheLevel() {
    beginFinale();
    playEffects("sleep");
    quindle2.gotoAndStop("sleeping");
    afterHappyPause([this] { openLevelUpBox(); });
}

// The evening's dialogue is a relay: the last frame of one speaker's clip sends the other to the
// next pose, and some clips end by calling the method that raises a request. A pose renamed in one
// script has to be renamed wherever it is sent.
void SVStep1::eveningScripts(Scripts& clip) {
    using cue::stop;
    clip("dad_Doing_S_829").at(15, stop, call(&Self::toyPlayingDone));
    // A looping clip passes frame 11 again and again; the first pass is let by, and the second
    // sends Quindle on to "wantCart".
    clip("bodyBabynormalthinkcopy_793").at(11, onPass(2, send("quindle", "wantCart")));
    clip("bodyBaby_Dad_I_want_797")
        .at(6, effect("talk"))
        .at(37, effect("stopTalk"))
        .at(42, stop, send("dad", "laugh"), effect("dadLaugh"), call([](Self& level) { level.loopCnt = 0; }),
            send("quindle", "lookAtDad"));
    clip("dadlaugh_830").at(7, onPass(2, effect("stopDadLaugh"), send("dad", "writeLetter")));
    clip("dadlipsing_831").at(49, stop, send("quindle", "yes"), send("dad", "normal"));
    clip("bodyBaby_Yes_Animation_799").at(4, effect("yes")).at(16, stop, call(&Self::quindleAskForPen));
    clip("bodyBaby_Wid_Paper_N_say_820")
        .at(17, effect("talk"))
        .at(50, effect("stopTalk"))
        .at(53, stop, send("dad", "giveMe"), send("quindle", "lookAtDadWithPen"));
    clip("dadlipsingcopy_832").at(25, stop, call(&Self::dadAskForPen));
    clip("dadnormal_835").at(13, onPass(2, call(&Self::dadWritingDone)));
    // The good-night exchange: her question brings dad's "comeSoon", then her "ok" and his
    // "goodNight", and the end of that clip calls dadAskForFloor.
    clip("bodyBaby_Dad_I_wantcopy_798")
        .at(6, effect("talk"))
        .at(38, effect("stopTalk"))
        .at(43, stop, send("dad", "comeSoon"), send("quindle", "lookAtDad"));
    clip("dadlipsingcopy2_834").at(34, stop, send("quindle", "ok"), send("dad", "normal"));
    clip("bodyBaby_okcopy_803")
        .at(6, effect("quindleGoodNight"))
        .at(20, stop, send("dad", "goodNight"), send("quindle", "lookAtDad"));
    clip("dadlipsingcopy5_833").at(7, effect("dadGoodNight")).at(31, stop, call(&Self::dadAskForFloor));
    clip("MC_Go_Outsiade_838").at(2, effect("appear")).at(8, stop, call(&Self::quindleWannaSleep));
    clip("bodyBaby_Sleep_00copy2_817").at(20, stop, call(&Self::endTheLevel));
}

}  // namespace merrimix::snowvale
