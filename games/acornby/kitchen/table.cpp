// While the turkey bakes its plate is garnished; then the pie is decorated and the table laid.

#include "games/acornby/acornby.h"
#include "games/acornby/kitchen/step2.h"

namespace merrimix::acornby {

using namespace cue;

// Answers a chain of named requests, from wantPlate to the last spoon. A handler either asks for
// the next thing at once or poses quindle in an animation, and the frame scripts in tableScripts
// then call the "Done" or "Placed" method that asks for it. Progress lives in the open request and
// in clip frames: plate1 goes from 1 to 5 as it is garnished, and pie1 from 1 to 3. The chain is
// broken once: after the orange she goes back to the oven, and the plate returns on frame 6 with
// putPlateAside.
void Step2_Acornby::thePlate() {
    answerByDrop(quindle, "wantPlate", "Dplate", "hitPlate", [this] {
        plate1.show().gotoAndStop(1);
        askNext("wantLeaves");
    });
    // The reaction runs long after this call has returned, so act is captured by value. Hiding
    // plate1 leaves it to the matching "Done" method to show it again, one frame further on.
    const auto garnish = [this](const char* request, const char* copy, const char* act) {
        answerOntoHer(request, copy, [this, act] {
            table.hide();
            plate1.hide();
            quindle.pose(act);
        });
    };
    garnish("wantLeaves", "Dleaves", "leavesAnim");
    garnish("wantGrapes", "Dgrapes", "grapesAnim");
    garnish("wantApple", "Dapple", "appleAnim");
    garnish("wantOrange", "Dorange", "orangeAnim");

    // The turkey on its plate is put aside while the pie is made, and brought back after.
    onTap(quindle, "putPlateAside", "plate1", [this] {
        // finalPlateDone sets frame 6 when the turkey is on the plate; on an earlier frame the tap
        // does nothing.
        if (plate1.currentFrame() != 6) return;
        // The tap only starts the carrying. putPlateAside stays open, and the drop below answers
        // it.
        takeAs(plate1, "Dplate1");
        pointAt(child("platePos"), kAtPlateAside);
    });
    answerByDrop(quindle, "putPlateAside", "Dplate1", "platePos", [this] {
        plate2.show();
        child("platePos").x = -500;
        askNext("wantPie");
    });
    onTap(quindle, "placeTurkey", "plate2", [this] {
        takeAs(plate2, "Dplate1");
        pointAt(child("hitPlate"), kAtPlace);
    });
    answerByDrop(quindle, "placeTurkey", "Dplate1", "hitPlate", [this] {
        // hitPlate takes three drops, for wantPlate, wantPie and placeTurkey, so it may be moved
        // away only after this last one.
        child("hitPlate").x = -500;
        plate1.show().gotoAndStop(6);
        askNext("wantBread");
    });
}

void Step2_Acornby::leavesDone() {
    plate1.show().gotoAndStop(2);
    askNext("wantGrapes");
}

void Step2_Acornby::grapesDone() {
    plate1.show().gotoAndStop(3);
    askNext("wantApple");
}

void Step2_Acornby::appleDone() {
    plate1.show().gotoAndStop(4);
    askNext("wantOrange");
}

// The plate is ready as the turkey is: the oven has baked it.
void Step2_Acornby::orangeDone() {
    plate1.show().gotoAndStop(5);
    child("fruitPlate").gotoAndPlay(2);
    sound.stopSound(SOUND_BAKE);
    oven.gotoAndStop(5);
    // No request is asked here: the script of the look at the plate leads on to takeMeToOven1.
    quindle.pose("lookPlate");
}

void Step2_Acornby::thePie() {
    // Dpie is carried twice, on frame 1 to the plate's place and on frame 2 to piePlace. Each drop
    // checks the frame as well as the request.
    onDrop(
        "Dpie", "hitPlate", [this] { return quindle.asks("wantPie") && child("Dpie").currentFrame() == 1; },
        [this] {
            rightAct(quindle);
            pie1.show().gotoAndStop(1);
            askNext("wantCream");
        });
    answerOntoHer("wantCream", "Dcream", [this] {
        quindle.pose("normal3").ask("startDesign");
        // The hand is part of the rule here, not just a hint: startDesign accepts the tap on pie1
        // only while it shows kAtPlace.
        hand1.gotoAndStop(kAtPlace);
    });
    answerByTapWhile("startDesign", "pie1", kAtPlace, [this] {
        pie1.hide();
        quindle.pose("creamAnim");
    });
    answerOntoHer("wantCherry", "Dcherry", [this] {
        pie1.hide();
        quindle.pose("cherryAnim");
    });
    onTap(quindle, "putPieAside", "pie1", [this] {
        takeAs(pie1, "Dpie");
        // Without frame 2 the drop on piePlace would be refused.
        child("Dpie").gotoAndStop(2);
        pointAt(child("piePlace"), kAtPieAside);
    });
    onDrop(
        "Dpie", "piePlace",
        [this] { return quindle.asks("putPieAside") && child("Dpie").currentFrame() == 2; },
        [this] {
            rightAct(quindle);
            pie.show().gotoAndStop(2);
            child("piePlace").x = -500;
            plate2.pressableAsWhole();
            askNext("placeTurkey");
        });
}

void Step2_Acornby::designDone() {
    pie1.show().gotoAndStop(2);
    child("cream").show();
    askNext("wantCherry");
}

void Step2_Acornby::cherryDone() {
    pie1.show().gotoAndStop(3);
    cherry.gotoAndStop(3);
    quindle.bubble.clip.moveTo({125, 215});
    happyThen("clap3", "clap", "putPieAside");
}

void Step2_Acornby::theTable() {
    answerOntoHer("wantBread", "Dbread", [this] { quindle.pose("breadAnim"); });
    answerOntoHer("wantSauce", "Dsauce", [this] {
        plate1.hide();
        quindle.pose("sauceAnim");
    });
    answerOntoHer("wantDish", "Ddish", [this] { quindle.pose("dishAnim"); });
    answerOntoHer("wantSpoon", "Dspoon", [this] {
        canPick = false;
        quindle.pose("spoonAnim");
    });
}

void Step2_Acornby::breadPlaced() {
    child("bread1").show();
    askNext("wantSauce");
}

void Step2_Acornby::saucePlaced() {
    plate1.show();
    child("sauce1").show();
    happyThen("laugh", "laugh", "wantDish");
}

// The dishes were already revealed on frame 24 of the animation, so only the next request is left
// to make.
void Step2_Acornby::dishPlaced() {
    askNext("wantSpoon");
}

// The table is laid: the door is shut for dinner, and the kitchen's work is done.
void Step2_Acornby::spoonPlaced() {
    door.gotoAndStop(1).setInput(false);
    playEffects("doorClose");
    child("spoon1").show();
    beginFinale();
    quindle.pose("endClap");
    playEffects("laugh");
    afterHappyPause([this] { openLevelUpBox(); });
}

void Step2_Acornby::tableScripts(Scripts& clip) {
    using cue::stop;
    clip("fruit-sparkle").at(1, stop).at(30, stop);
    clip("placethegreenleaves_530").at(18, stop, call(&Self::leavesDone));
    clip("quendleplacethegrapes_532").at(19, stop, call(&Self::grapesDone));
    clip("quindleplacetheapples_537").at(21, stop, call(&Self::appleDone));
    clip("quindleplacetheorange_539").at(20, stop, call(&Self::orangeDone));
    // She looks at the plate, claps, and after her happy pause asks to go to the oven again.
    clip("bodyBabylookatplate_501").at(11, stop, effect("clap"), call([](Self& level) {
                                           level.quindle.pose("clap1");
                                           // Capturing level by reference binds to the level
                                           // itself, not to the parameter, so the delayed call
                                           // remains valid for as long as the level exists.
                                           level.afterHappyPause([&level] {
                                               level.sound.stopSound(SOUND_CLAP);
                                               level.askNext("takeMeToOven1");
                                           });
                                       }));
    clip("designoverpie_569").at(47, stop, call(&Self::designDone));
    clip("quendleplacecheryonpia_575").at(21, stop, call(&Self::cherryDone));
    clip("quindleplacebreadbasket_566").at(28, reveal("bread1")).at(36, stop, call(&Self::breadPlaced));
    clip("quindleplacesaucebowl_554").at(27, stop, call(&Self::saucePlaced));
    clip("quindleplaceplates_559").at(24, reveal("dish1")).at(30, stop, call(&Self::dishPlaced));
    clip("pacingspoon_582").at(34, stop, call(&Self::spoonPlaced));
}

}  // namespace merrimix::acornby
