/*
 * Plays the visit to Dorrin as a chain of requests: two pens for his drawing, Santa's bag, the
 * present and the piano, after which the icon lights up. The constructor wires what answers each
 * request, and addScripts ties the clips' frames to the methods that ask for the next thing, so
 * control passes back and forth between the two. Laughs and claps are held with holdLaugh, and the
 * label a figure shows when the hold ends decides what follows. Those labels must therefore stay
 * distinct wherever the sequel differs.
 */
#include "games/snowvale/level6/dorrin_room.h"

#include "games/snowvale/sounds.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

// A Stoppable entry also answers to its name with "stop" before it, as "drum" does to "stopDrum".
// The clap has only its stop name listed here, while "clap" itself is played below.
constexpr EffectName kEffects[] = {
    {"stopClap", SOUND_CLAP, EffectName::Stop},
    {"drum", SOUND_DRUMSOUND, EffectName::Stoppable},
    {"dorrinLaugh", SOUND_DORRINLAUGHSOUND, EffectName::Stoppable},
    {"santaMerryChristmas", SOUND_SANTAMERRYCHRISTMASSOUND},
    {"dorrinMerryChristmas", SOUND_DORRINMERRYCHRISTMASSOUND},
    {"quindleMerryChristmas", SOUND_QUINDLEMERRYCHRISTMASSOUND},
    {"dorrinThanku", SOUND_DORRINTHANKYOUSOUND},
    {"bothAppear", SOUND_BOTHAPPEARSOUND},
    {"dorrinTense", SOUND_DORRINTENSESOUND, EffectName::Stoppable},
    {"dorrinSob", SOUND_DORRINSOBBINGSOUND, EffectName::Stoppable},
};

const RoomRules kRoom{
    .effects = kEffects,
    .music = MUSIC_DORRINBGSOUND,
    .iconHint = 7,
    .iconStops = {"stopIcon"},
    .santaTemper = &kSantaTemperAtDorrins,  // he never asks here
};

constexpr int kDrawingPasses = 3;
constexpr int kColouringPasses = 2;
// Set when he asks for the yellow pen, and again by his thank-you clip after colouring has put the
// stand back on frame 1.
constexpr int kYellowPenLeft = 3;  // of the stand's frames

}  // namespace

