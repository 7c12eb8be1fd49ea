// At the lucky-draw board: a balloon each to pop for a prize, the note that wins Quindle a gift, the
// toys, and the photo.

#include "games/grimspire/room8/step8.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

// Registers the steps from the man's return to his corner until the last boy is back in his place
// with his prize. Nothing runs yet: ask() calls in the drops, talks and clip ends open the wishes
// one by one.
void Step8_Grimspire::board() {
    // The man back to his corner, and the door shut behind him.
    onTap(man, "pickMe1", "man1", [this] { carry(man, "Dman", child("hitMan1"), kAtMansCorner); });
    answerByDrop(man, "pickMe1", "Dman", "hitMan1", [this] {
        child("door").gotoAndStop(2);
        playEffects("doorClose");
        loopCntM = 0;
        become(man, child("man"), "lookBaloon1");
    });

    // All three to the board, and then the man.
    onTap(man, "pickAll", "hitJodi4", [this] {
        child("hitJodi4").x = -500;
        for (Asker* who : {&quindle, &corwy, &pavvo}) {
            // The pose is fetched before lift(), so that the clip the child stood in can still be
            // blanked and moved away whatever lift() does to the mood. A child without a pose is
            // passed over.
            Clip* pose = who->mood.pose.get();
            lift(*who, child("Djodi1"));
            if (pose) pose->gotoAndStop("blank").x = -500;
        }
        pointAt(child("hitJodi5"), kAtBoardPlace);
    });
    // One copy, Djodi1, stands for the three children, so this single drop places them all. The
    // man is asked for next, by the same wish name that the children use later; the asker keeps
    // them apart.
    answerByDrop(man, "pickAll", "Djodi1", "hitJodi5", [this] {
        man.pose("normal");
        become(quindle, child("quindle4"), "normal");
        become(corwy, child("corwy4"), "normal");
        become(pavvo, child("pavvo4"), "normal");
        child("hitJodi3").x = -500;
        ask(man, "pickMe");
    });
    onTap(man, "pickMe", "man", [this] { carry(man, "Dman", child("hitMan"), kAtMansSpotByTheBoard); });
    answerByDrop(man, "pickMe", "Dman", "hitMan", [this] {
        become(man, child("man2"), "normal");
        child("hitMan").x = -500;
        // The board is the tap target of zoomBoard, so it is opened for presses before the man
        // asks.
        child("board").pressableAsWhole();
        // From here on his bubbles sit low beside him, below the board: a cloud beside his head would hide
        // the board small on the wall, that he asks to be tapped, and once it is big its right end and the
        // gift on it.
        man.bubble.clip.moveTo({596, 318});
        ask(man, "zoomBoard");
    });
    // Input goes off with the tap, so a second press cannot start the zoom again. The board plays
    // from frame 2, and the story goes on in boardSeen.
    answerByTap(man, "zoomBoard", "board", [this] {
        man.pose("normal");
        child("board").setInput(false).gotoAndPlay(2);
    });

    // Each child to the board in turn, to pop a balloon with the stick.
    for (Asker* who : {&pavvo, &corwy, &quindle}) {
        // The name builds the clip names: "corwy" gives corwy4 to tap, Dcorwy to carry and corwy5
        // to stand in at the board. This loop only registers; the turns come from asks elsewhere,
        // Pavvo first, then Corwy, then Quindle.
        const std::string name = who == &pavvo ? "pavvo" : who == &corwy ? "corwy" : "quindle";
        // who and name are captured by value, since both loop variables are gone by the time the
        // tap comes.
        onTap(*who, "pickMe", name + "4",
              [this, who, name] { carry(*who, "D" + name, child("hitBoard"), kAtChildsPlace); });
        answerByDrop(*who, "pickMe", "D" + name, "hitBoard", [this, who, name] {
            // Each child's clips count on a counter of their own, and it must start at 0 for the
            // counted loops and talks at the board.
            if (who == &pavvo) loopCntJ = 0;
            if (who == &corwy) loopCntL = 0;
            if (who == &quindle) loopCntH = 0;
            become(*who, child(name + "5"), "normal");
            // The two who wait turn to watch. On Pavvo's turn this is left to the moment he gets
            // the stick.
            if (who == &corwy) {
                quindle.pose("lookMan");
                pavvo.pose("lookMan1");
            }
            if (who == &quindle) {
                pavvo.pose("lookMan1");
                corwy.pose("lookMan1");
            }
            ask(*who, "wantStick");
        });
        // The stick on the board is hidden while its copy is dragged, so that it is not seen
        // twice. The child's BlastDone method shows it again for the next turn.
        onTap(*who, "wantStick", "hitStick", [this] {
            child("hitStick").setInput(false);
            child("board.board1.stick").hide();
            carrying.take(child("Dstick"));
        });
    }
    // Choosing leads on by clips: Pavvo's and Quindle's choosing clips go straight to popAnim.
    answerByDrop(pavvo, "wantStick", "Dstick", "pavvo5", [this] {
        pavvo.pose("chooseAnim");
        quindle.pose("lookMan");
        corwy.pose("lookMan");
    });
    // Corwy's choosing goes to a thinking pose instead. After it he says fr_hope and wishes for
    // popBaloon, which is why he alone has a tap below to pop his balloon.
    answerByDrop(corwy, "wantStick", "Dstick", "corwy5", [this] { corwy.pose("chooseAnim"); });
    answerByDrop(quindle, "wantStick", "Dstick", "quindle5", [this] { quindle.pose("chooseAnim"); });
    answerByTap(corwy, "popBaloon", "corwy5", [this] { corwy.pose("popAnim"); });

    // The prizes from the board, carried back to the child's place.
    const auto takePrize = [this](const char* prize) {
        // The handler keeps the pointer to the name, which is sound because the names passed in
        // are string literals and outlive this method. For "candy" it takes Dcandy and hides
        // board.board1.candy.
        return [this, prize] {
            carrying.take(child(std::string("D") + prize));
            child("hitGift").setInput(false);
            child(std::string("board.board1.") + prize).hide();
        };
    };
    onTap(pavvo, "wantCandy", "hitGift", takePrize("candy"));
    onTap(corwy, "wantCar", "hitGift", takePrize("car"));
    answerByDrop(pavvo, "wantCandy", "Dcandy", "pavvo5", [this] {
        become(pavvo, child("pavvo5"), "ExpNormalCandy");
        ask(pavvo, "pickMe1");
    });
    answerByDrop(corwy, "wantCar", "Dcar", "corwy5", [this] {
        become(corwy, child("corwy5"), "ExpNormalCar");
        ask(corwy, "pickMe1");
    });
    // The copy that brought him to the board is used again for the way back, now on frame 2. The
    // frame is set after carry() has taken it up.
    onTap(pavvo, "pickMe1", "pavvo5", [this] {
        carry(pavvo, "Dpavvo", child("hitPavvo"), kAtPavvosPlace);
        child("Dpavvo").gotoAndStop(2);
    });
    // Pavvo's way back ends his turn and opens Corwy's. Corwy's drop below opens Quindle's in the
    // same way.
    answerByDrop(pavvo, "pickMe1", "Dpavvo", "hitPavvo", [this] {
        become(pavvo, child("pavvo4"), "ExpNormalCandy");
        quindle.pose("normal");
        corwy.pose("normal");
        ask(corwy, "pickMe");
    });
    onTap(corwy, "pickMe1", "corwy5", [this] {
        carry(corwy, "Dcorwy", child("hitCorwy"), kAtCorwysPlace);
        child("Dcorwy").gotoAndStop(2);
    });
    answerByDrop(corwy, "pickMe1", "Dcorwy", "hitCorwy", [this] {
        become(corwy, child("corwy4"), "ExpNormalCar");
        quindle.pose("normal");
        pavvo.pose("ExpNormalCandy");
        ask(quindle, "pickMe");
    });
}

