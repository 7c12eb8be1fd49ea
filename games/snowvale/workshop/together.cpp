// Quindle comes in, and the two of them pack and name the gifts of her friends and her family.

#include "games/snowvale/workshop/cues.h"

namespace merrimix::snowvale {

using namespace cue;
using namespace workshop;

// Registers the answers from Quindle's arrival to the last gift in the cupboard. The handlers are
// linked by request names alone: a reaction either asks for the next thing itself or sets a pose
// whose script or laugh does. To follow the story from a pose, look in togetherScripts and in
// laughEnds.
void SVStep2::together() {
    // She is carried in from the door to Santa's side.
    onTap(quindle, "fr_pickMe", "quindle", [this] {
        lift(quindle, child("Dquindle"));
        quindleClip.gotoAndStop("blank");
        hand1.gotoAndStop(28);
        // "fr_pickMe" has no row in kZoneDrops, so its zone is opened here and parked in the drop
        // by hand, and the hand frame is set here too.
        open(child("hitPlaceKeepQuindle"));
    });
    const auto carriedIn = [this] {
        // Frame 28 is set by the tap above, so a drop counts only while she is being carried and
        // the request is still hers.
        return hand1.currentFrame() == 28 && quindle.bubble.nextAction() == "fr_pickMe";
    };
    onDrop("Dquindle", "hitPlaceKeepQuindle", carriedIn, [this] {
        park(child("hitPlaceKeepQuindle"));
        // This pose is what Santa's writing script waits for. No request is made here; his script
        // goes on by itself and leads to the greeting.
        quindle.appearAs(quindleClip, "normal");
        quindleClip.setInput(true);
        rightAct(quindle);
    });

    // Tobrick's gift goes into the cupboard; Brindo's shoes.
    dropInto(zoneDrop("fr_keepTobrickGift"), [this] {
        santa.pose("normal");
        child("tobrickGiftCupboard").show().gotoAndStop(3).setInput(false);
        // Her bubble has stood at the door since quindleCame11; from now on she asks from beside
        // the table.
        quindle.bubble.standAt("bubbleAtTheTable");
        quindle.ask("fr_shoes");
    });
    answerByDrop(quindle, "fr_shoes", "Dshoes", "quindle.hitMC", [this] { quindle.pose("giveToBrindo"); });
    dropInto(zoneDrop("fr_dorvGift"), [this] {
        santa.pose("normal");
        child("dorrinGift").show().gotoAndStop(2).setInput(false);
        // The gift was Santa's request, but the pen is asked for by Quindle, who signs Brindo's
        // shoes first. Dorrin's gift waits on the table until the piano is asked for.
        askForPen(quindle, "fr_pen2");
    });
    answerByDrop(quindle, "fr_pen2", "Dpen", "quindle.hitMC", [this] {
        stand.setInput(false);
        child("shoes2").hide();
        child("pirelleGift").hide();
        // Starts the close-up, which runs from frame 2 to its stop on 4. The script of the shoe
        // writing plays it on from "nextAni" when she has finished.
        child("sTrans").gotoAndPlay(2);
        quindle.pose("normal");
    });
    dropInto(zoneDrop("fr_brindoGift"), [this] {
        // The box is out of sight while the wrapping pose plays; that animation's last frame shows
        // it again on frame 1, ready for its name.
        child("brindoGift").gotoAndStop(2).hide().setInput(false);
        quindleTable.hide();
        quindle.pose("shoesWrapping");
    });

    // Dorrin's piano, and the names on his gift and on Brindo's.
    answerByDrop(santa, "fr_piano", "Dpiano", "santa.hitMC", [this] {
        santaTable.hide();
        child("dorrinGift").hide().setInput(false);
        santa.pose("wrapDorrinGift");
    });
    answerByDrop(santa, "fr_pen33", "Dpen", "santa.hitMC", [this] {
        stand.setInput(false);
        santaTable.hide();
        child("dorrinGift").hide();
        santa.pose("writeDorrin");
    });
    answerByDrop(quindle, "fr_pen3", "Dpen", "quindle.hitMC", [this] {
        stand.setInput(false);
        quindleTable.hide();
        child("brindoGift").hide();
        quindle.pose("writeBrindo2");
    });
    dropInto(zoneDrop("fr_putBrindoGift"), [this] {
        quindle.pose("lookAtFront");
        child("brindoGiftCupboard").show().gotoAndStop(3).setInput(false);
        loopCntS = 0;
        // Nothing plays between the two requests, so Santa's is raised directly. His named gift
        // has been on the table since quindleAskForPen3.
        santaAskToKeepDorrinGift();
    });
    dropInto(zoneDrop("fr_keepDorrinGift"), [this] {
        child("dorrinGiftCupboard").show();
        child("dorrinGift").setInput(false);
        santa.pose("laugh55");
        playEffects("santaLaugh");
        // laughEnds has no row for her "laugh555"; the end of this shared laugh hangs on Santa's
        // "laugh55" alone.
        quindle.pose("laugh555");
        playEffects("laugh");
        holdLaugh();
    });

    // Pirelle's bag, and the spatula that Santa decorates for mom.
    dropInto(zoneDrop("fr_spoon"), [this] {
        child("spoon2").show().setInput(false);
        santa.pose("normal");
        quindle.ask("fr_pirelleGift");
    });
    dropInto(zoneDrop("fr_pirelleGift"), [this] {
        quindle.pose("lookAtFront");
        child("pirelleGift").show().gotoAndStop(2);
        askForPen(santa, "fr_pen2");
    });
    // Santa keeps this pen through the whole of Pirelle's gift. The stand goes from 1 to 2 here
    // and to 3 when Quindle takes hers for "fr_pen"; the two penBack steps in their scripts bring
    // it back to 1.
    answerByDrop(santa, "fr_pen2", "Dpen", "santa.hitMC", [this] {
        stand.setInput(false);
        santaTable.hide();
        child("spoon2").hide();
        santa.pose("drawing");
        // She asks at once, while he is drawing, so the two activities overlap and are brought
        // together later by the waiting loops.
        quindle.ask("fr_bag");
    });
    answerByDrop(quindle, "fr_bag", "Dbag", "quindle.hitMC", [this] {
        quindleTable.hide();
        child("pirelleGift").hide();
        quindle.pose("bagWrapping");
    });
    answerByDrop(quindle, "fr_pen", "Dpen", "quindle.hitMC", [this] {
        stand.setInput(false);
        quindleTable.hide();
        child("pirelleGift").hide();
        quindle.pose("write");
        // Releases Santa from the waiting loop of his drawing pose. Without this he would draw on,
        // and neither his pen nor the spatula would come back.
        santaClip.child("santa").gotoAndPlay("nextAni");
    });
    dropInto(zoneDrop("fr_putPirelleGift"), [this] {
        quindle.pose("wow");
        child("pirelleGiftCupboard").show().gotoAndStop(3).setInput(false);
        // Clears Santa's counter between gifts. The "wow" animation calls wowDone, which brings on
        // the spatula.
        loopCntS = 0;
    });

    // Mom's gift.
    dropInto(zoneDrop("fr_momGift"), [this] {
        quindle.pose("lookAtFront");
        child("momGift").show().nextFrame().setInput(false);
        // The glass itself becomes pressable only when this bubble appears, in actHintH.
        quindle.ask("fr_glass");
    });
    answerByDrop(quindle, "fr_glass", "Dglass2", "quindle.hitMC", [this] {
        quindleTable.hide();
        child("momGift").hide();
        quindle.pose("momGiftWrapping");
    });
    answerByDrop(quindle, "fr_pen4", "Dpen", "quindle.hitMC", [this] {
        stand.setInput(false);
        quindleTable.hide();
        child("momGift").hide();
        quindle.pose("writeMom");
    });
    dropInto(zoneDrop("fr_momGift3"), [this] {
        child("m2GiftCupboard").show().gotoAndStop(3).setInput(false);
        // The last gift is stored. From here the thanks run from script to script without the
        // player, up to the laugh that ends in afterWelcome.
        quindle.pose("iAmDone");
    });
}

// Reached at the end of her walk in. The door goes back to the frame it had before init, and she
// takes presses so that she can be picked up.
void SVStep2::quindleCame11() {
    quindleClip.show().gotoAndStop("doorNormal").setInput(true);
    door.prevFrame();
    playEffects("doorClose");
    quindle.bubble.standAt("bubbleAtTheDoor");
    quindle.ask("fr_pickMe");
}

void SVStep2::afterGreeting() {
    playEffects("stopLaugh");
    playEffects("stopSantaLaugh");
    santa.pose("merry");
    // She is hidden while Santa's "merry" pose plays, and againBothLaugh shows her again when it
    // ends.
    quindleClip.hide();
}

// Both laugh, but the row in laughEnds is the one for quindleClip, so her pose decides when
// afterMerry comes.
void SVStep2::againBothLaugh() {
    quindleClip.show().gotoAndStop("laugh33");
    santa.pose("laugh33");
    playAll({"laugh", "santaLaugh"});
    holdLaugh();
}

void SVStep2::afterMerry() {
    playAll({"stopLaugh", "stopSantaLaugh"});
    quindle.pose("normal");
    santaAskToKeepTobrickGift();
}

void SVStep2::santaAskToKeepTobrickGift() {
    santa.pose("normal");
    santaTable.show();
    child("tobrickGift").show().gotoAndStop(3).pressableAsWhole();
    santa.ask("fr_keepTobrickGift");
}

void SVStep2::afterThumbsUp() {
    // Ends the two sounds that were started together with the clapping.
    playAll({"stopClap", "stopSantaLaugh"});
    quindle.pose("normal");
    santa.pose("normal").ask("fr_dorvGift");
}

void SVStep2::afterShoes() {
    playEffects("stopLaugh");
    quindle.pose("ExpNormalShoes").ask("fr_brindoGift");
}

void SVStep2::santaAskForDorrinPen() {
    santa.pose("normal");
    santaTable.show();
    child("dorrinGift").show().gotoAndStop(1);
    askForPen(santa, "fr_pen33");
}

// Passes the work from Santa to Quindle: his gift comes back with its name on, hers comes back
// without one, and the pen is asked for on her side. Dorrin's gift is not asked for until Brindo's
// has been stored.
void SVStep2::quindleAskForPen3() {
    santa.pose("normal");
    child("dorrinGift").show().gotoAndStop(3).pressableAsWhole();
    santaTable.show();
    quindleTable.show();
    child("brindoGift").show().gotoAndStop(1);
    quindle.pose("lookAtFront");
    askForPen(quindle, "fr_pen3");
}

void SVStep2::brindoWritingDone() {
    quindleTable.show();
    child("brindoGift").show().gotoAndStop(3);
    quindle.pose("hurray2");
}

void SVStep2::quindleAskToKeepBrindoGift() {
    // The hurray script has just raised this counter by one. Clearing it lets her next counted
    // loop start from 0.
    loopCntH = 0;
    quindle.pose("lookAtFront").ask("fr_putBrindoGift");
    // The gift was set to frame 3 by brindoWritingDone, which the tap handler requires before it
    // lets it be lifted.
    child("brindoGift").pressableAsWhole();
}

void SVStep2::santaAskToKeepDorrinGift() {
    santa.ask("fr_keepDorrinGift");
    child("dorrinGift").pressableAsWhole();
}

void SVStep2::afterDorrinLaugh() {
    playAll({"stopSantaLaugh", "stopLaugh"});
    quindle.pose("normal");
    santa.pose("normal").ask("fr_spoon");
}

void SVStep2::quindleAskForPen() {
    quindle.pose("lookAtFront");
    // He goes into a drawing pose that loops until the drop of her pen releases it.
    santa.pose("loopDrawing");
    askForPen(quindle, "fr_pen");
}

void SVStep2::writingDone() {
    quindleTable.show();
    child("pirelleGift").show().gotoAndStop(3);
    quindle.pose("laugh");
    playEffects("laugh");
    // Holds the laugh until afterPirelleLaugh, which silences it and asks for the gift to be
    // stored.
    holdLaugh();
}

void SVStep2::afterPirelleLaugh() {
    playEffects("stopLaugh");
    quindle.pose("lookAtFront");
    quindleAskToKeepPirelleGift();
}

void SVStep2::quindleAskToKeepPirelleGift() {
    quindle.pose("lookAtFront").ask("fr_putPirelleGift");
    child("pirelleGift").pressableAsWhole();
}

void SVStep2::wowDone() {
    quindle.pose("lookAtSanta");
    // The table and the spatula are cleared for Santa's "forMom" pose; the table returns at the
    // end of that animation, the spatula does not.
    santaTable.hide();
    child("spoon2").hide();
    santa.pose("forMom");
}

void SVStep2::afterSpatula() {
    playEffects("stopClap");
    quindle.pose("lookAtFront");
    quindleAskForMomGift();
}

void SVStep2::quindleAskForMomGift() {
    quindle.ask("fr_momGift");
}

void SVStep2::afterMomGift() {
    playEffects("stopLaugh");
    quindle.pose("lookAtFront");
    // The packing animation has put momGift on frame 1, still without a name. The writing script
    // moves it to 3 and makes it pressable.
    askForPen(quindle, "fr_pen4");
}

void SVStep2::quindleAskToKeepMomGift() {
    loopCntH = 0;
    quindle.pose("lookAtFront").ask("fr_momGift3");
}

void SVStep2::afterWelcome() {
    playAll({"stopSantaLaugh", "stopLaugh"});
    santa.pose("normal");
    // The last request of this part; its tap and drop are registered in intoTheBag.
    quindle.pose("normal").ask("fr_floor");
}

void SVStep2::togetherScripts(Scripts& clip) {
    using cue::stop;
    const auto laughing = [](std::initializer_list<std::string_view> names) {
        // The names are copied into strings because the action runs long after the initializer
        // list is gone. Setting isHappy is the scripts' counterpart to the holdLaugh() call in the
        // reactions.
        return call([names = std::vector<std::string>(names.begin(), names.end())](Self& level) {
            for (const std::string& name : names) level.playEffects(name);
            level.isHappy = true;
        });
    };

    // Quindle comes in, and they greet each other.
    clip("qdilin_939").at(2, effect("appear")).at(7, stop, call(&Self::quindleCame11));
    clip("MC_Santa_Say1_955").at(35, stop, quindleShows("iCameHere"), santaShows("lookAtQuindle"));
    clip("Baby_D2_932")
        .at(6, effect("talk"))
        .at(32, effect("stopTalk"))
        .at(35, stop, santaShows("ok"), quindleShows("lookAtSanta"));
    clip("MC_Santa_ok_965")
        .at(7, effect("santaOk"))
        .at(22, stop, quindleShows("yea"), santaShows("lookAtQuindle"));
    clip("Babystnd3_4normalcopy2_892")
        .at(2, effect("quindleYea"))
        .at(11, stop, call([](Self& level) { level.loopCntH = 0; }), laughing({"laugh", "santaLaugh"}),
            santaShows("laugh22"), quindleShows("laugh11"));
    clip("MC_merryChristmas_966")
        .at(14, effect("quindleMerryChristmas"))
        .at(22, effect("santaMerryChristmas"))
        .at(39, stop, call(&Self::againBothLaugh));

    // Brindo's shoes, written on in a close-up.
    clip("Baby_wid_shoe_918")
        .at(19, effect("talk"), santaShows("lookAtQuindle"))
        .at(46, effect("stopTalk"))
        .at(50, stop, santaShows("thumbsUp"), showing("santaTable"), showing("shoes2"),
            quindleShows("lookAtSanta"));
    clip("MC_thumbsupanimation_959")
        .at(7, effect("santaSure"))
        .at(19, stop, call([](Self& level) { level.loopCntS = 0; }), quindleShows("yes"),
            santaShows("normal"));
    clip("Babystnd_Yes_Animation_919")
        .at(4, effect("yes"))
        .at(13, stop, santaShows("laugh"), laughing({"santaLaugh", "clap"}), quindleShows("clap5"));
    // The close-up has three rests: 1 before it is needed, 4 where she writes on the shoes, and 8
    // where the laugh begins that leads to afterShoes. The drop of the pen starts the first
    // stretch, the end of the writing the second.
    clip("Symbol33_984")
        .at(1, stop)
        .at(4, stop, quindleShows("ExpNormalShoes"))
        .at(8, stop, laughing({"laugh"}), quindleShows("laughWithShoes"));
    clip("Baby_wid_shoe_write_920").at(23, penBack).at(29, stop, call([](Self& level) {
                                                           level.child("sTrans").gotoAndPlay("nextAni");
                                                       }));
    clip("Baby_drop_shoe_in_box_927")
        .at(22, countedLoop(&Self::loopCntH, 2))
        .at(30, stop, call([](Self& level) { level.santa.ask("fr_piano"); }), showing("quindleTable"),
            showing("brindoGift", 1), quindleShows("normal"));

    // Dorrin's and Brindo's names.
    clip("MC_Santa_Wrap_Giftcopy_949")
        .at(16, countedLoop(&Self::loopCntS, 2))
        .at(25, stop, call(&Self::santaAskForDorrinPen));
    // The pen goes back before quindleAskForPen3 opens the stand for the next one, so both pens
    // are in when she is asked to take hers.
    clip("MC_Santa_write_namecopy_952")
        .at(12, countedLoop(&Self::loopCntS, 2))
        .at(25, stop, penBack, call(&Self::quindleAskForPen3));
    // Two passes of writing, then the pen returns on the very next frame and the finished gift is
    // shown at the end.
    clip("Baby_write_Brindo_928")
        .at(8, countedLoop(&Self::loopCntH, 2))
        .at(9, penBack)
        .at(15, stop, call(&Self::brindoWritingDone));
    clip("Babystnd3_4hurraycopy2_911")
        .at(2, effect("hurray"))
        .at(14, stop, call([](Self& level) { ++level.loopCntH; }), call(&Self::quindleAskToKeepBrindoGift));

    // The spatula and Pirelle's bag.
    clip("MC_Santa_makingfaceoverspatula_957")
        .at(13, countedLoop(&Self::loopCnt, 2))
        .at(30, stop, santaShows("writePirelle"));
    // He waits here until Quindle has finished packing the bag and asking for the name; her script
    // then plays him on, and his last frame asks for her pen.
    clip("MC_Santa_Loop_956")
        .at(13, waitingLoop)
        .at(20, effect("write"))
        .at(40, stop, call(&Self::quindleAskForPen));
    clip("Baby_Drop_Bag_in_gift_box_913")
        .at(18, countedLoop(&Self::loopCntH, 2))
        .at(25, stop, showing("quindleTable"), showing("pirelleGift", 1), quindleShows("whichName"));
    clip("Baby_Can_I_Help_You_904")
        .at(6, effect("talk"))
        .at(37, effect("stopTalk"))
        .at(40, stop, santaShows("writePirelle"),
            call([](Self& level) { level.santaClip.child("santa").gotoAndPlay("nextAni"); }),
            quindleShows("lookAtSanta"));
    // The loop ends when Quindle gets her pen. Only then does Santa return his own, and the
    // decorated spatula appears on frame 2.
    clip("MC_Santa_makingfaceoverspatulacopy_958")
        .at(12, waitingLoop)
        .at(18, stop, penBack, showing("spoon2", 2), showing("santaTable"), santaShows("normal"));
    clip("Baby_write_Pirelle_916")
        .at(9, countedLoop(&Self::loopCntH, 2))
        .at(10, penBack)
        .at(16, call(&Self::writingDone));
    clip("Babystnd3_4normalcopy3_894")
        .at(7, effect("wow"))
        .at(20, stop, call([](Self& level) { level.loopCntH = 0; }), call(&Self::wowDone));
    clip("MC_Santa_showing_spatula_960")
        .at(30, call([](Self& level) { level.glass.gotoAndStop(2); }))
        .at(32, stop, laughing({"clap"}), quindleShows("clapSpatula"), showing("santaTable"),
            santaShows("normal"));

    // Mom's gift, and thanks.
    clip("Baby_Drop_glass_929")
        .at(17, countedLoop(&Self::loopCntH, 2))
        .at(24, stop, showing("momGift", 1), showing("quindleTable"), laughing({"laugh"}),
            quindleShows("laugh2"));
    // The gift is put on frame 3 first and made pressable after that, since a tap on any other
    // frame is ignored.
    clip("Baby_write_Mom_931")
        .at(8, countedLoop(&Self::loopCntH, 2))
        .at(9, penBack)
        .at(15, stop, showing("quindleTable"), showing("momGift", 3),
            call([](Self& level) { level.child("momGift").pressableAsWhole(); }), quindleShows("hurray3"));
    clip("Babystnd3_4hurraycopy3_912")
        .at(2, effect("hurray"))
        .at(15, stop, call([](Self& level) { ++level.loopCntH; }), call(&Self::quindleAskToKeepMomGift));
    clip("Baby_done_937")
        .at(7, santaShows("lookAtQuindle"))
        .at(11, effect("quindleDone"))
        .at(35, santaShows("done"), quindleShows("lookAtSanta"));
    clip("MC_thumbsupanimation_i_am_done_961").at(38, stop, santaShows("thanku"));
    clip("MC_thumbsupanimation_i_am_donecopy_962")
        .at(7, effect("santaThanku"))
        .at(32, stop, quindleShows("welcome"), santaShows("lookAtQuindle"));
    // Both take the pose "laugh123", but the row in laughEnds watches quindleClip and leads to
    // afterWelcome.
    clip("Baby_Can_I_Help_Youcopy2_907")
        .at(5, effect("quindleWelcome"))
        .at(25, stop, santaShows("laugh123"), laughing({"laugh", "santaLaugh"}), quindleShows("laugh123"));
}

}  // namespace merrimix::snowvale
