// Quindle alone with the ghost balloon and her bag; then her friends, the lollies and the spider.

#include "games/grimspire/room7/step7.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

// Registers the answers for the part she plays alone. The wishes run pickQuindle, pickMe,
// touchAgain, wantBag, eatLolly, with talk, looks and thoughts between them that are chained by
// the clip cues at the end.
void Step7_Grimspire::alone() {
    ringWhileAsked("spotGhost", {&quindle}, "pickMe", "Dquindle");
    ringWhileAsked("spotRug", {&quindle}, "pickQuindle", "Dquindle");
    onTap(quindle, "pickQuindle", "quindle8", [this] {
        carry(quindle, "Dquindle", child("hitQuindleFloor"), kAtFloor);
        // The clip she was lifted from is moved far to the left, so that she isn't seen both there
        // and as the carried copy.
        child("quindle8").x = -500;
    });
    onDrop(
        "Dquindle", "hitQuindleFloor", [this] { return quindle.asks("pickQuindle"); },
        [this] {
            firstAct(quindle, 7);
            // loopCntH is shared by many of her clips. It is cleared before a pose that counts on
            // it, or passes left from an earlier clip would end the new one early.
            loopCntH = 0;
            become(quindle, child("quindle1"), "watch");
            playEffects("watch");
            sequence.after(5, [this] {
                quindle.pose("no1Anim");
                playEffects("no1");
            });
        });

    onTap(quindle, "pickMe", "quindle1", [this] {
        carry(quindle, "Dquindle", child("hitQuindleBaloon"), kAtBalloon);
        child("quindle1").x = -500;
    });
    answerByDrop(quindle, "pickMe", "Dquindle", "hitQuindleBaloon", [this] {
        loopCntH = 0;
        become(quindle, child("quindle2"), "touchAnim1");
    });
    answerByTap(quindle, "touchAgain", "quindle2", [this] { quindle.pose("touchAnim2"); });
    answerByDrop(quindle, "wantBag", "Dbag", "quindle2", [this] { quindle.pose("lollyAnim"); });
    answerByTap(quindle, "eatLolly", "quindle2", [this] { quindle.pose("lollyEatAnim"); });
}

void Step7_Grimspire::no1Done() {
    say(quindle, child("quindle1"), "talkAnim", "fr_where");
}

// Laughs for a while, then asks to be carried to the balloon. The laugh is stopped inside the
// pause's callback, before the pose and the bubble change.
void Step7_Grimspire::lookBaloonDone() {
    quindle.pose("laugh");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        quindle.pose("normal");
        // Her bubble stands to her left, clear of the balloon that it asks her to be taken to.
        bubbleOver(quindle, child("quindle1"), BubbleSide::Left);
        ask(quindle, "pickMe");
    });
}

// The ghost says boo and she jumps; now she waits to be tapped again.
void Step7_Grimspire::touch1Done() {
    quindle.pose("normal");
    ask(quindle, "touchAgain");
    hand1.gotoAndStop(kAtQuindleBalloon);
}

void Step7_Grimspire::touch2Done() {
    // The look itself doesn't count passes, but the thought that thinkOpens starts after it does,
    // so the counter is cleared in advance.
    loopCntH = 0;
    quindle.pose("lookAnim");
}

// Her look at the balloon ends in a thought, which asks for nothing.
void Step7_Grimspire::thinkOpens() {
    // thinkCnt is raised before it is compared, so the first call sees 1 and shows fr_think1; a
    // later call shows fr_think3. The next line and thinkDone read the raised value, so the
    // increment must stay first and happen once per thought.
    quindle.bubble.think(++thinkCnt == 1 ? "fr_think1" : "fr_think3");
    quindle.pose(thinkCnt == 1 ? "thinkAnim" : "thinkAnim1");
}

// Both thinking clips end here, and thinkCnt tells them apart. After the first thought the ghost
// is silenced and she looks at her bag; after the later one she asks for clickMe, which has her
// look at the door with her friends.
void Step7_Grimspire::thinkDone() {
    quindle.bubble.close();
    if (thinkCnt == 1) {
        child("voiceMc").gotoAndStop(1);
        sound.stopSound(SOUND_GHOST);
        quindle.pose("lookBag");
        return;
    }
    quindle.pose("normal");
    ask(quindle, "clickMe");
}

