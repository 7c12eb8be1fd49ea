// The bow game, eyes covered, and the cookies.

#include "games/grimspire/room12/step12.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

// Runs the bow game and then the cookies, again as a chain of wishes answered by taps and drops
// and moved on by clip frames. In the game a player is carried to the bow, gets the band, tries,
// and is carried back; three friends go in random order and Quindle goes last. Back at the table,
// the cookies go round in the same way, with Quindle's the last one and the start of the room's
// ending. rArr2 holds the players still to come, and rArr1 with rAct the eaters.
void Step12_Grimspire::bowGame() {
    ringWhileAsked("spotStage", {&quindle}, "pickUs", "Djodi1");
    onTap(quindle, "pickUs", "hitTable", [this] {
        child("hitTable").setInput(false);
        liftGroup(child("hitBowGame"), kAtBowGame);
    });
    answerByDrop(quindle, "pickUs", "Djodi1", "hitBowGame", [this] {
        child("hitBowGame").setInput(false);
        child("lineSpots").gotoAndStop(2);
        allPoses(5, "normal");
        // Quindle is left out on purpose of the draw: decideRandmTurn gives her the turn when this
        // list runs out. It has to be filled before that call.
        rArr2 = {"corwy", "prl", "dorrin"};
        decideRandmTurn();
    });
    struct Player {
        const char* who;
        const char* back;
        int hint;
    };
    // Static, since the "pickMe3" handlers keep a reference to their row after this function has
    // returned.
    static constexpr Player kPlayers[] = {{"prl", "hitPrlNew", kAtPirellesPlace},
                                          {"corwy", "hitCorwyNew", kAtCorwysPlace},
                                          {"dorrin", "hitDorrinNew", kAtDorrinsPlace},
                                          {"quindle", "hitQuindleNew", kAtQuindlesPlace}};
    for (const Player& player : kPlayers) {
        Asker& who = by(player.who);
        const std::string name = player.who;
        onTap(who, "pickMe1", name + "5",
              [this, &who, name] { carry(who, "D" + name, child("hitBow"), kAtSkeleton); });
        answerByDrop(who, "pickMe1", "D" + name, "hitBow", [this, &who, name] {
            child("hitBow").setInput(false);
            // The number in the clip name tells the place: "5" is a player waiting in the line and
            // "6" the same player at the bow. become moves the asker to the new clip, so later
            // poses and wishes apply there.
            become(who, child(name + "6"), "normal");
            for (const char* other : {"prl", "corwy", "dorrin", "quindle"})
                if (name != other) child(std::string(other) + "5").gotoAndStop("fr_view2");
            // Both clips were left on another frame by the try before, so they go back to the
            // first one before the band is asked for.
            child("band").gotoAndStop(1);
            child("applyBow").gotoAndStop(1);
            if (name == "quindle") loopCntH = 0;
            if (name == "corwy") loopCntL = 0;
            who.ask("wantBand");
        });
        onTap(who, "wantBand", "band", [this] {
            child("band").hide();
            // The band is hidden while its dragged copy "Dband" is in the hand; the original is
            // passed along with it.
            carrying.take(child("Dband"), &child("band"));
        });
        // The drop only starts the try. From here the frames of the "bowAnim" clip lead on to the
        // result and to the wish to go back.
        answerByDrop(who, "wantBand", "Dband", name + "6", [&who] { who.pose("bowAnim"); });
        onTap(who, "pickMe3", name + "6",
              [this, &who, &player, name] { carry(who, "D" + name, child(player.back), player.hint); });
        answerByDrop(who, "pickMe3", "D" + name, player.back, [this, &who, &player, name] {
            child(player.back).setInput(false);
            become(who, child(name + "5"), "normal");
            // A friend's return resets the band and bow and draws the next turn. Quindle's return
            // ends the game, so it must not reach decideRandmTurn, which would find the list empty
            // and ask her to play again.
            if (name != "quindle") {
                child("band").gotoAndStop(1);
                child("applyBow").gotoAndStop(1);
                for (const char* other : {"prl", "corwy", "dorrin", "quindle"})
                    if (name != other) child(std::string(other) + "5").gotoAndStop("normal");
                return decideRandmTurn();
            }
            loopCntH = 0;
            for (const char* other : {"prl", "corwy", "dorrin"})
                child(std::string(other) + "5").gotoAndStop("normal");
            // When this sentence is over, quindleTalkDone asks "pickUs1", which the handlers below
            // answer.
            say(quindle, "talkAnim1", "fr_eat");
        });
    }
    onTap(quindle, "pickUs1", "hitBowGame", [this] {
        child("hitBowGame").setInput(false);
        liftGroup(child("hitTable"), kAtTable);
    });
    answerByDrop(quindle, "pickUs1", "Djodi1", "hitTable", [this] {
        child("hitTable").setInput(false);
        child("lineSpots").gotoAndStop(1);
        allPoses(4, "normal");
        quindle.ask("dropCookies");
    });
}

