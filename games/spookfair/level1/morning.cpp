// She plays with her bus on the rug, gets up, answers the phone and reads the party invitation.

#include "games/spookfair/level1/step1.h"

namespace merrimix::spookfair {

using namespace cue;

void Step1_Spookfair::playingAndCalls() {
    answerByDrop(quindle, "fr_bus", "Dbus", "baby", [this] { quindle.pose("toyAnim"); });

    // Lifted from the rug she is picked up as a thing is, with its click.
    onTap(quindle, "makeMeStand", "baby", [this] {
        playEffects("click");
        carryTo(quindle, Dbaby.gotoAndStop(1), hitBaby1, kAtStandingPlace);
    });
    answerByDrop(quindle, "makeMeStand", "Dbaby", "hitBaby1", [this] {
        quindle.appearAs(baby1, "normal").bubble.standAt("bubbleStanding");
        quindle.ask("pickPhone");
    });
    // The ringing began back in busDone, together with makeMeStand, so it has to be ended here.
    answerByTap(quindle, "pickPhone", "phone", [this] {
        sound.stopSound(SOUND_RING);
        quindle.pose("pickAnim");
    });
    answerByDrop(quindle, "fr_card", "Dcard", "baby1", [this] { quindle.pose("cardAnim"); });
    // The first door tapped only swings; cupbordLook waits until both stand at frame 2, whichever
    // was opened first.
    swingDoor("openDoor", door1, door2, 2, [this] { quindle.pose("cupbordLook"); });
    swingDoor("openDoor", door2, door1, 2, [this] { quindle.pose("cupbordLook"); });
}

void Step1_Spookfair::busDone() {
    child("bus").show();
    playEffects("laugh");
    quindle.pose("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        quindle.pose("normal").ask("makeMeStand");
        phone.gotoAndStop(2);
        playEffects("ring");
    });
}

void Step1_Spookfair::phoneDone() {
    quindle.pose("normal").ask("fr_card");
}

void Step1_Spookfair::cardDone() {
    // Once back in the room the card is just scenery and can no longer be picked up.
    child("card").show().setInput(false);
    loopCnt = 0;
    quindle.pose("jumpAnim");
}

void Step1_Spookfair::jumpDone() {
    quindle.pose("normal").ask("openDoor");
}

void Step1_Spookfair::morningScripts(Scripts& clip) {
    using cue::stop;
    // Each pass starts the sound at frame 1 and silences it at frame 10; the fourth pass goes on
    // to busDone.
    clip("bodyBabynormalsitplaywithbus_866")
        .at(1, effect("teddy"))
        .at(10, silence(SOUND_TEDDY), onPass(4, call(&Self::busDone)));
    // The phone's frames follow the call: busDone sets 2 as it rings, 3 is sent here as she
    // answers, and 1 when she puts it down.
    clip("bodyBaby3_4_riciving_phone_794").at(12, send("phone", 3)).at(16, stop, pose("talkAnim"));
    clip("bodyBaby3_4_talkonphone_778")
        .at(4, effect("talk"))
        .at(8, silence(SOUND_TALK))
        .at(45, silence(SOUND_TALK))
        .at(70, effect("talk"))
        .at(77, silence(SOUND_TALK))
        .at(103, stop, pose("dropAnim"));
    clip("bodyBaby3_4_keepingdown_phonecopy3_795").at(6, send("phone", 1)).at(16, stop, pose("thinkAnim"));
    clip("bodyBaby3_4near_thinkforcard_796").at(109, stop, call(&Self::phoneDone));
    clip("bodyBaby3_4readingcard_773").at(9, onPass(3, pose("dropCard")));
    clip("bodyBaby3_4placingcards_777").at(5, stop, call(&Self::cardDone));
    // The jump sound starts on every pass, the third included, so after jumpDone has asked for the
    // doors it is silenced in the same frame.
    clip("bodyBaby3_4_jump_with_joy_797")
        .at(17, effect("jump"), onPass(3, call(&Self::jumpDone), silence(SOUND_JUMP)));
}

}  // namespace merrimix::spookfair
