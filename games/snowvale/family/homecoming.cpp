// The snowman gets its arm, Brindo his rattle, and Quindle and Santa come home with gifts for her parents.

#include "games/snowvale/family/step4.h"

namespace merrimix::snowvale {

using namespace cue;

// Registers the answers for the first half of the level; nothing moves until the child taps or
// drops. The frame of hand1 doubles as a note of what is being carried: 2 lets the pair be lifted
// out of the cart, 3 means the pair is in the air, 4 is mom's gift and 5 is dad's. A number
// changed where it is set must also change where it is tested.
void SVStep4::homecoming() {
    answerByDrop(dad, "fr_stick", "Dstick", "dad", [this] { dad.pose("dropStick"); });
    // Brindo's "clap" is more than decoration: laughReaction looks for that frame first, and on
    // finding it brings in cart1, which starts the homecoming.
    answerByDrop(mom, "fr_rattle", "Drattle", "mom", [this] {
        mom.pose("rattlePlaying");
        brindoClip().gotoAndStop("clap");
        playAll({"rattle", "brindoClap"});
        dadClip.gotoAndStop("lookAtBrindo");
        holdLaugh();
    });

    // Out of the cart, the two of them together.
    onTap(quindle, "fr_mom", "hitPlacePickBoth", [this] {
        // Frame 2 is the number that actHintH passes along with this zone. The move to 3 further
        // down makes a second tap on the pair fall through here.
        if (hand1.currentFrame() != 2) return;
        lift(quindle, child("Dboth"));
        park(child("hitPlacePickBoth"));
        child("hitPlaceKeepBoth").pressableAsWhole();
        hand1.gotoAndStop(3);
        // The riders are blanked before the cart goes to "noOne", because once the cart has
        // emptied they may no longer be found in it; laughReaction looks them up with find for the
        // same reason.
        for (const char* rider : {"cart.quindle", "cart.santa"}) cart1.child(rider).gotoAndStop("blank");
        cart1.gotoAndStop("noOne");
        cart1.child("cart").gotoAndPlay(2);
    });
    // A drop counts only when the pair has really been picked up (frame 3) and Quindle's bubble
    // still holds fr_mom, so a stray drop on the zone changes nothing.
    const auto homeAgain = [this] {
        return hand1.currentFrame() == 3 && quindle.bubble.nextAction() == "fr_mom";
    };
    onDrop("Dboth", "hitPlaceKeepBoth", homeAgain, [this] {
        park(child("hitPlaceKeepBoth"));
        rightAct(quindle);
        // Both askers move from the riders of cart1 to the figures standing in the snow, so later
        // poses and requests show there. With quindle2 visible again, laughReaction no longer
        // takes its arrival branch.
        quindle.appearAs(quindle2, "merry");
        quindle.bubble.standAt("bubbleOnTheSnow");
        quindle2.pressableAsWhole();
        santa.appearAs(santa2, "merry");
        santa2.pressableAsWhole();
        child("bag").show();  // the gifts that he brings come out of it
    });

    // Santa has brought a gift for each of her parents.
    answerByTap(quindle, "fr_momGift", "santa2", [this] {
        santa.pose("mGift");
        playEffects("click");
        quindle2.gotoAndStop("normal");
    });
    answerByTap(quindle, "fr_dadGift", "santa2", [this] {
        santa.pose("dGift");
        playEffects("click");
        quindle2.gotoAndStop("normal");
    });
    // One row for each gift: the request, the carried copy, the frame in which Santa holds the
    // gift out, and the frame of hand1. For mom's gift that is fr_momGift2, DmomGift,
    // ExpNormalMomGift and 4. The values are captured by copy because the handlers outlive the
    // loop and its list; the pointers stay valid as they point to literals.
    for (const auto& [request, copy, heldOut, frame] :
         {std::tuple{"fr_momGift2", "DmomGift", "ExpNormalMomGift", 4},
          std::tuple{"fr_dadGift2", "DdadGift", "ExpNormalDadGift", 5}}) {
        onTap(quindle, request, "hitPlacePickGift", [this, copy, heldOut, frame] {
            // Both gifts share one zone, so Santa's frame decides whether this gift is on offer.
            // Once he is back at "normal" the test fails, and a second tap does nothing.
            if (!santa2.at(heldOut)) return;
            carrying.take(child(copy));
            playEffects("click");
            child("hitPlacePickGift").setInput(false);
            hand1.gotoAndStop(frame);
            santa2.gotoAndStop("normal");
        });
    }
    // The 4 matches the hand frame set when mom's gift is picked up, as the 5 does for dad's. The
    // next request does not come from here but from the end of the thank-you animation, which
    // calls randomOrder1.
    answerByDrop(quindle, "fr_momGift2", "DmomGift", "mom", 4, [this] {
        momClip.gotoAndStop("thanku");
        santa2.gotoAndStop("lookAtThem");
        quindle2.gotoAndStop("normal");
    });
    answerByDrop(quindle, "fr_dadGift2", "DdadGift", "dad", 5, [this] {
        dadClip.gotoAndStop("thanku");
        santa2.gotoAndStop("lookAtThem");
        quindle2.gotoAndStop("normal");
    });
}

void SVStep4::momAskForRattle() {
    dad.pose("normal");
    mom.ask("fr_rattle");
}

// Runs when the arriving cart has stopped. The cart goes to "stopCart" before its riders are
// looked up, since they are children of the cart; from then on Quindle and Santa act through those
// riders.
void SVStep4::quindleCame() {
    brindoClip().gotoAndStop("normal");
    momClip.gotoAndStop("normal");
    cart1.gotoAndStop("stopCart");
    playEffects("stopRattle");
    straller.child("rattleInPram").show();
    quindle.appearAs(cart1.part("cart.quindle"), "mommy");
    santa.appearAs(cart1.part("cart.santa"), "normal");
}

// Called by laughReaction when the arrival laugh is over, so the request for mom cannot overlap
// with the laughing.
void SVStep4::quindleAskForMom() {
    playEffects("stopBrindoLaugh");
    quindle.pose("normal");
    quindle.bubble.standAt("bubbleByTheCart");
    quindle.ask("fr_mom");
}

// Runs once after the greetings and once after each parent's thanks. With two entries in
// activityArray, the first call may ask for fr_dadGift, the second then asks for fr_momGift, and
// the third draws an empty string and sends Brindo "towardsCart", which leads into the ride.
void SVStep4::randomOrder1() {
    quindle2.gotoAndStop("normal");
    if (const std::string gift = drawWithoutRepeat(activityArray, stage().random()); !gift.empty())
        quindle.ask(gift);
    else
        brindoClip().gotoAndStop("towardsCart");
}

// The frame set on santa2 has to be the one listed for fr_momGift2 in homecoming, or the tap that
// picks up the gift is turned away.
void SVStep4::quindleAskForMomGift() {
    santa2.gotoAndStop("ExpNormalMomGift");
    quindle.ask("fr_momGift2");
}

void SVStep4::quindleAskForDadGift() {
    santa2.gotoAndStop("ExpNormalDadGift");
    quindle.ask("fr_dadGift2");
}

// The animations carry the story forward: on reaching a numbered frame, a clip runs the actions
// given for it. The calls made on final frames are what raise the next requests, so shortening a
// clip below its last numbered frame would leave the level waiting.
void SVStep4::homecomingScripts(Scripts& clip) {
    using cue::stop;
    clip("dad_drop_stick_1116")
        .at(6, call([](Self& level) { level.child("snowMan").nextFrame(); }))
        .at(12, stop, call(&Self::momAskForRattle));
    clip("MC_Cart_Fly_nstop_1029")
        .at(3, call([](Self& level) { level.sound.playSound(SOUND_CARTBREAKSOUND); }))
        .at(12, stop, call(&Self::quindleCame));
    clip("Mc_Step3_n_momcopy_1187")
        .at(4, effect("talk"))
        .at(28, effect("stopTalk"))
        .at(31, stop, call([](Self& level) {
                // isHappy starts the count in laughReaction, and the "laugh" given to cart.quindle
                // below is the frame that its arrival branch waits for. Both are needed before
                // quindleAskForMom is reached.
                level.isHappy = true;
                level.playEffects("laugh");
                level.momClip.gotoAndStop("laugh");
                level.dadClip.gotoAndStop("laugh");
                level.playAll({"momLaugh", "dadLaugh"});
                level.cart1.child("cart.santa").gotoAndStop("laugh");
                level.playEffects("santaLaugh");
                level.cart1.child("cart.quindle").gotoAndStop("laugh");
            }));
    // The clip rests on frame 1 until homecoming plays it from 2, and on frame 15 it brings up the
    // empty cart2, the one used for the ride.
    clip("MC_Cart_Fly_nstop01_1030").at(1, stop).at(15, stop, call([](Self& level) {
                                                        level.cart2.show().gotoAndStop("noOne");
                                                    }));
    // The greetings run as a chain: Quindle's ends by sending both parents to "merry", and the end
    // of mom's makes Quindle laugh.
    clip("MC_All_Text_Qdez_Step04_1093")
        .at(5, effect("quindleMerryChristmas"))
        .at(30, stop, send("mom", "merry"), send("dad", "merry"), send("quindle2", "normal"));
    clip("MC_All_Text_Santa_Step_04_00copy_1148")
        .at(5, effect("santaMerryChristmas"))
        .at(40, stop, send("santa2", "normal"));
    clip("Mc_Dad_All_Text_Step04_1120")
        .at(5, effect("momDadMerryChristmas"))
        .at(25, stop, send("dad", "normal"));
    // Quindle's "laugh" together with isHappy leads laughReaction to randomOrder1, and so to the
    // first gift.
    clip("MC_All_Text_MOm_Step04_1077").at(35, stop, send("quindle2", "laugh"), call([](Self& level) {
                                               level.isHappy = true;
                                               level.playEffects("laugh");
                                               level.momClip.gotoAndStop("normal");
                                           }));
    // Santa needs 20 frames to take the gift out of the bag; the request to hand it over waits for
    // that, so it cannot be picked up before he holds it out.
    clip("MC_Santa_Wid_remove_gift_Mom_1136").at(20, stop, call(&Self::quindleAskForMomGift));
    clip("MC_Santa_Wid_remove_gift_Dad_1137").at(20, stop, call(&Self::quindleAskForDadGift));
    clip("MC_All_Text_MOm_Step04copy_1067")
        .at(4, effect("momThankYou"))
        .at(25, stop, send("santa2", "normal"), reveal("giftM"), call(&Self::randomOrder1),
            send("mom", "normal"));
    clip("Mc_Dad_All_Text_Step04copy_1124")
        .at(5, effect("dadThankYou"))
        .at(40, stop, send("santa2", "normal"), reveal("giftD"), call(&Self::randomOrder1),
            send("dad", "normal"));
}

}  // namespace merrimix::snowvale
