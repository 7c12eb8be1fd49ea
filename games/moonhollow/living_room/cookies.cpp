// The mother calms the children and hands round cookies, one to each child in an order drawn anew,
// and then has an idea for the rest of the night.

#include "games/moonhollow/living_room/step1.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::moonhollow {

using namespace cue;

// One giveCookies request covers all four cookies. Each tap on the plate takes a cookie and raises
// the count, and each good drop feeds the child drawn; mother.answered() waits for the last one.
void Step1_Moonhollow::handingRoundCookies() {
    onTap(mother, "giveCookies", "hitCookies", [this] {
        carrying.take(child("Dcookie"));
        ++cookiesCnt;
        playEffects("click");
        hand1.gotoAndStop(randAct);
    });
    // A cookie has no home: dropped anywhere but on the child whose turn it is, it stays in the hand.
    onDropIf(
        "Dcookie",
        [this] {
            return mother.asks("giveCookies") && child(randAct).contains(stage().pointer().position());
        },
        [this] {
            mother.mood.restart();
            mom.gotoAndStop("normal1");
            updateScoreBar();
            child(randAct).gotoAndStop("eatAnim");
            // The count rises at the tap, not at the drop. Starting from 1, the first three
            // cookies make it 2, 3 and 4 and draw another child; the fourth makes it 5 and ends
            // the round.
            if (cookiesCnt < 5) {
                hand1.gotoAndStop(kAtCookies);
                return decideRandomCookies();
            }
            hand1.gotoAndStop(kNoHint);
            mother.answered();
            mom.gotoAndStop("lookKids");
            sequence.after(25, [this] {
                sendAll({"quindle", "dorrin", "kestrin", "pavvo"}, "laugh");
                mom.gotoAndStop("laughKids");
                playEffects("allLaughSound");
                laughing();
            });
        });
}

void Step1_Moonhollow::laughing() {
    // From the 20th tick of the laugh, as soon as Quindle shows it, everybody calms down.
    happyPause.after(20, [this] { calmDown(); });
}

// Looks again one tick later for as long as Quindle is not in the laugh. If she reaches it at tick
// 23, the checks at 20, 21 and 22 only wait, and the one at 23 stops the sound and calms
// everybody.
void Step1_Moonhollow::calmDown() {
    if (!child("quindle").at("laugh")) {
        happyPause.after(1, [this] { calmDown(); });
        return;
    }
    {
        sound.stopSound(SOUND_ALLLAUGH);
        mom.gotoAndStop("normal");
        sendAll({"quindle", "dorrin", "kestrin", "pavvo"}, "normal");
        sequence.after(5, [this] { mom.gotoAndStop("boardGameDiag"); }).then(7, [this] {
            sendAll({"quindle", "dorrin", "kestrin", "pavvo"}, "lookMom");
        });
    }
}

// The scare clips keep jumping back to fr_cnt, and sending them to fr_play lets them run to their
// end. There Quindle's clip calls allNormal, which opens the cookie round.
void Step1_Moonhollow::beRelax() {
    mom.gotoAndStop("lookKidsCookie");
    playEffects("allRelaxSound");
    for (const char* name : {"quindle", "dorrin", "kestrin", "pavvo"})
        if (Clip* scare = child(name).find("mc")) scare->gotoAndPlay("fr_play");
}

void Step1_Moonhollow::allNormal() {
    // Only Quindle is set here, since Dorrin's and Kestrin's scare clips return their own figures
    // to normal at the end.
    child("quindle").gotoAndStop("normal");
    mom.gotoAndStop("normal1");
    arr2 = {"quindle", "dorrin", "kestrin", "pavvo"};
    for (const std::string& name : arr2) child(name).setInput(true).childrenTakeInput = false;
    // Drawn before the bubble opens, because showWhoseTurn reads randAct. This is the first of
    // four draws from the four names; the other three follow the first three drops.
    decideRandomCookies();
    hitCookies.setInput(true);
    hand1.gotoAndStop(kAtCookies);
    mother.bubble.askNow("giveCookies");
    showWhoseTurn();  // the bubble opens on the child drawn, not on the one its picture last held
}

void Step1_Moonhollow::decideRandomCookies() {
    randAct = drawWithoutRepeat(arr2, stage().random());
}

void Step1_Moonhollow::showWhoseTurn() {
    Clip* who = mother.bubble.clip.find("hint.who");
    // Does nothing without a picture in the bubble or before a child is drawn, and leaves a
    // picture that already shows the right child as it is.
    if (who && !randAct.empty() && !who->at(randAct)) who->gotoAndStop(randAct);
    if (mom.find("plate")) showFramesOf(mother.bubble.clip, "plate");
}

void Step1_Moonhollow::actHintM() {
    mother.mood.wait();
}

void Step1_Moonhollow::boardGameDiagDone() {
    mom.gotoAndStop("lookKids");
    sendAll({"quindle", "dorrin", "kestrin", "pavvo"}, "okDiag");
}

void Step1_Moonhollow::allOkDone() {
    mom.gotoAndStop("normal");
    sendAll({"quindle", "dorrin", "kestrin", "pavvo"}, "normal");
    playEffects("iconApperSound");
    // The icon is fetched after the jump to frame 1, so it is the one that stands on that frame.
    Clip& icon = lightBtn.gotoAndPlay(1).child("mc");
    icon.child("mc1").gotoAndStop(2);
    icon.play();
}

void Step1_Moonhollow::handOffToCostumes() {
    handOff(3, MUSIC_INGAME2, own.totalScore1);
}

// These scripts carry the scene from step to step: the mother's calming words end in beRelax, her
// idea in boardGameDiagDone, and Dorrin's reply in allOkDone. Moving a last frame moves the step
// that hangs on it.
void Step1_Moonhollow::cookieScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("hintbubblequindle_st1_dicecopy_436"), 4, call(&Self::actHintM));
    bubbleScript(clip("quindleTapBubble"), 4);
    clip("Mom_D2copy4_419").at(4, effect("dntBScare")).at(30, stop, call(&Self::beRelax));
    clip("Mom_D3_420").at(3, effect("momTAlkAbtGame")).at(35, stop, call(&Self::boardGameDiagDone));
    clip("Dorrin_happyhalloweencopy_304").at(4, effect("kidsOkSay")).at(20, stop, call(&Self::allOkDone));
    // The plate takes its frame from cookiesCnt whenever the hand enters frame 1, so a newly shown
    // pose has the current number. A hand outside this room finds no ancestor and is left alone.
    clip("handpalte_411").at(1, [](Clip& hand) {
        if (auto* room = hand.ancestor<Step1_Moonhollow>()) hand.child("plate").gotoAndStop(room->cookiesCnt);
    });
    clip("Babyscare_346").at(8, playFrom("fr_cnt")).at(25, stop, call(&Self::allNormal));
    clip("Dorrin_scare_305").at(11, playFrom("fr_cnt")).at(25, stop, figureTo("normal"));
    clip("kestrinscare_326").at(9, playFrom("fr_cnt")).at(25, stop, figureTo("normal"));
    clip("Babysittingeat_372").at(1, silence(SOUND_EATQUINDLE)).at(4, effect("eat"));
}

}  // namespace merrimix::moonhollow