// The man's fr_play starts a chain: his end makes Quindle say fr_ok1, and her end opens Pavvo's
// turn.
void Step8_Grimspire::boardSeen() {
    say(man, "talkAnim3", "fr_play");
    for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("lookMan");
}

// The cheering is ended by a count, not here: after two rounds of his clip pavvoHurrayDone stops
// both sounds.
void Step8_Grimspire::pavvoBlastDone() {
    pavvo.pose("hurrayAnim");
    playEffects("hurrayJ");
    quindle.pose("clap");
    corwy.pose("clap");
    playEffects("clap");
    child("board.board1.stick").show();
    pavvo.mood.rest();
}

void Step8_Grimspire::pavvoHurrayDone() {
    pavvo.pose("normal");
    quindle.pose("lookMan");
    corwy.pose("lookMan");
    sound.stopSound(SOUND_PAVVOHURRAY);
    sound.stopSound(SOUND_CLAP);
    say(man, "talkAnim3", "fr_lucky");
}

// Called on the second round of his thinking clip; the talk ends in the wish popBaloon.
void Step8_Grimspire::corwyThinkDone() {
    say(corwy, "stickTalk", "fr_hope");
}

// Corwy names his prize at once, but he can take it only after the man's fr_congo and the laughing
// that follows it.
void Step8_Grimspire::corwyBlastDone() {
    say(corwy, "talkAnim2", "fr_car");
    child("board.board1.stick").show();
    corwy.mood.rest();
}

