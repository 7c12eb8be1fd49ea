// What lies on the counter, and how each of the eight treats is made on the plate and served.

#include "games/moonhollow/party/step4.h"
#include "stage/stage.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

constexpr int kHintDelay = 30;
constexpr int kHold = 5;  // after the ball or the topping, before the plate answers

// Things that lie on the counter one by one: taking one hides its clip, whereas bowls, balls and
// toppings come from piles that change frame.
constexpr const char* kSingles[] = {"finger1", "finger2", "finger3", "finger4", "finger5", "candy1", "candy2",
                                    "candy3",  "candy4",  "candy5",  "green",   "red",     "blue"};

constexpr Glow kAskedGlow{{255, 170, 40}, 13};

}  // namespace

// Old glows go first, so orders without a list here, the soups and the eyeballs, leave nothing
// lit. For "candy2" with candy3 already gone, candy4 is the one that glows.
void Step4_Moonhollow::markAlikeTreat() {
    for (const char* single : kSingles) child(single).glow = {};
    const auto firstOf = [this](std::initializer_list<const char*> alike) {
        for (const char* one : alike)
            if (child(one).visible) return void(child(one).glow = kAskedGlow);
    };
    if (currentOrder == "candy1") firstOf({"candy1", "candy2"});
    if (currentOrder == "candy2") firstOf({"candy3", "candy4", "candy5"});
    if (currentOrder == "finger") firstOf({"finger1", "finger2", "finger3", "finger4", "finger5"});
}

bool Step4_Moonhollow::isStack(const Clip& item) {
    return item.name == "bowl" || item.name == "ball" || item.name == "topping";
}

// Takes the thing off the counter and returns the "D" clip that is carried in its place. A pile
// moves one frame on, a single item is hidden, and putBack() must undo exactly that.
Clip& Step4_Moonhollow::takeOut(Clip& item) {
    if (isStack(item)) {
        item.nextFrame();
        Clip& copy = child("D" + item.name);
        if (item.name == "bowl") copy.gotoAndStop(1);
        return copy;
    }
    item.hide();
    if (item.name.starts_with("finger")) return child("Dfinger");
    // Tested before the general candy prefix, which would otherwise claim these two as well:
    // candy1 and candy2 give "Dcandy1", candy3 to candy5 give "Dcandy2".
    if (item.name == "candy1" || item.name == "candy2") return child("Dcandy1");
    if (item.name.starts_with("candy")) return child("Dcandy2");
    Clip& eye = child("Deye");
    // The carried eyeball takes its colour from the item's name, which is also the order's name,
    // so recipes can compare the two. Frame 1 of "inBall" means no ball yet.
    eye.gotoAndStop(item.name);
    eye.child("inBall").gotoAndStop(1);
    return eye;
}

void Step4_Moonhollow::putBack(Clip& item) {
    if (isStack(item))
        item.prevFrame();
    else
        item.show();
}

// Called once a thing has flown back as well; then the hand returns to the step remembered in
// handFrame, or rests on frame 1 if there is none.
void Step4_Moonhollow::carryChanged() {
    if (carrying.any()) return actProp();
    // It has flown back: the hand shows the way again.
    if (handFrame.empty())
        hand1.gotoAndStop(1);
    else
        hand1.gotoAndStop(handFrame);
}

// Opens the drop zone that fits the carried thing and the state of the dish, and points the hand
// there. A thing that doesn't fit, such as a red eyeball for "green", opens no zone and leaves the
// hand at rest.
void Step4_Moonhollow::actProp() {
    resetHand();
    const Clip* copy = carrying.dragObject();
    if (!copy) return;
    if (copy->name == "Dbowl" && soupOrder() && !soupBowl.visible) {
        hitPlate.setInput(true);
        hand1.gotoAndStop("plate");
    } else if (copy->name == "Deye" && eyeOrder() && !eyeBallBowl.visible && copy->at(currentOrder)) {
        hitPlate.setInput(true);
        hand1.gotoAndStop("plate");
    } else if (copy->name == "Dball" && eyeOrder() && eyeBallBowl.visible &&
               eyeBallBowl.child("inBall").currentFrame() == 1) {
        hitBowl.setInput(true);
        hand1.gotoAndStop("bowl");
    } else if (copy->name == "Dtopping" && currentOrder == "soup2" && soupBowl.visible &&
               soupBowl.currentFrame() == 5) {
        hitBowl.setInput(true);
        hand1.gotoAndStop("bowl");
    }
}

