/*
 * Wires the taps, drops and frame scripts that carry the scene from one request to the next. The
 * constructor registers the answers; an answer sends a figure to a labelled frame, and a clip
 * script, on reaching a set frame, calls the method that makes the next request. There are two
 * pairs of visitors: santa2 and quindle2 stand at the door, and santa and quindle take over once
 * the pair is dropped at the seats. loopCnt and loopCnt1 count passes of looping clips and are
 * cleared between uses, since a stale count would keep a later loop from acting.
 */
#include "games/snowvale/level7/tobrick_room.h"

#include "games/snowvale/sounds.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

// An effect marked Stoppable is cut short by its name with stop in front, as bell is by stopBell.
constexpr EffectName kEffects[] = {
    {"tobrickLaugh", SOUND_TOBRICKLAUGHSOUND, EffectName::Stoppable},
    {"appear", SOUND_APPEARSOUND},
    {"quindleNo", SOUND_NOSOUND},
    {"quindleMerryChristmas", SOUND_QUINDLEMERRYCHRISTMASSOUND},
    {"santaMerryChristmas", SOUND_SANTAMERRYCHRISTMASSOUND},
    {"pavvoMerryChristmas", SOUND_PAVVOMERRYCHRISTMASSOUND},
    {"pavvoThanku", SOUND_PAVVOTHANKYOUSOUND},
    {"santaOhYes", SOUND_SANTAOHYESSOUND},
    {"bell", SOUND_BELLSOUND, EffectName::Stoppable},
    {"eat", SOUND_EATSOUND, EffectName::Stoppable},
    {"pavvoDoor", SOUND_PAVVODOORSOUND},
    {"house", SOUND_PAVVOHOUSESOUND, EffectName::Stoppable},
    {"house2", SOUND_PAVVOHOUSESOUND2, EffectName::Stoppable},
    {"tobrickTense", SOUND_TOBRICKTENSESOUND, EffectName::Stoppable},
    {"tobrickSobbing", SOUND_TOBRICKSOBBINGSOUND, EffectName::Stoppable},
};

// iconHint has to agree with kAtIcon in the header, 4 in both. iconStops names both house sounds
// because the door swaps one for the other as it opens.
const RoomRules kRoom{
    .effects = kEffects,
    .music = MUSIC_TOBRICKBGSOUND,
    .iconHint = 4,
    .iconStops = {"stopHouse", "stopHouse2", "stopIcon"},
    .quindleAsks = "quindle2",  // at the door
    .santaAsks = "santa2",
};

constexpr int kRingsBeforeHeThinks = 3;
constexpr int kSadPasses = 3;

}  // namespace