void Step7_Grimspire::quindleYesDone() {
    quindle.pose("normal");
    ask(quindle, "wantBag");
}

void Step7_Grimspire::lollyTaken() {
    quindle.pose("ExpNormalLolly");
    ask(quindle, "eatLolly");
}

// The friends walk in as plain clips. They become the askers' poses in corwyReached and
// pavvoReached, when their entrance clips end.
void Step7_Grimspire::comePavvo() {
    quindle.pose("lollyNormal");
    quindle.mood.rest();
    child("corwy1").gotoAndStop("comeAnim");
    child("pavvo1").gotoAndStop("comeAnim");
    playEffects("appear");
}

void Step7_Grimspire::friends() {
    for (Asker* friendly : {&corwy, &pavvo})
        onTap(*friendly, "wantLolly", "hitLolly", [this, friendly] {
            carrying.take(child(friendly == &corwy ? "Dlolly" : "Dlolly1"));
            hand1.gotoAndStop(1);
            // She hands out the lollies from her bag, the last one with the bag put back.
            if (!rArr.empty()) return void(quindle.pose("quindleLolly1"));
            quindle.pose("quindleLolly2");
            child("bag").show().gotoAndStop(2);
        });
    // Makes a drop handler for one friend. The inner function captures this and the pointer to the
    // literal by value, so it stays valid after friends() has returned.
    const auto lollyEaten = [this](const char* pose) {
        return [this, pose] {
            child(pose).gotoAndStop("lollyAnim");
            if (rArr.empty()) {
                // The last lolly has been given, so she eats her own. Her clip counts two passes
                // on loopCntJ before it calls lollyDone, and the counter has to start from zero.
                loopCntJ = 0;
                return void(quindle.pose("lollyEatAnim1"));
            }
            // The name is read before the list is cleared, since front() on an empty vector is
            // undefined. The reference is to the asker, not to the list's element, so clearing
            // doesn't affect it.
            Asker& next = rArr.front() == "pavvo" ? pavvo : corwy;
            rArr.clear();
            ask(next, "wantLolly");
        };
    };
    answerByDrop(corwy, "wantLolly", "Dlolly", "corwy2", lollyEaten("corwy2"));
    answerByDrop(pavvo, "wantLolly", "Dlolly1", "pavvo2", lollyEaten("pavvo2"));

    answerByTap(quindle, "wannaSee", "quindle2", [this] {
        // The three change to other clips for the scene at the door. The old ones are blanked
        // first, while the new ones take over as the askers' poses.
        sendAll({"quindle2", "corwy2", "pavvo2"}, "blank");
        // The clips at the door count passes on these counters; Corwy's look, for one, calls
        // allScare when loopCntL reaches 1.
        loopCntH = loopCntL = 0;
        become(quindle, child("quindle7"), "normal");
        become(corwy, child("corwy6"), "lookDoor");
        become(pavvo, child("pavvo7"), "lookDoor");
        loopCnt = 0;
    });
    answerByTap(quindle, "clickMe", "quindle7", [this] {
        quindle.pose("seeAnim");
        corwy.pose("fr_view1");
        pavvo.pose("fr_view2");
    });
}

void Step7_Grimspire::corwyReached() {
    child("corwy1").gotoAndStop("blank").x = -500;
    become(corwy, child("corwy2"), "normal");
}

// Corwy's entrance reports at frame 6 and Pavvo's at frame 7, and comePavvo starts both together,
// so Corwy already stands in corwy2 when he is told to laugh here. Changing either cue could break
// that order.
void Step7_Grimspire::pavvoReached() {
    child("pavvo1").gotoAndStop("blank");
    become(pavvo, child("pavvo2"), "laugh");
    corwy.pose("laugh");
    quindle.pose("lollyLaugh");
    playAll({"laugh", "laughJ", "laughL"});
    child("hitLolly").pressableAsWhole();
    afterHappyPause([this] {
        playAll({"stopLaugh", "stopLaughJ", "stopLaughL"});
        quindle.pose("lollyNormal");
        corwy.pose("normal");
        pavvo.pose("normal");
        drawLolly();
    });
}

