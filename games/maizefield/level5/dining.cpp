// Grandmother's dining room: the cloth and the candle, Quindle at the door, grandmother off out, the
// store room; then the room decorated with what was found, grandmother back with the meal, and dinner.

#include "games/maizefield/level5/step4.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;

namespace {

constexpr Colour kHintGlow{0, 220, 0};
// Hints for one round of decorating; goBackToScreen1 fills the count up again.
constexpr int kHints = 3;
// Each name stands for three clips: "toy" is the place, "toy_1" the thing lying in the room and
// "Dtoy_1" the copy that is carried. A new item needs all three, and the round ends when objArray,
// not this list, is empty.
const std::vector<std::string> kFreeItems = {"toy", "glass", "balloons", "tag",
                                             "pot", "plate", "napkin",   "spoon"};

}  // namespace

void Step4_Maizefield::actHintGM() {
    if (gm.asks("gm_door1")) pointAt(door, "open_door");
    if (gm.asks("gm_Dfood")) pointAt(child("food"), "pick_food");  // the trolley first, then the table
    carryChanged();
}

void Step4_Maizefield::actHintH() {
    if (quindle.asks("h_baby1")) pointAt(baby1, "baby1");
    if (quindle.asks("h_store1")) pointAt(store, "open_store");
    if (quindle.asks("h_door1")) pointAt(door, "open_door");
    carryChanged();
}

void Step4_Maizefield::theTable() {
    onTap("cloth", [this] {
        if (inDining()) pickUp(child("cloth"));
    });
    onTap("candle1", [this] {
        if (inDining()) pickUp(child("candle1"));
    });
    // Each answer names the next request, so the order of the level lives in these strings: cloth,
    // candle, door, then Quindle herself.
    answerByDrop(gm, "gm_Dcloth", "Dcloth", "table", [this] {
        table.gotoAndStop(2);
        gm.pose("normal");
        nextAction = "gm_Dcandle";
        gm.ask(nextAction);
    });
    answerByDrop(gm, "gm_Dcandle", "Dcandle1", "hitCandle", [this] {
        child("hitCandle").setInput(false);
        child("candle").show();
        gm.pose("normal");
        // Not asked yet. The knocking starts first; after its first pass she looks round, and
        // doorKnocked opens the request when she has looked long enough.
        nextAction = "gm_door1";
        knock.show().gotoAndPlay(1);
    });
    answerByTap(gm, "gm_door1", "door", [this] {
        // Cleared so that the knocking for grandmother's return counts from one again.
        loopCnt1 = 0;
        gm.pose("normal");
        door.gotoAndStop(2);
        knock.gotoAndStop("stopF");
        sound.stopSound(SOUND_KNOCK);
        playEffects("doorOpen");
        quindle.appearAs(baby1.pressableAsWhole(), "normal").mood.restart();
        nextAction = "h_baby1";
        quindle.ask(nextAction);
    });
}

void Step4_Maizefield::knocked() {
    // Called at the end of each knock pass, but acts on the first alone: passes 2, 3 and on raise
    // the count and return. The look goes to whoever is to deal with the door.
    if (++loopCnt1 != 1) return;
    if (nextAction == "gm_door1") gm.pose("look_baby2");
    if (nextAction == "h_door1") quindle.pose("look_door");
}

// Ends the look that knocked began and opens the request at last. It comes after two passes of the
// look, counted in loopCntGM for grandmother and in loopCntH for Quindle.
void Step4_Maizefield::doorKnocked() {
    if (nextAction == "gm_door1") {
        gm.pose("normal");
        gm.ask(nextAction);
    } else if (nextAction == "h_door1") {
        quindle.pose("normal").mood.restart();
        quindle.ask(nextAction);
    }
}

