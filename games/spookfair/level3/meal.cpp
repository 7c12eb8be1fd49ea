// The end of the meal: her second cake pop, juice, a ride on her chair, a cuddle and the soup.

#include "games/spookfair/level3/step3.h"

namespace merrimix::spookfair {

using namespace cue;

// The requests run fillGlass, giveJuice, makeDown, fr_soup. Between them the scripts in
// mealScripts carry the scene: pouring, the ride on the chair, the crying and the soup each end in
// a method that asks for the next thing.
void Step3_Spookfair::theMeal() {
    onTap("jug", [this] { pickUp(child("jug")); });
    for (const char* glass : {"glass", "glass1", "glass2"})
        answerByDrop(quindle, "fillGlass", "Djug", glass, kAtGlasses, [this, glass] {
            quindle.pose("normal").mood.rest();
            // Frame 2 is the pouring. Its last frame calls juiceDroped with this glass's name,
            // which moves it on to frame 3, the frame the Dglass drop below asks for.
            child(glass).gotoAndStop(2);
        });
    onDrop(
        "Dglass", "baby.hit",
        [this] { return quindle.asks("giveJuice") && child("Dglass").currentFrame() == 3; },
        [this] {
            rightAct(quindle);
            quindle.pose("chairGoingAir").mood.rest();
        });
    // Up in the air, she is pressed where she flies.
    onTap(quindle, "makeDown", "upHit", [this] {
        // A press counts only once callMeDown has put the hand on her, so she cannot be brought
        // down before she asks.
        if (hand1.currentFrame() != kAtQuindleUp) return;
        rightAct(quindle);
        child("baby.innerBaby").gotoAndPlay("comeDown");
    });
    answerByDrop(quindle, "fr_soup", "Dsoup", "baby.hit", [this] {
        canPick = false;
        quindle.pose("soupAnim").mood.rest();
    });
}

// Ends the pouring: the jug comes back on frame 2, the named glass is shown on frame 3, and she
// asks for it.
void Step3_Spookfair::juiceDroped(const std::string& glass) {
    child("jug").show().gotoAndStop(2);
    child(glass).gotoAndStop(3);
    quindle.ask("giveJuice");
}

// Called on frame 21 of the chair's flight. calmedAfterTheRide undoes it: the friends cheer up,
// then eat again, with pizza back on frame 2 and cakePop on 7.
void Step3_Spookfair::startAfraidingOthers() {
    boy1.gotoAndStop("afraid");
    cakePop.gotoAndStop(5);
    girl.gotoAndStop("sobbing");
    child("pizza").gotoAndStop(1);
    boy2.gotoAndStop("shockAnim");
    playAll({"fear1", "sob3"});
}

void Step3_Spookfair::callMeDown() {
    playEffects("shock");
    quindle.expect("makeDown");
    quindle.mood.rest();
    // This also puts hand1 on kAtQuindleUp, the frame the tap on upHit checks for.
    pointAt(child("upHit"), kAtQuindleUp);
}

void Step3_Spookfair::makeStopCry() {
    airMc.gotoAndStop(1);
    sound.stopSound(SOUND_AIR);
    quindle.pose("crying");
    playEffects("cry");
    loopCnt = 0;
    // Asked through the bubble alone, as in fearDone, so that she does not grow more impatient
    // while she cries.
    quindle.bubble.ask("moveHand1");
}

void Step3_Spookfair::calmedAfterTheRide() {
    for (const int id : {SOUND_AFRAID, SOUND_SOB3, SOUND_CRY}) sound.stopSound(id);
    quindle.pose("laugh");
    girl.gotoAndStop("happy");
    boy1.gotoAndStop("laugh");
    boy2.gotoAndStop("happy");
    afterHappyPause({"laugh", "laugh1", "laugh2", "laugh3"}, [this] {
        eatAgain(girl, "pizzaAnim", "innerGirl");
        child("pizza").gotoAndStop(2);
        quindle.pose("normal");
        eatAgain(boy2, "cakePopAnim", "innerMummy");
        cakePop.gotoAndStop(7);
        eatAgain(boy1, "cakePopAnim", "innerBoy");
        calm(false);
        quindle.ask("fr_soup");
    });
}

void Step3_Spookfair::soupDone() {
    child("soup").gotoAndStop(3);
    quindle.pose("endLaugh");
    // The level is as good as over: no pause can come between the last laugh and the finish
    // button.
    btnPause.setInput(false);
    bar.fill();
    boy1.gotoAndStop("laugh");
    sendAll({"girl", "boy2"}, "clap");
    afterHappyPause({"laugh", "laugh1", "clap"}, [this] {
        sendAll({"baby", "girl", "boy1", "boy2"}, "normal");
        // She is calm and waits without a request, so nothing but the finish is pointed at.
        calm(true);
        quindle.mood.wait();
        btnChoose.show();
        hand1.gotoAndStop(kAtFinish);
    });
}

void Step3_Spookfair::mealScripts(Scripts& clip) {
    using cue::stop;
    clip("glass_juicedrop_1327")
        .at(4, effect("juice"))
        .at(9, silence(SOUND_JUICE))
        .at(15, stop, [](Clip& filling) {
            // The filling lies somewhere inside its glass, so the climb goes up to the nearest
            // holder whose name starts with "glass". Inside "glass1" it reports "glass1"; if there
            // is none, nothing is reported.
            Clip* glass = filling.parent();
            while (glass && !glass->name.starts_with("glass")) glass = glass->parent();
            if (auto* level = filling.ancestor<Self>(); level && glass) level->juiceDroped(glass->name);
        });
    // Sets the chair moving again from a clip nested in it. The chair is the nearest holder that
    // has the label "comeDown"; the search stops there, so clips further out are left alone.
    const auto chairPlaysOn = [](Clip& clip) {
        for (Clip* holder = clip.parent(); holder; holder = holder->parent())
            if (holder->hasLabel("comeDown")) return void(holder->play());
    };
    // The chair stops on each of frames 34 to 37 and stays there until chairPlaysOn, or the press
    // that brings her down, moves it. Frame 64 ends the ride in crying.
    clip("chaironair_1285")
        .at(15, effect("up"), effect("air"), send("airMc", 2))
        .at(21, call(&Self::startAfraidingOthers))
        .at(33, call([](Self& level) {
                level.quindle.mood.rest();
                level.loopCnt = 0;
            }))
        .at(34, stop)
        .at(35, stop)
        .at(36, stop)
        .at(37, stop)
        .at(38, silence(SOUND_UP), silence(SOUND_AIR), send("airMc", 1))
        .at(64, stop, call(&Self::makeStopCry));
    clip("updown_1293").at(9, stop, [chairPlaysOn](Clip& clip) {
        // Cleared before the chair moves on, so that the three passes of the next swaying clip are
        // counted from zero.
        if (auto* level = clip.ancestor<Self>()) level->loopCnt = 0;
        chairPlaysOn(clip);
    });
    clip("hereandthere_1295").at(9, onPass(3, chairPlaysOn));
    clip("Babyglassthrough_1299")
        .at(14, call([](Self& level) { level.sound.playSound(SOUND_THROW); }))
        .at(17, stop, call(&Self::callMeDown), chairPlaysOn);
    clip("Babysoupdrink_1277")
        .at(5, effect("milk"))
        .at(15, silence(SOUND_MILK))
        .at(21, stop, call(&Self::soupDone));
    clip("Mc_friendsitting_694").at(1, stop, asWhole);
    eatingLoop(clip("Friendcakepop_674"), 7, "pop2", 23, SOUND_EAT3, 25);
}

}  // namespace merrimix::spookfair
