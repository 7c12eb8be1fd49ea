// Everybody lines up for a gift. Santa teases Quindle by keeping hers for the last.

#include "games/tinselby/level4/step4.h"

namespace merrimix::tinselby {

using namespace cue;

// The request has the same name for all five, so a handler is told apart by its asker. They are
// registered together, and the reaction to one makes the next ask: Quindle, the girl, the boy, the
// cat, the bunny. The bunny's drop ends the line and opens the giving.
void Step4_Tinselby::liningUp() {
    answerByTap(quindle, "fr_wantGift", "baby2", [this] {
        baby2.hide();
        quindle.appearAs(baby3, "normal");
        theGirl.ask("fr_wantGift");
    });
    onTap(theGirl, "fr_wantGift", "girl", [this] {
        playEffects("click");
        carryTo(theGirl, "Dgirl", "hitPlace1", kAtGirlsPlace);
    });
    answerFriend(theGirl, "fr_wantGift", "Dgirl", "hitPlace1", bar1, [this] {
        child("girl1").show();
        theBoy.ask("fr_wantGift");
    });
    onTap(theBoy, "fr_wantGift", "boy", [this] {
        playEffects("click");
        carryTo(theBoy, "Dboy", "hitPlace2", kAtBoysPlace);
    });
    answerFriend(theBoy, "fr_wantGift", "Dboy", "hitPlace2", bar2, [this] {
        child("boy1").show();
        // Asked on the bubble itself and not through the asker: the cat and the bunny were given
        // an empty temper, so they have no moods to run down while they wait.
        theCat.bubble.ask("fr_wantGift");
    });
    onTap(theCat, "fr_wantGift", "cat", [this] { carryTo(theCat, "Dcat", "hitPlace3", kAtCatsPlace); });
    answerByDrop(theCat, "fr_wantGift", "Dcat", "hitPlace3", [this] {
        child("cat1").show();
        theBunny.bubble.ask("fr_wantGift");
    });
    onTap(theBunny, "fr_wantGift", "bunny",
          [this] { carryTo(theBunny, "Dbunny", "hitPlace4", kAtBunnysPlace); });
    answerByDrop(theBunny, "fr_wantGift", "Dbunny", "hitPlace4", [this] {
        child("bunny1").show();
        offer("giveGiftToGirl");
    });
}

// A tap on Santa begins a round that finishes by itself. For the girl, "goAhead" leads to
// startGiving("girl1", "girlAnim"), and Santa's animation ends in girlGotGift(), which puts her
// back through finishGiving(). The boy has no tap of his own; santaNoDone() starts his round.
void Step4_Tinselby::handingOutGifts() {
    answerByTap(quindle, "giveGiftToGirl", "santa", [this] { child("girl1").gotoAndStop("goAhead"); });
    answerByTap(quindle, "giveGiftToCat", "santa", [this] { child("cat1").gotoAndStop("goAhead"); });
    onTap(quindle, "wantBhav", "baby3", [this] {
        // The same drag copy carries her to the dance floor later, so the frame 2 chosen for this
        // carry is set back to 1 after the drop.
        child("Dbaby").gotoAndStop(2);
        carryTo(quindle, "Dbaby", "hitSofa", kAtSofa);
    });
    answerByDrop(quindle, "wantBhav", "Dbaby", "hitSofa", [this] {
        seatOnSofa("sobbing");
        playEffects("sob");
        child("Dbaby").gotoAndStop(1);
        offer("giveGiftToBunny");
    });
    answerByTap(quindle, "giveGiftToBunny", "santa", [this] {
        child("bunny1").gotoAndStop("goAhead");
        playEffects("sob");
    });
    answerByTap(quindle, "takeGiftForQuindle", "santa", [this] {
        bag.hide();
        santa.gotoAndStop("giftAnim");
    });
    answerByTap(quindle, "giveGiftToQuindle", "santa", [this] {
        santa.hide();
        bag.hide();
        santa1.show().gotoAndStop("appearAnim").child("innerSanta").gotoAndPlay(2);
    });
    answerByTap(quindle, "giveBox", "santa1", [this] {
        baby1.hide();
        santa1.gotoAndStop("giftAnim");
    });
}

// Her bubble shows what the tap that the hand points at makes, and nobody grows impatient over them.
void Step4_Tinselby::offer(const char* request, Hint hint) {
    quindle.bubble.ask(request);
    hand1.gotoAndStop(hint);
}

// Santa's animation has the receiver and the bag in it.
void Step4_Tinselby::startGiving(const char* receiver, const char* animation) {
    child(receiver).hide();
    bag.hide();
    santa.gotoAndStop(animation);
}

// Undoes the hiding done by startGiving(). The bag moves on one frame with each gift, four times
// through here and a fifth in gotoQuindle(), so a second call for the same friend would put it a
// gift ahead.
void Step4_Tinselby::finishGiving(const char* receiver, const char* santasPose) {
    child(receiver).show().gotoAndStop("normal1");
    bag.show().nextFrame();
    santa.gotoAndStop(santasPose);
}

// There is no offer() here: Quindle's try, Santa's refusal and the boy's gift follow one another
// without the player, until boyGotGift() asks for the next tap.
void Step4_Tinselby::girlGotGift() {
    finishGiving("girl1", "normal1");
    quindle.pose("giftTry");
}

void Step4_Tinselby::quindleTried() {
    quindle.pose("normal");
    santa.gotoAndStop("noAnim");
    playEffects("sNo");
}

void Step4_Tinselby::santaNoDone() {
    quindle.pose("tense");
    playEffects("tense");
    startGiving("boy1", "boyAnim");
}

void Step4_Tinselby::boyGotGift() {
    finishGiving("boy1", "normal1");
    offer("giveGiftToCat");
}

void Step4_Tinselby::catGotGift() {
    finishGiving("cat1", "normal1");
    quindle.pose("fr_attention");
}

void Step4_Tinselby::quindleFailed() {
    // Asked on the bubble, so that her patience does not start to run: her waiting steps would
    // take her from "sobbing" to "tense" before she is carried to the sofa.
    quindle.pose("sobbing").bubble.ask("wantBhav");
    playEffects("sob");
    quindle.bubble.standAt("bubbleSobbing");
}

void Step4_Tinselby::pamperQuindle() {
    santa.gotoAndStop("normal1");
    offer("takeGiftForQuindle");
}

void Step4_Tinselby::gotoQuindle() {
    santa.gotoAndStop("normal2");
    // The tap that answered "takeGiftForQuindle" hid the bag. It comes back here and not through
    // finishGiving(), which would need a receiver to show.
    bag.show().nextFrame();
    offer("giveGiftToQuindle");
}

void Step4_Tinselby::santaReady() {
    quindle.pose("normal");
    santa1.gotoAndStop("laugh");
    afterHappyPause({"sLaugh"}, [this] { santa1.gotoAndStop("fr_d1"); });
}

void Step4_Tinselby::giftScripts(Scripts& clip) {
    using cue::stop;
    clip("Girl_speedhidecopy2_796").at(8, stop, call(&Self::startGiving, "girl1", "girlAnim"));
    clip("santa_girl_769").at(21, stop, call(&Self::girlGotGift));
    clip("bodyBaby3_4normaltriestogift_606").at(13, stop, call(&Self::quindleTried));
    // Without a stop the clip goes round, and the call comes when frame 7 is reached for the
    // second time. startGiving() then takes Santa on to the boy's animation.
    clip("santaseatnoanimation_788").at(7, onPass(2, call(&Self::santaNoDone)));
    clip("santa_boy_762").at(20, stop, call(&Self::boyGotGift));
    clip("catopenboxcopy_808").at(7, stop, call(&Self::startGiving, "cat1", "catAnim"));
    clip("santa_cat_772").at(13, stop, call(&Self::catGotGift));
    clip("bodyBaby3_4sobingcopy3_751")
        .at(4, effect("talk"))
        .at(24, silence(SOUND_TALK))
        .at(25, stop, call(&Self::quindleFailed));
    clip("Mc_rabbit_giftinhandcopy4_816").at(6, stop, call(&Self::startGiving, "bunny1", "bunnyAnim"));
    clip("santa_rabbitcopy_774").at(13, stop, call(&Self::finishGiving, "bunny1", "fr_d4"));
    clip("santaseatnormalwherequindle_790").at(30, stop, call(&Self::pamperQuindle));
    clip("santaseat_catcopy_776").at(6, stop, call(&Self::gotoQuindle));
    clip("santastandinggiftquindle_858").at(1, stop).at(6, stop, call(&Self::santaReady));
    // The hint must be spelled out, because a pointer to a method does not carry its default
    // arguments. The default would not fit anyway, as the tap is now on santa1 and not on santa.
    clip("santanormalstandcopy2_869").at(31, stop, call(&Self::offer, "giveBox", kAtStandingSanta));
}

}  // namespace merrimix::tinselby
