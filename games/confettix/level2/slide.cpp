// Quindle on the curved slide, dad's photo, and the drummer in Santa's clothes out on the floor.

#include "games/confettix/level2/step2.h"

namespace merrimix::confettix {

using namespace cue;

// Runs the slide chapter as a chain of requests. theSlide() only registers the answers, each tied
// to its request's code. An answer either opens the next request itself or puts a clip into a
// talking or moving pose. slideScripts() then has that clip call a Done method at a set frame, and
// the Done methods pose the next clip or open the next request. A carried figure is one clip
// blanked, a copy in the hand and another clip shown at the drop, while the asker stays the same.
void Step2_Confettix::theSlide() {
    onTap(quindle, "wantCurvedSlide", "baby1", [this] {
        carrying.take(Dbaby.gotoAndStop(1));
        quindle.lifted();
        quindle.mood.rest();
        baby1.show().gotoAndStop("blank");
        enable(hitBaby2Place, "both2Lbl");
    });
    setDown(quindle, "wantCurvedSlide", "Dbaby", hitBaby2Place, [this] {
        lady.gotoAndStop("goOutLady");
        // The slide has to leave "blank" before she appears on it, because baby2() looks up
        // "slideMc.baby2" inside this clip at the moment of the call.
        slideMc.show().gotoAndStop("stable");
        loopCnt = 0;
        quindle.appearAs(baby2(), "thinkingCamera");
    });

    onTap(dad, "pickDad", "dad1", [this] {
        carrying.take(Ddad.gotoAndStop(1));
        dad.lifted();
        dad.mood.rest();
        dad1.show().gotoAndStop("blank");
        enable(hitDad2Place, "dad2Lbl");
    });
    setDown(dad, "pickDad", "Ddad", hitDad2Place, [this] {
        dad.appearAs(dad2, "normal");
        dad2.pressableAsWhole();
        musicNormal();
        santa.gotoAndStop("normal");
        // drumming(false) brings out the standing drums and ends the sound but leaves his pose
        // alone, so the line above sets it.
        drumming(false);
        placeBubble(dad, {378, 163}, {-1, 1});  // its tail on his head, not on the clock
        open(dad, "wantCameraClick");
    });
    answerByTap(dad, "wantCameraClick", "dad2", [this] {
        dad2.gotoAndStop("clickByCamera");
        drumming(false);
        santa.gotoAndStop("normal");
        placeBubble(santaAsker, {419, 181});  // low over the drums, its tail on his head
        // Opened at once, without waiting for clickByCameraDone(), so the photo plays on while he
        // asks.
        open(santaAsker, "wantSantaCloths");
    });

    answerByDrop(santaAsker, "wantSantaCloths", "DsantaDress", "santa", [this] {
        santa.gotoAndStop("ExpNormalSS");
        open(santaAsker, "pickSanta");
    });
    onTap(santaAsker, "pickSanta", "santa", [this] {
        carrying.take(Dman.gotoAndStop(2));
        santaAsker.lifted();
        santa.show().gotoAndStop("blank").setInput(false);
        enable(hitSanta1Place, "santa1Lbl");
    });
    setDown(santaAsker, "pickSanta", "Dman", hitSanta1Place, [this] {
        santaAsker.appearAs(santa1, "ExpNormalSanta");
        santa1.pressableAsWhole();
        // The photo left him at "clickByCamera1", so he is put back before his own request opens
        // below.
        dad2.gotoAndStop("normal");
        baby2().gotoAndStop("lookSantaHappy");
        playEffects("watch");
        open(dad, "wantChairDad");
    });

    onTap(dad, "wantChairDad", "dad2", [this] {
        carrying.take(Ddad.gotoAndStop(1));
        dad.lifted();
        dad.mood.rest();
        dad2.show().gotoAndStop("blank");
        enable(hitDad1Place, "dad1PlaceLbl");
    });
    setDown(dad, "wantChairDad", "Ddad", hitDad1Place, [this] {
        // This seat was left shown but "blank" when he was picked up for the photo, so he can
        // appear in it again.
        dad.appearAs(dad1, "lookAtBaby3");
        dad1.pressableAsWhole();
        baby2().gotoAndStop("ExpNormalSlide");
        placeBubble(quindle, {530, 130}, {-1, 1});  // beside her on the slide, so that it reads upright
        open(quindle, "clickMeFrSlide");
    });
    answerByTap(quindle, "clickMeFrSlide", "hitBaby2FrSlide", [this] {
        // actHintH() turned this zone on for the one tap; she is about to leave the slide, so it
        // goes off with it.
        hitBaby2FrSlide.setInput(false);
        baby2().gotoAndStop("slidingAnim");
    });
}

void Step2_Confettix::thinkingCameraDone() {
    baby2().gotoAndStop("clickMyPicTalk");
    dad1.gotoAndStop("lookAtSlideQuindle");
}

void Step2_Confettix::clickMyPicTalkDone() {
    baby2().gotoAndStop("ExpNormalSlide");
    dad1.gotoAndStop("okSay");
}

void Step2_Confettix::okSayDone() {
    dad1.gotoAndStop("ExpNormalSit");
    // The bubble is placed before the request opens, so that it comes up beside his seat.
    placeBubble(dad, {716, 206});  // beside the clock, its tail down on his head
    open(dad, "pickDad");
}

void Step2_Confettix::clickByCameraDone() {
    dad2.gotoAndStop("clickByCamera1");
    baby2().gotoAndStop("posingAnim");
}

void Step2_Confettix::slidingAnimDone() {
    // Her picture on the slide is emptied as she appears on the floor, or she would be seen in
    // both places.
    baby2().gotoAndStop("blankSlide");
    quindle.appearAs(baby3, "clapSlide");
    baby3.pressableAsWhole();
    playEffects("clap");
    laughThen(quindle, [this] { baby3.gotoAndStop("supriseTalk"); });
}

void Step2_Confettix::supriseTalkDone() {
    baby3.gotoAndStop("lookAtSantaRed");
    santa1.gotoAndStop("celebrateTalk");
}

void Step2_Confettix::celebrateTalkDone() {
    santa1.gotoAndStop("laughWish");
    baby3.gotoAndStop("laughCelebrate");
    playAll({"laugh", "laughSanta"});
    laughThen(quindle, [this] {
        santa1.gotoAndStop("ExpNormalSanta");
        baby3.gotoAndStop("lookAtSantaRed");
        placeBubble(santaAsker, {814, 136});  // over him, its tail down to his hat
        open(santaAsker, "clickSantaFrWistel");
    });
}

// The numbers are frames of each clip. A Done call on a frame that its clip never reaches would
// halt the story there, so these must follow any change in a clip's length.
void Step2_Confettix::slideScripts(Scripts& clip) {
    // She goes through her thinking twice: the call comes on the second pass of frame 9.
    clip("Babystnd3_4_Thinking_532").at(9, onPass(2, call(&Self::thinkingCameraDone)));
    clip("Babystnd3_4_Talk_To_Dad_533")
        .at(4, effect("talk"))
        .at(33, effect("stopTalk"))
        .at(38, call(&Self::clickMyPicTalkDone));
    clip("Mc_Ghasargundi_542").at(6, effect("slideSound2")).at(19, call(&Self::slidingAnimDone));
    // This only changes her pose and calls no method, as nothing in the story waits for it.
    clip("Babystnd3__Look_at_santa_545").at(32, pose("ExpNormalSlide"));
    clip("Dad_Text_Step02_646").at(9, effect("dadSureSound")).at(51, cue::stop, call(&Self::okSayDone));
    clip("Dad_Prayingclickbycamerafdgfdg_649").at(12, call(&Self::clickByCameraDone));
    clip("Dad_Prayingclickbycamera_653")
        .at(3, effect("cameraSound"))
        .at(12, effect("cameraSound"))
        .at(32, effect("cameraSound"));
    clip("Baby_happysurprise_688").at(3, effect("quindleSantaSound")).at(31, call(&Self::supriseTalkDone));
    clip("MC_Satat_Text_588").at(50, call(&Self::celebrateTalkDone));
}

}  // namespace merrimix::confettix