// Who gets a lolly first is drawn at random, and the other follows.
void Step7_Grimspire::drawLolly() {
    rArr = {"pavvo", "corwy"};
    // The draw has to stay below 1 for the index to be valid. With two names, 0.4 gives 0.8, cut
    // to 0 for pavvo, and 0.5 gives 1 for corwy.
    const auto index = static_cast<std::size_t>(stage().random().next() * rArr.size());
    // A copy is needed, because erase removes the element and the name is still compared
    // afterwards.
    const std::string first = rArr[index];
    rArr.erase(rArr.begin() + static_cast<std::ptrdiff_t>(index));
    ask(first == "pavvo" ? pavvo : corwy, "wantLolly");
}

void Step7_Grimspire::lollyDone() {
    child("spider").gotoAndStop(2);
    quindle.pose("fr_view1");
    // Both friends give thanks at once, which works because each has his own talk state, box and
    // counter.
    say(corwy, child("corwy2"), "talkAnim", "fr_thanks");
    say(pavvo, child("pavvo2"), "talkAnim", "fr_thanks");
}

void Step7_Grimspire::spiderSeen() {
    quindle.pose("normal");
    ask(quindle, "wannaSee");
}

// The boys are frightened by the spider on the door, and she laughs at them.
void Step7_Grimspire::allScare() {
    corwy.pose("scareAnim");
    pavvo.pose("scareAnim4");
    playAll({"corwyScare", "pavvoScare"});
    sequence.after(5, [this] {
        quindle.pose("laugh");
        playEffects("laugh");
        afterHappyPause([this] {
            playEffects("stopLaugh");
            // The open bubble is closed before the thought takes its place. This is the second
            // call of thinkOpens, so its end leads to the clickMe request.
            quindle.bubble.close();
            thinkOpens();
        });
    });
}

// She talks the spider up the door, and all three laugh; then the painter comes in.
void Step7_Grimspire::makeAnim() {
    // The loop variable is called child and hides the method of that name inside the loop; calls
    // to the method below are written with this->.
    for (Asker* child : {&quindle, &corwy, &pavvo}) child->pose("normal");
    this->child("spider").gotoAndStop(3);
    this->child("spider").child("mc").gotoAndPlay(2);
    playEffects("spider");
    sequence.after(5, [this] {
        quindle.pose("laugh5");
        pavvo.pose("laugh");
        corwy.pose("laugh");
        playAll({"laugh", "laughL", "laughJ"});
        afterHappyPause([this] {
            playAll({"stopLaugh", "stopLaughL", "stopLaughJ"});
            for (Asker* child : {&quindle, &corwy, &pavvo}) child->pose("normal");
            quindle.mood.rest();
            this->child("man").gotoAndStop("comeAnim");
            playEffects("appear");
        });
    });
}