// Shows the hand after a delay, unless the step has changed meanwhile. If "ball" is followed by
// "plate" within 30 ticks, the first timer finds "plate" in handFrame and does nothing.
void Step4_Moonhollow::setHand(std::string label) {
    handFrame = std::move(label);
    // The capture copies handFrame because the parameter has just been moved from.
    sequence.after(kHintDelay, [this, label = handFrame] {
        if (handFrame == label) hand1.gotoAndStop(label);
    });
}

// Hides the hand but keeps handFrame, from which carryChanged() can show the same step again.
void Step4_Moonhollow::resetHand() {
    hand1.gotoAndStop(1);
}

// Registers the taps on the counter. canPick1 is true while things may be taken and false from the
// moment a soup is finished until it is served, which also decides how a tap on the plate is read.
void Step4_Moonhollow::counter() {
    for (const char* name : kSingles)
        onTap(name, [this, &item = part(name)] {
            if (canPick1) pickUp(item);
        });
    for (const char* name : {"bowl", "ball", "topping"})
        onTap(name, [this, &item = part(name)] {
            if (canPick1) pickUp(item);
        });
    onTap("soup1", [this] {
        // The ladle works once per bowl: it must still be in the pot and the bowl on the plate
        // must be empty, on frame 1. Its clip then plays to greenSoupTaken(), which puts the ladle
        // in the hand.
        if (!canPick1 || currentOrder != "soup1" || !child("soup1.spoon1").visible) return;
        if (!soupBowl.visible || soupBowl.currentFrame() != 1) return;
        resetHand();
        // Picking stays closed while the ladle is under way; soupPoured() opens it again.
        canPick = false;
        child("soup1.spoon1").hide();
        child("greenSoup").gotoAndPlay(2);
    });
    onTap("soup2", [this] {
        if (!canPick1 || currentOrder != "soup2" || !child("soup2.spoon2").visible) return;
        if (!soupBowl.visible || soupBowl.currentFrame() != 1) return;
        resetHand();
        canPick = false;
        child("soup2.spoon2").hide();
        child("orangeSoup").gotoAndPlay(2);
    });
    onTap("hitPlate", [this] {
        // A finished soup stands on frame 3 when green, and on frame 6 when orange, with its
        // topping.
        if (!canPick1) {
            // The finished soup.
            const int done = currentOrder == "soup1" ? 3 : 6;
            if (!soupOrder() || soupBowl.currentFrame() != done) return;
            soupBowl.gotoAndStop(1).hide();
            // The carried bowl's frame tells the recipes what it holds: 1 empty, 2 green soup, 3
            // orange soup.
            child("Dbowl").gotoAndStop(currentOrder == "soup1" ? 2 : 3);
            return liftFromThePlate(child("Dbowl"));
        }
        if (!eyeOrder() || !eyeBallBowl.visible || eyeBallBowl.child("inBall").currentFrame() != 2) return;
        eyeBallBowl.child("inBall").gotoAndStop(1);
        eyeBallBowl.hide();
        Clip& eye = child("Deye");
        eye.gotoAndStop(currentOrder);
        // Frame 2 marks a finished bowl, which goes to the customer, as opposed to a loose
        // eyeball, which goes on the plate.
        eye.child("inBall").gotoAndStop(2);
        liftFromThePlate(eye);
    });
    onTap("hitIceWomen", [this] {
        // Frame 1 is her resting pose, so a tap during the tasting doesn't start it over.
        if (canPick1 && child("shpKeeper").currentFrame() == 1) child("shpKeeper").gotoAndStop(2);
    });
}

