// The piano is wrapped, the two gifts go to their place, and the cat undoes the work.

#include "games/tinselby/level1/step1.h"

namespace merrimix::tinselby {

using namespace cue;

// Three rounds of the same shape: a part dropped on Quindle makes holdOverBox raise the next
// request, a tap on hitBox starts pack, and the frame script of that animation ends in pianoDone,
// lidDone or ribbonDone. Those raise the request for the next round, so a request renamed here has
// to be renamed there too.
void Step1_Tinselby::wrappingTheGift() {
    answerByDrop(quindle, "wantPiano", "Dpiano", "baby",
                 [this] { holdOverBox("normal2", "putPiano", kAtBox); });
    answerByTap(quindle, "putPiano", "hitBox", [this] { pack("pianoAnim"); });
    answerByDrop(quindle, "wantLid", "Dlid", "baby", [this] { holdOverBox("normal4", "closeBox", kAtBox); });
    answerByTap(quindle, "closeBox", "hitBox", [this] { pack("lidAnim"); });
    answerByDrop(quindle, "wantRibbon", "Dribbon", "baby",
                 [this] { holdOverBox("normal7", "tieRibbon", kAtBoxForRibbon); });
    answerByTap(quindle, "tieRibbon", "hitBox", [this] { pack("ribbonAnim"); });

    // box1 has a tap handler of its own because it may be lifted only when it is wrapped. Starting
    // from frame 1, pianoDone, lidDone and ribbonDone step it on to 2, 3 and 4, and 4 is kWrapped;
    // before that a tap does nothing.
    onTap("box1", [this] {
        constexpr int kWrapped = 4;
        if (box1.currentFrame() == kWrapped) pickUp(box1);
    });
    answerByDrop(quindle, "takeGift1", "Dbox1", "baby", [this] { quindle.pose("normal1").ask("takeGift2"); });
    answerByDrop(quindle, "takeGift2", "Dbox2", "baby", [this] { quindle.pose("normal3").ask("pickMe"); });
}

void Step1_Tinselby::holdOverBox(const char* label, const char* request, Hint hint) {
    quindle.pose(label).ask(request);
    pointAt(hitBox, hint);
}

// Leaves box1 hidden until the matching Done method shows it again, one frame further on.
void Step1_Tinselby::pack(const char* animation) {
    box1.hide();  // the animation has a box of its own
    quindle.pose(animation);
}

void Step1_Tinselby::pianoDone() {
    box1.show().nextFrame();
    quindle.pose("normal6").ask("wantLid");
}

void Step1_Tinselby::lidDone() {
    box1.show().nextFrame();
    quindle.pose("normal6").ask("wantRibbon");
}

void Step1_Tinselby::ribbonDone() {
    box1.show().nextFrame();
    quindle.pose("laugh");
    afterHappyPause({"laugh"}, [this] { quindle.pose("normal6").ask("takeGift1"); });
}

// The second gift is set down first. Its drop asks for the first gift, and that drop asks for
// nothing: wantCat comes from shockDone, after the animations of the cat and of Quindle have
// played out.
void Step1_Tinselby::settingTheGiftsDown() {
    onTap(quindle, "pickMe", "baby", [this] {
        playEffects("click");
        liftQuindle(hitPlace1, kAtGiftSeat, 1);
    });
    answerByDrop(quindle, "pickMe", "Dbaby", "hitPlace1", [this] {
        seatByGifts("normal1");
        quindle.ask("wantGift2");
    });
    onTap(quindle, "wantGift2", "baby1", [this] { handOver(child("Dbox2"), "normal2"); });
    answerByDrop(quindle, "wantGift2", "Dbox2", "hitGiftPlace", [this] {
        child("box22").show();
        quindle.pose("normal2").ask("wantGift1");
    });
    onTap(quindle, "wantGift1", "baby1", [this] { handOver(child("Dbox1"), "normal"); });
    answerByDrop(quindle, "wantGift1", "Dbox1", "hitGiftPlace", [this] { catBreaksTheGift(); });

    onTap(quindle, "wantCat", "cat", [this] { pickUp(cat); });
    answerByDrop(quindle, "wantCat", "Dcat", "baby1", [this] { quindle.pose("catAnim"); });
    answerByTap(quindle, "packGift", "baby1", [this] {
        box11.hide();
        quindle.pose("packAnim");
    });
}

// Runs while wantGift2 or wantGift1 is open. actHint leaves the hand alone once the box is held,
// so the place set by pointAt stays.
void Step1_Tinselby::handOver(Clip& copy, const char* label) {
    quindle.pose(label).mood.restart();
    quindle.bubble.takeDown();
    carrying.take(copy);
    pointAt(hitGiftPlace, kAtGiftPlace);
}

void Step1_Tinselby::catBreaksTheGift() {
    box11.show();
    quindle.pose("normal");
    sequence
        .after(5,
               [this] {
                   cat.show().gotoAndStop("runAnim");
                   playEffects("jump");
               })
        .then(15, [this] { cat.gotoAndStop("breakAnim"); });
}

void Step1_Tinselby::shockDone() {
    quindle.pose("normal").ask("wantCat");
}

void Step1_Tinselby::catDroped() {
    cat1.show().gotoAndStop("normal");
    quindle.pose("normal").ask("packGift");
    hand1.gotoAndStop(kAtGiftSeat);
}

// Frame 1 of box11 is the whole gift again, after the cat's script had put it on frame 2. The next
// request, takeMe, comes from wannaEatNow, when the thinking clip passes its frame 8 for the third
// time; waitingForSanta answers it.
void Step1_Tinselby::againPacked() {
    box11.show().gotoAndStop(1);
    quindle.pose("normal");
    sequence.after(25, [this] { quindle.pose("thinkAnim1").bubble.think("cookiePlate"); });
}

void Step1_Tinselby::wannaEatNow() {
    quindle.bubble.close();
    quindle.pose("normal").ask("takeMe");
}

void Step1_Tinselby::giftScripts(Scripts& clip) {
    using cue::stop;
    clip("Babyaskbox_371").at(8, stop, call(&Self::pianoDone));
    clip("Babyaskboxtop_375").at(9, stop, call(&Self::lidDone));
    clip("Babynormalsitwithrebbonpack_379").at(18, stop, call(&Self::ribbonDone));
    // The cat opens box11 at frame 7 by sending it to frame 2, and startles Quindle at frame 15.
    // Her reaction clip sets the cat sobbing at 16 and calls shockDone at 22, so both clips must
    // reach these frames for the story to go on.
    clip("catopenbox_446")
        .at(7, send("box11", 2))
        .at(15, stop, send("baby1", "shockAnim"), effect("shock"), pose("normal"));
    clip("baby3_4sitting_reacts_267")
        .at(16, effect("cSob"), send("cat", "sobbing"))
        .at(22, stop, call(&Self::shockDone));
    clip("baby3_4sitting_handcat_269").at(9, onPass(4, pose("catDropAnim")));
    clip("baby3_4sitting_dropcat_282")
        .at(1, effect("jump"))
        .at(10, stop, silence(SOUND_JUMP), call(&Self::catDroped));
    clip("baby3_4sitting_packinggiftbox_302").at(16, stop, call(&Self::againPacked));
    clip("baby3_4sitting_thinking_312").at(8, onPass(3, call(&Self::wannaEatNow)));
}

}  // namespace merrimix::tinselby