void Step7_Grimspire::addArrivalScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step7_Grimspire;
    // Switches the voiceMc clip along with the ghost's sound: frame 2 as the sound starts, frame 1
    // as it is silenced.
    const auto voice = [](int frame) { return send("voiceMc", frame); };
    clip("baby_nofingerst1_445").at(11, countTo(&Self::loopCntH, 2, call(&Self::no1Done)));
    clip("baby_D1_7_444")
        .at(7, effect("talk"))
        .at(21, talkPass(&Self::loopCntH, &Self::quindleTalk, "quindleBox"))
        .at(22, silence(SOUND_QUINDLETALK))
        .at(28, stop, call(&Self::quindleTalkDone));
    clip("baby_look_left_446").at(18, stop, call(&Self::lookBaloonDone));
    clip("baby_sideL_touchnose_ballonman__380")
        .at(5, effect("ghost"), voice(2))
        .at(15, effect("scare"))
        .at(25, silence(SOUND_GHOST), voice(1))
        .at(28, stop, call(&Self::touch1Done));
    clip("baby_sideL_touchnose_ballonman_02_381")
        .at(8, effect("happy"))
        .at(19, effect("ghost"), voice(2))
        .at(24, effect("scare"))
        .at(26, silence(SOUND_HMIRRORLAUGH))
        .at(32, stop, call(&Self::touch2Done));
    clip("baby_sideL_look_L__382").at(20, stop, call(&Self::thinkOpens));
    // The first thought lasts two passes and the next entry's lasts three; both end in thinkDone.
    clip("baby_sideL_think_st1copy_386").at(12, countTo(&Self::loopCntH, 2, call(&Self::thinkDone)));
    clip("baby_sideL_think_st1_384").at(11, countTo(&Self::loopCntH, 3, call(&Self::thinkDone)));
    clip("baby_sideL_lookbag_359").at(11, countTo(&Self::loopCntH, 2, pose("yesAnim")));
    clip("baby_sideL_yesbag_360").at(5, effect("yes")).at(20, stop, call(&Self::quindleYesDone));
    clip("baby_sideL_putlolypoponbag_396").at(15, stop, call(&Self::lollyTaken));
    clip("baby_sideL_Normal_withbagnadcho_singlelolyeat_399")
        .at(4, effect("lolli"))
        .at(25, silence(SOUND_LOLLY))
        .at(28, countTo(&Self::loopCntH, 2, pose("yummyAnim")));
    clip("baby_sideL_Normal_yummu_expration_400").at(9, effect("yummy")).at(26, stop, pose("lollyTalk"));
    clip("baby_sideL_Normal_withbagnadcho_singlecopy3_402")
        .at(4, effect("talk"))
        .at(46, silence(SOUND_QUINDLETALK))
        .at(51, stop, call(&Self::comePavvo));
    clip("Mc_boy_normal_cameout__276").at(6, stop, call(&Self::corwyReached));
    clip("pavvel_cameout_329").at(7, stop, call(&Self::pavvoReached));
    clip("baby_sideL_Normal_lolyeatnobag_406")
        .at(6, effect("lolli"))
        .at(26, silence(SOUND_LOLLY))
        .at(30, countTo(&Self::loopCntJ, 2, call(&Self::lollyDone)));
    const auto thanks = [](Clip& clip) {
        auto* room = clip.ancestor<Self>();
        // The talking clips are used for other lines too, so the code is checked before any thanks
        // are played. Corwy's clip plays both voices, and for that reason Pavvo's clip below has
        // no such cue. A clip outside this room finds no ancestor and does nothing.
        if (room && room->corwyTalk.code == "fr_thanks") room->playAll({"thanks1", "thanks2"});
    };
    clip("Corwy_saysorry_step1__278")
        .at(17, thanks)
        .at(23, talkPass(&Self::loopCntL, &Self::corwyTalk, "corwyBox"))
        .at(30, stop, call(&Self::corwyTalkDone));
    clip("Corwy_saysorry_step1_lookman_280")
        .at(15, thanks)
        .at(26, talkPass(&Self::loopCntL, &Self::corwyTalk, "corwyBox"))
        .at(33, stop, call(&Self::corwyTalkDone));
    clip("pavvel_saybeautyfull_step1__345")
        .at(23, talkPass(&Self::loopCntJ, &Self::pavvoTalk, "pavvoBox"))
        .at(27, stop, call(&Self::pavvoTalkDone));
    clip("baby_sideL_talkforgocopy4_437")
        .at(10, effect("welcome"))
        .at(35, stop, call(&Self::quindleTalkDone));
    // Clips that run side by side count on separate members, here loopCnt for her and loopCntL for
    // Corwy, so that one doesn't advance the other.
    clip("baby_sideL_Normal_lookingcopy2_357").at(11, countTo(&Self::loopCnt, 2, call(&Self::spiderSeen)));
    clip("Corwy_loockatdoor_st1_253").at(13, countTo(&Self::loopCntL, 1, call(&Self::allScare)));
    clip("baby_sideL_talkmagnetspider_439")
        .at(27, effect("talk"))
        .at(66, silence(SOUND_QUINDLETALK))
        .at(70, stop, call(&Self::makeAnim));
    clip("doorspideranime_210").at(1, stop).at(12, silence(SOUND_SPIDER)).at(22, stop);
}

}  // namespace merrimix::grimspire
