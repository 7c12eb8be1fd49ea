// The bath behind the bathroom door, and the dressing up after it.

#include "games/acornby/acornby.h"
#include "games/acornby/pet/step3.h"

namespace merrimix::acornby {

using namespace cue;

void Step3_Acornby::bathTime() {
    answerByTap(quindle, "openDoor", "door3", [this] {
        door3.gotoAndStop(2);
        playEffects("doorOpen1");
        quindle.pose("normal").ask("wantBath");
    });
    answerByDrop(quindle, "wantBath", "Dbaby", "hitBath", [this] {
        child("hitBath").x = -700;
        tub.gotoAndStop(2).setInput(false);
        playEffects("shower");
        door3.gotoAndStop(1);
        sound.stopSound(SOUND_DOPEN1);
        playEffects("doorClose");
        loopCnt = 0;
        sequence.after(kBath, [this] {
            door3.pressableAsWhole();
            quindle.ask("openDoor1");
            quindle.bubble.clip.moveTo({140, 164});  // by the door that she is behind
            quindle.mood.rest();                     // in the bath she waits for no one
            hand1.gotoAndStop(kAtBathroom);
        });
    });
    onTap(quindle, "openDoor1", "door3", [this] {
        if (hand1.currentFrame() != kAtBathroom) return;
        rightAct(quindle);
        sound.stopSound(SOUND_BATH);
        playEffects("doorOpen1");
        tub.gotoAndStop(1);
        door3.gotoAndStop(2);
        baby2.show().gotoAndStop("appearAnim");
        baby2.child("innerBaby").gotoAndPlay(2);
    });
}

void Step3_Acornby::babyCame() {
    door3.gotoAndStop(1);
    sound.stopSound(SOUND_DOPEN1);
    playEffects("doorClose");
    sound.stopSound(SOUND_WALK);
    quindle.appearAs(baby2, "normal");
    // Her bubble stands over her where she dresses.
    quindle.bubble.mirror(true);
    quindle.bubble.clip.moveTo({434, 164});
    quindle.ask("removeTowel");
}

void Step3_Acornby::dressingUp() {
    // The towel is taken off her, and can only be hung on its hook.
    onTap(quindle, "removeTowel", "hit1", [this] {
        playEffects("click");
        carrying.take(child("Dtowel"));
        quindle.bubble.takeDown();
        quindle.pose("normal4").mood.wait();
        pointAt(child("hitTowel"), kAtHook);
    });
    onDrop(
        "Dtowel", "hitTowel", [this] { return hand1.currentFrame() == kAtHook; },
        [this] {
            rightAct(quindle);
            towel.gotoAndStop(2);
            child("hitTowel").x = -500;
            quindle.pose("normal4").ask("wantDress");
        });
    dress("wantDress", "Ddress1", "normal1", "wantBand");
    dress("wantBand", "Dband", "normal2", "wantNecklace");
    dress("wantNecklace", "Dnecklace", "normal3", "wantShoes");
    answerOntoHer("wantShoes", "Dshoes", [this] {
        canPick = false;
        quindle.pose("shoeAnim");
    });
}

void Step3_Acornby::dress(const char* request, const char* copy, const char* wearing, const char* next) {
    answerOntoHer(request, copy, [this, wearing, next] { quindle.pose(wearing).ask(next); });
}

// Dressed from top to toe, she laughs, the doors are shut and the level is won.
void Step3_Acornby::shoesDone() {
    quindle.pose("endLaugh");
    playEffects("laugh");
    for (const char* door : {"door1", "door2"}) child(door).gotoAndStop(1).setInput(false);
    beginFinale();
    afterHappyPause([this] {
        sound.stopSound(SOUND_LAUGH);
        sound.stopSound(SOUND_CLAP);
        openLevelUpBox();
    });
}

void Step3_Acornby::bathScripts(Scripts& clip) {
    using cue::stop;
    // Shut, the bathroom door is one thing to tap; open, it is no longer pressed.
    clip("bathdoor_703").at(1, stop, asWhole).at(2, stop, [](Clip& door) { door.takesInput = false; });
    clip("comingfrombathroom_764").at(1, stop).at(20, stop, call(&Self::babyCame));
    clip("nikless_687").at(1, stop, [](Clip& hook) { hook.takesInput = true; }).at(2, stop, [](Clip& hook) {
        hook.takesInput = false;
    });
    clip("bodyBabyshoesanim_783").at(17, stop, call(&Self::shoesDone));
}

}  // namespace merrimix::acornby