// Called once at the start and once after each friend's return: three calls draw the friends, and
// the fourth finds the list empty and asks Quindle.
void Step12_Grimspire::decideRandmTurn() {
    if (rArr2.empty()) return quindle.ask("pickMe1");
    by(draw(rArr2)).ask("pickMe1");
}

// While one friend tries, the others laugh; then the friend looks at the miss, and wishes to go back.
void Step12_Grimspire::friendLaughs(const char* who) {
    const std::string name = who;
    for (const char* other : {"prl", "corwy", "dorrin", "quindle"})
        if (name != other) child(std::string(other) + "5").gotoAndStop("laugh");
    // Quindle's laugh needs no test, as this is called for the three friends' tries and she is
    // watching in each. When Corwy tries, the sounds are "laugh", "laughJ" and "laughA".
    playEffects("laugh");
    for (const auto& [friendly, laugh] :
         {std::pair{"prl", "laughJ"}, {"corwy", "laughL"}, {"dorrin", "laughA"}})
        if (name != friendly) playEffects(laugh);
}

void Step12_Grimspire::friendTried(const char* who) {
    const std::string name = who;
    child("band").show().gotoAndStop(2);
    // Each player has an own frame for the result: 3 for Pirelle, 4 for Dorrin, 5 for Corwy. Frame
    // 2 is set by Quindle's clip, and 1 is the state before a try.
    child("applyBow").gotoAndStop(name == "prl" ? 3 : name == "corwy" ? 5 : 4);
    by(who).pose("lookSkel");
    playEffects(name == "prl" ? "tenseJS" : name == "corwy" ? "tenseL" : "tenseA");
}

// Called after two passes of the friend's tense clip. The laughing poses and sounds are ended
// here, before the wish to go back is asked, and the pose at the bow is made pressable so that a
// tap can lift it.
void Step12_Grimspire::takeFriend(const char* who) {
    const std::string name = who;
    Clip& pose = child(name + "6");
    pose.gotoAndStop("normal").pressableAsWhole();
    for (const char* other : {"prl", "corwy", "dorrin", "quindle"})
        if (name != other) child(std::string(other) + "5").gotoAndStop("fr_view2");
    playAll({"stopLaugh", "stopLaughJS", "stopLaughL", "stopLaughA"});
    by(who).ask("pickMe3");
}

// Quindle's try ends here instead of in friendTried: the others clap rather than laugh, and the
// hurray clip brings quindleHurrayDone after its fourth pass.
void Step12_Grimspire::eyeOpenDone() {
    child("band").show().gotoAndStop(2);
    quindle.pose("hurrayAnim");
    playEffects("hurray");
    sendAll({"dorrin5", "corwy5", "prl5"}, "clap");
    playEffects("clap");
}

void Step12_Grimspire::quindleHurrayDone() {
    sound.stopSound(SOUND_CLAP);
    quindle.pose("normal");
    quindle.mood.rest();
    sendAll({"dorrin5", "prl5", "corwy5"}, "fr_view2");
    child("quindle6").pressableAsWhole();
    quindle.ask("pickMe3");
}

void Step12_Grimspire::cookies() {
    onTap(quindle, "dropCookies", "hitCookies", [this] {
        child("hitCookies").setInput(false);
        pointAt(child("hitCookies1"), kAtTreatsPlace);
        carrying.take(child("Dstuff"));
        // The things on their old spot are hidden while "Dstuff" is in the hand; the drop shows
        // their counterparts at the new one.
        hideAll({"cookies1", "pop11", "pop22", "pop33", "pop44"});
    });
    answerByDrop(quindle, "dropCookies", "Dstuff", "hitCookies1", [this] {
        quindle.pose("normal");
        showAll({"cookies", "pop1", "pop2", "pop3", "pop4"});
        rArr1 = {"prl", "corwy", "dorrin"};
        isCookie = true;
        // Must come before the wish is asked, because cookieWish builds its name from the rAct
        // chosen here.
        decideRandmCookie();
        quindle.ask(cookieWish());
    });
    for (const char* eater : {"prl", "corwy", "dorrin", "quindle"}) {
        const std::string name = eater;
        onDrop(
            "Dcookies", name + "4",
            [this, name] { return isCookie && rAct == name && quindle.asks(cookieWish()); },
            [this, name] {
                updateScoreBar();
                hand1.gotoAndStop(1);
                canPick = false;
                if (name == "quindle") {
                    // Ends the round at once, so no further drop is taken while she eats; her
                    // eating clip then calls cookieDone.
                    isCookie = false;
                    quindle.answered();
                    return quindle.pose("eatAnim"), void();
                }
                quindle.pose("normal");
                child(name + "4").gotoAndStop("eatAnim");
                // Her bubble shows who is next.
                quindle.bubble.close();
                // Changes rAct, so the bubble of the old wish is closed before it and the new wish
                // asked after it. It also sets canPick to true, which is why that is cleared again
                // below.
                decideRandmCookie();
                // Not on this press: it would pick up the lollipop that stands before Pirelle's tummy, unseen
                // in the hand, and the next tap on the cookies would only put it back.
                canPick = false;
                quindle.ask(cookieWish());
                quindle.mood.restart();
            });
    }
}