void Step4_Moonhollow::liftFromThePlate(Clip& copy) {
    hitPlate.setInput(false);
    carrying.take(copy);  // a finished dish has no place to fly back to
    // Set directly and not through setHand(), so the hand moves at once; a "plate" hint still on
    // its timer no longer matches and is dropped.
    handFrame = "order";
    hand1.gotoAndStop(handFrame);  // now the one who asked for it
    playEffects("click");
}

// A right step makes the customer look down and starts her patience afresh; loookDwnObjectDone()
// then returns her to "normal", whatever her mood was.
void Step4_Moonhollow::placeStep() {
    if (currentCust) currentCust->gotoAndStop("loookDwnObject");
    waitingTime = 0;
}

// Closes picking for a few ticks after the last ingredient, then opens the plate so that the
// finished dish can be lifted.
void Step4_Moonhollow::hold() {
    putTheRecipeAway();
    canPick = false;
    setHand("plate");
    sequence.after(kHold, [this] {
        canPick = true;
        hitPlate.setInput(true);
    });
}

// Pairs each carried clip with a condition and what happens when it is dropped there. The same
// clip may be registered twice, as "Deye" and "Dbowl" are, so their conditions must exclude each
// other by the clip's frame.
void Step4_Moonhollow::recipes() {
    // Checks currentCust before using its name, since nobody stands at the counter between two
    // visits.
    const auto onTheCustomer = [this] {
        return currentCust && canServe && pointerIn(currentCust->name + ".hit");
    };
    // The eyeball bowl: the eyeball of the order's colour, a ball on it, and the bowl to the customer.
    onDropIf(
        "Deye",
        [this] {
            const Clip& eye = child("Deye");
            return eyeOrder() && pointerIn("hitPlate") && eye.at(currentOrder) && !eyeBallBowl.visible &&
                   eye.child("inBall").currentFrame() == 1;
        },
        [this] {
            placeStep();
            hitPlate.setInput(false);
            hand1.gotoAndStop(1);
            eyeBallBowl.show().gotoAndStop(currentOrder);
            eyeBallBowl.child("inBall").gotoAndStop(1);
            showOrderStep(2);
            setHand("ball");
        });
    onDropIf(
        "Dball",
        [this] {
            return eyeBallBowl.visible && eyeBallBowl.child("inBall").currentFrame() == 1 &&
                   pointerIn("hitBowl");
        },
        [this] {
            placeStep();
            eyeBallBowl.child("inBall").gotoAndStop(2);
            hitBowl.setInput(false);
            hand1.gotoAndStop(1);
            showOrderStep(3);
            hold();
        });
    onDropIf(
        "Deye",
        [this, onTheCustomer] {
            const Clip& eye = child("Deye");
            return onTheCustomer() && eye.at(currentOrder) && eye.child("inBall").currentFrame() == 2;
        },
        [this] {
            // The carried clip is used again for the next loose eyeball, so its ball is taken off
            // before serving.
            child("Deye").child("inBall").gotoAndStop(1);
            serve("yummyAnim");
        });

    // The soups: an empty bowl on the plate, the ladle from the pot, and for the orange soup a topping.
    onDropIf(
        "Dbowl",
        [this] {
            return soupOrder() && !soupBowl.visible && child("Dbowl").currentFrame() == 1 &&
                   pointerIn("hitPlate");
        },
        [this] {
            placeStep();
            hand1.gotoAndStop(1);
            soupBowl.show().gotoAndStop(1);
            showOrderStep(2);
            setHand(currentOrder == "soup1" ? "greenSoup" : "orangeSoup");
        });
    // The second number is the pouring frame: 2 for green, 4 for orange. The condition needn't
    // test the order, because the pots give out a ladle only for their own soup.
    for (const auto& [ladle, pouring] : {std::pair{"Dspoon1", 2}, std::pair{"Dspoon2", 4}})
        onDropIf(
            ladle,
            [this] { return soupBowl.visible && soupBowl.currentFrame() == 1 && pointerIn("hitBowl"); },
            [this, pouring] {
                placeStep();
                resetHand();
                soupBowl.gotoAndStop(pouring);
                hitBowl.setInput(false);
                hand1.gotoAndStop(1);
            });
    onDropIf(
        "Dtopping",
        [this] { return soupBowl.visible && soupBowl.currentFrame() == 5 && pointerIn("hitBowl"); },
        [this] {
            placeStep();
            soupBowl.gotoAndStop(6);
            hitBowl.setInput(false);
            hand1.gotoAndStop(1);
            showOrderStep(4);
            // From here a tap on the plate lifts the soup, and nothing more can be taken from the
            // counter.
            canPick1 = false;
            hold();
        });
    onDropIf(
        "Dbowl", [this, onTheCustomer] { return onTheCustomer() && child("Dbowl").currentFrame() != 1; },
        [this] {
            canPick1 = true;
            // Read before the bowl is put back to frame 1, or the colour would be lost.
            const bool green = child("Dbowl").currentFrame() == 2;
            child("Dbowl").gotoAndStop(1);
            serve(green ? "thanksAnim" : "yummyAnim");
        });

    // A finger or a candy is only handed over.
    for (const char* copy : {"Dfinger", "Dcandy1", "Dcandy2"})
        onDropIf(
            copy,
            [this, onTheCustomer, code = std::string(copy).substr(1)] {
                return onTheCustomer() && code == currentOrder;
            },
            [this] { serve("thanksAnim"); });
}

