// At the mirror she is dressed as a fairy, one thing after another, and is ready for the party.

#include "games/spookfair/level1/step1.h"

namespace merrimix::spookfair {

using namespace cue;

void Step1_Spookfair::dressingUp() {
    onTap(quindle, "wannaReady", "baby1", [this] {
        lift(quindle, Dbaby.gotoAndStop(2));
        baby1.hide();
        pointAt(hitBaby2, kAtDressingPlace);
    });
    answerByDrop(quindle, "wannaReady", "Dbaby", "hitBaby2", [this] {
        quindle.appearAs(baby2, "normal").bubble.standAt("bubbleAtDressing");
        quindle.ask("giveDress");
    });
    stackItem("stand", "Ddress");  // the costume is carried from it, and it shows that it is gone
    onTap(quindle, "giveDress", "stand", [this] {
        if (stand.currentFrame() == 2) pickUp(stand);
    });
    answerByDrop(quindle, "giveDress", "Ddress", "baby2",
                 [this] { quindle.pose("normal1").ask("openDoor1"); });
    for (Clip* door : {&door1, &door2})
        swingDoor("openDoor1", *door, door == &door1 ? door2 : door1, 2,
                  [this] { quindle.pose("normal1").ask("clickMe"); });

    // She turns round for her wings, and back again.
    const auto whileHinted = [this](const char* request, Reaction reaction) {
        onTap(quindle, request, "baby2", [this, reaction] {
            if (hand1.currentFrame() != kAtQuindle) return;
            rightAct(quindle);
            reaction();
        });
    };
    whileHinted("clickMe", [this] {
        quindle.pose("back");
        quindle.bubble.ask("giveWings");  // she does not fret while her back is turned
    });
    answerByDrop(quindle, "giveWings", "Dwing", "baby2", [this] {
        quindle.pose("back1");
        playEffects("feather");
        quindle.bubble.ask("turnMe");
    });
    whileHinted("turnMe", [this] { quindle.pose("normal2").ask("giveNecklace"); });

    answerByDrop(quindle, "giveNecklace", "Dnecklace", "baby2",
                 [this] { quindle.pose("normal3").ask("giveShoes"); });
    answerByDrop(quindle, "giveShoes", "Dshoes", "baby2", [this] { quindle.pose("wearShoes"); });
    answerByDrop(quindle, "giveStick", "Dstick", "baby2",
                 [this] { quindle.pose("normal5").ask("giveBasket"); });
    answerByDrop(quindle, "giveBasket", "Dbasket", "baby2", [this] { allDressed(); });
}

void Step1_Spookfair::shoesDone() {
    quindle.pose("normal4").ask("giveStick");
}

void Step1_Spookfair::allDressed() {
    beginFinale();
    quindle.mood.rest();
    for (Clip* door : {&door1, &door2}) door->gotoAndStop(1).setInput(false);
    quindle.pose("endLaugh");
    afterHappyPause({"laugh"}, [this] {
        bar.fill();
        showLevelUp();
    });
}

void Step1_Spookfair::dressingScripts(Scripts& clip) {
    using cue::stop;
    clip("bodyBabynormalwithdresswingsnclessbowwearingshoes_885").at(21, stop, call(&Self::shoesDone));
}

}  // namespace merrimix::spookfair
