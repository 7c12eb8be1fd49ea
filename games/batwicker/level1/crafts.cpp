// Alone at home, Quindle plays with a toy bat, makes a ghost of her palm and one of tissue paper, and
// then the phone rings.

#include "games/batwicker/level1/step1.h"

namespace merrimix::batwicker {

using namespace cue;

// The bat is one of the crafts that decideFirstAction draws. The drop starts the play, two passes
// of it lead to the talk about the bat, and lovelyBatDone and playingWithBatDone then close it and
// draw the next craft.
void BWStep1::batGroup() {
    answerByDrop(quindle, "fr_bat", "Dbat", "quindle.hitMC", [this] {
        baby.gotoAndStop("playingWithBat");
        playAll({"laugh", "bat"});
    });
}

void BWStep1::lovelyBatDone() {
    playEffects("laugh");
    quindleTable.hide();
    baby.gotoAndStop("laughWithBat");
    afterHappyPause([this] { playingWithBatDone(); });
}

void BWStep1::playingWithBatDone() {
    sound.stopSound(SOUND_LAUGH);
    // This craft may be the last one drawn, and then the phone rings next. Its ring asks for
    // fr_phone only when loopCnt goes from 0 to 1, so the counter must be 0 by then.
    loopCnt = 0;
    baby.gotoAndStop("normal");
    quindleTable.show();
    decideFirstAction();
    // The bat lies on the table again, but without input, as its request is over.
    child("bat").show().setInput(false);
}

// The requests run fr_blackPen, fr_drawFace, fr_scissor and fr_keepPalm. The pens are set up here
// for the whole level, which is why the list also names requests of the ghost and of the costumes.
void BWStep1::palmGroup() {
    penFromStand({"fr_blackPen", "fr_blackPen2", "fr_blackPen3"}, "Dpen1", 2);
    penFromStand({"fr_whitePen"}, "Dpen2", 3);
    answerByDrop(quindle, "fr_blackPen", "Dpen1", "quindle.hitMC", [this] {
        drawing("drawing", {&quindleTable, &child("fourMC")});
    });
    // No pen is dropped for the face: it is still out from fr_blackPen, and the stand goes back to
    // frame 1 only in faceDrawingDone.
    answerByTap(quindle, "fr_drawFace", "quindle", [this] { baby.gotoAndStop("faceDrawing"); });
    answerByDrop(quindle, "fr_scissor", "Dscissor", "quindle.hitMC", [this] {
        drawing("cutting", {&quindleTable, &child("fiveMC")});
        playEffects("scissor");
        scissor.setInput(false);
    });
    answerByDrop(quindle, "fr_keepPalm", "DhMC", "hitPlaceKeepPalm", [this] {
        baby.gotoAndStop("normal");
        child("rHand").show();
        decideFirstAction();
    });
}

void BWStep1::palmDrawingDone() {
    baby.gotoAndStop("ExpNormalPen");
    askH("fr_drawFace");
}

void BWStep1::faceDrawingDone() {
    baby.gotoAndStop("normal");
    stand.gotoAndStop(1);
    quindleTable.show();
    child("fiveMC").show();
    quindle.ask("fr_scissor");  // impatient at once, before her bubble comes
}

// Undoes the hiding done by drawing, shows the cut palm as hMC instead of fiveMC, and stops the
// sound that the fr_scissor drop began.
void BWStep1::cuttingDone() {
    baby.gotoAndStop("laugh");
    sound.playSound(SOUND_LAUGH);
    showAll({"hMC", "quindleTable", "scissor"});
    playEffects("stopScissor");
    afterHappyPause([this] { keepPalmAsked(); });
}

void BWStep1::keepPalmAsked() {
    sound.stopSound(SOUND_LAUGH);
    baby.gotoAndStop("normal");
    scissor.show();
    // Cleared for the same reason as after the bat: the phone may be next.
    loopCnt = 0;
    askH("fr_keepPalm");
}

// The requests run fr_tissuePaper, fr_tissuePaper2, fr_thread, fr_blackPen2 and fr_keepGhost, with
// an animation between each two. The poses whose names begin with ExpNormal keep the half-made
// ghost in her hands while she waits for the next thing.
void BWStep1::tissueGroup() {
    answerByDrop(quindle, "fr_tissuePaper", "Dtissue", "quindle.hitMC",
                 [this] { baby.gotoAndStop("crumble"); });
    answerByDrop(quindle, "fr_tissuePaper2", "Dtissue", "quindle.hitMC", [this] {
        baby.gotoAndStop("coverBall");
        // Both sheets come from the same box, so it keeps its input after the first sheet and
        // loses it only after the second.
        tissue.setInput(false);
    });
    answerByDrop(quindle, "fr_thread", "Dthread", "quindle.hitMC",
                 [this] { baby.gotoAndStop("puttingThread"); });
    answerByDrop(quindle, "fr_blackPen2", "Dpen1", "quindle.hitMC",
                 [this] { baby.gotoAndStop("drawOnGhost"); });
    // She holds the new ghost up: the child takes it from her hands and hangs it beside the other.
    ringWhileAsked({{quindle, "fr_keepGhost", "ringGhostShelf"}});
    // The same request has a tap and a drop. The tap moves the ghost from her hands to the carried
    // Dghost and shows where it goes; the request stays open until the drop answers it.
    onTap(quindle, "fr_keepGhost", "hitPlaceTakeGhost", [this] {
        playEffects("click");
        carrying.take(child("Dghost"));
        baby.gotoAndStop("normal");
        quindle.mood.restart();
        pointAt(child("hitPlaceKeepGhost"), kAtGhostPlace);
    });
    answerByDrop(quindle, "fr_keepGhost", "Dghost", "hitPlaceKeepGhost", [this] {
        // The carried clip and the one on the shelf step on together, so that the ghosts look the
        // same when they are picked up later for fr_bothGhost.
        child("DbothGhost").nextFrame();
        bothGhost.nextFrame().setInput(true);
        baby.gotoAndStop("normal");
        decideFirstAction();
    });
}

void BWStep1::crumbleDone() {
    baby.gotoAndStop("ExpNormalPaper");
    askH("fr_tissuePaper2");
}

void BWStep1::coverBallDone() {
    baby.gotoAndStop("ExpNormalCoverBall");
    askH("fr_thread");
}

void BWStep1::puttingThreadDone() {
    baby.gotoAndStop("ExpNormalString");
    askH("fr_blackPen2");
}

void BWStep1::ghostMakingDone() {
    baby.gotoAndStop("showingGhost");
    playEffects("laugh");
    stand.gotoAndStop(1);
    // Nothing is asked while she shows the ghost, so her mood rests until showingGhostDone opens
    // the next request.
    quindle.mood.rest();
}

void BWStep1::showingGhostDone() {
    baby.gotoAndStop("ExpNormalGhost");
    playEffects("stopLaugh");
    askH("fr_keepGhost");
}

void BWStep1::phoneCall() {
    answerByDrop(quindle, "fr_phone", "Dphone", "quindle.hitMC", [this] {
        baby.gotoAndStop("talkToCorwy");
        playEffects("stopPhoneRing");
    });
}

void BWStep1::quindleAskForPhone() {
    askH("fr_phone");
}

// Ends the part where Quindle is alone. The phone goes back to frame 1, from which
// decideFirstAction had moved it, and Lorvie's clip at the door starts the walk whose script calls
// lorvieAskForQuindle.
void BWStep1::phoneDone() {
    baby.gotoAndStop("tense");
    playEffects("tense");
    door.nextFrame();
    playEffects("doorOpen");
    lorvieAtDoor.gotoAndStop("comingInSide");
    quindle.answered();
    phone.gotoAndStop(1).show().setInput(false);
}

void BWStep1::craftScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBabynormalbatani_672")
        .at(27, onPass(2, effect("stopBat"), effect("stopLaugh"), pose("lovelyBat")));
    clip("bodyBabynormaltext_680")
        .at(5, effect("talk"))
        .at(37, effect("stopTalk"))
        .at(42, call(&Self::lovelyBatDone));
    clip("bodyBabynormaldrawoutline_686").at(37, stop, call(&Self::palmDrawingDone));
    clip("bodyBabynormaldrawface_687").at(22, stop, call(&Self::faceDrawingDone));
    clip("bodyBabynormalcutit_688").at(16, stop, call(&Self::cuttingDone));
    clip("bodyBabynormalcrumble_690")
        .at(1, effect("paper"))
        .at(22, effect("stopPaper"))
        .at(28, stop, call(&Self::crumbleDone));
    clip("bodyBabynormalcrumblecopy_695")
        .at(3, effect("paper"))
        .at(17, effect("stopPaper"))
        .at(23, stop, call(&Self::coverBallDone));
    clip("bodyBabynormalcovertheball_702").at(24, stop, call(&Self::puttingThreadDone));
    clip("bodyBabynormaleyesandmouth_710").at(33, stop, call(&Self::ghostMakingDone));
    clip("bodyBabynormalshowghost_711").at(27, stop, call(&Self::showingGhostDone));
    // The ring asks for the phone on its first pass, and only counts after that.
    clip("mc_Mobilecopy_795").at(9, call([](Self& level) {
                                     // The ring repeats until the phone is answered, but only the
                                     // pass that makes loopCnt 1 opens the request; a test that
                                     // held on later passes would ask again at each ring.
                                     if (++level.loopCnt == 1) level.quindleAskForPhone();
                                 }));
    clip("bodyBabynormalmobile1_715")
        .at(37, effect("talk"))
        .at(66, effect("stopTalk"))
        .at(107, effect("talk"))
        .at(130, effect("stopTalk"))
        .at(138, stop, call(&Self::phoneDone));
}

}  // namespace merrimix::batwicker