void Step4_Maizefield::theVisitors() {
    // Tap and drop serve the same request: the tap lifts her as Dbaby, and the drop on hitBaby2
    // answers it.
    onTap(quindle, "h_baby1", "baby1",
          [this] { carryTo(quindle, child("Dbaby"), child("hitBaby2"), "drop_baby2"); });
    answerByDrop(quindle, "h_baby1", "Dbaby", "hitBaby2", [this] {
        quindle.appearAs(baby2.pressableAsWhole(), "normal");
        quindle.bubble.clip.moveTo({236, 214});
        stopQuindleMoods();
        // This request waits through a whole conversation before it is asked. Each line is a clip
        // whose last frame leads to the next method: IMHungry, letsDecorateRoom, canIDecorate,
        // grannySaidOk and then babySaidOk, which opens it. Breaking one link leaves the level
        // with no open request.
        nextAction = "gm_gm1";
        sequence.after(10, [this] {
            quindle.pose("i_am_hungry");
            gm.pose("look_baby2");
        });
    });
    onTap(gm, "gm_gm1", "GM1", [this] { carryTo(gm, child("DGM"), child("hitGM2"), "drop_gm2"); });
    answerByDrop(gm, "gm_gm1", "DGM", "hitGM2", [this] {
        gm.appearAs(GM2.pressableAsWhole(), "normal");
        gm.bubble.clip.moveTo({170, 206});
        gm.bubble.mirror(false);
        nextAction = "h_store1";
        sequence.after(10, [this] {
            // Label first, then the clip inside: g1 stops on frame 1, so it must be sent to 2, and
            // its last frame calls grannyGone.
            GM2.gotoAndStop("go_out");
            GM2.child("g1").gotoAndPlay(2);
            playEffects("appear");
        });
    });
    answerByTap(quindle, "h_store1", "store", [this] {
        quindle.pose("normal");
        store.gotoAndStop(2);
        playEffects("doorOpen");
        foreseeFrame("screen2");  // the store room, where she goes through the open door
        nextAction = "h_baby2";
        quindle.ask(nextAction);
    });
    onTap(quindle, "h_baby2", "baby2",
          [this] { carryTo(quindle, child("Dbaby"), child("hitBaby3"), "drop_baby3"); });
    answerByDrop(quindle, "h_baby2", "Dbaby", "hitBaby3", [this] {
        quindle.appearAs(baby3.pressableAsWhole(), "normal");
        stopQuindleMoods();
        sequence.after(10, [this] {
            baby3.gotoAndStop("get_in");
            baby3.child("b3").gotoAndPlay(2);
            playEffects("appear");
        });
    });
}

void Step4_Maizefield::IMHungry() {
    quindle.pose("look_gm1");
    gm.pose("lets_decorate");
}

void Step4_Maizefield::letsDecorateRoom() {
    // While one speaks the other looks on. The thinking clip sends Quindle on to can_i_decorate by
    // itself, so no method here does it.
    quindle.pose("think2");
    gm.pose("look_baby2");
}

void Step4_Maizefield::canIDecorate() {
    quindle.pose("look_gm1");
    gm.pose("ok");
}

void Step4_Maizefield::grannySaidOk() {
    quindle.pose("ok");
    gm.pose("look_baby2");
}

void Step4_Maizefield::babySaidOk() {
    quindle.pose("normal").mood.restart();
    gm.pose("normal");
    gm.ask(nextAction);
}

void Step4_Maizefield::grannyGone() {
    GM2.hide();
    // There is no body for her moods to pose until GM3 brings her back in theMeal.
    gm.mood.pose = nullptr;  // she has gone out
    door.gotoAndStop(1);
    playEffects("doorClose");
    quindle.pose("normal").mood.restart();
    quindle.ask(nextAction);
}

void Step4_Maizefield::babyInStoreRoom() {
    baby3.hide();
    quindle.mood.pose = nullptr;
    hideAll({"roomBack", "table", "GM1", "trolly"});
    sound.playMusic(MUSIC_HIDDEN);
    gotoAndStop("screen2");   // whose script sets the store room up
    foreseeFrame("screen1");  // the dining room, which she comes back to
}

void Step4_Maizefield::goBackToScreen1() {
    // Works on the dining room, so the level has to be there before the call; otherwise it does
    // nothing.
    if (!inDining()) return;
    child("roomBack").show();
    // Frame 2 is the table with its cloth on, as theTable left it; the loose cloth and candle are
    // hidden below since both are already in place.
    table.show().gotoAndStop(2);
    canPick = false;
    GM1.hide();
    child("cloth").hide().setInput(false);
    hintC1 = kHints;
    btnHint1.child("hintCnt").setText(hintC1);
    btnHint1.hide();
    child("candle1").hide();
    child("candle").show();
    for (const std::string& place : objArray) child(place + "_1").show().pressableAsWhole();
    quindle.appearAs(baby2.pressableAsWhole(), "normal").mood.restart();
    quindle.bubble.clip.moveTo({236, 200});
    sequence.after(10, [this] { quindle.pose("can_u_help"); });
}

void Step4_Maizefield::canYouHelp() {
    quindle.pose("normal").mood.restart();
    canPick = true;
    for (const std::string& name : objArray) {
        Clip& place = child(name);
        // Half-clear ghosts show where things belong. Alpha doubles as a record: 1 means put in
        // place, and the jar's alpha of 1 is what lets the free items and the hint button work.
        place.show().alpha = 0.5;
        place.setInput(false);
    }
    nextAction = "h_Dchair_cloth_1";
    quindle.ask(nextAction);
}

