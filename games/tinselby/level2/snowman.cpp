// The snowman gets arms, a carrot nose, chocolate eyes and a scarf.

#include "games/tinselby/level2/step2.h"

namespace merrimix::tinselby {

using namespace cue;

namespace {

// The finishing methods jump to these frames outright, while the balls only step the snowman on by
// one.
enum SnowmanFrame { kWithArms = 5, kWithNose = 6, kWithEyes = 9, kWithScarf = 10 };

}  // namespace

// The order of the requests is not set here. ballKept1 asks for wantHand, and after that the
// method that ends each animation leads on to the next request.
void Step2_Tinselby::dressingTheSnowman() {
    answerByDrop(quindle, "wantHand", "Dhand", "baby", [this] { dress("handAnim"); });
    answerByDrop(quindle, "wantNose", "Dnose", "baby", [this] { dress("noseAnim"); });
    answerByTap(quindle, "makeEye", "baby", [this] {
        child("baby").setTrait("apron", "none");  // she takes the chocolate out of her pocket
        dress("eyeAnim");
    });
    answerByDrop(quindle, "wantScarf", "Dscarf", "baby", [this] {
        // The scarf is the last thing Quindle wants, so picking is switched off at the drop and
        // not only when the animation ends.
        canPick = false;
        dress("scarfAnim");
    });
}

// Whoever calls this relies on the end of the animation to bring the snowman back: handDone,
// noseDone, eyeDone and scarfDone each show it on its new frame.
void Step2_Tinselby::dress(const char* animation) {
    snowman.hide();  // the animation has a snowman of its own
    quindle.pose(animation);
}

void Step2_Tinselby::handDone() {
    snowman.show().gotoAndStop(kWithArms);
    quindle.pose("normal").ask("wantNose");
}

// No request follows at once. The forgot1 talk leads to nowThink, the thought to thinkDone2, the
// forgot2 talk to makeEyeNow, and only there is makeEye asked.
void Step2_Tinselby::noseDone() {
    snowman.show().gotoAndStop(kWithNose);
    talk("forgot1");
}

void Step2_Tinselby::nowThink() {
    quindle.pose("thinkAnim2").bubble.think("fr_chocolate");
}

void Step2_Tinselby::thinkDone2() {
    quindle.bubble.close();
    talk("forgot2");
}

void Step2_Tinselby::makeEyeNow() {
    // The chocolate that she found sticks out of her pocket, where the child can see it.
    child("baby").setTrait("apron", "pocket-chocolate");
    quindle.pose("normal").ask("makeEye");
}

void Step2_Tinselby::eyeDone() {
    snowman.show().gotoAndStop(kWithEyes);
    quindle.pose("normal").ask("wantScarf");
}

void Step2_Tinselby::scarfDone() {
    snowman.show().gotoAndStop(kWithScarf);
    beginFinale();
    quindle.pose("jumpAnim");
    sendAll({"girl1", "boy1"}, "happy");
    petsRejoice();
    playAll({"jump", "Bhurray", "Ghurray"});
}

// Ends the jump sound that scarfDone started. The level-up waits for the happy pause, so the
// laughing is seen first.
void Step2_Tinselby::jumpDone() {
    sound.stopSound(SOUND_JUMP);
    quindle.pose("endLaugh");
    sendAll({"girl1", "boy1"}, "laugh");
    playAll({"laugh1", "laugh2", "laugh"});
    afterHappyPause([this] { showLevelUp(); });
}

void Step2_Tinselby::snowmanScripts(Scripts& clip) {
    using cue::stop;
    clip("Baby3_4givetree_975").at(16, stop, call(&Self::handDone));
    clip("Baby3_4givecarrotcopy_978").at(12, stop, call(&Self::noseDone));
    // talk() starts its sound and leaves it running, so the scripts for both forgetful speeches
    // silence it just before they move the story on.
    clip("Baby3_4normallipsing2copy_1015").at(9, onPass(5, silence(SOUND_TALK), call(&Self::nowThink)));
    clip("Baby3_4thinkingcopy2_987").at(11, onPass(3, call(&Self::thinkDone2)));
    clip("Baby3_4normallipsing3_1018").at(9, onPass(6, silence(SOUND_TALK), call(&Self::makeEyeNow)));
    clip("Baby3_4chocolateonpoket_988").at(45, stop, call(&Self::eyeDone));
    clip("Baby3_4givescarf_980").at(11, stop, call(&Self::scarfDone));
    clip("Baby3_4jumping_997").at(1, effect("yeah")).at(26, silence(SOUND_YEAH), stop, call(&Self::jumpDone));
}

}  // namespace merrimix::tinselby