// tobrick is handed to addPerson here, and members are bound in the order they are declared, so
// tobrick has to stay above tobrickAsks in the class.
TobrickRoom::TobrickRoom(Snowvale& game)
    : FriendRoom(game, "TobrickRoom", kRoom), tobrickAsks(addPerson("bubbleA", kTobrickTemper, tobrick)) {
    // Both pairs start blank and deaf to input. The door pair gets its frames on arrival, the
    // other pair when the visitors are dropped at the seats.
    for (Clip* figure : {&santa, &quindle, &santa2, &quindle2}) figure->gotoAndStop("blank").setInput(false);

    // The cookies, which he may have at any time, but wants only at first.
    looseItems({"plate"});
    stackItem("plate", [this]() -> Clip& { return child("Dcookies"); });
    answerByDrop(tobrickAsks, "fr_cookies", "Dcookies", "tobrick", [this] {
        tobrick.gotoAndStop("eat");
        playEffects("eat");
    });

    answerByTap(tobrickAsks, "fr_door", "door", [this] {
        tobrick.gotoAndStop("lookAtDoor");
        door.setInput(false);
        // Both halves start from frame 2 because the door clips stop on frame 1.
        door.child("s1").gotoAndPlay(2);
        door.child("s2").gotoAndPlay(2);
        playEffects("pavvoDoor");
        loopCnt = loopCnt1 = 0;
        playEffects("stopBell");
        // Undoes the nextFrame that set the bell ringing, so the two calls have to stay paired.
        bell.prevFrame();
    });

    // Bringing both in.
    onTap(santaAsks, "fr_pickBoth", "hitPlacePickBoth", [this] {
        carrying.take(child("Dboth"));
        santa2.gotoAndStop("blank").hide();
        quindle2.gotoAndStop("blank").hide();
        park(hitPlacePickBoth);
        hitPlaceKeepBoth.pressableAsWhole();
        santaAsks.bubble.takeDown();  // he still waits, unseen, until they are in
        playEffects("click");
        // The drop below tests for this frame; without it the two could be picked up but not put
        // down.
        hand1.gotoAndStop(kAtSeats);
    });
    // The drop counts while the hand is on kAtSeats, where the tap left it, and Santa's bubble
    // still names fr_pickBoth. The bubble has been taken down by then, so taking it down must not
    // clear its next action.
    onDrop(
        "Dboth", "hitPlaceKeepBoth",
        [this] { return hand1.currentFrame() == kAtSeats && santaAsks.bubble.nextAction() == "fr_pickBoth"; },
        [this] {
            park(hitPlaceKeepBoth);
            rightAct(santaAsks);
            santaAsks.appearAs(santa, "merry");
            child("bag").show();
            quindleAsks.appearAs(quindle, "merry");
            // The eating sound started again with his sad meal, so it is ended here before he goes
            // back to normal.
            playEffects("stopEat");
            tobrick.gotoAndStop("normal");
        });
    // Tied to the label laugh, which allLaugh sends. The laugh after the present uses laughGift
    // and has its own ending below, so this request for the bag is not made twice.
    onLaughEnd(tobrick, "laugh", [this] {
        playAll({"stopTobrickLaugh", "stopLaugh", "stopSantaLaugh"});
        sendAll({"tobrick", "quindle", "santa"}, "normal");
        tobrickAsks.mood.rest();
        santaAsks.bubble.standAt("bubbleBySantasBag");
        ask(santaAsks, "fr_bag");
        hitPlaceBag.pressableAsWhole();
    });

    // The bag, twice.
    answerByTap(santaAsks, "fr_bag", "hitPlaceBag", [this] {
        santa.gotoAndStop("wrongGift");
        playEffects("click");
        park(hitPlaceBag);
    });
    // The second present has its own request and its own hit place. If it shared fr_bag, the tap
    // would bring out the wrong present again.
    answerByTap(santaAsks, "fr_bag2", "hitPlaceBag2", [this] {
        santa.gotoAndStop("rightGift");
        playEffects("click");
        park(hitPlaceBag2);
    });

    // The right present, for Tobrick.
    onTap(quindleAsks, "fr_gift", "hitPlaceTakeGift", [this] {
        carrying.take(child("Dgift"));
        playEffects("click");
        santa.gotoAndStop("normal");
        park(hitPlaceTakeGift);
        // The drop on Tobrick is registered with this same frame, so change the two together.
        hand1.gotoAndStop(kAtTobrick);
    });
    answerByDrop(quindleAsks, "fr_gift", "Dgift", "tobrick", kAtTobrick, [this] {
        tobrick.gotoAndStop("takeGift");
        quindle.gotoAndStop("normal");
        canPick = false;
    });
    // The last laugh ends in the lit icon instead of a new request, so all three moods are put to
    // rest first.
    onLaughEnd(tobrick, "laughGift", [this] {
        playAll({"stopLaugh", "stopTobrickLaugh", "stopSantaLaugh"});
        sendAll({"quindle", "santa"}, "normal");
        tobrick.gotoAndStop("ExpNormalRobot");
        for (Asker* who : {&quindleAsks, &santaAsks, &tobrickAsks}) who->mood.rest();
        lightTheIcon();
    });
}

void TobrickRoom::init() {
    FriendRoom::init();
    // Plays until frame 5 of the opening door, which stops it and starts house2.
    playEffects("house");
}