// From here she asks for nothing by name, so the free items use onDropIf with a test of their
// place instead of answerByDrop with a request.
void Step4_Maizefield::helpUrself() {
    quindle.pose("normal").mood.restart();
    canPick = true;
    btnHint1.show();
}

void Step4_Maizefield::theDecorations() {
    onTap("chair_cloth_1", [this] {
        if (inDining()) pickUp(child("chair_cloth_1"));
    });
    onTap("jar_1", [this] {
        if (inDining()) pickUp(child("jar_1"));
    });
    const auto overAChair = [this] {
        for (int n = 1; n <= 6; ++n)
            if (child("chair" + std::to_string(n)).contains(stage().pointer().position())) return true;
        return false;
    };
    onDropIf(
        "Dchair_cloth_1", [this, overAChair] { return quindle.asks("h_Dchair_cloth_1") && overAChair(); },
        [this] {
            rightAct(quindle);
            // One drop on any chair dresses all six, which is why the ghost is hidden here and not
            // made solid like the others.
            for (int n = 1; n <= 6; ++n) child("chair" + std::to_string(n)).nextFrame();
            quindle.pose("normal");
            child("chair_cloth").glow = {};
            child("chair_cloth").hide();
            std::erase(objArray, "chair_cloth");
            nextAction = "h_Djar_1";
            quindle.bubble.clip.moveTo({320, 200});
            quindle.ask(nextAction);
        });
    answerByDrop(quindle, "h_Djar_1", "Djar_1", "jar", [this] {
        // Picking stays off until helpUrself, at the end of the speech that can_u_urself starts.
        canPick = false;
        Clip& jar = child("jar");
        jar.alpha = 1;
        jar.setInput(false);
        jar.glow = {};
        btnHint1.pressableAsWhole();
        quindle.pose("normal");
        std::erase(objArray, "jar");
        sequence.after(10, [this] { quindle.pose("can_u_urself"); });
    });
    // The other eight go wherever the child likes, each to its own place.
    for (const std::string& item : kFreeItems) {
        onTap(item + "_1", [this, item] {
            if (inDining() && child("jar").alpha == 1 && child("jar").visible) pickUp(child(item + "_1"));
        });
        // The test is against the item's own place, so a glass dropped on the spoon's place is no
        // answer.
        onDropIf(
            "D" + item + "_1", [this, item] { return carrying.over(child(item)); },
            [this, item] {
                canPick = false;
                stopPointing();
                updateScoreBar();
                quindle.mood.rest();
                quindle.pose("normal").mood.restart();
                Clip& place = child(item);
                place.alpha = 1;
                place.setInput(false);
                for (const std::string& left : objArray) child(left).glow = {};
                std::erase(objArray, item);
                // Reached at the last free item, as the chair cloth and the jar were erased
                // before. It gets no praise, because the knocking takes over: knocked and then
                // doorKnocked lead to h_door1. Picking, locked above, is given back here.
                if (objArray.empty()) {
                    btnHint1.gotoAndStop(1).hide().setInput(false);
                    nextAction = "h_door1";
                    quindle.bubble.clip.moveTo({216, 228});  // its tail on her head, clear of the door
                    sequence.after(10, [this] {
                        canPick = true;
                        knock.show().gotoAndPlay(1);
                    });
                    return;
                }
                // showHint1 switches the button off and a placed item brings it back, so there is
                // at most one hint between two placed items.
                btnHint1.pressableAsWhole();
                praise();
            });
    }
    onTap("btnHint1", [this] {
        if (inDining() && !hintFlag1 && child("jar").alpha == 1) showHint1();
    });
}

void Step4_Maizefield::showHint1() {
    if (objArray.empty() || hintC1 <= 0) return;
    const std::string& drawn =
        objArray.at(static_cast<std::size_t>(stage().random().below(static_cast<int>(objArray.size()))));
    Clip& item = child(drawn + "_1");
    // Returns before the count goes down, so drawing an item that is out of sight costs nothing.
    // The count runs 3, 2, 1, 0, and at 0 the first test refuses.
    if (!item.visible) return;
    playEffects("extra_hint");
    btnHint1.setInput(false);
    btnHint1.child("hintCnt").setText(--hintC1);
    Clip& star = child("hintStar");
    star.moveTo(item.position());
    star.toFront().gotoAndPlay(2);
    item.glow = {kHintGlow, 12};
}