void Step12_Grimspire::decideRandmCookie() {
    // Three draws empty the list, and the fourth call then gives "quindle", the name on which the
    // drop handler ends the round.
    rAct = rArr1.empty() ? "quindle" : draw(rArr1);
    canPick = true;
    quindle.mood.setWaiting(true);
}

std::string Step12_Grimspire::cookieWish() const {
    return "cookieFor" + rAct;
}

// The pause button is disabled and endFlag set before the laughing pause, so the room is already
// marked as ending while the delayed endRoom is still to come.
void Step12_Grimspire::cookieDone() {
    quindle.pose("endLaugh");
    btnPause.setInput(false);
    bar.fill();
    endFlag = true;
    sendAll({"corwy4", "prl4", "dorrin4"}, "laugh");
    playAll({"laugh", "laughA", "laughJ"});
    afterHappyPause([this] { endRoom(); });
}

void Step12_Grimspire::addGameScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step12_Grimspire;
    const auto laughs = [](const char* who) {
        return [who](Clip& clip) {
            if (auto* room = clip.ancestor<Self>()) room->friendLaughs(who);
        };
    };
    const auto tried = [](const char* who) {
        return [who](Clip& clip) {
            if (auto* room = clip.ancestor<Self>()) room->friendTried(who);
        };
    };
    const auto take = [](const char* who) {
        return [who](Clip& clip) {
            if (auto* room = clip.ancestor<Self>()) room->takeFriend(who);
        };
    };
    // The laughter of the others starts shortly before the clip stops and friendTried shows the
    // result: frame 13 and then 14 for Pirelle, 14 and then 16 for Dorrin.
    clip("J_try_bow__1746").at(13, laughs("prl")).at(14, stop, tried("prl"));
    clip("Corwy_trybowl__1786").at(12, laughs("corwy")).at(13, stop, tried("corwy"));
    clip("dorrin_normal_witheyestreepandbow__1824").at(14, laughs("dorrin")).at(16, stop, tried("dorrin"));
    clip("J_tence_withhatcopy_1742").at(9, countTo(&Self::loopCntJ, 2, take("prl")));
    clip("Corwy_tense_step1_copy_1777").at(8, countTo(&Self::loopCntL, 2, take("corwy")));
    clip("dorrin_tensewatchcopy2_1816").at(10, countTo(&Self::loopCntA, 2, take("dorrin")));
    // Quindle's try takes its own way: no laughter, the bow at frame 2, and then the pose whose
    // clip ends in eyeOpenDone.
    clip("baby_trybow__1862").at(14, stop, send("applyBow", 2), pose("eyeOpenAnim"));
    clip("baby_iband_eyeband__1864").at(11, stop, call(&Self::eyeOpenDone));
    clip("baby_sideL_hurryanime__1868")
        .at(16, countTo(&Self::loopCntH, 4, silence(SOUND_HURRAY), call(&Self::quindleHurrayDone)));
    clip("J_eatcookies_with__1760").at(18, countTo(&Self::loopCntJ, 1, pose("normal")));
    clip("dorrin_eat_1834").at(11, stop, pose("normal"));
    clip("Corwy_cake_eating_step1__1793").at(30, stop, pose("normal"));
    // The friends' eating clips just return to the normal pose, as their drop has already asked
    // the next wish. This one carries the chain on, so the ending waits until she has finished,
    // with the sound cut between her two bites.
    clip("baby_eat__1899")
        .at(5, effect("eat"))
        .at(14, silence(SOUND_EAT))
        .at(18, effect("eat"))
        .at(27, silence(SOUND_EAT))
        .at(28, countTo(&Self::loopCntH, 1, call(&Self::cookieDone)));
}

}  // namespace merrimix::grimspire