DorrinRoom::DorrinRoom(Snowvale& game)
    : FriendRoom(game, "DorrinRoom", kRoom), dorrinAsks(addPerson("bubbleA", kDorrinTemper, dorrin)) {
    quindle.gotoAndStop("blank").setInput(false);
    santa.gotoAndStop("blank").setInput(false);
    stand.setInput(false);
    piano.setInput(false).hide();

    // Two pens for his drawing.
    looseItems({"stand"});
    // The copy is looked up when it is needed, so one stand serves both requests: DyPen while he
    // asks for yellow, DrPen in every other case.
    stackItem("stand", [this]() -> Clip& { return child(dorrinAsks.asks("fr_yPen") ? "DyPen" : "DrPen"); });
    givePen("fr_rPen", "draw1");
    givePen("fr_yPen", "draw2");

    // Santa's bag, and Dorrin's present out of it.
    onLaughEnd(quindle, "laugh", [this] {
        playAll({"stopLaugh", "stopSantaLaugh", "stopDorrinLaugh"});
        quindle.gotoAndStop("normal");
        dorrin.gotoAndStop("lookAtSanta");
        santa.gotoAndStop("normal");
        quindleAsks.bubble.standAt("bubbleForQuindle");
        ask(quindleAsks, "fr_bag");
        hitPlaceBag.pressableAsWhole();
    });
    answerByTap(quindleAsks, "fr_bag", "hitPlaceBag", [this] {
        santa.gotoAndStop("removeGift");
        quindle.gotoAndStop("normal");
        playEffects("click");
    });
    // Taking the present is only half the answer, so this tap leaves the request open; the drop
    // below closes it with rightAct.
    onTap(quindleAsks, "fr_gift", "hitPlaceTakeGift", [this] {
        santa.gotoAndStop("normal");
        // This frame is also the condition of the drop handler below, which ignores the present
        // unless the hand stands here.
        hand1.gotoAndStop(kAtGiftPlace);
        playEffects("click");
        carrying.take(child("Dgift"));
    });
    onDrop(
        "Dgift", "hitPlaceKeepGift", [this] { return hand1.currentFrame() == kAtGiftPlace; },
        [this] {
            park(hitPlaceKeepGift);
            rightAct(quindleAsks);
            quindle.gotoAndStop("normal");
            santa.gotoAndStop("normal");
            dorrin.gotoAndStop("cGift");
            tableMC.hide();
        });

    // The piano.
    onLaughEnd(dorrin, "laugh", [this] {
        // In allLaugh both he and Quindle show "laugh", and her row leads to the bag. By the time
        // he laughs over his present she is back on "normal", so that hold can end only in his
        // row.
        playEffects("stopDorrinLaugh");
        dorrin.gotoAndStop("normal");
        ask(dorrinAsks, "fr_piano");
    });
    answerByTap(dorrinAsks, "fr_piano", "piano", [this] {
        dorrin.gotoAndStop("playPiano");
        playEffects("drum");
        quindle.gotoAndStop("clap");
        playEffects("clap");
        tableMC.hide();
        piano.hide();
        playEffects("click");
        canPick = false;
        // The clapping is timed as a held laugh as well, and ends in the "clap" row below.
        holdLaugh();
    });
    onLaughEnd(quindle, "clap", [this] {
        playAll({"stopClap", "stopDorrinLaugh", "stopSantaLaugh", "stopDrum"});
        tableMC.show();
        piano.show();
        // A label of its own keeps this laugh apart from the first: with plain "laugh" Quindle's
        // earlier row would match and she would ask for the bag again.
        sendAll({"quindle", "dorrin", "santa"}, "laugh101");
        playAll({"laugh", "santaLaugh", "dorrinLaugh"});
        // Starts a second hold from within the end of the first, which works because a hold is
        // cleared before its sequel runs.
        holdLaugh();
    });
    onLaughEnd(quindle, "laugh101", [this] {
        playAll({"stopLaugh", "stopDorrinLaugh", "stopSantaLaugh", "stopDrum"});
        sendAll({"quindle", "dorrin", "santa"}, "normal");
        lightTheIcon();
    });
}

void DorrinRoom::actHint(Asker& who) {
    FriendRoom::actHint(who);
    // The constructor and givePen both shut the stand, so it has to be opened anew for each pen.
    if (who.asks("fr_rPen") || who.asks("fr_yPen")) stand.pressableAsWhole();
    if (who.asks("fr_piano")) {
        painting.setInput(false);
        piano.pressableAsWhole();
    }
    if (who.asks("fr_gift")) hand1.gotoAndStop(kAtGiftInSantasHands);
}

void DorrinRoom::givePen(const char* request, const char* drawing) {
    // The string_view makes this a comparison of text; two plain pointers would compare addresses.
    // The copy chosen must agree with the one the stand hands out for the same request, or the
    // drop would wait for the wrong pen.
    const char* copy = std::string_view(request) == "fr_rPen" ? "DrPen" : "DyPen";
    answerByDrop(dorrinAsks, request, copy, "dorrin.hitMC", [this, drawing] {
        stand.setInput(false);
        tableMC.hide();
        painting.hide();
        dorrin.gotoAndStop(drawing);
    });
}

void DorrinRoom::dorrinAskForYellowPen() {
    dorrin.gotoAndStop("normal");
    tableMC.show();
    // Hidden by givePen while he drew, the painting returns one frame further on.
    painting.show().nextFrame();
    ask(dorrinAsks, "fr_yPen");
    stand.gotoAndStop(kYellowPenLeft);
}

void DorrinRoom::quindleCame() {
    child("bag").show();  // Santa's, which came with him
    quindle.gotoAndStop("merry");
    santa.gotoAndStop("merry");
    painting.show().gotoAndStop(5);
    dorrin.gotoAndStop("lookAtSanta");
}

void DorrinRoom::allLaugh() {
    quindle.show().setInput(false);
    sendAll({"quindle", "dorrin", "santa"}, "laugh");
    // Quindle now shows "laugh", so this hold ends in the row that asks for the bag.
    holdLaugh();
    playAll({"laugh", "dorrinLaugh", "santaLaugh"});
}