void Step4_Moonhollow::greenSoupTaken() {
    carrying.take(child("Dspoon1"));
    hitBowl.setInput(true);
    hand1.gotoAndStop("bowl");
}

void Step4_Moonhollow::soup2Taken() {
    carrying.take(child("Dspoon2"));
    hitBowl.setInput(true);
    hand1.gotoAndStop("bowl");
}

// The green soup is complete once poured, so the recipe goes away and the plate opens here.
// soup2Poured() instead keeps picking open, because the orange soup still needs its topping.
void Step4_Moonhollow::soupPoured() {
    child("soup1.spoon1").show();
    soupBowl.gotoAndStop(3);
    showOrderStep(3);
    putTheRecipeAway();
    canPick = true;
    canPick1 = false;
    hitPlate.setInput(true);
    setHand("plate");
}

void Step4_Moonhollow::soup2Poured() {
    child("soup2.spoon2").show();
    soupBowl.gotoAndStop(5);
    showOrderStep(3);
    canPick = true;
    setHand("topping");
}

// Once the treat is made its recipe slides away: all that is left is to hand it over, and a recipe still
// showing would read as more to make.
void Step4_Moonhollow::putTheRecipeAway() {
    // Tests for the open panel's resting frame, so orders that never opened it, and a panel
    // already put away, are left alone.
    if (hudMc.currentFrame() == 4) hudMc.play();
}

// Ends the order in one go: canServe blocks a second handover, isWaiting stops the customer's
// impatience, and isServed lets checkPeople() record the treat. The animation started last leads
// on to the customer's way out.
void Step4_Moonhollow::serve(const char* label) {
    bubble.gotoAndStop(1);
    for (const char* single : kSingles) child(single).glow = {};
    canServe = canPick = false;
    isServed = true;
    isWaiting = true;
    waitingTime = 0;
    putTheRecipeAway();
    updateScoreBar();
    for (const int id :
         {SOUND_SOB, SOUND_SOBJ, SOUND_SOBK, SOUND_SOBA, SOUND_WATCH, SOUND_WATCHK, SOUND_WATCHJ,
          SOUND_WATCHA, SOUND_TENSED, SOUND_TENSEDA, SOUND_TENSEDJ, SOUND_TENSEDK})
        sound.stopSound(id);
    if (currentCust) currentCust->gotoAndStop(label);
}

}  // namespace merrimix::moonhollow
