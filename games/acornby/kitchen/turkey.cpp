// The turkey: washed at the basin, stuffed, tied and oiled on its tray, baked, and taken out again.

#include "games/acornby/acornby.h"
#include "games/acornby/kitchen/step2.h"

namespace merrimix::acornby {

using namespace cue;

namespace {

constexpr int kWashes = 2;  ///< passes of the washing before she asks for the tap to be turned off

}  // namespace

void Step2_Acornby::atTheBasin() {
    carryHer("pickMe", "hit", "hitBasin", kAtBasin, [this] { table.show(); });
    answerByDrop(quindle, "pickMe", "Dbaby", "hitBasin", [this] {
        child("hitBasin").x = -500;
        standAt(kBasin, "normal");
        baby1.setInput(true);
        baby.setInput(false);
        quindle.ask("wantTurkey");
    });
    answerByDrop(quindle, "wantTurkey", "Dturkey", "baby1.hit1", [this] {
        basin.hide();
        quindle.pose("dropAnim");
    });
    answerByTap(quindle, "openTap", "hitTap", [this] {
        tap.hide();
        basin.hide();
        playEffects("tap");
        playEffects("click");
        loopCnt = 0;
        quindle.pose("washAnim");
    });
    answerByTap(quindle, "offTap", "hitTap", [this] {
        tap.show();
        playEffects("click");
        sound.stopSound(SOUND_TAP);
        basin.show().gotoAndStop(3);
        child("innerBasin").gotoAndPlay(2);
        quindle.pose("normal");
        loopCnt = 0;
        child("hitTap").x = -500;
        quindle.ask("takeMe");
    });
    carryHer("takeMe", "hit1", "hitTable", kAtCounter, [this] { baby1.setInput(false).x = -500; });
    answerByDrop(quindle, "takeMe", "Dbaby", "hitTable", [this] {
        backAtTheCounter("normal");
        quindle.ask("wantTurkey1");
    });
}

void Step2_Acornby::turkeyDroped() {
    basin.show().gotoAndStop(2);
    quindle.pose("normal").ask("openTap");
}

// She asks while the washing goes on, and does not grow impatient for it.
void Step2_Acornby::turkeyWashed() {
    quindle.bubble.ask("offTap");
}

void Step2_Acornby::onTheTray() {
    // The washed turkey comes out of the basin in the child's hand, and can only go onto the tray.
    onTap(quindle, "wantTurkey1", "hitTurkey", [this] {
        playEffects("click");
        carrying.take(child("Dturkey").gotoAndStop(2));
        basin.gotoAndStop(4);
        quindle.pose("normal");
        stopPointing();
        hand1.gotoAndStop(kOntoTray);
    });
    onDrop(
        "Dturkey", "tray",
        [this] { return quindle.asks("wantTurkey1") && child("Dturkey").currentFrame() == 2; },
        [this] {
            rightAct(quindle);
            tray.gotoAndStop(2);
            child("innerBasin").gotoAndPlay(2);
            happyThen("clap", "clap", "wantStuffing");
        });

    answerByDrop(quindle, "wantStuffing", "Dstuffing", "hitStuffing", [this] {
        stuffing1.show().pressableAsWhole();
        child("hitStuffing").x = -500;
        quindle.pose("normal").ask("clickBowl");
        hand1.gotoAndStop(kAtStuffing);
    });
    answerByTapWhile("clickBowl", "stuffing1", kAtStuffing, [this] {
        playEffects("click");
        stuffing1.hide();
        tray.hide();
        quindle.pose("stuffAnim");
    });
    answerOntoHer("wantThread", "Dthread", [this] {
        table.hide();
        tray.hide();
        quindle.pose("threadAnim");
    });
    answerOntoHer("wantOil", "Doil", [this] {
        table.hide();
        tray.hide();
        quindle.pose("oilAnim");
    });
    answerByTap(quindle, "pickTray", "tray", [this] {
        table.hide();
        tray.hide();
        quindle.pose("pickAnim");
    });
}

// The stuffing shows in the turkey from now on: its tray has a frame for each stage.
void Step2_Acornby::stuffDone() {
    stuffing1.show().gotoAndStop(3);
    tray.show().gotoAndStop(3);
    askNext("wantThread");
}

void Step2_Acornby::threadingDone() {
    table.show();
    tray.show().gotoAndStop(4);
    askNext("wantOil");
}

void Step2_Acornby::oilDone() {
    oil.show().gotoAndStop(3);
    tray.show().gotoAndStop(5);
    askNext("pickTray");
}

void Step2_Acornby::trayPicked() {
    askNext("takeMeToOven", "normal1");
}

void Step2_Acornby::atTheOven() {
    // With the tray in her arms the first time, and with empty hands the second, when the bubble shows
    // the turkey baking in the oven as it is.
    for (const char* request : {"takeMeToOven", "takeMeToOven1"}) {
        carryHer(request, "hit", "hitOven", kAtOven, [this] {
            table.show();
            Dbaby.gotoAndStop(++ovenCnt == 1 ? 2 : 1);
        });
        answerByDrop(quindle, request, "Dbaby", "hitOven", [this] {
            if (ovenCnt == 2) child("hitOven").x = -500;
            standAt(kOven, ovenCnt == 1 ? "normal" : "normal1");
            baby2.setInput(false);
            // The second time the bubble shows the turkey baked in the oven.
            quindle.ask(ovenCnt == 1 ? "openOven" : "openOven1");
        });
    }
    answerByTap(quindle, "openOven", "oven", [this] {
        oven.gotoAndStop(2);
        playEffects("ovenDoor");
        quindle.pose("normal");
        baby2.setInput(true);
        quindle.ask("putTray");
    });
    answerByTap(quindle, "putTray", "hit2", [this] { quindle.pose("putInAnim"); });
    answerByTap(quindle, "startOven", "hitOvenBtn", [this] {
        playEffects("click");
        child("hitOvenBtn").x = -500;
        oven.gotoAndStop(4);
        playEffects("bake");
        quindle.pose("normal1").ask("wannaDecorate");
    });
    carryHer("wannaDecorate", "hit2", "hitTable", kAtCounter, [this] {
        baby.gotoAndStop("normal");
        baby2.setInput(false);
    });
    answerByDrop(quindle, "wannaDecorate", "Dbaby", "hitTable", [this] {
        backAtTheCounter("normal");
        quindle.ask("wantPlate");
    });

    answerByTap(quindle, "openOven1", "oven", [this] {
        oven.gotoAndStop(6);
        playEffects("ovenDoor");
        quindle.pose("normal1");
        baby2.setInput(true);
        quindle.ask("takeOutTray");
    });
    answerByTap(quindle, "takeOutTray", "hit2", [this] { quindle.pose("takeOutAnim"); });
    carryHer("wannaDecorate1", "hit2", "hitTable", kAtCounter, [this] {
        Dbaby.gotoAndStop(3);  // with the baked turkey on its tray
        baby.gotoAndStop("normal");
        baby2.setInput(false);
    });
    answerByDrop(quindle, "wannaDecorate1", "Dbaby", "hitTable", [this] {
        backAtTheCounter("normal2");
        plate1.hide();
        quindle.ask("takeTray");
    });

    // The tray is taken from her hands and set down, and the turkey from the tray goes to her.
    onTap(quindle, "takeTray", "hitTray", [this] {
        playEffects("click");
        carrying.take(child("Dtray").gotoAndStop(2));
        plate1.show();
        quindle.pose("normal");
        stopPointing();
        child("hitTray").x = -500;
        pointAt(child("placeTray"), kAtTrayPlace);
    });
    onDrop(
        "Dtray", "placeTray",
        [this] { return quindle.asks("takeTray") && child("Dtray").currentFrame() == 2; },
        [this] {
            rightAct(quindle);
            plate1.show();
            tray1.show();
            quindle.pose("normal").ask("takeTurkey");
        });
    onTap(quindle, "takeTurkey", "placeTray", [this] {
        playEffects("click");
        carrying.take(child("Dturkey").gotoAndStop(3));
        tray1.gotoAndStop(2);
        quindle.pose("normal");
        stopPointing();
        child("placeTray").x = -500;
        hand1.gotoAndStop(kAtQuindle);
    });
    answerOntoHer("takeTurkey", "Dturkey", [this] {
        plate1.hide();
        quindle.pose("turkeyPutAnim");
    });
}

void Step2_Acornby::backAtTheCounter(const Frame& frame) {
    table.hide();
    standAt(kCounter, frame);
    baby.setInput(true);
}

void Step2_Acornby::doorClosed() {
    oven.show().gotoAndStop(3);
    quindle.pose("normal1").ask("startOven");
}

void Step2_Acornby::turkeyTaken() {
    oven.gotoAndStop(1).setInput(false);
    quindle.pose("normal2").ask("wannaDecorate1");
}

void Step2_Acornby::finalPlateDone() {
    plate1.show().gotoAndStop(6);
    tray1.gotoAndPlay(3);
    loopCnt = 0;
    quindle.pose("happy");
}

void Step2_Acornby::happyShown() {
    loopCnt = 0;
    happyThen("clap2", "clap", "putPlateAside");
}

void Step2_Acornby::turkeyScripts(Scripts& clip) {
    using cue::stop;
    clip("basin-ripples").at(1, stop).at(24, stop);
    clip("tray-washed-up").at(1, stop).at(2, stop).at(12, stop);
    clip("placeturkeyinbesin_440").at(10, stop, call(&Self::turkeyDroped));
    // The washing goes on until the tap is turned off; it asks for that on its second pass only.
    clip("quendlewash_427").at(10, call([](Self& level) {
                                   if (++level.loopCnt == kWashes) level.turkeyWashed();
                               }));
    clip("stuffinginturkey_512")
        .at(12, effect("stuff"))
        .at(36, effect("stuff"))
        .at(59, effect("stuff"))
        .at(70, stop, call(&Self::stuffDone));
    clip("quendletiestheleg_521").at(64, stop, call(&Self::threadingDone));
    clip("droppingoil_525").at(19, stop, call(&Self::oilDone));
    clip("quendlepickthetray_524").at(25, stop, call(&Self::trayPicked));
    clip("quendleplaceturkeyinoven_476").at(15, stop, pose("closeDoorAnim"));
    clip("closetheovendoor_477").at(3, effect("ovenDoor")).at(15, stop, call(&Self::doorClosed));
    clip("quendleremoveturkeyinoven_479").at(20, stop, call(&Self::turkeyTaken));
    clip("quindleplacecookedturkey_541").at(16, stop, call(&Self::finalPlateDone));
    clip("quindlesaysyummy_552")
        .at(6, effect("yummy"))
        .at(31, stop, silence(SOUND_YUMMY), call(&Self::happyShown));
}

}  // namespace merrimix::acornby
