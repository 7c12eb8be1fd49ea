// The wish, the cartoon that turns scary, the television and the light.

#include "games/moonhollow/living_room/step1.h"

namespace merrimix::moonhollow {

using namespace cue;

// Registers the film's taps once, from the constructor. Which of them counts is settled later,
// when askByHand() opens its request and moves the hand.
void Step1_Moonhollow::watchingTheCartoon() {
    answerWhenPointed("wishUser", "hitQuindle", kAtQuindle,
                      [this] { child("quindle").gotoAndStop("wishAnim"); });
    answerWhenPointed("switchOffTv", "hitTv", kAtTv, [this] {
        playEffects("tvRemoteSound");
        tvMc.gotoAndStop(3);
        playEffects("cartoonShowSoundStop");
        // Lifts the music again from the level init() set for the cartoon, but leaves the volume
        // alone while music is off or the game is paused.
        if (!own.musicOff && !own.Paused) sound.musics[MUSIC_INGAME1].setVolume(50);
        // With the flags down, Moonhollow::setVolumes() passes on the volumes it is given instead
        // of putting the scene's own level in their place.
        own.musicFlag = own.soundFlag = false;
        sequence.after(10, [this] {
            playEffects("iconApperSound");
            lightBtn.gotoAndPlay(1);
        });
    });
    // Both requests are answered on the same icon, so the open request decides which handler
    // counts. play() then lets the icon run on to its last stop, where lightGone() takes over.
    for (const char* request : {"switchOnLight", "playGame"})
        answerWhenPointed(request, "lightBtn", kAtIcon, [this] {
            playEffects("lampSound");
            lightBtn.play();
            lightBtn.child("mc").gotoAndStop(1);
        });
}

// The three others start together, but it is Dorrin's clip that calls allWishDone() at its frame
// 20, so the film talk waits for that one animation.
void Step1_Moonhollow::quindleWishDone() {
    child("quindle").gotoAndStop("lookUser");
    sendAll({"dorrin", "pavvo", "kestrin"}, "wishAnim");
}

void Step1_Moonhollow::allWishDone() {
    child("quindle").gotoAndStop("filmDiag");
    sendAll({"dorrin", "pavvo", "kestrin"}, "lookUser");
}

void Step1_Moonhollow::filmDiagDone() {
    playEffects("allLaughSound");
    sendAll({"quindle", "dorrin", "kestrin", "pavvo"}, "enjoyAnim");
    // The scary moment of the film, tick by tick.
    sequence.after(10, [this] { tvMc.gotoAndStop(2); })
        .then(15, [this] { mummy.gotoAndStop(1); })
        .then(20, [this] { tvMc.gotoAndStop(1); })
        .then(22,
              [this] {
                  playEffects("allScareSound");
                  sendAll({"quindle", "dorrin", "kestrin", "pavvo"}, "scareAnim");
              })
        .then(25, [this] { mummy.gotoAndStop(2); })
        .then(40, [this] { askByHand("switchOffTv", kAtTv, hitTv); });
}

// The count goes up before the choice: the first coming makes it 1 and asks for "switchOnLight",
// the second makes it 2 and asks for "playGame".
void Step1_Moonhollow::turnOnLights() {
    ++lightCnt;
    askByHand(lightCnt == 1 ? "switchOnLight" : "playGame", kAtIcon, lightBtn);
}

void Step1_Moonhollow::lightGone() {
    lightBtn.gotoAndStop(1);
    // The second tap on the icon leaves the scene here, so the darkness and the mother are touched
    // after the first one alone.
    if (lightCnt >= 2) return handOffToCostumes();
    child("darkMc").hide();
    mummy.gotoAndStop("blank");
    mom.gotoAndStop("normal1");
    // The mother's mood gets its clip only now that she has left "blank".
    mother.mood.pose = &mom;
    sequence.after(5, [this] { mom.gotoAndStop("kidsDiag"); });
}

void Step1_Moonhollow::filmScripts(Scripts& clip) {
    using cue::stop;
    clip("Babysittinuserd_366")
        .at(3, effect("quindleHpyHalwnSay"))
        .at(17, stop, call(&Self::quindleWishDone));
    clip("Dorrin_happyhalloween_301")
        .at(4, effect("frndsHpyHalwnSay"))
        .at(20, stop, call(&Self::allWishDone));
    clip("Babysittinletswatch_369").at(3, effect("cartoonShowTalk")).at(25, stop, call(&Self::filmDiagDone));
    // Which friend looks on a little longer is the art's: Kestrin, while the others wish.
    clip("Mc_Tobricknomalsofacopy_380").at(15, stop, pose("lookUser1"));
    // The icon rests on frame 1, asks for its tap on frame 3 and reports on frame 5 that it is
    // gone.
    clip("music_button_3_433")
        .at(1, stop)
        .at(3, stop, asWhole, call(&Self::turnOnLights))
        .at(5, stop, call(&Self::lightGone));
}

}  // namespace merrimix::moonhollow
