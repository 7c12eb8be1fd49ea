// Quindle wakes thinking of the feast; the window lets the morning wind in, and the fire and the cat stir.

#include "games/acornby/bedroom/step1.h"

namespace merrimix::acornby {

using namespace cue;

// Only begins the thought: the scripts of the thinking clips report its end to thinkDone or
// thinkDone1, which close the bubble.
void Step1_Acornby::thinkOf(const char* pose, const char* picture) {
    loopCnt = 0;
    quindle.pose(pose);
    quindle.bubble.think(picture);
}

void Step1_Acornby::thinkDone() {
    // Both thoughts share thinkCnt, which is raised before it is tested. The first must end once,
    // making it 1, so that the second makes it 2 and the story goes on.
    if (++thinkCnt != 1) return;
    quindle.bubble.close();
    loopCnt = 0;
    quindle.pose("clap");
    playEffects("clap");
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        quindle.pose("normal").mood.rest();
        sequence.after(kNextStep, [this] { thinkOf("thinkAnim1", "pumpkin"); });
    });
}

void Step1_Acornby::thinkDone1() {
    if (++thinkCnt != 2) return;
    quindle.bubble.close();
    loopCnt = 0;
    quindle.pose("laugh");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        quindle.pose("normal").mood.rest();
        sequence.after(kNextStep, [this] { openTheWindow(); });
    });
}

void Step1_Acornby::openTheWindow() {
    // Plays as far as the stop at frame 42, calling wantToSee at 29 on the way.
    window.gotoAndPlay(2);
}

// Schedules nothing itself: the next step comes when the expression clip reaches frame 14 and
// calls changeAtmosphere.
void Step1_Acornby::wantToSee() {
    loopCnt = 0;
    quindle.pose("happy");
    playEffects("cheer");
}

void Step1_Acornby::changeAtmosphere() {
    // Ends the cheer from wantToSee but not the air begun at the window's frame 15, which yeahDone
    // or toTheFarm stops.
    sound.stopSound(SOUND_CHEER);
    quindle.pose("laugh1");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        changeAtmosphere1();
    });
}

void Step1_Acornby::changeAtmosphere1() {
    quindle.pose("normal").mood.rest();
    loopCnt = 0;
    sequence.after(kNextStep, [this] { letTheMorningIn(); });
}

void Step1_Acornby::letTheMorningIn() {
    quindle.pose("normal").mood.rest();
    // Leaves the stop at 42 behind and runs from 51 to 59, where winterCame is called.
    window.gotoAndPlay(51);
}

void Step1_Acornby::winterCame() {
    quindle.pose("clap1");
    playEffects("clap");
    afterHappyPause([this] {
        sound.stopSound(SOUND_CLAP);
        quindle.pose("normal");
        // Her request is what the tap and drop handlers set up in gettingUp wait for.
        askToBePickedUp();
    });
}

void Step1_Acornby::morningScripts(Scripts& clip) {
    using cue::stop;
    clip("quendlethinkingaboutturkey_140").at(9, onPass(4, call(&Self::thinkDone)));
    clip("quendlethinkingaboutturkeycopy_141").at(9, onPass(5, call(&Self::thinkDone1)));
    clip("widowopen_windcome_107")
        .at(1, stop)
        .at(9, effect("window"))
        .at(15, effect("air"))
        .at(26, call([](Self& level) { level.child("fire").gotoAndPlay(2); }))
        .at(29, call(&Self::wantToSee))
        .at(42, stop, effect("angry"), send("cat", 2))
        .at(59, stop, call(&Self::winterCame));
    // Waits on frame 1 until the window's frame 26 sends it on, then holds on 2.
    clip("fireanim_101").at(1, stop, [](Clip& fire) { fire.setInput(false); }).at(2, stop);
    clip("quendleExpretionafterthinking_142").at(14, stop, call(&Self::changeAtmosphere));
}

}  // namespace merrimix::acornby
