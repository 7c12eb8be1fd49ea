// Quindle and the pets ride the cart down the slope, and the pets fall off on the way.

#include "games/tinselby/level2/step2.h"

namespace merrimix::tinselby {

using namespace cue;

namespace {

/// The frames of the cart.
enum CartFrame { kWithQuindle = 2, kWithBunny, kWithCat, kRiding, kAtBottom, kClimbingIn };

}  // namespace

// The icePlay clip gives way to the separate baby, bunny and cat, and goes back to frame 1, where
// its script stops it.
void Step2_Tinselby::icePlayDone() {
    child("icePlay").gotoAndStop(1).hide();
    quindle.appearAs(baby, "laugh1");
    bunny.show();
    cat.show();
    petsRejoice();
    afterHappyPause({"laugh"}, [this] {
        quindle.pose("thinkAnim1").bubble.think("thinkCart");
        cat.gotoAndStop("normal");
        bunny.gotoAndStop("Normal");
    });
}

void Step2_Tinselby::thinkDone1() {
    quindle.bubble.close();
    quindle.pose("normal1").ask("pickMe");
}

// The seats are filled in a fixed order: Quindle, bunny, cat. After her drop the cart shows
// kClimbingIn, and a clip script calls comePets, which puts the cart on kWithQuindle and asks for
// the bunny. From there cart frames 3 and 4 show who is aboard, and the tap for clickCart starts
// kRiding.
void Step2_Tinselby::ridingTheCart() {
    onTap(quindle, "pickMe", "baby", [this] {
        playEffects("click");
        carryTo(quindle, child("Dbaby"), hitCart, kAtCartForQuindle);
    });
    answerByDrop(quindle, "pickMe", "Dbaby", "hitCart", [this] {
        cart.gotoAndStop(kClimbingIn);
        quindle.bubble.standAt("bubbleAtTheCart");
    });

    const auto carryToCart = [this](Clip& pet, Hint hint) {
        carrying.take(takeOut(pet));
        pointAt(hitCart, hint);
    };
    onTap(quindle, "comeBunny", "bunny", [=, this] { carryToCart(bunny, kAtCartForBunny); });
    answerByDrop(quindle, "comeBunny", "Dbunny", "hitCart", [this] {
        cart.gotoAndStop(kWithBunny);
        quindle.bubble.ask("comeCat");
    });
    onTap(quindle, "comeCat", "cat", [=, this] { carryToCart(cat, kAtCartForCat); });
    answerByDrop(quindle, "comeCat", "Dcat", "hitCart", [this] {
        cart.gotoAndStop(kWithCat);
        quindle.bubble.ask("clickCart");
        pointAt(cart, kAtCart);
    });
    answerByTap(quindle, "clickCart", "cart", [this] {
        cart.gotoAndStop(kRiding);
        playAll({"laugh", "cHappy", "bHappy"});
    });
}

// In the cart she never grows impatient, so only the bubble asks.
void Step2_Tinselby::comePets() {
    cart.gotoAndStop(kWithQuindle);
    quindle.bubble.ask("comeBunny");
}

// In the cart Quindle is a part inside the cart clip, so her pose is set on that part and not
// through quindle.
void Step2_Tinselby::quindleReached() {
    cart.child("innerCart.innerQuindle").gotoAndStop("laugh");
    afterHappyPause({"laugh"}, [this] {
        cart.child("innerCart.innerQuindle").gotoAndStop("normal");
        quindle.bubble.standAt("bubbleInTheCart");
        quindle.bubble.ask("wannaStand");
    });
}

void Step2_Tinselby::fetchingThePets() {
    onTap(quindle, "wannaStand", "hitPlace", [this] {
        cart.gotoAndStop(kAtBottom);
        carryTo(quindle, child("Dbaby"), hitPlace1, kAtHerPlace);
    });
    answerByDrop(quindle, "wannaStand", "Dbaby", "hitPlace1", [this] {
        standInHerPlace();
        quindle.ask("wantCat");
    });

    onTap(quindle, "wantCat", "fCat", [this] {
        child("fCat").hide();
        carrying.take(child("Dcat"));
        pointAt(hitPlace2, kAtCatsPlace);
    });
    answerByDrop(quindle, "wantCat", "Dcat", "hitPlace2", [this] {
        cat.show().gotoAndStop("normal");
        quindle.pose("normal").ask("wantBunny");
    });
    // hitPlace2 serves both pets: it takes the cat where it stands, then is moved for the bunny.
    // The two requests therefore cannot be swapped without changing where the target moves.
    onTap(quindle, "wantBunny", "fBunny", [this] {
        child("fBunny").hide();
        carrying.take(child("Dbunny"));
        pointAt(hitPlace2.moveTo({439.25, 440.5}), kAtBunnysPlace);
    });
    // Her bubble shows the bunny going to her: a drop on her puts it down in its place too.
    const auto bunnyBack = [this] {
        bunny.show();
        petsRejoice();
        quindle.pose("clap5");
        afterHappyPause({"clap"}, [this] {
            // catWasHit restarts the pets' exchange with this same label, so the snow fight begins
            // here.
            sendAll({"cat", "bunny"}, "playAnim");
            quindle.pose("normal");
        });
    };
    answerByDrop(quindle, "wantBunny", "Dbunny", "hitPlace2", bunnyBack);
    answerByDrop(quindle, "wantBunny", "Dbunny", "baby", bunnyBack);
}

void Step2_Tinselby::rideScripts(Scripts& clip) {
    using cue::stop;
    // at returns the script itself, so the loop can add the four throw sounds to the same clip.
    ClipScript& opening = clip("threeareplying_1085").at(1, stop).at(80, stop, call(&Self::icePlayDone));
    for (const int frame : {7, 20, 43, 65}) opening.at(frame, effect("throw"));
    clip("Baby3_4thinkingcopy3_986").at(11, onPass(3, call(&Self::thinkDone1)));
    clip("quindleoncart12_947").at(17, onPass(3, call(&Self::comePets)));

    // The fall clips wait on frame 1, hence the start at 2. pet is captured as a pointer, which
    // holds for the string literals passed here; the callback runs after this function has
    // returned, so a pointer to a local buffer would dangle.
    const auto fallsOff = [](const char* pet) {
        return call([pet](Self& level) { level.child(pet).show().gotoAndPlay(2); });
    };
    clip("cartanim1_933")
        .at(4, effect("slide"))
        .at(6, fallsOff("fBunny"))
        .at(13, fallsOff("fCat"))
        .at(19, stop, call(&Self::quindleReached));
    clip("cart-gliding-away").at(24, stop);
    clip("rabbitfall_935")
        .at(1, stop)
        .at(2, effect("fall"), silence(SOUND_BHAPPY))
        .at(19, stop, effect("bSob"));
    // The cat falls 7 cart frames after the bunny (13 against 6), while the bunny's own clip runs
    // to 19, so the first fall may still be heard. It is silenced so that the sound starts anew
    // for the cat.
    clip("catfallcopy_940")
        .at(1, stop)
        .at(2, silence(SOUND_FALL), effect("fall"))
        .at(16, silence(SOUND_FALL), stop, effect("cSob"));
}

}  // namespace merrimix::tinselby