void Step4_Maizefield::theMeal() {
    answerByTap(quindle, "h_door1", "door", [this] {
        quindle.pose("normal");
        door.gotoAndStop(2);
        knock.gotoAndStop("stopF");
        sound.stopSound(SOUND_KNOCK);
        playEffects("doorOpen");
        // Gives her a body again after grannyGone cleared it. The request named next is asked by
        // granny3Came, when her walk in has ended.
        gm.appearAs(GM3, "come_in").mood.restart();
        nextAction = "gm_gm2";
        sequence.after(10, [this] {
            GM3.child("g1").gotoAndPlay(2);
            playEffects("appear");
        });
    });
    onTap(gm, "gm_gm2", "GM3", [this] { carryTo(gm, child("DGM"), child("hitGM1"), "drop_gm1"); });
    answerByDrop(gm, "gm_gm2", "DGM", "hitGM1", [this] {
        gm.appearAs(GM1.pressableAsWhole(), "normal");
        gm.bubble.clip.moveTo({600, 196});
        gm.bubble.mirror(true);
        door.gotoAndStop(1);
        playEffects("doorClose");
        // Asked by thanxGranny, after her well_done and Quindle's thanks have played.
        nextAction = "gm_Dfood";
        sequence.after(10, [this] {
            gm.pose("well_done");
            quindle.pose("look_gm1");
        });
    });
    onTap(gm, "gm_Dfood", "food", [this] { pickUp(child("food")); });
    answerByDrop(gm, "gm_Dfood", "Dfood", "table", [this] {
        quindle.mood.restart();
        table.gotoAndStop(2);
        quindle.pose("normal");
        gm.pose("normal");
        for (const char* meal : {"soup1", "soup2", "juice1", "juice2", "milk", "pie", "turkey"})
            child(meal).show();
        canPick = false;  // the meal is on the table: nothing more to do
        // The hurray leads through hurrayDone to time_for_meal, and that clip to mealTime, which
        // starts the finale.
        sequence.after(10, [this] {
            quindle.pose("hurray");
            gm.pose("look_baby2");
        });
    });
}

// Finds a piece by its plain name wherever it is nested: right4 is box1.b1.right4, right10 is
// box3.right10. A name not listed is looked up directly in the level, so a piece moved into a box
// or cupboard needs a line here.
Clip& Step4_Maizefield::piece(const std::string& name) {
    if (name == "right4" || name == "right7") return child("box1.b1." + name);
    if (name == "right6") return child("box2.b2.right6");
    if (name == "right10") return child("box3.right10");
    if (name == "right8") return child("cupboard1.right8");
    if (name == "right5") return child("cupboard2.right5");
    return child(name);
}

void Step4_Maizefield::granny3Came() {
    // She can be pressed from here, when her walk is over and the request that needs it opens.
    GM3.pressableAsWhole();
    trolly.show().gotoAndStop(1);
    gm.pose("normal");
    gm.bubble.clip.moveTo({190, 184});
    gm.bubble.mirror(false);
    gm.ask(nextAction);
}

void Step4_Maizefield::wellDoneGM() {
    quindle.pose("thanx_granny");
    gm.pose("look_baby2");
}

void Step4_Maizefield::thanxGranny() {
    quindle.pose("normal");
    gm.pose("normal");
    gm.ask(nextAction);
}

void Step4_Maizefield::hurrayDone() {
    quindle.pose("normal").mood.restart();
    sequence.after(5, [this] { quindle.pose("time_for_meal"); });
}

void Step4_Maizefield::mealTime() {
    quindle.pose("end_laugh");
    gm.pose("laugh");
    playEffects("laugh");
    beginFinale();
    endWithLaugh();
}