void Step8_Grimspire::quindleBlastDone() {
    quindle.pose("noAnim");
    child("board.board1.stick").show();
    quindle.mood.rest();
}

void Step8_Grimspire::noFingerDone() {
    say(quindle, "sadTalk", "fr_luck");
}

// Her balloon held only a note, which the man reads: it wins her a gift.
void Step8_Grimspire::pickChit() {
    // Called after two rounds of one of the man's clips. The wish is answered by a tap on the man
    // himself, so man2 is made pressable before it opens, and the hand is set to him directly.
    man.pose("normal");
    child("man2").pressableAsWhole();
    man.ask("takeChit");
    hand1.gotoAndStop(kAtManAtBoard);
}

// Reached when the man has taken the note. The hand moves to the note, but the tap that answers
// readThis is still taken by man2.
void Step8_Grimspire::makeQuindleHappy() {
    quindle.pose("exciteAnim");
    man.ask("readThis");
    hand1.gotoAndStop(kAtChit);
}

// Called at the end of the man's reading clip. Her cheer goes two rounds, and then
// quindleHurrayDone opens the wish for the gift.
void Step8_Grimspire::quindleHurray() {
    man.pose("normal");
    quindle.pose("hurrayAnim");
    playEffects("hurray");
}

void Step8_Grimspire::quindleHurrayDone() {
    sound.stopSound(SOUND_HURRAY);
    quindle.pose("normal");
    ask(man, "wantGift");
}

// Registers the steps after Quindle's balloon: the note, her gift, the board's return to the wall,
// the toys and the photo.
void Step8_Grimspire::prizes() {
    answerByTap(man, "takeChit", "man2", [this] { man.pose("chitAnim"); });
    answerByTap(man, "readThis", "man2", [this] {
        man.pose("talkAnim4");
        // Frame 2 opens the note large. The man's reading clip plays it on at its frame 28, seven
        // frames before quindleHurray.
        child("popUp").gotoAndStop(2);
        playEffects("swish");
    });
    answerByDrop(man, "wantGift", "Dgift", "quindle5", [this] {
        man.pose("normal");
        quindle.pose("giftLaugh");
        playEffects("laugh");
        afterHappyPause([this] {
            playEffects("stopLaugh");
            quindle.mood.rest();
            // She stays in the same clip, but taking it up again with become() leaves her holding
            // the gift before she is asked for.
            become(quindle, child("quindle5"), "ExpNormalGift");
            ask(quindle, "pickMe1");
        });
    });
    onTap(quindle, "pickMe1", "quindle5", [this] {
        carry(quindle, "Dquindle", child("hitQuindle"), kAtQuindlesPlace);
        child("Dquindle").gotoAndStop(2);
    });
    answerByDrop(quindle, "pickMe1", "Dquindle", "hitQuindle", [this] {
        become(quindle, child("quindle4"), "ExpNormalGift");
        corwy.pose("ExpNormalCar");
        pavvo.pose("ExpNormalCandy");
        // The board's input has been off since the zoom, so it is opened again for the tap that
        // sends it back.
        child("board").pressableAsWhole();
        ask(man, "zoomOutBoard");
    });
    answerByTap(man, "zoomOutBoard", "board", [this] {
        man.pose("normal");
        // Puts his bubble back over him, as the low place by the big board was just for the time
        // it was open.
        bubbleOver(man, *man.mood.pose);
        // play() goes on from where the board rests, while the zoom in started from frame 2.
        child("board").setInput(false).play();
    });

    // The toys, one each in random order, and then the photo.
    struct Toy {
        // Has to be "fr_" followed by a name in rArr1, since drawToy builds the wish that way:
        // "corwy" gives fr_corwy. An entry in one without the other would leave a wish that no
        // drop answers.
        const char* wish;
        const char* copy;
        const char* place;
        const char* shown;  ///< what stands again where the prize was
    };
    // static matters here: the handlers below keep references to these entries, and they run long
    // after this method has returned.
    static constexpr Toy kToys[] = {{"fr_corwy", "Dtoy1", "corwy4", "board.board1.car"},
                                    {"fr_pavvo", "Dtoy2", "pavvo4", "board.board1.candy"},
                                    {"fr_quindle", "Dtoy3", "quindle4", "gift"}};
    for (const Toy& toy : kToys) {
        // The toy takes the place of the first prize in the child's hands, so that prize is shown
        // again where it came from. Then the next wish is drawn.
        answerByDrop(man, toy.wish, toy.copy, toy.place, [this, &toy] {
            this->child(toy.place).gotoAndStop("ExpNormalToy");
            this->child(toy.shown).show();
            man.pose("normal");
            drawToy();
        });
    }
    answerByDrop(man, "wantCamera", "Dcamera", "man2", [this] {
        man.pose("photoAnim");
        // Nothing more is to be picked up: the photo clip runs through to photoTaken and the end
        // of the room.
        canPick = false;
    });
}