// The base hint runs first, and the pair at the door is added on top. The test reads Santa's
// request and not who, because he is the one who asks for both.
void TobrickRoom::actHint(Asker& who) {
    FriendRoom::actHint(who);
    // The two at the door are lit as one while the hand points at them, for they are carried in together.
    if (santaAsks.asks("fr_pickBoth")) pointAtGroup(hitPlacePickBoth, kAtTheDoor, {&santa2, &quindle2});
}

void TobrickRoom::tobrickAskForOpenDoor() {
    tobrick.gotoAndStop("ExpNormalCookies");
    ask(tobrickAsks, "fr_door");
}

// santa2 was already shown when he was sent to comeIn, but quindle2 has been blank until now and
// is shown here. The request hangs on Santa's bubble, though it is for both of them.
void TobrickRoom::bothCame() {
    santa2.gotoAndStop("normal");
    quindle2.show().gotoAndStop("normal");
    santaAsks.bubble.standAt("bubbleByTheWreath");
    ask(santaAsks, "fr_pickBoth");
}

// The label passed in decides what follows the laugh: laugh leads to the request for the bag,
// laughGift to the icon. The three sounds started here are the ones that both endings stop.
void TobrickRoom::laughTogether(const char* tobricksLaugh) {
    tobrick.gotoAndStop(tobricksLaugh);
    sendAll({"quindle", "santa"}, "laugh");
    playAll({"laugh", "tobrickLaugh", "santaLaugh"});
    holdLaugh();
}

void TobrickRoom::allLaugh() {
    laughTogether("laugh");
}

void TobrickRoom::allLaugh2() {
    laughTogether("laughGift");
}

// Reached from the end of Santa's reply to the wrong present. hitPlaceBag was parked at the first
// tap, so the bag answers through hitPlaceBag2 from now on.
void TobrickRoom::santaAskForBag2() {
    sendAll({"santa", "quindle"}, "normal");
    ask(santaAsks, "fr_bag2");
    hitPlaceBag2.pressableAsWhole();
}

// The turn passes from Santa to Quindle: his mood rests, her bubble takes the request, and the
// present in his hands becomes pressable.
void TobrickRoom::quindleAskForGift() {
    santa.gotoAndStop("ExpNormalGift2");
    santaAsks.mood.rest();
    quindleAsks.bubble.standAt("bubbleForQuindle");
    ask(quindleAsks, "fr_gift");
    hitPlaceTakeGift.pressableAsWhole();
}

