// Everything is picked up and the basket put away; a DJ comes, and the four friends dance.

#include "games/spookfair/level4/step4.h"

#include "flow/game.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::spookfair {

using namespace cue;

namespace {

// The first is the wait between the DJ's opening sound and his music, the second the wait between
// the last dancer and the finale.
constexpr int kDjStarts = 70, kFinaleDelay = 60;

}  // namespace

// Only registers handlers; the wishes set the order: pickBasket, fr_chocolate1, fr_basket, then
// wantDance. The last is asked by showMummy, after the DJ has come.
void Step4_Spookfair::theDance() {
    answerByTap(quindle, "pickBasket", "hitBasket1", [this] {
        basket1.gotoAndStop(2);
        child("hitBasket1").setInput(false).moveTo({-500, 0});
        quindle.pose("normal").ask("fr_chocolate1");
    });
    onTap(quindle, "fr_chocolate1", "chocolates", [this] {
        pickUp(child("chocolates"));
        // Only the bubble goes. The wish stands, because the drop on hitBasket2 still needs it,
        // and putBack reopens the bubble if the chocolates return to their place.
        quindle.bubble.takeDown();
        pointAt(child("hitBasket2"), kAtDroppedBasket);
    });
    answerByDrop(quindle, "fr_chocolate1", "Dchocolates", "hitBasket2", [this] {
        quindle.pose("clap");
        playEffects("clap");
        basket1.gotoAndStop(3);
        afterHappyPause([this] {
            sound.stopSound(SOUND_CLAP);
            for (const char* zone : {"hitBasket1", "hitBasket2"}) child(zone).moveTo({-500, 0});
            quindle.pose("normal").ask("fr_basket");
        });
    });
    carriedAsItLooks("basket1", "Dbasket1");
    onTap(quindle, "fr_basket", "basket1", [this] { pickUp(basket1); });
    answerByDrop(quindle, "fr_basket", "Dbasket1", "placeBasket", [this] {
        // The basket must take its position from placeBasket before the zone is moved away on the
        // next line; the other way round it would land at -500 too.
        basket1.show().gotoAndStop(4).moveTo(child("placeBasket").position());
        child("placeBasket").moveTo({-500, 0});
        quindle.pose("laugh");
        child("girl1").gotoAndStop("clap");
        child("boy1").gotoAndStop("yeah");
        child("mBoy1").gotoAndStop("clap");
        afterHappyPause({"laugh", "laugh1", "laugh3", "clap"}, [this] {
            sendAll({"baby3", "girl1", "boy1", "mBoy1"}, "normal");
            quindle.mood.rest();
            child("musicSystem").gotoAndPlay(2);
        });
    });

    onTap(quindle, "wantDance", "baby3", [this] {
        carryQuindle(baby3, 4, hitFloor, kAtFloor);
        baby3.moveTo({-500, baby3.y});
    });
    answerByDrop(quindle, "wantDance", "Dbaby", "hitFloor", [this] {
        child("baby4").show();
        quindle.mood.rest();
        loopCnt = 0;
        // These names must match the name fields in kDancers, since decidePeople finds the drawn
        // dancer by comparing them.
        dancers = {"boy", "girl", "mBoy"};
        decidePeople();
    });
    // The loop must go by reference. askerOf compares addresses, so a copy would match neither of
    // the first two rows and yield girlFriend, and the handlers below keep the reference after the
    // loop ends.
    for (const Dancer& dancer : kDancers) {
        Asker& who = askerOf(dancer);
        onTap(who, "wantDance", dancer.pose, [this, &who, &dancer] {
            lift(who, child(dancer.copy).gotoAndStop(1));
            child(dancer.pose).moveTo({-500, 0});
            pointAt(hitFloor, dancer.hint);
        });
        // The three friends share the one floor zone; the carried copy and the wish of its own
        // asker tell their drops apart.
        onDrop(
            dancer.copy, "hitFloor", [&who] { return who.asks("wantDance"); },
            [this, &who, &dancer] {
                who.answered();
                stopPointing();
                child(dancer.dancing).show();
                gameScore += kActScore;  // the friends' acts fill the bar of their own
                bar1.rise();
                decidePeople();
            });
    }
}

// Her friends come onto the floor one at a time, in an order of chance.
void Step4_Spookfair::decidePeople() {
    // Each draw uses up a name. Quindle's drop makes the first call and each friend's drop
    // another, so calls one to three bring out a friend; on the fourth no name matches and the
    // code falls through to the finale.
    const std::string next = drawWithoutRepeat(dancers, stage().random());
    for (const Dancer& dancer : kDancers)
        if (next == dancer.name) {
            Asker& who = askerOf(dancer);
            // The mood needs its pose before wait() starts it, since it is this clip that will
            // fret.
            who.mood.pose = &child(dancer.pose);
            who.bubble.askNow("wantDance");
            who.mood.wait();
            return;
        }
    for (Asker* who : {&quindle, &boyFriend, &secondBoy, &girlFriend}) who->mood.rest();
    loopCnt = 0;
    bar.fill();
    sequence.after(kFinaleDelay, [this] {
        bar.fill();
        btnPause.setInput(false);
        child("happyHalloween").gotoAndPlay(2);
    });
}

// Called from frame 4 of the DJ's clip. The count is cleared before baby3 enters the afraid loop,
// whose third pass calls appearFloor.
void Step4_Spookfair::djCame() {
    loopCnt = 0;
    baby3.gotoAndStop("afraidLoop");
    playAll({"shock", "tense3", "shock1", "fear"});
    sendAll({"mBoy1", "boy1"}, "afraid");
    child("girl1").gotoAndStop("tense");
}

void Step4_Spookfair::appearFloor() {
    child("danceFloor").gotoAndPlay(2);
    // Ends the "fear" effect that djCame started.
    sound.stopSound(SOUND_AFRAID);
    sendAll({"baby3", "mBoy1", "boy1", "girl1"}, "normal");
    quindle.mood.rest();
}

// The music starts, two more guests come out, and everyone cheers.
void Step4_Spookfair::showMummy() {
    child("musicSystem").gotoAndStop(16);
    playEffects("djStart");
    sequence.after(kDjStarts, [this] {
        // The opening sound is stopped before the music starts, so that the two do not overlap.
        sound.stopSound(SOUND_DJ1);
        playEffects("dj");
    });
    sendAll({"mummy", "aatma"}, 2);
    playEffects("cheer");
    sendAll({"baby3", "boy1", "girl1", "mBoy1"}, "yeah");
    afterHappyPause([this] {
        sound.stopSound(SOUND_CHEER);
        sendAll({"baby3", "boy1", "girl1", "mBoy1"}, "normal");
        // Each of the four will be tapped to be carried to the floor, but only Quindle asks now;
        // decidePeople lets the friends ask later.
        for (const char* name : {"baby3", "boy1", "girl1", "mBoy1"}) child(name).pressableAsWhole();
        quindle.ask("wantDance");
    });
}

void Step4_Spookfair::endLevel() {
    game.showPointer();
    showLevelUp();
}

void Step4_Spookfair::danceScripts(Scripts& clip) {
    using cue::stop;
    clip("basket_522").at(1, stop, asWhole);
    clip("chocletall_525").at(1, asWhole);
    clip("Mc_Djman_527").at(1, stop).at(4, stop, call(&Self::djCame)).at(5, stop);
    clip("Babyafraidloopst4_690").at(13, onPass(3, call(&Self::appearFloor)));
    clip("Dancingfloorcopy_546").at(1, stop).at(5, stop, call(&Self::showMummy));
}

}  // namespace merrimix::spookfair