void Step4_Maizefield::diningScripts(Scripts& clip) {
    using merrimix::cue::stop;
    // The action receives a plain Clip, so the cast finds the level; for a clip of another type it
    // gives null and nothing happens. The jump to screen2 in babyInStoreRoom lands on this script.
    clip("Step4_Maizefield").at(1, stop).at(2, stop, [](Clip& level) {
        if (auto* self = dynamic_cast<Self*>(&level)) self->showScreen2();
    });
    bubbleScript(clip("hintquindleste04_1476"), 3, call(&Self::actHintH));
    bubbleScript(clip("hintgmste04_1477"), 3, call(&Self::actHintGM));
    // Frame 16 jumps back to 1 and then calls knocked, so the knocking goes on until a tap on the
    // door stops it, and play never runs on into frame 17.
    clip("knock_1409")
        .at(1, [](Clip& knock) { knock.setInput(false); })
        .at(2, effect("knock"))
        .at(
            16, [](Clip& knock) { knock.gotoAndPlay(1); }, call(&Self::knocked))
        .at(17, stop);
    clip("bodyBabyIamhungry_1411")
        .at(5, effect("talk"))
        .at(32, effect("stopTalk"))
        .at(34, stop, call(&Self::IMHungry));
    clip("bodyBabythinkinganimation_withouthat_step4_1414")
        .at(15, effect("fingerClap"))
        .at(19, stop, send("baby2", "can_i_decorate"));
    clip("bodyBabyIamhungrycopy_1415")
        .at(4, effect("talk"))
        .at(26, againFrom("playA", 3, {}, &Self::loopCntH))
        .at(27, effect("stopTalk"))
        .at(31, stop, call(&Self::canIDecorate));
    clip("bodyBabyOKgranny_1416").at(5, effect("ok")).at(20, stop, call(&Self::babySaidOk));
    clip("quindlego1a_1417").at(1, stop).at(8, stop, call(&Self::babyInStoreRoom));
    clip("bodyBabyhelpme_1421")
        .at(5, effect("talk"))
        .at(26, effect("stopTalk"))
        .at(31, stop, call(&Self::canYouHelp));
    clip("bodyBabyCanyoudecorate_1440")
        .at(5, effect("talk"))
        .at(26, effect("stopTalk"))
        .at(30, stop, call(&Self::helpUrself));
    clip("bodyBabynormal4copy6_1441").at(11, onPassOf(&Self::loopCntH, 2, call(&Self::doorKnocked)));
    clip("bodyBabyThankyouGranny_1428").at(5, effect("thanx")).at(21, stop, call(&Self::thanxGranny));
    clip("bodyBaby_hurrayfront_step4_1429").at(3, effect("hurray")).at(12, stop, call(&Self::hurrayDone));
    clip("mz-meal-time-talk")
        .at(4, effect("talk"))
        .at(27, againFrom("playA", 3, {effect("stopTalk")}, &Self::loopCntH))
        .at(32, stop, call(&Self::mealTime));
    // The order of the tests matters: this script raises the count only while the door is the next
    // request, so her looks during the conversations leave it alone. Pass one makes it 1 and
    // returns; pass two makes it 2, clears it, stops the look and calls doorKnocked.
    clip("Mc_Gmnormal_lookbaby2_step4_1444").at(12, [](Clip& look) {
        auto* level = look.ancestor<Self>();
        if (!level || level->nextAction != "gm_door1" || ++level->loopCntGM < 2) return;
        level->loopCntGM = 0;
        look.stop();
        level->doorKnocked();
    });
    clip("Mc_GmYesdear_1445")
        .at(28, againFrom("playA", 4, {}, &Self::loopCntGM))
        .at(34, stop, call(&Self::letsDecorateRoom));
    clip("Mc_Gmok_1446")
        .at(37, againFrom("playA", 2, {}, &Self::loopCntGM))
        .at(42, stop, call(&Self::grannySaidOk));
    clip("Mc_Gmsonicely_1457")
        .at(34, againFrom("playA", 3, {}, &Self::loopCntGM))
        .at(39, stop, call(&Self::wellDoneGM));
    clip("grannygo_1447").at(1, stop).at(4, stop, call(&Self::grannyGone));
    clip("ffdfdfee_1448").at(1, stop).at(9, stop, call(&Self::granny3Came));
    // Her praise and her dismay, here and in the store room.
    clip("bodyBabyGoodjob_1422").at(5, effect("good_job")).at(25, stop, call(&Self::expDone));
    clip("bodyBabythumbsupcopy5_1423").at(13, stop, call(&Self::expDone));
    // One clip serves two poses; the label of her present body decides between love_you and kiss,
    // and with no body there is no sound.
    clip("bodyBabyfkiss_1419")
        .at(4,
            [](Clip& kiss) {
                auto* level = kiss.ancestor<Self>();
                if (!level || !level->quindle.mood.pose) return;
                level->playEffects(level->quindle.mood.pose->at("love_you") ? "love_you" : "kiss");
            })
        .at(13, stop, call(&Self::expDone));
    clip("bodyBabynocopy2_1424").at(3, effect("no")).at(16, stop, call(&Self::expDone));
    // Shared in the same way as the kiss: at the label try_again it says so, at any other it plays
    // wrong.
    clip("bodyBabywrong2_1425")
        .at(3,
            [](Clip& shake) {
                auto* level = shake.ancestor<Self>();
                if (!level || !level->quindle.mood.pose) return;
                level->playEffects(level->quindle.mood.pose->at("try_again") ? "try_again" : "wrong");
            })
        .at(13, stop, call(&Self::expDone));
    clip("bodyBabycommon_1426").at(3, effect("come_on")).at(15, stop, call(&Self::expDone));
}

}  // namespace merrimix::maizefield
