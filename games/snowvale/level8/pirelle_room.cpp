/*
 * Runs the scene as a chain of requests, first from Santa and then from Quindle. A tap or drop
 * registered in the constructor sends a figure to a labelled frame, and the frame scripts at the
 * bottom call the method that asks for the next thing. The lamp and the bedsheet are moved a frame
 * at a time, so their steps depend on where the earlier ones left them.
 */
#include "games/snowvale/level8/pirelle_room.h"

#include "games/snowvale/sounds.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"bedshit", SOUND_BEDSHITSOUND, EffectName::Stoppable},
    {"light", SOUND_LIGHTSOUND},
};

// iconHint has to agree with kAtIcon in the header, 5 in both.
const RoomRules kRoom{
    .effects = kEffects,
    .music = MUSIC_DREAMSOUND,
    .iconHint = 5,
    .iconStops = {"stopIcon"},
};

}  // namespace

PirelleRoom::PirelleRoom(Snowvale& game) : FriendRoom(game, "PirelleRoom", kRoom) {
    // The present by the bed is there from the start but hidden; the drop at the end shows it.
    gift.hide().setInput(false);
    light.setInput(false);

    // Santa's magic light, for Quindle.
    answerByTap(santaAsks, "fr_light", "santa", [this] { santa.gotoAndStop("lightTake").setInput(false); });
    // The same request name as Santa's, told apart by who asks: his is answered by a tap on him,
    // hers by taking the light out of his hands.
    onTap(quindleAsks, "fr_light", "hitPlaceLight", [this] {
        santa.gotoAndStop("normal");
        park(hitPlaceLight);
        playEffects("click");
        carrying.take(child("Dlight"));
    });
    answerByDrop(quindleAsks, "fr_light", "Dlight", "quindle", [this] { quindle.gotoAndStop("tiltLight"); });

    // Waking Pirelle.
    answerByTap(quindleAsks, "fr_getUp", "hitPlaceQuindle", [this] {
        park(hitPlaceQuindle);
        quindle.gotoAndStop("getup");
        // Lifts the sheet by one frame. Frame 21 of her attempt to wake Pirelle steps it back, so
        // the two have to stay paired.
        bedsheet.nextFrame();
    });

    // The present out of the bag, and by the bed.
    answerByTap(quindleAsks, "fr_gift", "hitPlaceBag", [this] {
        santa.gotoAndStop("removeGift");
        quindle.gotoAndStop("ExpNormalLight");
        park(hitPlaceBag);
        playEffects("click");
    });
    onTap(quindleAsks, "fr_gift2", "hitPlaceGift", [this] {
        santa.gotoAndStop("normal");
        park(hitPlaceGift);
        playEffects("click");
        // The drop below accepts the present while the hand is on this frame, so the tap has to
        // come first.
        hand1.gotoAndStop(kAtGiftPlace);
        carrying.take(child("Dgift"));
    });
    onDrop(
        "Dgift", "hitPlaceKeepGift", [this] { return hand1.currentFrame() == kAtGiftPlace; },
        [this] {
            park(hitPlaceKeepGift);
            rightAct(quindleAsks);
            gift.show();
            holdLaugh();
            canPick = false;
            // The label endLaugh ties this laugh to the ending registered below, which stops the
            // same two sounds and lights the icon.
            quindle.gotoAndStop("endLaugh");
            santa.gotoAndStop("laugh");
            playAll({"santaLaugh", "laugh"});
        });
    onLaughEnd(quindle, "endLaugh", [this] {
        playAll({"stopSantaLaugh", "stopLaugh"});
        quindle.gotoAndStop("ExpNormalLight");
        santa.gotoAndStop("normal");
        quindleAsks.mood.rest();
        lightTheIcon();
    });
}

// The base hint runs first and the room then moves the hand for two of the requests. For fr_getUp
// the hint also makes hitPlaceQuindle pressable, which wakeUp does not do, so the tap depends on
// the hint having run.
void PirelleRoom::actHint(Asker& who) {
    FriendRoom::actHint(who);
    if (santaAsks.asks("fr_light")) hand1.gotoAndStop(kAtSanta);
    if (quindleAsks.asks("fr_getUp")) {
        hand1.gotoAndStop(kAtBed);
        hitPlaceQuindle.pressableAsWhole();
    }
}

void PirelleRoom::quindleAskForLight() {
    santa.gotoAndStop("ExpNormalLight");
    quindleAsks.bubble.standAt("bubbleForQuindle");
    ask(quindleAsks, "fr_light");
    hitPlaceLight.pressableAsWhole();
}

// Nobody wakes here: this makes the request, and the tap that answers it starts her attempt.
void PirelleRoom::wakeUp() {
    quindle.gotoAndStop("ExpNormalLight");
    ask(quindleAsks, "fr_getUp");
}

void PirelleRoom::quindleAskForGift() {
    santa.gotoAndStop("normal");
    quindle.gotoAndStop("ExpNormalLight");
    ask(quindleAsks, "fr_gift");
    hitPlaceBag.pressableAsWhole();
}

// The present now in Santa's hands needs a request of its own, since fr_gift is answered by the
// tap on the bag.
void PirelleRoom::quindleAskForGift2() {
    santa.gotoAndStop("ExpNormalGift");
    ask(quindleAsks, "fr_gift2");
    hitPlaceGift.pressableAsWhole();
}

void PirelleRoom::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint_step3_Pirell_homecopyquindle_736"), 3, call(&Self::actHintS));
    bubbleScript(clip("Mc_Hint_step3_Pirell_home_734"), 3, call(&Self::actHintH));
    iconScript(clip("Symbol10icopy4_739"), 5);

    clip("MC_Santa_remove_lighttube_709").at(13, stop, call(&Self::quindleAskForLight));
    // The lamp steps on in the same frame as its sound, and Quindle turns to the sleeper when the
    // tilt is over at frame 23.
    clip("Babystnd_wid_tiltmagicstick_705")
        .at(12, call([](Self& room) { room.light.nextFrame(); }), effect("light"))
        .at(23, stop, send("quindle", "sleeping"));
    clip("Babystnd_wid_light_say_701")
        .at(7, effect("talk"))
        .at(29, effect("stopTalk"))
        .at(34, stop, call(&Self::wakeUp));
    // The sheet falls back on frame 21, as her talk ends, and Santa objects on frame 29.
    clip("Babystnd_try_to_wake_up_Piirell_702")
        .at(7, effect("talk"))
        .at(21, effect("stopTalk"), call([](Self& room) { room.bedsheet.prevFrame(); }))
        .at(29, stop, send("santa", "dont"), send("quindle", "ExpNormalLight"));
    clip("shawl_023_732").at(5, effect("bedshit")).at(34, effect("stopBedshit"));
    // Quindle looks at Santa from frame 5 while he speaks; on frame 30 she asks for the present,
    // and quindleAskForGift puts both back to their waiting frames.
    clip("MC_Santa_Wid_Bag_saycopy3_711")
        .at(5, send("quindle", "lookAtSanta"))
        .at(30, stop, call(&Self::quindleAskForGift));
    clip("MC_Santa_Wid_remove_gift_pirell_712").at(20, stop, call(&Self::quindleAskForGift2));
}

}  // namespace merrimix::snowvale
