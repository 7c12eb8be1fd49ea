// The phone call, the candle, the friends at the door, and dinner.

#include "games/chimeborn/level4/step4.h"

#include "stage/stage.h"

namespace merrimix::chimeborn {

using namespace cue;

// Only registers handlers and sets nothing in motion itself. The order of the evening comes from
// the guards: a handler acts when its bubble asks for the right thing or the hand points at the
// right spot, and the scripts in guestScripts open the next bubble when a clip reaches its end
// frame. Renaming a request code therefore means changing it in both places.
void Step4_Chimeborn::theGuests() {
    answerOnto(hint, "h_mobile", "Dmobile", "quindle.babyhit", [this] {
        point(kNoHint);
        quindle.gotoAndStop("talkphone");
        showHint("diag1");
        restartMood();
    });
    answerOnto(hint, "h_lighter", "Dlighter", "quindle.babyhit", [this] {
        point(kNoHint);
        // These come back at frame 22 of bodyBabynormallight11_676, which reveals table1,
        // quindleplate and candle and returns napkin2 to frame 1. That clip has to run to its end
        // or the table stays bare.
        hideAll({"table1", "quindleplate", "candle"});
        child("napkin2").gotoAndStop(2);
        quindle.gotoAndStop("candle");
    });
    onTap("door", [this] {
        Clip& door = child("door");
        // Frame 1 is the closed door, so once the first tap has moved it to frame 2 a second tap
        // does nothing. The pointer must also be over the door itself at that moment.
        if (!hint.asks("h_door") || door.currentFrame() != 1 || !door.contains(stage().pointer().position()))
            return;
        // Frame 1 of the bell's script stops it and silences SOUND_BELL, so opening the door ends
        // the ringing.
        child("bell").gotoAndStop(1);
        door.gotoAndStop(2);
        point(kNoHint);
        answered(hint);
        quindle.gotoAndStop("normal");
        restartMood();
        for (Clip* friendAtTheDoor : {&boy1, &girl1}) friendAtTheDoor->show().gotoAndStop("come");
        playEffects("dooropen");
    });

    // The friends are carried to their seats once the hand points at them.
    onTap("girl1", [this] {
        // The hand's target doubles as the state of the seating: kAtGirlAtDoor, kGirlToHerSeat,
        // kAtBoyAtDoor, kBoyToHisSeat, then kNoHint. Taking the girl up moves it on at once, so a
        // second tap on her is ignored, and the boy cannot be taken before she is seated.
        if (!pointsAt(kAtGirlAtDoor)) return;
        carrying.take(child("Ddgirl"));
        // The figure at the door goes blank because Ddgirl is now carried in its place; otherwise
        // she would be seen twice.
        girl1.gotoAndStop("blank");
        point(kGirlToHerSeat);
    });
    onDropOnto(
        "Ddgirl", "girl.girlhit", [this] { return pointsAt(kGirlToHerSeat); },
        [this] {
            seat(girl, girlMood, currentGirl);
            point(kAtBoyAtDoor);
            hint.think("h_seatBoy");
            boyMood.setWaiting(true);
        });
    onTap("boy1", [this] {
        if (!pointsAt(kAtBoyAtDoor)) return;
        carrying.take(child("Ddboy"));
        boy1.gotoAndStop("blank");
        point(kBoyToHisSeat);
    });
    onDropOnto(
        "Ddboy", "boy.boyhit", [this] { return pointsAt(kBoyToHisSeat); },
        [this] {
            seat(boy, boyMood, currentBoy);
            hint.close();
            // The door closes only here, after both friends are seated, since the boy still stands
            // in it while the girl is carried.
            child("door").gotoAndStop(1);
            playEffects("doorclose");
            point(kNoHint);
            showGHint("h_choco");
        });

    answerOnto(ghint, "h_choco", "Dchocolate", "girl.girlhit", [this] {
        point(kNoHint);
        girlMood.setWaiting(false);
        girl.gotoAndStop("chocolate");
    });
    onTap("juice", [this] {
        Clip& juice = child("juice");
        // Frame 1 is the full jar. The pouring started below ends with nextFrame(), which takes
        // the jar from 3 to 4, the empty one; that frame answers a press too, but fails this test.
        if (!bhint.asks("h_juice") || juice.currentFrame() != 1 ||
            !juice.contains(stage().pointer().position()))
            return;
        // The glass stays hidden while the jar pours. Frame 27 of Symbol31_423 shows it filled,
        // sets Dglass to frame 2 and opens the h_glass wish.
        child("glass").hide();
        juice.gotoAndStop(3);
        point(kNoHint);
        answered(bhint);
        boyMood.setWaiting(false);
        boy.gotoAndStop("normal");
        boyMood.restart();
    });
    answerOnto(bhint, "h_glass", "Dglass", "boy.boyhit", [this] {
        point(kNoHint);
        boyMood.setWaiting(false);
        boy.gotoAndStop("juicedrink");
    });

    // Each takes only a napkin of their own; the first bubble open for one decides.
    struct Napkin {
        RequestBubble* bubble;
        const char* napkin;
        const char* zone;
        Clip* who;
        // Null for Mum, whose row has no mood to update; whoever uses a row must test it.
        Mood* mood;
    };
    // Held by shared_ptr because the drop handlers run long after this function has returned;
    // their captures keep the rows alive, so the pointers that asker returns stay good.
    const auto napkins = std::make_shared<std::vector<Napkin>>(std::vector<Napkin>{
        {&hint, "napkin2", "quindle.babyhit", &quindle, &quindleMood},
        {&mhint, "napkin4", "mom.momhit", &mom, nullptr},
        {&ghint, "napkin3", "girl.girlhit", &girl, &girlMood},
        {&bhint, "napkin1", "boy.boyhit", &boy, &boyMood},
    });
    const auto asker = [this, napkins]() -> const Napkin* {
        // Row order settles a tie. If mhint and ghint both asked for a napkin, Mum's row would be
        // found first, and napkin3 would be refused until hers was answered.
        for (const Napkin& row : *napkins)
            if (row.bubble->asks("h_napkin")) return &row;
        return nullptr;
    };
    onDropIf(
        "Dnapkin",
        [this, asker] {
            const Napkin* row = asker();
            // Three things must hold: someone asks, the carried napkin came from that person's own
            // place, and it is over that same person. napkinFrom may be null, so it is tested
            // before its name is read.
            return row && napkinFrom && napkinFrom->name == row->napkin && carrying.over(child(row->zone));
        },
        [this, asker] {
            // Looks the row up again without a null test, relying on the condition above having
            // just found one. It must come before answered(), which ends the request that the
            // lookup depends on.
            const Napkin* row = asker();
            point(kNoHint);
            answered(*row->bubble);
            if (row->mood) row->mood->setWaiting(false);
            row->who->gotoAndStop("napkin");
        });

    // The food wishes.
    const auto serve = [this](RequestBubble& bubble, const char* plate, Clip& who, Mood* mood) {
        // Shared ending for the four dishes. Frame 2 is the plate with its dish, which also puts
        // out the ring, as that needs frame 1.
        answered(bubble);
        if (mood) {
            mood->setWaiting(false);
            mood->restart();
        }
        child(plate).gotoAndStop(2);
        point(kNoHint);
        who.gotoAndStop("normal");
        served(false);
    };
    // The empty plate that a bubble asks a dish for shows ringed, until the dish is on it.
    addStep(after(Beat::Moods), [this] {
        // Works out each ring afresh from the bubble and the plate, so no handler has to switch
        // one off. For h_food1 it sets spotmomplate, which shows only while mhint is open with
        // that code and momplate is visible at frame 1.
        const auto ring = [this](const RequestBubble& bubble, const char* code, const std::string& plate) {
            child("spot" + plate).visible = bubble.opened() && bubble.shows(code) && child(plate).visible &&
                                            child(plate).currentFrame() == 1;
        };
        ring(mhint, "h_food1", "momplate");
        ring(bhint, "h_food2", "boyplate");
        ring(ghint, "h_food4", "girlplate");
        ring(hint, "h_food3", "quindleplate");
    });
    onDrop(
        "Dfood1", "momplate", [this] { return mhint.asks("h_food1"); },
        [this, serve] { serve(mhint, "momplate", mom, nullptr); });
    onDrop(
        "Dfood2", "boyplate", [this] { return bhint.asks("h_food2"); },
        [this, serve] { serve(bhint, "boyplate", boy, &boyMood); });
    onDrop(
        "Dfood4", "girlplate", [this] { return ghint.asks("h_food4"); },
        [this, serve] { serve(ghint, "girlplate", girl, &girlMood); });
    onTap("food3", [this] {
        Clip& pot = child("food3");
        if (!hint.asks("h_food3") || pot.currentFrame() != 1 || !pot.contains(stage().pointer().position()))
            return;
        // Quindle's dish takes two acts: tap the pot, then carry the spoon. The lock holds until
        // attachSpoon releases it. The request is not answered here, because the drop of Dspoon
        // still checks that hint asks for h_food3.
        lock(true);
        point(kNoHint);
        pot.gotoAndStop(2);
        quindle.gotoAndStop("normal");
        restartMood();
        updateScoreBar();
    });
    onDrop(
        "Dspoon", "quindleplate", [this] { return hint.asks("h_food3"); },
        [this, serve] {
            serve(hint, "quindleplate", quindle, &quindleMood);
            child("food3").gotoAndStop(3);
        });
}

// Called from frame 11 of Symbol101_415. It releases the lock taken when the pot was tapped and
// puts the spoon straight into the hand, without another press.
void Step4_Chimeborn::attachSpoon() {
    lock(false);
    carrying.take(child("Dspoon").toFront());
    point(kSpoonToHerPlate);
}

// Returns from the shared dinner picture to the separate figures: diners goes back to frame 1, the
// figures and cutlery reappear, and the four plates are shown empty at frame 1 before everyone
// celebrates.
void Step4_Chimeborn::afterDinner() {
    // Quindle's eating would stop itself on this same frame, but she is sent from it to laugh first.
    sound.stopSound(SOUND_EAT);
    child("diners").gotoAndStop(1);
    showAll({"mfork", "mspoon", "boy", "girl", "mom", "table1", "fork"});
    for (const char* plate : {"quindleplate", "boyplate", "girlplate", "momplate"})
        child(plate).show().gotoAndStop(1);
    playAll({"laugh", "clap"});
    loopCnt = 0;
    mom.gotoAndStop("laugh");
    boy.gotoAndStop("clap");
    girl.gotoAndStop("laugh");
    quindle.gotoAndStop("laugh1");
}

// What Mum's words lead to depends on what she said.
void Step4_Chimeborn::momSpoke() {
    mhint.hide();
    // Read after the bubble is hidden, so the label has to outlast hide().
    const std::string said = mhint.label();
    if (said == "momdiag1") {
        showHint("h_napkin");
    } else if (said == "momdiag2") {
        quindle.gotoAndStop("resolution");
    } else if (said == "momdiag3") {
        SetHand();
    } else {
        // Any other label lands here, including the momdiag set after the boy's drink. The girl
        // then reaches for food, Quindle says no, and frame 54 of bodyBabysaidno_680 brings table1
        // and girlplate back and has Mum say momdiag1, which leads to the napkins.
        child("table1").hide();
        child("girlplate").hide();
        quindle.gotoAndStop("tablenormal");
        girl.gotoAndStop("takefood");
    }
    mom.gotoAndStop("normal");
}

// Static, so the scripts are bound to clip names and not to one step; call() hands them the
// running step. Numbers given to at() are frames of the named clip.
void Step4_Chimeborn::guestScripts(Scripts& clip) {
    using cue::stop;

    // The jar answers a press while full and once empty; taken up, or pouring, it leaves a press to
    // what it holds.
    clip("juicejar091_422")
        .at(1, stop, tappableAsWhole)
        .at(2, stop, untappable)
        .at(3, stop, untappable)
        .at(4, stop, tappableAsWhole)
        .at(5, stop, untappable);
    // A dish answers a press where it stands ready, and not once it is taken or being served.
    clip("foodplate2st4_709").at(1, stop, tappableAsWhole).at(2, stop, untappable).at(3, stop, untappable);

    bubbleScript(clip("hintanimationthinkingquindleste03_747"), 4, call(&Self::actHint));
    bubbleScript(clip("hintanimationthinkingmomste03_749"), 4, call(&Self::SetHand));
    bubbleScript(clip("hintanimationthinkingVeskinste03_751"), 4, call([](Self& step) {
                     // The boy is set waiting only if his bubble is really showing; SetHand runs
                     // either way.
                     if (step.bhint.visible()) step.boyMood.setWaiting(true);
                     step.SetHand();
                 }));
    bubbleScript(clip("hintanimationthinkingPirelleste03_753"), 4, call([](Self& step) {
                     if (step.ghint.visible()) step.girlMood.setWaiting(true);
                     step.SetHand();
                 }));

    // This clip plays twice. With diag1 it talks at frame 4, and frame 25 opens frienddiag and
    // sends her to "phone". The friend's clip then sets diag2 and sends her back, so the second
    // time it plays "ok" and moves on to h_lighter. Frame 25 silences both sounds because either
    // may be running.
    clip("bodyBabynormalmobile_673")
        .at(4, call([](Self& step) { step.playEffects(step.hint.shows("diag2") ? "ok" : "talk"); }))
        .at(25, stop, silence(SOUND_OK), silence(SOUND_TALK), call([](Self& step) {
                if (step.hint.shows("diag1")) {
                    step.showHint("frienddiag");
                    step.quindle.gotoAndStop("phone");
                } else {
                    step.showHint("h_lighter");
                    step.restartMood();
                    step.quindle.gotoAndStop("normal");
                }
            }));
    clip("bodyBabynormalmobilecopy_675")
        .at(15, conceal("hint"))
        .at(17, stop, sheSays("diag2"), her("talkphone"));
    clip("bodyBabynormallight11_676")
        .at(9, effect("lighter"))
        .at(22, stop, silence(SOUND_LIGHTER), send("lighter", 1), reveal("candle"), send("candle", 2),
            reveal("table1"), reveal("quindleplate"), reveal("napkin2"), send("napkin2", 1), effect("bell"),
            send("bell", 2), call(&Self::restartMood), her("normal"));
    clip("Doorbell_352").at(1, stop, silence(SOUND_BELL));
    // Frame 1 counts the rings and frame 13 acts on the second: a count of 1 does nothing, 2 opens
    // h_door, and 3 or more does not open it again.
    clip("Symbol97copy_355").at(1, call([](Self& step) { ++step.bellCount; })).at(13, call([](Self& step) {
                                                                                      if (step.bellCount == 2)
                                                                                          step.showHint(
                                                                                              "h_door");
                                                                                  }));
    clip("comeing_618").at(5, stop, effect("cheer"), her("dance"), send("mom", "dance"), pose("withdragon"));
    clip("comeing1_644").at(5, stop, effect("drum"), pose("withdrum"));
    clip("Mc_boy_normal11_617").at(10, onPass(1, pose("removedragon")));
    // Ends the dance for everyone at once: it silences the drum and cheer begun by the two arrival
    // clips and sends Quindle, Mum and the girl to laugh.
    clip("Mc_boy_normalremovethedragon_620")
        .at(21, stop, silence(SOUND_DRUM), silence(SOUND_CHEER), effect("laugh"), effect("boyhappy"),
            effect("girlhappy"), reveal("dragon"), reveal("drum"), her("laugh"), send("mom", "laugh"),
            send("girl1", "laugh"), pose("laugh"));
    clip("Mc_Baby02standlaugh_635")
        .at(7, onPass(5, call([](Self& step) {
                          // Opens the first gate of the seating; until the hand points here,
                          // tapping the girl at the door has no effect.
                          step.point(kAtGirlAtDoor);
                          step.hint.think("h_seatGirl");  // Quindle shows where her friends sit
                          step.girlMood.setWaiting(true);
                          step.restartMoods();
                      }),
                      her("normal"), send("boy1", "normal"), pose("normal")));
    clip("Mc_Baby02standeatingcakecopy_649")
        .at(10, effect("eat"))
        .at(24, silence(SOUND_EAT), call([](Self& step) {
                // The "blank" test keeps a later run of this clip from replacing a wish the boy's
                // bubble already holds.
                if (step.bhint.shows("blank")) step.showBHint("h_juice");
            }))
        .at(34, effect("eat"))
        .at(48, stop, silence(SOUND_EAT), calm('g'), pose("normal"));
    clip("Symbol31_423")
        .at(8, effect("juice"))
        .at(22, silence(SOUND_JUICE))
        .at(27, stop, call([](Self& step) {
                step.child("glass").show().gotoAndStop("fill");
                step.child("Dglass").gotoAndStop(2);
                step.showBHint("h_glass");
                step.child("juice").nextFrame();
            }));
    // Returns glass and Dglass to frame 1, undoing the filling, then starts Mum's momdiag speech.
    clip("Mc_boy_eatingjuice_591")
        .at(5, effect("drink"))
        .at(15, silence(SOUND_DRINK))
        .at(22, onPass(2, silence(SOUND_EAT), calm('b'), send("glass", 1), send("Dglass", 1),
                       mumSays("momdiag"), send("mom", "talk"), pose("normal")));
    clip("momcome10__Momsaid_558").at(36, stop, call(&Self::momSpoke));
    clip("Mc_Baby02standnormalcopy_650")
        .at(14, conceal("quindleplate"), her("sayno"), sheSays("sayno"))
        .at(22, stop, pose("lookquindle"));
    clip("bodyBabysaidno_680")
        .at(9, effect("sayno"))
        .at(22, silence(SOUND_NO))
        .at(23, effect("talk"))
        .at(50, silence(SOUND_TALK))
        .at(54, stop, reveal("quindleplate"), reveal("table1"), reveal("girlplate"), conceal("hint"),
            call([](Self& step) {
                step.quindleMood.setWaiting(false);
                step.restartMood();
                step.girlMood.restart();
            }),
            mumSays("momdiag1"), send("mom", "talk"), send("girl", "normal"), her("normal"));
    // The napkin wish is handed along by these end frames: Quindle's opens Mum's, and each later
    // one passes it on until the boy's, which opens no further bubble and clears busy.
    clip("bodyBabyNAPKIN_681").at(17, stop, mumSays("h_napkin"), call(&Self::restartMood), her("normal"));
    clip("momcomenapkin_559").at(18, stop, sheAsks("h_napkin"), pose("normal"));
    clip("Mc_Baby02standnAPKIN_653").at(17, stop, heSays("h_napkin"), calm('g'), pose("normal"));
    clip("Mc_boy_normalstep3aNAPKIN_592")
        .at(14, stop, call([](Self& step) { step.busy = false; }), calm('b'), pose("normal"));
    clip("Symbol101_415").at(11, stop, call(&Self::attachSpoon));
    clip("bodyBabyfoodeating_700")
        .at(14, effect("eat"))
        .at(23, silence(SOUND_EAT))
        .at(51, effect("eat"), reveal("fork"))
        .at(67, stop, silence(SOUND_EAT));
    // Only Mum's clip ends the dinner, so afterDinner runs once for the whole table.
    clip("momcomefood_702").at(67, stop, call(&Self::afterDinner));
}

}  // namespace merrimix::chimeborn
