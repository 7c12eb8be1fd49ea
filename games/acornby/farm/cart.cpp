// Back by the field she brings the cart over, and the harvest goes onto it: wheat, pumpkins, corn.

#include "games/acornby/acornby.h"
#include "games/acornby/farm/step5.h"

namespace merrimix::acornby {

using namespace cue;

// Brings her from the pumpkin patch to the cart and fills it with three loads each of wheat,
// pumpkins and corn. toTheCart registers the two carries and the tap on the cart; the clip of her
// taking it then calls broughtCart, which opens wantGrain. Drops registered in loadingTheCart go
// through load, whose third call per crop runs the crop's own ending. For wheat and pumpkins that
// ending sets afterThinking and starts the thinking clip, which calls thinkDone to ask for the
// next crop; for corn it ends the level.
void Step5_Acornby::toTheCart() {
    onTap(quindle, "takeMeWheat", "baby2", [this] { liftQuindle(child("hitPlace1"), kAtField); });
    answerByDrop(quindle, "takeMeWheat", "Dbaby", "hitPlace1", [this] {
        quindle.appearAs(baby1, "watch2").bubble.clip.moveTo({450, 150.7});
        playEffects("watch");
    });
    onTap(quindle, "dropNearCart", "hit1", [this] { liftQuindle(child("hitPlace3"), kAtCartPlace); });
    answerByDrop(quindle, "dropNearCart", "Dbaby", "hitPlace3", [this] {
        child("hitPlace3").x = -500;
        quindle.appearAs(baby3, "normal").bubble.clip.moveTo({236.05, 155.2});
        baby3.setInput(false);
        quindle.ask("clickCart");
        // The hand is a condition as well as a hint: answerByTapWhile ignores a tap on the cart
        // unless hand1 stands on kAtCart.
        pointAt(cart, kAtCart);
    });
    // Frame 1 is the cart not yet brought. broughtCart moves it to frame 2, so a tap on it later
    // cannot start the trip again.
    answerByTapWhile(
        "clickCart", "cart", kAtCart, [this] { return cart.currentFrame() == 1; },
        [this] {
            cart.hide().setInput(false);
            quindle.pose("cartAnim");
            playEffects("cart");
        });
}

void Step5_Acornby::askCart() {
    quindle.pose("normal").ask("dropNearCart");
}

void Step5_Acornby::broughtCart() {
    sound.stopSound(SOUND_CART);
    cart.show().gotoAndStop(2);
    for (Clip* gone : {&baby, &baby2, &baby3}) gone->x = -500;
    quindle.appearAs(baby1, "normal").bubble.clip.moveTo({403, 147});
    quindle.ask("wantGrain");
}

void Step5_Acornby::loadingTheCart() {
    onDrop(
        "Dwheat1", "hitCart", [this] { return quindle.asks("wantGrain"); },
        [this] {
            load(itemCntW, [this] {
                afterThinking = "wantPumpkin";
                quindle.pose("clap");
                playEffects("clap");
                afterHappyPause([this] {
                    sound.stopSound(SOUND_CLAP);
                    quindle.pose("thinkAnim").mood.wait();  // no mood of hers fits her thinking
                });
            });
        });

    // Six pumpkins stand ready for three loads, so any three will do. Each handler keeps a
    // reference to its own clip, looked up once here.
    for (const std::string_view pumpkin : kPumpkins)
        onTap(quindle, "wantPumpkin", pumpkin, [this, &item = part(pumpkin)] {
            item.hide();  // for good: it goes on the cart
            carrying.take(child("Dpumpkin"));
            // Unlit pumpkins take no input, so a second one cannot be picked while the first is
            // being carried.
            light(kPumpkins, false);
            pointAt(hitCart, kIntoCart);
            playEffects("click");
        });
    onDrop(
        "Dpumpkin", "hitCart", [this] { return quindle.asks("wantPumpkin"); },
        [this] {
            // Lighting must come before load: on the third load the callback puts the lights out,
            // and in the other order the pumpkins would stay lit after she is done with them.
            light(kPumpkins, true);
            load(itemCntP, [this] {
                light(kPumpkins, false);
                afterThinking = "wantCorn";
                quindle.pose("thinkAnim");
            });
        });

    for (const std::string_view cob : kCobs)
        onTap(quindle, "wantCorn", cob, [this, &item = part(cob)] {
            item.hide();
            carrying.take(child("Dcorn"));
            light(kCobs, false);
            pointAt(hitCart, kIntoCart);
            playEffects("click");
        });
    onDrop(
        "Dcorn", "hitCart", [this] { return quindle.asks("wantCorn"); },
        [this] {
            light(kCobs, true);
            load(itemCntC, [this] {
                light(kCobs, false);
                canPick = false;
                quindle.pose("endClap");
                playEffects("laugh");
                beginFinale();
                afterHappyPause([this] {
                    playEffects("stopLaugh");
                    endLevel();
                });
            });
        });
}

// A bundle can be taken whenever nothing else is in hand. While the cart waits for them, one that is
// put down elsewhere stays in hand.
void Step5_Acornby::pickBundle() {
    const bool wanted = quindle.bubble.nextAction() == "wantGrain";
    // With wheat1 as the home, putBack undoes the nextFrame below: a first pick moves the heap
    // from frame 1 to 2, and a return moves it to 1 again.
    carrying.take(child("Dwheat1"), wanted ? nullptr : &wheat1);
    wheat1.nextFrame();
    playEffects("click");
    // Lets actHint see the new bundle, so that the hand points at the cart if she is asking for
    // grain.
    carryChanged();
}

// Runs over the whole list, including crops already taken; those were hidden by their tap, and
// nothing here shows them again.
void Step5_Acornby::light(std::span<const std::string_view> crops, bool lit) {
    for (const std::string_view crop : crops) {
        Clip& item = child(crop);
        item.gotoAndStop(lit ? 2 : 1);
        if (lit)
            item.pressableAsWhole();
        else
            item.setInput(false);
    }
}

// Each load is a right act, with the bubble left open until the last of the three.
void Step5_Acornby::load(int& count, Reaction done) {
    updateScoreBar();
    cart.nextFrame();
    stopPointing();
    quindle.pose("normal").mood.restart();
    // count refers to the crop's own counter. Going to 1 and 2 returns here with the request still
    // open; going to 3 closes it and runs done.
    if (++count < kLoads) return;
    quindle.answered();
    loopCnt = 0;
    done();
}

void Step5_Acornby::thinkDone() {
    quindle.pose("normal").ask(afterThinking);
}

void Step5_Acornby::endLevel() {
    openLevelUpBox(Acornby::kFarm);
}

void Step5_Acornby::cartScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBabyhappycopy2_334").at(37, stop, call(&Self::askCart));
    clip("quendletakingcart_326").at(9, stop, call(&Self::broughtCart));
    clip("cart-rolls-over").at(24, stop);  // and there it stands, to be loaded
    clip("bodyBaby_thinking_355").at(9, onPass(3, call(&Self::thinkDone)));
}

}  // namespace merrimix::acornby
