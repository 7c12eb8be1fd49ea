// Quindle lights the candles by the tree; and again, once the wind has blown them out.

#include "games/tinselby/level3/step3.h"

namespace merrimix::tinselby {

using namespace cue;

void Step3_Tinselby::decideFirstAction() {
    quindle.pose("normal").ask("pickMe1");
}

// This one set of answers serves both rounds. The first starts from the chair with pickMe1, the
// second from the window with takeTree, and they join at the drop on hitTree.
void Step3_Tinselby::lightingTheCandles() {
    onTap(quindle, "pickMe1", "hit1", [this] { leaveChair(hitTree, kAtTree); });
    // She is at the window by now and not on the chair, so the table is left alone and liftQuindle
    // is enough.
    onTap(quindle, "takeTree", "baby2", [this] { liftQuindle(hitTree, kAtTree); });
    for (const char* request : {"pickMe1", "takeTree"}) {
        answerByDrop(quindle, request, "Dbaby", "hitTree", [this] {
            quindle.appearAs(baby, "normal").bubble.standAt("bubbleAtTheTree");
            quindle.ask("fr_lighter");
        });
    }
    answerByDrop(quindle, "fr_lighter", "Dlighter", "baby", [this] { quindle.pose("candleAnim"); });

    onTap(quindle, "wannaDecorate", "baby", [this] {
        playEffects("click");
        liftQuindle(hitChair, kAtChair);
    });
    answerByDrop(quindle, "wannaDecorate", "Dbaby", "hitChair", [this] {
        seatOnChair();
        // candleDone has already counted the round. After the first the count is 1 and the cake is
        // begun with wantTree; after the second it is 2 and the cake goes on with wantPop4.
        quindle.ask(candleCnt == 1 ? "wantTree" : "wantPop4");
    });
}

void Step3_Tinselby::candleDone() {
    ++candleCnt;
    // The lighter has to be back in the room, since it is asked for again after the wind.
    child("lighter").show();
    clapThen("clap1", [this] { quindle.ask("wannaDecorate"); });
}

// The steps run in the order of their delays: the window bursts open, the candles gutter and go
// out, Quindle is startled, and only then does she ask to be taken to the window.
void Step3_Tinselby::windBlows() {
    // Builds a step for the given frame. The inner lambda copies the frame, because the parameter
    // is gone by the time the sequence runs it.
    const auto candles = [this](int frame) { return [this, frame] { sendAll({"c1", "c2"}, frame); }; };
    const auto burstOpen = [this] {
        window1.gotoAndStop(kBlownOpen);
        playAll({"air", "window"});
    };
    const auto startle = [this] {
        quindle.pose("shockAnim");
        playEffects("shock");
    };
    sequence.after(10, burstOpen)
        .then(20, candles(kGuttering))
        .then(35, candles(kOut))
        .then(40, startle)
        .then(55, [this] { quindle.pose("normal").ask("takeWindow"); });
}

void Step3_Tinselby::shuttingOutTheWind() {
    onTap(quindle, "takeWindow", "hit1", [this] { leaveChair(hitWindow, kAtWindow); });
    answerByDrop(quindle, "takeWindow", "Dbaby", "hitWindow", [this] {
        quindle.appearAs(baby2, "normal").bubble.standAt("bubbleAtTheWindow");
        quindle.ask("fr_window");
    });
    answerByTap(quindle, "fr_window", "hitWindow1", [this] {
        playEffects("click");
        // burstOpen started both sounds, and nothing in the steps after it ends them, so they are
        // stopped as the window closes.
        sound.stopSound(SOUND_AIR);
        sound.stopSound(SOUND_WINDOW);
        baby2.gotoAndStop("normal").hide();  // the window's animation shows her
        window1.gotoAndStop(kClosing);
    });
}

// Brings back baby2, hidden while the window's animation showed her, before clapThen gives her a
// pose.
void Step3_Tinselby::windowClosed() {
    window1.gotoAndStop(kClosedAgain);
    baby2.show();
    clapThen("clap", [this] { quindle.pose("thinkAnim").bubble.think("fr_candle"); });
}

// The thought has to be closed before the request opens. takeTree then leads into the same
// lighting as the first time.
void Step3_Tinselby::babyThinkDone() {
    quindle.bubble.close();
    quindle.pose("normal").ask("takeTree");
}

void Step3_Tinselby::candleScripts(Scripts& clip) {
    using cue::stop;
    clip("BabyThink_say_649").at(9, onPass(4, call(&Self::decideFirstAction)));
    clip("bodyBaby3_4lighter_608")
        .at(5, effect("lighter"))
        .at(13, send("c1", kBurning))
        .at(31, send("c2", kBurning))
        .at(33, stop, call(&Self::candleDone));
    clip("window_quindle_588")
        .at(14, effect("doorClose"))
        .at(37, effect("doorClose"))
        .at(50, stop, call(&Self::windowClosed));
    clip("bodyBaby3_4thinkingchimany_596").at(9, onPass(3, call(&Self::babyThinkDone)));
}

}  // namespace merrimix::tinselby