void DorrinRoom::quindleAskForDorrinGift() {
    quindle.gotoAndStop("normal");
    santa.gotoAndStop("ExpNormalGift");
    quindleAsks.bubble.standAt("bubbleForQuindle");
    ask(quindleAsks, "fr_gift");
    hitPlaceTakeGift.pressableAsWhole();
}

void DorrinRoom::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint_step3_Dorrim_home_626"), 3, call(&Self::actHintA));
    bubbleScript(clip("Mc_Hint_step3_Dorrim_homecopy_629"), 3, call(&Self::actHintH));
    bubbleScript(clip("Mc_Hint_step3_Dorrim_homecopy2_631"), 3, call(&Self::actHintS));
    iconScript(clip("Symbol10icopy2_633"), 12);

    // He draws three times over before he wants the yellow pen, and colours in twice.
    const auto drawingPass = [](Clip& drawing) {
        DorrinRoom* room = drawing.ancestor<DorrinRoom>();
        if (!room) return;
        // Frame 25 comes round three times: the count goes to 1 and 2, which play from "repeat",
        // then to 3, which resets it and plays from "nextAni" on to frame 38. The reset lets a
        // later drawing count from zero.
        const bool done = ++room->loopCnt >= kDrawingPasses;
        if (done) room->loopCnt = 0;
        playFrom(done ? "nextAni" : "repeat")(drawing);
    };
    clip("Dorrin__Santapicture_595").at(25, drawingPass).at(38, stop, call(&Self::dorrinAskForYellowPen));
    clip("Dorrin__Santa_goldencolour_600").at(17, stop, call([](Self& room) { room.dorrin.nextFrame(); }));
    // There is no stop on frame 11, so the clip runs on after the first pass, where 1 < 2 returns
    // early; the second pass resets the count and moves him to "whenSanta".
    clip("Dorrin__Santa_goldencolour_Busy_601").at(11, call([](Self& room) {
                                                       if (++room.loopCnt1 < kColouringPasses) return;
                                                       room.loopCnt1 = 0;
                                                       room.tableMC.show();
                                                       room.stand.gotoAndStop(1);
                                                       room.dorrin.gotoAndStop("whenSanta");
                                                   }));
    clip("Dorrin_D22_611").at(27, stop, call([](Self& room) {
                                  room.child("appearAni").gotoAndPlay(2);
                                  room.dorrin.gotoAndStop("shocked");
                              }));
    // Rests on frame 1, so the visitors appear only when it is played from frame 2.
    clip("star_01copy2_614")
        .at(1, stop)
        .at(2, effect("bothAppear"), call([](Self& room) {
                room.quindle.show().gotoAndStop("appear");
                room.santa.show().gotoAndStop("appear");
            }))
        .at(14, stop);
    clip("Mc_Sarpatcopy2_569").at(5, stop, call(&Self::quindleCame));

    // Merry Christmas, all round.
    clip("Babystnd3_4normal_dddddddddd_570")
        .at(7, effect("quindleMerryChristmas"))
        .at(19, stop, send("quindle", "normal"));
    // The greetings follow one another: Santa's last frame starts Dorrin's, and Dorrin's sets off
    // the shared laugh.
    clip("MC_All_Text_Santa_Step_03_01_577")
        .at(3, effect("santaMerryChristmas"))
        .at(20, stop, send("dorrin", "merry"), send("santa", "normal"));
    clip("MC_All_Text_Dorrin01_608")
        .at(5, effect("dorrinMerryChristmas"))
        .at(20, stop, call(&Self::allLaugh));

    clip("MC_Santa_Wid_remove_gift_Dorrin_572").at(18, stop, call(&Self::quindleAskForDorrinGift));
    // The table was hidden when the present was dropped; frame 54 brings it back along with the
    // piano, ready for the request that follows his laugh.
    clip("Dorrin__Santa_Look_at_Gift_602")
        .at(4, send("stand", kYellowPenLeft))
        .at(28, effect("dorrinThanku"))
        .at(54, stop, call([](Self& room) {
                room.piano.show();
                room.tableMC.show();
                room.holdLaugh();
                room.playEffects("dorrinLaugh");
                room.dorrin.gotoAndStop("laugh");
            }));
}

}  // namespace merrimix::snowvale
