// She is carried to the wheat and cuts it, touches a pumpkin, and chases the crow off with a stick.

#include "games/acornby/farm/step5.h"

namespace merrimix::acornby {

using namespace cue;

// Leads her through the wheat, the pumpkin and the crow as a chain of requests. A tap or drop
// registered in inTheField or chaseTheCrow answers the open request and starts a pose, and a frame
// of that pose's clip, set in fieldScripts, calls the method that asks for the next thing. loopCnt
// is shared by the angry and the beating clips, so it has to be zeroed before each of them starts.
// The chain ends in crowGone, whose takeMeWheat request is answered in toTheCart.
void Step5_Acornby::inTheField() {
    onTap(quindle, "pickMe", "baby", [this] { liftQuindle(child("hitPlace1"), kAtField); });
    answerByDrop(quindle, "pickMe", "Dbaby", "hitPlace1", [this] {
        quindle.appearAs(baby1, "normal").bubble.clip.moveTo({450, 150.7});
        quindle.ask("wantScissor");
    });
    answerByDrop(quindle, "wantScissor", "Dscissor", "baby1.hit1", [this] {
        quindle.pose("normal1").ask("clickWheat");
        // She takes no input while the wheat is the thing to tap; the wheat's own reaction
        // switches it back on.
        baby1.setInput(false);
        pointAt(wheat, kAtWheat);
    });
    // Standing wheat is on frame 1. Cutting leaves it on frame 2, so the cut field cannot be
    // tapped into a second cutting.
    answerByTapWhile(
        "clickWheat", "wheat", kAtWheat, [this] { return wheat.currentFrame() == 1; },
        [this] {
            wheat.hide().setInput(false);
            quindle.pose("wheatAnim");
            baby1.setInput(true);
        });

    onTap(quindle, "takeMe", "hit1", [this] { liftQuindle(child("hitPlace2"), kAtPatch); });
    answerByDrop(quindle, "takeMe", "Dbaby", "hitPlace2", [this] {
        quindle.appearAs(baby2, "normal").bubble.clip.moveTo({280, 154.7});
        baby2.setInput(true);
        Clip& p1 = child("p1");
        p1.gotoAndStop(2);
        quindle.ask("clickPumpkin");
        pointAt(p1, kAtPumpkin);
    });
    answerByTapWhile(
        "clickPumpkin", "p1", kAtPumpkin, [] { return true; },
        [this] {
            quindle.pose("touchAnim");
            child("p1").gotoAndStop(1);
        });
}

void Step5_Acornby::wheatDone() {
    quindle.pose("normal");
    wheat.show().gotoAndStop(2);
    child("scissor").show();
    // The bundles were hidden at the start and can be picked from here on, long before the cart
    // asks for them.
    wheat1.show().pressableAsWhole();
    baby1.setInput(true);
    quindle.ask("takeMe");
}

void Step5_Acornby::touchDone() {
    quindle.pose("laugh");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        quindle.pose("normal");
        crow.show().gotoAndStop(2);  // it flies in
    });
}

void Step5_Acornby::crowCame() {
    crow.gotoAndStop(1);
    // Mind the names in kEffects: "bird1" plays SOUND_BIRD and "bird" plays SOUND_BIRD1. The
    // beating clip therefore stops SOUND_BIRD to end this cry.
    playEffects("bird1");
    quindle.pose("angryAnim");
    playEffects("tense");
    // The angry clip asks for the stick when the count reaches exactly 1, so a leftover value
    // would skip the request and stall the story.
    loopCnt = 0;
}

// Cross with the crow, she has no patience to lose until she has the stick.
void Step5_Acornby::askStick() {
    quindle.mood.rest();
    quindle.bubble.ask("wantStick");
}

void Step5_Acornby::chaseTheCrow() {
    answerByDrop(quindle, "wantStick", "Dstick", "baby2", [this] {
        quindle.pose("normal1").ask("clickCrow");
        baby2.setInput(false);
        pointAt(crow, kAtCrow);
    });
    answerByTapWhile(
        "clickCrow", "crow", kAtCrow, [] { return true; },
        [this] {
            // The angry clip has been raising this counter on every pass. The beating looks for
            // exactly 2 and 3, so from a leftover 4 it would count 5, 6 and on without ever
            // stopping.
            loopCnt = 0;
            quindle.pose("beatAnim");
        });
}

void Step5_Acornby::crowGone() {
    child("stick").show();
    quindle.pose("clap");
    playEffects("clap");
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        quindle.pose("normal");
        // Undoes the setInput(false) from the stick drop, since takeMeWheat is answered by
        // pressing baby2.
        baby2.pressableAsWhole();
        quindle.ask("takeMeWheat");
    });
}

void Step5_Acornby::fieldScripts(Scripts& clip) {
    using cue::stop;
    clip("quendlecuttingplant_338")
        .at(16, effect("wheat"))
        .at(32, effect("wheat"))
        .at(52, effect("wheat"))
        .at(69, effect("wheat"))
        .at(83, reveal("wheat"), send("wheat", 2))
        .at(86, stop, call(&Self::wheatDone));
    clip("bodyBabytouch_361").at(33, stop, call(&Self::touchDone));
    clip("crowfly_377").at(13, effect("bird")).at(31, stop, call(&Self::crowCame));
    // She stays cross, and asks for the stick the first time round.
    clip("bodyBabyangry_363").at(11, call([](Self& level) {
                                     if (++level.loopCnt == 1) level.askStick();
                                 }));
    // The first pass only counts, the second drives the crow off, and the third stops the clip and
    // hands over to crowGone.
    clip("quendlebeattocrow_369").at(1, effect("stick")).at(9, [](Clip& beating) {
        Self* level = beating.ancestor<Self>();
        if (!level) return;
        if (++level->loopCnt == 2) {
            level->crow.gotoAndStop(3);  // it flies off
            level->sound.stopSound(SOUND_BIRD);
            level->playEffects("bird");
        } else if (level->loopCnt == 3) {
            beating.stop();
            level->crowGone();
        }
    });
    clip("crowflyout_378").at(15, silence(SOUND_BIRD1)).at(19, stop);
}

}  // namespace merrimix::acornby