void Step8_Grimspire::boardGone() {
    man.pose("normal");
    say(quindle, "giftTalk", "fr_thanks");
}

// Draws one name, takes it out of the list and asks for its toy, so no child is drawn twice. With
// an empty list the man asks for the camera.
void Step8_Grimspire::drawToy() {
    if (rArr1.empty()) return ask(man, "wantCamera");
    // The product is cut down to a whole number: with three names left and a draw of 0.5, 1.5
    // becomes index 1. This relies on next() staying below 1, as 1 would point past the end.
    const auto index = static_cast<std::size_t>(stage().random().next() * rArr1.size());
    const std::string drawn = rArr1[index];
    rArr1.erase(rArr1.begin() + static_cast<std::ptrdiff_t>(index));
    ask(man, "fr_" + drawn);
}

// Called at frame 17 of the photo clip. The pause button goes off first, and endRoom runs after
// the laughing.
void Step8_Grimspire::photoTaken() {
    quindle.pose("endLaugh");
    btnPause.setInput(false);
    bar.fill();
    endFlag = true;  // the photo is taken: the clock can no longer lose the room
    man.pose("laughCamera");
    corwy.pose("laughToy");
    pavvo.pose("laughToy");
    playAll({"laugh", "laughL", "laughJ", "uLaugh"});
    afterHappyPause([this] { endRoom(); });
}

// Picks the next step by the code of the talk that has ended. fr_wow and fr_ok belong to the time
// before the board, fr_ok1 opens Pavvo's turn, and fr_luck and fr_thanks hand the story over to
// the man.
void Step8_Grimspire::quindleTalkDone() {
    const std::string said = talkDone(quindleTalk);
    if (said == "fr_wow") {
        quindle.pose("normal");
        say(pavvo, "talkAnim", "fr_also");
        return say(corwy, "talkAnim", "fr_also");
    }
    if (said == "fr_ok") {
        for (Asker* who : {&quindle, &corwy, &pavvo, &man}) who->pose("normal");
        return ask(quindle, "pickUs1");
    }
    if (said == "fr_ok1") {
        for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("normal");
        child("pavvo4").pressableAsWhole();
        return ask(pavvo, "pickMe");
    }
    // No wish is opened here. The man's look at the note plays on, and a count in his script leads
    // to pickChit.
    if (said == "fr_luck") {
        quindle.pose("tense");
        playEffects("tense");
        man.pose("lookChit");
        return quindle.mood.rest();
    }
    if (said == "fr_thanks") {
        quindle.pose("lookMan1");
        say(man, "talkAnim3", "fr_capture");
    }
}

void Step8_Grimspire::corwyTalkDone() {
    const std::string said = talkDone(corwyTalk);
    if (said == "fr_also") return corwy.pose("normal"), void();
    if (said == "fr_hope") {
        // He keeps the stick in his hand while he waits for the tap that pops the balloon.
        corwy.pose("ExpNormalStick");
        corwy.ask("popBaloon");
        return void(hand1.gotoAndStop(kAtCorwyAtBoard));
    }
    if (said == "fr_car") {
        corwy.pose("normal");
        say(man, "talkAnim3", "fr_congo");
    }
}

