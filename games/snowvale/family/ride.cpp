// Quindle takes Brindo for a ride in the flying cart, round the sky and back.

#include "games/snowvale/family/step4.h"

namespace merrimix::snowvale {

using namespace cue;

// Registers the ride in the order it is played: fr_cart puts the pair in, fr_clickMe sends the
// cart off, and fr_pickBoth takes the pair out. The frame of hand1 goes from 6 to 7 as the pair is
// lifted in, and to 8 as it is lifted out.
void SVStep4::ride() {
    onTap(quindle, "fr_cart", "hitPlacePickBothChild", [this] {
        // The 6 is the number that actHintH passes with this zone; moving on to 7 keeps a second
        // tap from lifting the pair again.
        if (hand1.currentFrame() != 6) return;
        park(child("hitPlacePickBothChild"));
        lift(quindle, child("DbothChild"));
        // The standing figures vanish while their carried copy is in the air. quindle2 stays
        // hidden for the whole ride, and laughReaction depends on that to recognise the laugh
        // after the landing.
        quindle2.setInput(false).gotoAndStop("blank").hide();
        brindoClip().gotoAndStop("blank").hide();
        hand1.gotoAndStop(7);
        cart2.pressableAsWhole();
    });
    const auto intoTheCart = [this] {
        return hand1.currentFrame() == 7 && quindle.bubble.nextAction() == "fr_cart";
    };
    onDrop("DbothChild", "cart2", intoTheCart, [this] {
        // The cart goes to "brindoRiding" before cart.quindle is looked up, since the rider
        // belongs to the cart. The same frame keeps laughReaction out of its arrival branch, which
        // also runs with quindle2 hidden.
        cart2.setInput(false).gotoAndStop("brindoRiding");
        rightAct(quindle);
        quindle.appearAs(cart2.part("cart.quindle"), "normal");
        travel();
    });
    answerByTap(quindle, "fr_clickMe", "cart2", [this] {
        stopMoodSounds();
        // Closed at once, so that a second tap cannot restart the farewell; the cart leaves only
        // when the farewell animation reaches its last frame.
        cart2.setInput(false);
        quindle.pose("byeBye");
    });

    onTap(quindle, "fr_pickBoth", "hitPlacePickBoth2", [this] {
        stopMoodSounds();
        lift(quindle, child("Dboth2"));
        park(child("hitPlacePickBoth2"));
        child("hitPlaceKeepBoth2").pressableAsWhole();
        hand1.gotoAndStop(8);
        cart2.gotoAndStop("noOne").setInput(false);
        cart2.child("cart").gotoAndPlay(2);
    });
    const auto outOfTheCart = [this] {
        return hand1.currentFrame() == 8 && quindle.bubble.nextAction() == "fr_pickBoth";
    };
    onDrop("Dboth2", "hitPlaceKeepBoth2", outOfTheCart, [this] {
        park(child("hitPlaceKeepBoth2"));
        // quindle2 is shown again before Quindle's asker returns to it. The story then passes to
        // Santa, whose fr_bag is answered in treats.
        quindle2.show().pressableAsWhole();
        rightAct(quindle);
        quindle.appearAs(quindle2, "normal");
        quindle.bubble.standAt("bubbleOnTheSnow");
        brindo.appearAs(brindoClip(), "normal");
        brindoClip().show();
        santa.bubble.standAt("bubbleForSanta");
        santa.ask("fr_bag");
    });
}

void SVStep4::quindleAskForCart() {
    quindle2.gotoAndStop("normal");
    brindoClip().gotoAndStop("normal");
    quindle.ask("fr_cart");
    child("hitPlacePickBothChild").pressableAsWhole();
}

// Runs right after the asker has moved into cart2, so the pose and the bubble are those of the
// rider and not of the hidden figure in the snow.
void SVStep4::travel() {
    quindle.pose("normal");
    quindle.bubble.standAt("bubbleInTheCart");
    quindle.ask("fr_clickMe");
    cart2.pressableAsWhole();
}

// Quindle's own "laugh" is the frame that laughReaction looks for in cart2; the others get
// "laugh55". When the hold is over, it puts them back to normal and calls quindleAskForStraller.
void SVStep4::brindoCame() {
    quindle.pose("laugh");
    cart2.child("cart.quindle.brindo").gotoAndStop("laugh");
    for (Clip* who : {&momClip, &dadClip, &santa2}) who->gotoAndStop("laugh55");
    allLaughsStart();
}

void SVStep4::quindleAskForStraller() {
    quindle.pose("normal");
    quindle.ask("fr_pickBoth");
    child("hitPlacePickBoth2").pressableAsWhole();
}

void SVStep4::rideScripts(Scripts& clip) {
    using cue::stop;
    // Frame 9 counts the passes of a repeating animation: passes 1 and 2 do nothing, and pass 3
    // sends Quindle to "wantRide". Testing for exactly 3 keeps later passes from sending her there
    // again.
    clip("brindo_Hand2wards_cart_1158").at(9, call([](Self& level) {
                                               if (++level.loopCnt == 3)
                                                   level.quindle2.gotoAndStop("wantRide");
                                           }));
    clip("MC_All_Text_Qdez_Step04_01_1095")
        .at(5, effect("talk"))
        .at(27, effect("stopTalk"))
        .at(30, stop, call([](Self& level) {
                level.brindoClip().gotoAndStop("moveHead");
                level.quindle2.gotoAndStop("normal");
            }));
    // A counter of its own is needed here: loopCnt already stands at 3 or more from the animation
    // before, so a test for 2 on it would not match.
    clip("brindo_Move_Head_1159").at(16, call([](Self& level) {
                                         if (++level.loopCnt1 == 2) level.quindleAskForCart();
                                     }));
    clip("Babystnd3_4setting_wid_brundcopy_1192").at(21, stop, call([](Self& level) {
                                                         level.cart2.child("cart").gotoAndPlay(2);
                                                     }));
    // The ride is a relay: the cart takes off, is seen far off in the sky, and comes back down.
    clip("MC_Cart_Fly_Brinndo_N_Quindle_1190")
        .at(1, stop)
        .at(2, call([](Self& level) { level.sound.playSound(SOUND_CARTSTARTSOUND); }))
        .at(15, stop, call([](Self& level) {
                // The first hand-over of the relay: frame 15 stops the take-off and starts cart3
                // at "ani1". Frame 21 of the far-off clip passes back to cart2 at "ani2", and the
                // landing ends in brindoCame. If one link is dropped, the cart does not come back.
                level.cart3.show().gotoAndStop("brindoRiding");
                level.cart3.child("cart").gotoAndPlay("ani1");
            }))
        .at(46, call([](Self& level) { level.sound.playSound(SOUND_CARTBREAKSOUND); }))
        .at(55, stop, call(&Self::brindoCame));
    clip("MC_Cart_Fly_Brinndo_N_Quindlecopy_1031")
        .at(1, stop)
        .at(15, call([](Self& level) { level.sound.playSound(SOUND_CARTSTARTSOUND); }))
        .at(21, stop, call([](Self& level) { level.cart2.child("cart").gotoAndPlay("ani2"); }))
        .at(29, call([](Self& level) { level.sound.playSound(SOUND_CARTBREAKSOUND); }))
        .at(32, stop, call(&Self::brindoCame));
}

}  // namespace merrimix::snowvale
