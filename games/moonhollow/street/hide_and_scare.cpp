// The second visit, after the trick: the two walk on along the street, hide behind a parked car,
// jump out at Pavvo and Dorrin when they come, and all four go to the next door for a treat.

#include "games/moonhollow/street/step3.h"

namespace merrimix::moonhollow {

namespace {

constexpr double kBubbleOverTheCar = 0.8;

}  // namespace

// Only registers the answers; the later methods open each request with the same code, in the order
// startWalking, keepUsBack, keepUsFront, pickAllForTreat. A code must match in ask, liftTogether
// and the answer. "Dquindle" serves two drags, which the code tells apart.
void Step3_Moonhollow::hideAndScare() {
    answerByTap(quindle, "startWalking", "hitQuindle", [this] {
        sendAll({"quindle", "kestrin"}, "walkCycleAnim");
        bgMc.play();
        carMc.play();
    });
    liftTogether("keepUsBack", hitQuindle, "Dquindle", {"quindle", "kestrin"}, hitPos, kToHidingPlace);
    answerByDrop(quindle, "keepUsBack", "Dquindle", "hitPos", [this] {
        // From here on the pair is drawn by quindle1 and kestrin1, the figures at the hiding
        // place, until keepUsFront is answered.
        quindle.appearAs(child("quindle1"), "normal");
        kestrin.appearAs(child("kestrin1"), "normal");
        // carMc takes the place of the car inside the background, so the two must change over
        // together or the street shows two cars or none.
        carMc.show();
        bgMc.child("innerBg.car").hide();
        waveAnim.play();
    });
    // The way back: source and target zones are those of keepUsBack exchanged, and the carried
    // figures are the ones behind the car.
    liftTogether("keepUsFront", hitPos, "Dquindle", {"quindle1", "kestrin1"}, hitQuindle, kToStreet);
    answerByDrop(quindle, "keepUsFront", "Dquindle", "hitQuindle", [this] {
        quindle.appearAs(child("quindle"), "laugh");
        kestrin.appearAs(child("kestrin"), "laugh");
        child("pavvo").gotoAndStop("laugh");
        child("dorrin").gotoAndStop("laugh");
        playAll({"laugh", "kLaugh", "aLaugh", "jLaugh"});
        // Undoes the size and place that oohDone gave the bubble, which is the same clip for all
        // of Quindle's requests.
        Clip& bubble = quindle.bubble.clip;
        bubble.scaleX = bubble.scaleY = bubbleScale;
        bubble.moveTo(bubbleHome);
        happyPause.after(rules.happyPause, [this] { laughDone(); });
    });
    liftTogether("pickAllForTreat", hitAll, "Dall", {"quindle", "kestrin", "pavvo", "dorrin"}, hitDoor,
                 kToDoor);
    answerByDrop(quindle, "pickAllForTreat", "Dall", "hitDoor", [this] {
        // The figures at the door are a further set of clips, not the four that were carried.
        for (const char* name : {"quindle2", "kestrin2", "pavvo1", "dorrin1"})
            child(name).gotoAndStop("normal");
        handOffToTheDoor("Treat");
    });
}

void Step3_Moonhollow::anotherHouseDiagDone() {
    child("quindle").gotoAndStop("normal");
    child("kestrin").gotoAndStop("normal");
    quindle.ask("startWalking");
    pointAt(hitQuindle, kAtQuindle);
}

void Step3_Moonhollow::bgPanDone() {
    child("quindle").gotoAndStop("listenAnim");
    child("kestrin").gotoAndStop("viewAnim");
}

void Step3_Moonhollow::scareDiagDone() {
    child("quindle").gotoAndStop("normal");
    child("kestrin").gotoAndStop("normal");
    pointAtGroup(hitQuindle, kAtQuindle, {&child("quindle"), &child("kestrin")});
    quindle.ask("keepUsBack");
}

// Ends the wave that the drop behind the car started and rewinds it to frame 1, then lets the
// other two come.
void Step3_Moonhollow::waveDone() {
    sound.stopSound(SOUND_DORRINPAVVOTALKONWAY);
    waveAnim.gotoAndStop(1);
    child("pavvo").gotoAndStop("comeAnim");
    child("dorrin").gotoAndStop("comeAnim");
}

// The delays add up: the pair changes pose after 5, the friends jump at 20 and the growl clips
// move on at 35.
void Step3_Moonhollow::dorrinCame() {
    child("dorrin").gotoAndStop("normal");
    // The two behind the car growl, the friends jump, and the growl ends.
    sequence
        .after(5,
               [this] {
                   child("quindle1").gotoAndStop("oohAnim");
                   child("kestrin1").gotoAndStop("oohAnim");
               })
        .then(15,
              [this] {
                  playEffects("bothScare");
                  child("dorrin").gotoAndStop("scareAnim");
                  child("pavvo").gotoAndStop("scareAnim");
              })
        .then(15, [this] {
            for (const char* name : {"quindle1.mc", "kestrin1.mc"})
                if (Clip* growl = find(name)) growl->gotoAndPlay("fr_play");
        });
}

void Step3_Moonhollow::oohDone() {
    child("quindle1").gotoAndStop("normal");
    child("kestrin1").gotoAndStop("normal");
    Clip& bubble = quindle.bubble.clip;
    // Worked out from bubbleScale and not from the present scale, so a repeat doesn't shrink it
    // further: a bubbleScale of 1 gives 0.8 every time.
    bubble.scaleX = bubble.scaleY = bubbleScale * kBubbleOverTheCar;
    bubble.moveTo(bubbleOverTheCar);
    // The group pointed at is the one that keepUsFront lifts from hitPos, so the two lists have to
    // agree.
    pointAtGroup(hitPos, kAtPair, {&child("quindle1"), &child("kestrin1")});
    quindle.ask("keepUsFront");
}

void Step3_Moonhollow::laughDone() {
    // Unless Quindle is at "laugh" just now, the check comes again after a pause of 1, and the
    // last request stays closed until then.
    if (!child("quindle").at("laugh")) return void(happyPause.after(1, [this] { laughDone(); }));
    playEffects("stopLaugh");
    quindle.bubble.close();
    sendAll({"quindle", "kestrin", "pavvo", "dorrin"}, "normal");
    pointAtGroup(hitAll, kAtQuindle,
                 {&child("quindle"), &child("kestrin"), &child("pavvo"), &child("dorrin")});
    quindle.ask("pickAllForTreat");
}

}  // namespace merrimix::moonhollow
