// Quindle goes to see what her friends are doing, and they agree to build the snowman together.

#include "games/tinselby/level2/step2.h"

namespace merrimix::tinselby {

using namespace cue;

namespace {

/// The frames of the friends where they first stand.
enum FriendFrame { kAtRest = 2, kGreeting, kClapping, kAnswering };

constexpr int kGreetingPause = 25;

}  // namespace

void Step2_Tinselby::wantToGo() {
    quindle.pose("normal1").ask("wannaTouch");
}

// The friends go back to rest before the talk begins, and the scripts lead on from there: the
// first talk to doneAppriciation and canTouch, the second to doneAct. wantToMake is raised by
// nowGo after the friends have answered, and callAnim ends in callDone, which asks for the
// friends.
void Step2_Tinselby::visitingTheFriends() {
    onTap(quindle, "wannaTouch", "baby", [this] {
        playEffects("click");
        carryTo(quindle, "Dbaby", "hitSnow", kBesideSnowman);
    });
    answerByDrop(quindle, "wannaTouch", "Dbaby", "hitSnow", [this] {
        quindle.appearAs(baby1, "normal");
        quindle.bubble.standAt("bubbleAtTheSnow");
        sendAll({"girl", "boy"}, kGreeting);
        playAll({"hello", "hello1"});
        sequence.after(kGreetingPause, [this] {
            sendAll({"girl", "boy"}, kAtRest);
            talk("fr_d1");
        });
    });
    answerByTap(quindle, "canTouch", "baby1", [this] { quindle.pose("touchAnim"); });

    onTap(quindle, "wantToMake", "baby1",
          [this] { carryTo(quindle, child("Dbaby"), hitPlace1, kAtHerPlace); });
    answerByDrop(quindle, "wantToMake", "Dbaby", "hitPlace1", [this] {
        standInHerPlace();
        quindle.pose("callAnim");
    });
}

// She asks politely, and does not grow impatient.
void Step2_Tinselby::doneAppriciation() {
    quindle.pose("normal").bubble.ask("canTouch");
}

void Step2_Tinselby::touchDone() {
    quindle.pose("clap");
    sendAll({"girl", "boy"}, kClapping);
    afterHappyPause({"clap"}, [this] {
        sendAll({"girl", "boy"}, kAtRest);
        quindle.pose("thinkAnim");
    });
}

void Step2_Tinselby::thinkDone() {
    talk("fr_d2");
}

void Step2_Tinselby::doneAct() {
    quindle.pose("normal");
    // Frame 1 of bubble1 is its resting frame, where its script stops it. Playing from 2 starts
    // the sound, and frame 34 calls nowGo, which puts the bubble back on 1.
    child("bubble1").gotoAndPlay(2);
    sendAll({"girl", "boy"}, kAnswering);
}

void Step2_Tinselby::nowGo() {
    child("bubble1").gotoAndStop(1);
    sendAll({"girl", "boy"}, kAtRest);
    quindle.pose("normal").ask("wantToMake");
}

void Step2_Tinselby::callDone() {
    quindle.pose("normal1").ask("wantFriends");
}

// One request stands for both friends. The hint hand says whose turn it is.
void Step2_Tinselby::gatheringTheFriends() {
    // The frame of hand1 is the turn marker. With the hand on kAtGirl a tap on the boy returns
    // false and picks up nothing; once the girl is set down the hand goes to kAtBoy and the roles
    // are reversed. A change that moved the hand while wantFriends waits for a tap would make both
    // friends ignore it.
    const auto lead = [this](const char* who, Hint turn, Hint place) {
        if (hand1.currentFrame() != turn) return false;
        carrying.take(takeOut(child(who)));
        playEffects("click");
        pointAt(hitGirl, place);
        return true;
    };
    onTap(quindle, "wantFriends", "girl", [=] { lead("girl", kAtGirl, kAtGirlsPlace); });
    // onDrop rather than answerByDrop, because the girl is half of the answer and wantFriends has
    // to stay open for the boy. The hand and the score bar are therefore looked after here.
    onDrop(
        "Dgirl", "hitGirl", [this] { return quindle.asks("wantFriends"); },
        [this] {
            stopPointing();
            updateScoreBar();
            girl1.show().gotoAndStop("normal");
            quindle.pose("normal1").mood.restart();
            hand1.gotoAndStop(kAtBoy);
            quindle.bubble.clip.child("hint").gotoAndStop("wantFriendsBoy");  // the same request, his turn
        });
    onTap(quindle, "wantFriends", "boy", [=, this] {
        // hitGirl is the drop target for both friends. It moves to the boy's place only if he was
        // really picked up; a tap on him during the girl's turn must not shift her target.
        if (lead("boy", kAtBoy, kAtBoysPlace)) hitGirl.moveTo({500.65, 277.55});
    });
    answerByDrop(quindle, "wantFriends", "Dboy", "hitGirl", [this] {
        boy1.show().gotoAndStop("normal");
        sendAll({"cat", "bunny"}, 1);
        quindle.pose("normal1").ask("wantScoop");
    });
}

void Step2_Tinselby::friendsScripts(Scripts& clip) {
    using cue::stop;
    // Clips that loop report on a given pass: this one calls wantToGo at frame 9 of its third
    // round. Those that play once stop on the frame that reports.
    clip("Baby3_4lokingatfriends01_1011").at(9, onPass(3, call(&Self::wantToGo)));
    clip("Baby3_4normallipsing_1057").at(9, onPass(4, silence(SOUND_TALK), call(&Self::doneAppriciation)));
    clip("Baby3_4touchsnowman_970").at(23, stop, call(&Self::touchDone));
    clip("Baby3_4thinking_983").at(22, onPass(2, call(&Self::thinkDone)));
    clip("Baby3_4normallipsing2_1060").at(9, onPass(6, silence(SOUND_TALK), call(&Self::doneAct)));
    clip("Symbol38_1097")
        .at(1, stop)
        .at(2, effect("yes"))
        .at(34, silence(SOUND_YES), stop, call(&Self::nowGo));
    clip("Baby3_4lokingatfriends_calling_1014").at(7, onPass(2, call(&Self::callDone)));
}

}  // namespace merrimix::tinselby