// Corwy speaks fr_also at the same time, but his branch just resets his pose, so the man's answer
// starts once, from here.
void Step8_Grimspire::pavvoTalkDone() {
    if (talkDone(pavvoTalk) != "fr_also") return;
    pavvo.pose("normal");
    say(man, "talkAnim2", "fr_wait");
    for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("lookMan");
}

// The man's talks are the hinges of this room. Where a branch starts laughter or cheers, it
// returns and leaves the next wish to the pause callback, so the player is not asked for anything
// until the noise is over.
void Step8_Grimspire::manTalkDone() {
    const std::string said = talkDone(manTalk);
    if (said == "fr_wait") {
        man.pose("lookBaloon");
        child("band1").show();
        say(quindle, "talkAnim", "fr_ok");
        corwy.pose("talkAnim1");
        return void(pavvo.pose("talkAnim1"));
    }
    if (said == "fr_know") {
        man.pose("normal");
        quindle.pose("laugh");
        corwy.pose("laugh2");
        pavvo.pose("laugh");
        playAll({"laugh", "laughL", "laughJ"});
        return afterHappyPause([this] {
            playAll({"stopLaugh", "stopLaughL", "stopLaughJ"});
            for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("normal");
            ask(quindle, "wantHat");
        });
    }
    if (said == "fr_play") {
        man.pose("normal");
        // Quindle alone has a talk here; the boys take talking poses, so her end is what opens
        // Pavvo's turn.
        say(quindle, "talkAnim", "fr_ok1");
        corwy.pose("talkAnim1");
        return void(pavvo.pose("talkAnim1"));
    }
    if (said == "fr_lucky") {
        man.pose("normal");
        return ask(pavvo, "wantCandy");
    }
    if (said == "fr_congo") {
        man.pose("normal");
        quindle.pose("clap");
        pavvo.pose("laughChoco");
        corwy.pose("laugh");
        playAll({"clap", "laughJ", "laughL"});
        return afterHappyPause([this] {
            playAll({"stopLaughJ", "stopLaughL"});
            sound.stopSound(SOUND_CLAP);
            quindle.pose("lookMan");
            corwy.pose("normal");
            pavvo.pose("lookMan1");
            quindle.mood.rest();
            ask(corwy, "wantCar");
        });
    }
    if (said == "fr_capture") {
        man.pose("normal");
        for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("yehAnim");
        playEffects("cheer");
        afterHappyPause([this] {
            sound.stopSound(SOUND_CHEER);
            quindle.pose("ExpNormalGift");
            // Filled here, just before the first draw. The names are those in kToys, without the
            // "fr_".
            rArr1 = {"corwy", "pavvo", "quindle"};
            child("board").nextFrame();
            // Both boys now hold these prizes, so they are hidden on the board until a toy
            // replaces them and kToys shows them again.
            child("board.board1.car").hide();
            child("board.board1.candy").hide();
            corwy.pose("ExpNormalCar");
            pavvo.pose("ExpNormalCandy");
            quindle.mood.rest();
            drawToy();
        });
    }
}

