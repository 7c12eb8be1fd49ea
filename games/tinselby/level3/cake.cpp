// The cake grows on its stand, one ingredient after another.

#include "games/tinselby/level3/step3.h"

#include "stage/stage.h"

namespace merrimix::tinselby {

using namespace cue;

namespace {

// One step of the decorating: what Quindle asks for, the dragged copy that answers it, and the
// label she plays on receiving it.
struct Ingredient {
    const char* request;
    const char* copy;
    const char* animation;
};

// The order of the rows does not drive the story. The next request comes from the scripts and from
// the scenes in between: the garden leads to wantF2 and the second lighting of the candles to
// wantPop4.
constexpr Ingredient kIngredients[] = {
    {"wantTree", "Dtree", "treeAnim"},    {"wantCake", "Dcake", "cakeAnim"},
    {"wantF1", "Df1", "f1Anim"},          {"wantF2", "Df2", "f2Anim"},
    {"wantF3", "Df3", "f3Anim"},          {"wantPop4", "Dpop4", "pop4Anim"},
    {"fr_wantGift", "Dgift", "giftAnim"}, {"wantSanta", "Dsanta", "santaAnim"},
    {"wantCream", "Dcream", "creamAnim"},
};

}  // namespace

void Step3_Tinselby::decoratingTheCake() {
    // The cake and the leaves are taken off their dishes, which stay.
    for (Clip* dish : {&cake, &f3}) {
        stackItem(dish->name, "D" + dish->name);
        onTap(dish->name, [this, dish] {
            // A dish on its last frame has nothing left to take, so a tap on it does nothing.
            const bool empty = dish->currentFrame() == dish->totalFrames();
            if (!empty) pickUp(*dish);
        });
    }
    for (const Ingredient& ingredient : kIngredients) {
        // Capturing the row by reference is sound because kIngredients has static storage and
        // outlives the handlers. A local table would not.
        answerByDrop(quindle, ingredient.request, ingredient.copy, "baby1.hit1", [this, &ingredient] {
            quindle.pose(ingredient.animation);
            // This has to follow the pose, since it asks which label baby1 has just been given. It
            // holds for the cream alone, the last ingredient.
            if (baby1.at("creamAnim")) canPick = false;
        });
    }
}

// Points at Quindle while the wanted copy is being carried. With empty hands the hand goes to the
// fondant for wantF1 and is put out for the other ingredients. Holding Dtree during wantTree gives
// kAtQuindle; holding nothing gives kNoHint.
void Step3_Tinselby::hintAtIngredient() {
    const Hint emptyHanded = quindle.asks("wantF1") ? kAtFondant : kNoHint;
    for (const Ingredient& ingredient : kIngredients) {
        if (quindle.asks(ingredient.request))
            hand1.gotoAndStop(carrying.holds(ingredient.copy) ? kAtQuindle : emptyHanded);
    }
}

// The tree is only shown, on the frame it already has. The eight ingredients after it each step
// tree1 on by one, so a step left out would put every later stage one frame behind.
void Step3_Tinselby::treeDone() {
    tree1.show();
    quindle.pose("normal").ask("wantCake");
}

void Step3_Tinselby::addedThenAsk(const char* request) {
    tree1.nextFrame();
    quindle.pose("normal").ask(request);
}

// The decorating breaks off here for the garden scene, which comes back to the chair and asks for
// wantF2.
void Step3_Tinselby::f1Done() {
    tree1.nextFrame();
    clapThen("clap", [this] {
        stage().foreseeAlso(window.sharedSymbol());  // the garden, where the window leads
        quindle.ask("takeMe");
    });
}

// The second break: the wind puts the candles out, and wantPop4 is asked once they burn again.
void Step3_Tinselby::f3Done() {
    tree1.nextFrame();
    clapThen("clap1", [this] { windBlows(); });
}

void Step3_Tinselby::creamDone() {
    tree1.nextFrame();
    beginFinale();
    quindle.pose("yahooAnim");
}

void Step3_Tinselby::yahooDone() {
    playAll({"stopLaugh", "clap"});
    quindle.pose("endLaugh");
    afterHappyPause([this] { showLevelUp(); });
}

void Step3_Tinselby::cakeScripts(Scripts& clip) {
    using cue::stop;
    // Binds the request to the call, so that a plain ingredient needs no method of its own. The
    // tree, f1, f3 and the cream do more and keep theirs.
    const auto thenAsk = [](const char* request) { return call(&Self::addedThenAsk, request); };
    clip("Babynormalcakestands3_629").at(11, stop, call(&Self::treeDone));
    clip("Babynormalcakeins3_632").at(9, stop, thenAsk("wantF1"));
    clip("Babynormalgivefondantins3_634").at(11, stop, call(&Self::f1Done));
    clip("Babynormalgiveredfondantins3_635").at(14, stop, thenAsk("wantF3"));
    clip("Babynormalgivegreenleavesins3_637").at(49, stop, call(&Self::f3Done));
    clip("Babynormalaskfondanttreeins3_640").at(13, stop, thenAsk("fr_wantGift"));
    clip("Babynormalaskfondantgiftins3_642").at(12, stop, thenAsk("wantSanta"));
    clip("BabynormalaskfondantSANTAins3_644").at(13, stop, thenAsk("wantCream"));
    clip("Babynormalmerichristmasins3_647").at(24, reveal("cream")).at(27, stop, call(&Self::creamDone));
    clip("Babyyahooins3_614")
        .at(4, effect("hurray"))
        .at(14, stop, silence(SOUND_HURRAY), effect("laugh"), pose("fr_ready"));
    clip("BabyHappytextinS3_615").at(9, onPass(3, call(&Self::yahooDone)));
}

}  // namespace merrimix::tinselby