void TobrickRoom::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint_step3_Tobrik_Home_199"), 3, call(&Self::actHintA));
    bubbleScript(clip("Mc_Hint_step3_Tobrik_Homequindlebubble_201"), 3, call(&Self::actHintH));
    bubbleScript(clip("Mc_Hint_step3_santa_203"), 3, call(&Self::actHintS));
    iconScript(clip("Symbol10icopy3_215"), 5);
    clip("Mc_Pavvel_140").at(1, stop, asWhole);
    clip("MC_Door_54").at(1, stop, asWhole);
    // The change from house to house2 is scripted on this clip alone, so it happens once although
    // two halves open.
    clip("dooropen1copy_60").at(1, stop).at(5, effect("stopHouse"), effect("house2")).at(9, stop);
    clip("dooropen2_61").at(1, stop).at(9, stop);

    // Cookies, until the bell has rung three times.
    clip("Mc_Pavvel_Setting_Eating_Cookies_154").at(36, call([](Self& room) { room.tobrick.nextFrame(); }));
    // The clip loops, and the bell must be started on one pass alone. The first pass makes loopCnt
    // 1 and rings; the second makes it 2 and returns, as do all later ones. A further nextFrame
    // would move the bell off its ringing frame.
    clip("Mc_Pavvel_Setting_Eating_Cookies_Loop_155").at(30, call([](Self& room) {
                                                             if (++room.loopCnt != 1) return;
                                                             room.playEffects("bell");
                                                             room.bell.nextFrame();
                                                         }));
    // Counts rings in loopCnt1, apart from the eating loop that runs meanwhile on loopCnt. Rings 1
    // and 2 return, ring 3 ends the eating and makes him think, and ring 4 returns again, so he is
    // not sent back to iThink while the bell goes on.
    clip("doorbell_65").at(11, call([](Self& room) {
                               if (++room.loopCnt1 != kRingsBeforeHeThinks) return;
                               room.playEffects("stopEat");
                               room.tobrick.gotoAndStop("iThink");
                           }));
    clip("MC_Tobrick_Text_157").at(29, stop, call(&Self::tobrickAskForOpenDoor));

    // Nobody there: he is sad, until the two come.
    clip("MC_Tobrick_Text_01_163").at(33, stop, call([](Self& room) {
                                          room.loopCnt = 0;
                                          room.playEffects("tobrickTense");
                                          room.tobrick.gotoAndStop("sad");
                                      }));
    clip("Mc_Pavvel_setting_sad_Faceafterdooropen_161").at(15, onPass(kSadPasses, send("tobrick", "sadEat")));
    // Frame 30 clears both counts before moving on, because the loop that follows acts when
    // loopCnt is exactly 1. A leftover 1 would become 2 on its first pass, and Santa would not
    // come.
    clip("Mc_Pavvel_Setting_Eating_Cookies_Wid_sad_face_164")
        .at(7, effect("eat"))
        .at(30, stop, call([](Self& room) {
                room.loopCnt = room.loopCnt1 = 0;
                room.tobrick.nextFrame();
            }));
    // Acts on the first pass alone; sending santa2 to comeIn on each pass would start his arrival
    // over and over.
    clip("Mc_Pavvel_Setting_Eating_Cookies_Wid_sad_faceloop_165").at(30, call([](Self& room) {
                                                                         if (++room.loopCnt == 1)
                                                                             room.santa2.show().gotoAndStop(
                                                                                 "comeIn");
                                                                     }));
    clip("santaqdilcoming_95").at(2, effect("appear")).at(7, stop, call(&Self::bothCame));

    // Merry Christmas, and the door shut again behind them.
    clip("MC_Santahappychristmas_110").at(40, stop, send("santa", "normal"));
    clip("MC_All_Text_Qdez_Step03_Tobrick_132")
        .at(4, effect("quindleMerryChristmas"), effect("santaMerryChristmas"))
        .at(28, stop, send("tobrick", "merry"), send("quindle", "normal"));
    // Puts both door halves back on frame 1, where they stop and can be opened from frame 2 again.
    clip("MC_Zip_step3_137").at(3, effect("appear")).at(22, stop, call([](Self& room) {
                                                            room.door.child("s1").gotoAndStop(1);
                                                            room.door.child("s2").gotoAndStop(1);
                                                        }));
    clip("MC_Tobrick_Text_00copy_183")
        .at(5, effect("pavvoMerryChristmas"))
        .at(35, stop, call(&Self::allLaugh));

    // The wrong present, and the right one.
    clip("MC_Santa_Wid_remove_gift_wrong_84")
        .at(20, stop, send("quindle", "no"), send("santa", "ExpNormalGift"));
    // The talk sound started on frame 18 is ended by hand on frame 33, before the clip stops on 38
    // and hands over to Santa.
    clip("Babystnd3_4_Look_at_Santa_134")
        .at(6, effect("quindleNo"))
        .at(18, effect("talk"))
        .at(33, effect("stopTalk"))
        .at(38, stop, send("santa", "ohYes"), send("quindle", "lookAtSanta"));
    clip("MC_Santa_Wid_wrong_Gift_n_say_89")
        .at(6, effect("santaOhYes"))
        .at(25, stop, call(&Self::santaAskForBag2));
    clip("MC_Santa_Wid_remove_gift_Tobrik_91").at(20, stop, call(&Self::quindleAskForGift));
    // Moves on by position and not by label, so the frame after takeGift on tobrick has to be the
    // one that carries on from the opened present.
    clip("Mc_Pavvel_OPrn_Gift_n_say_166").at(25, stop, call([](Self& room) { room.tobrick.nextFrame(); }));
    clip("MC_Tobrick_Text_00_179").at(6, effect("pavvoThanku")).at(28, stop, call(&Self::allLaugh2));
}

}  // namespace merrimix::snowvale