void Step8_Grimspire::addBoardScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step8_Grimspire;
    // Builds a frame action that starts one balloon's clip on the board. That clip rests on frame
    // 1, so it is started from frame 2.
    const auto burst = [](const char* anim) {
        return [anim](Clip& clip) {
            if (auto* room = clip.ancestor<Self>())
                room->child(std::string("board.board1.") + anim).gotoAndPlay(2);
        };
    };
    // The choosing clip calls no method of the room; it sets the next pose itself, and the popping
    // clip then reports back.
    clip("Mc_Tobrickchoosingballoon_647").at(37, stop, pose("popAnim"));
    clip("Corwy_normal_chooseballoon_717").at(30, stop, pose("thinkChoose"));
    clip("baby_sideL_choosing_683").at(29, stop, pose("popAnim"));
    // Pop sound and burst share frame 10, so they come together; pavvoBlastDone waits until the
    // clip stops at frame 16.
    clip("Mc_Tobrickballoonpop_648")
        .at(10, effect("pop"), burst("candyAnim"))
        .at(14, effect("gift"))
        .at(16, stop, call(&Self::pavvoBlastDone));
    clip("Mc_Tobrickhurry_649").at(11, countTo(&Self::loopCntJ, 2, call(&Self::pavvoHurrayDone)));
    clip("Corwy_normal_thinkcopy_718").at(11, countTo(&Self::loopCntL, 2, call(&Self::corwyThinkDone)));
    clip("Corwy_normal_thinkcopy2_721")
        .at(16, talkPass(&Self::loopCntL, &Self::corwyTalk, "corwyBox"))
        .at(20, stop, call(&Self::corwyTalkDone));
    clip("Corwy_normal_balloonhit_725")
        .at(11, effect("pop"), burst("carAnim"))
        .at(17, effect("gift"))
        .at(21, stop, call(&Self::corwyBlastDone));
    clip("baby_sideL_balloonpop_685")
        .at(14, effect("pop"), burst("chitAnim"))
        .at(21, stop, call(&Self::quindleBlastDone));
    clip("baby_sideL_nofinger_686").at(13, countTo(&Self::loopCntH, 2, call(&Self::noFingerDone)));
    clip("baby_sideL_look_L_01copy3_677")
        .at(8, effect("talk"))
        .at(33, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(34, silence(SOUND_QUINDLETALK))
        .at(37, stop, call(&Self::quindleTalkDone));
    clip("baby_sideL_look_L_01copy4_679")
        .at(7, effect("talk"))
        .at(24, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(25, silence(SOUND_QUINDLETALK))
        .at(30, stop, call(&Self::quindleTalkDone));
    clip("ballonman_d1_764")
        .at(12,
            [](Clip& clip) {
                auto* room = clip.ancestor<Self>();
                if (!room) return;
                // The clip serves several of the man's talks, so the sound is chosen by the code.
                // Codes other than these two play none here.
                if (room->manTalk.code == "fr_lucky") room->playEffects("lucky");
                if (room->manTalk.code == "fr_congo") room->playEffects("congo");
            })
        .at(39, talkPass(&Self::loopCntM, &Self::manTalk, "manBox"))
        .at(46, stop, call(&Self::manTalkDone));
    // The count on loopCntM gives him two rounds before pickChit opens the tap.
    clip("ballonman_normalcopy_749").at(9, countTo(&Self::loopCntM, 2, call(&Self::pickChit)));
    clip("ballonman_tackchit_786")
        .at(4,
            [](Clip& clip) {
                if (auto* room = clip.ancestor<Self>()) room->child("board.board1.chit").gotoAndStop(2);
            })
        .at(43, stop, call(&Self::makeQuindleHappy));
    clip("ballonman_tackchitD2_789")
        .at(28,
            [](Clip& clip) {
                if (auto* room = clip.ancestor<Self>()) room->child("popUp.mc").play();
            })
        .at(35, stop, call(&Self::quindleHurray));
    clip("baby_sideL_happyhurrycopy_st8_669")
        .at(10, countTo(&Self::loopCntH, 2, call(&Self::quindleHurrayDone)));
    clip("ballonman_camphoto_794")
        .at(3,
            [](Clip& clip) {
                // The three poses change at frame 3, before the camera sounds at frame 8.
                if (auto* room = clip.ancestor<Self>())
                    for (const char* child : {"quindle4", "corwy4", "pavvo4"})
                        room->child(child).gotoAndStop("photoAnim");
            })
        .at(8, effect("camera"))
        .at(17, stop, call(&Self::photoTaken));
    // Each balloon on the board bursts and shows what it held.
    const auto onBoard = [](const char* thing, bool shows) {
        // With shows false, the named clip goes to frame 2, its burst state; with true, it is made
        // visible. The lookup starts at the clip's parent, so the action works inside the board
        // without finding the room.
        return [=](Clip& anim) {
            if (Clip* board1 = anim.parent())
                shows ? board1->child(thing).show() : board1->child(thing).gotoAndStop(2);
        };
    };
    // Frame 1 holds the clip still until burst starts it. For Pavvo, his balloon changes at frame
    // 2 and the candy appears at frame 10, where the clip stops.
    clip("canddy_608").at(1, stop).at(2, onBoard("pavvoBaloon", false)).at(10, stop, onBoard("candy", true));
    clip("canddycopy2_613")
        .at(1, stop)
        .at(2, onBoard("quindleBaloon", false))
        .at(10, stop, onBoard("chit", true));
    clip("canddycopy_606")
        .at(1, stop)
        .at(2, onBoard("corwyBaloon", false))
        .at(10, stop, onBoard("car", true));
}

}  // namespace merrimix::grimspire
