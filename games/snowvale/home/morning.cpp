// The morning: her dad wakes Quindle, she tells him her dream, and she flies off in the cart.

#include "games/snowvale/home/step1.h"

#include "stage/stage.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

// Counted in move events, not in time: the first 49 over her leave onMove early and the 50th wakes
// her.
constexpr int kRubsToWake = 50;

}  // namespace

void SVStep1::wakingUp() {
    answerByTap(quindle, "fr_seat2", "quindle2", [this] {
        quindle2.gotoAndStop("dream");
        shawl.prevFrame();
    });
    onTap(quindle, "fr_cart", "quindle2", [this] {
        // The hand reaches this frame in actHintH, once her request for the cart is showing, so an
        // earlier tap on the bed does nothing. Moving the hand to kAtCart below also shuts out a
        // second tap.
        if (hand1.currentFrame() != kAtQuindleInBed) return;
        quindle2.gotoAndStop("blank").hide();
        lift(quindle, child("Dquindle"));
        hand1.gotoAndStop(kAtCart);
        // The cart takes input as one piece, so its children get none of their own.
        cart.takesInput = true;
        cart.childrenTakeInput = false;
    });
    answerByDrop(quindle, "fr_cart", "Dquindle", "cart", [this] {
        canPick = false;
        cart.setInput(false);
        cart.gotoAndPlay("cartMoving");
    });
}

void SVStep1::decideLastAction() {
    quindle2.gotoAndStop("openEyes");
}

void SVStep1::wakeUpQuindle() {
    dad.pose("normal");
    dad.bubble.standAt("bubbleForDadWaking");
    dad.ask("fr_wakeUp");
    open(hitPlaceWakeUp);
}

// The dad's request is answered by rubbing her awake: moves over her while his bubble rests.
void SVStep1::onMove(const PointerEvent& event) {
    SVStep::onMove(event);
    if (carrying.any() || !dad.asks("fr_wakeUp")) return;
    // The zone is tested before the counter is raised, so moves elsewhere add nothing, yet they
    // don't reset it either: 30 strokes, a stray outside and 20 more still wake her.
    if (!hitPlaceWakeUp.contains(stage().pointer().position()) || ++moveTimer < kRubsToWake) return;
    moveTimer = 0;
    park(hitPlaceWakeUp);
    quindle2.gotoAndStop("wakeUp");
    dad.pose("normal");
    rightAct(dad);
    quindleAskToSeat();
}

void SVStep1::quindleAskToSeat() {
    quindle.appearAs(quindle2, "ExpNormalWake").bubble.standAt("bubbleSittingUp");
    quindle.ask("fr_seat2");
}

void SVStep1::quindleAskForCart() {
    cart.child("sparkles").show();
    quindle.pose("normal").bubble.standAt("bubbleLookingOut");
    quindle.ask("fr_cart");
}

void SVStep1::endGame1() {
    bar.fill();
    cart.child("quindle").gotoAndStop("endLaugh");
    playEffects("laugh");
    afterHappyPause([this] { openLevelUpBox(); });
}

// The story is handed on by last frames: the first clip calls wakeUpQuindle at 43, the next turns
// her to the cart at 39, her shock leads to the request for it at 35, and the last clip calls
// endGame1 at 50.
void SVStep1::morningScripts(Scripts& clip) {
    using cue::stop;
    clip("dadlipsingcopy3_840").at(43, stop, call(&Self::wakeUpQuindle));
    clip("bodyBaby_Ohit_821")
        .at(5, effect("talk"))
        .at(36, effect("stopTalk"))
        .at(39, stop, send("quindle2", "lookAtCart"));
    clip("bodyBaby_seebesideher_818").at(10, effect("shock")).at(35, stop, call(&Self::quindleAskForCart));
    clip("flying-cart")
        .at(1, stop)
        .at(2, [](Clip& cart) { cart.child("quindle").gotoAndStop("ride"); })
        .at(40, stop);
    clip("MC_All_Text_yeeeeeeeeeeecopy_852").at(45, stop, call([](Self& level) {
                                                    level.cart.child("quindle").gotoAndStop("santaGave");
                                                }));
    clip("MC_All_Text_gift_849")
        .at(9, effect("talk"))
        .at(41, effect("stopTalk"))
        .at(50, stop, call(&Self::endGame1));
}

}  // namespace merrimix::snowvale
