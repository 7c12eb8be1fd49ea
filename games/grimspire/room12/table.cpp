// At the table: the photos, the collage, the glue, and Pirelle who sticks it up.

#include "games/grimspire/room12/step12.h"

namespace merrimix::grimspire {

// Registers the answers for the whole chapter at once; the wish that is open decides which of them
// applies. The wishes run wantPhoto, takeColag, wantGlue, stickPhotos, stickColag, takeMeFront,
// openCurtain. Where an answer starts an animation, a method further down, called as the clip
// ends, asks for the next thing.
void Step12_Grimspire::table() {
    // One press takes both photos off the board: while she asks for them they are lit as one, as friends whom
    // one press takes together are.
    StoryLevel::ringWhileAsked({{quindle, "wantPhoto", "photoMc"}},
                               {.reading = RingWays::WhileAsked, .glow = kGroupGlow});
    onTap(quindle, "wantPhoto", "photoMc", [this] {
        carrying.take(child("DphotoMc"));
        // Turning input off keeps the photos from being lifted a second time while their copy is
        // carried.
        child("photoMc").setInput(false).nextFrame();
    });
    answerByDrop(quindle, "wantPhoto", "DphotoMc", "quindle4", [this] { quindle.pose("photoThink"); });
    // The handler tests the wish and calls rightAct itself here. No animation follows, so the next
    // wish is asked straight from the drop. The zone's input is switched off because its part is
    // over.
    onDrop(
        "Dcolag", "hitColag", [this] { return quindle.asks("takeColag"); },
        [this] {
            rightAct(quindle);
            quindle.pose("normal");
            child("hitColag").setInput(false);
            child("colag1").show().gotoAndStop(1);
            quindle.ask("wantGlue");
        });
    answerByDrop(quindle, "wantGlue", "Dglue1", "quindle4", [this] {
        // The collage and table stay hidden while glueAnim plays, and glueDone shows them again.
        // The frame of colag1 records the progress: 1 when laid down, 3 once glued, 4 with the
        // photos on.
        child("colag1").hide();
        child("table1").hide();
        quindle.pose("glueAnim");
    });
    answerByTap(quindle, "stickPhotos", "quindle4", [this] {
        // photoStickDone brings back the collage and the table but not photoMc, which has done its
        // part.
        hideAll({"colag1", "table1", "photoMc"});
        quindle.pose("photoStickAnim");
    });
    onTap(pirelle, "stickColag", "colag1", [this] {
        child("colag1").setInput(false).hide();
        carrying.take(child("Dcolag1"));
    });
    answerByDrop(pirelle, "stickColag", "Dcolag1", "prl4", [this] { pirelle.pose("stickAnim"); });
    ringWhileAsked("spotPrlTable", {&pirelle}, "takeMeFront", "Dprl");
    onTap(pirelle, "takeMeFront", "prl7",
          [this] { carry(pirelle, "Dprl", child("hitPrlTable"), kAtPirellesSeat); });
    answerByDrop(pirelle, "takeMeFront", "Dprl", "hitPrlTable", [this] {
        child("hitPrlTable").setInput(false);
        become(pirelle, child("prl4"), "normal");
        // The curtain takes presses from here on, just before she asks for it, and loses input
        // again as soon as it is pressed, so it can't be started twice.
        child("curtain").pressableAsWhole();
        quindle.ask("openCurtain");
    });
    answerByTap(quindle, "openCurtain", "curtain", [this] {
        quindle.pose("normal");
        child("skeleton").show();
        // The band is hidden before the curtain moves because the bow table's own clip reveals it
        // at frame 4.
        child("band").hide();
        child("curtain").setInput(false).gotoAndPlay("fr_cnt");
    });
}

void Step12_Grimspire::allWowDone() {
    sendAll({"dorrin4", "quindle4", "prl4"}, "lookCorwy");
    corwy.pose("talkAnim1");
}

void Step12_Grimspire::corwyTalkDone() {
    // Passing false resets the clips of set 4 without making them the askers' poses again.
    allPoses(4, "normal", false);
    child("photoMc").pressableAsWhole();
    quindle.ask("wantPhoto");
}

// She keeps the photos she has taken: the board stays bare until they are on the collage.
void Step12_Grimspire::quindleThinkDone1() {
    quindle.pose("normal");
    quindle.ask("takeColag");
}

void Step12_Grimspire::glueDone() {
    quindle.pose("laugh1");
    playEffects("laugh");
    child("colag1").show().gotoAndStop(3);
    child("table1").show();
    child("glue1").show();
    // The laugh was started above and has to be stopped here before the next request. Her mood
    // rests first, so the new wish begins from a rested mood.
    afterHappyPause([this] {
        playEffects("stopLaugh");
        quindle.pose("normal");
        quindle.mood.rest();
        quindle.ask("stickPhotos");
    });
}

void Step12_Grimspire::photoStickDone() {
    child("colag1").show().gotoAndStop(4);
    child("table1").show();
    allPoses(4, "clap", false);
    playEffects("clap");
    afterHappyPause([this] {
        // The effect names of this room hold no stop entry for the clap, so the sound is ended
        // directly.
        sound.stopSound(SOUND_CLAP);
        quindle.pose("normal");
        corwy.pose("talkAnim");
        pirelle.pose("talkAnim1");
        dorrin.pose("talkAnim");
        quindle.mood.rest();
    });
}

// Called when Corwy's compliment ends. The other three settle while Pirelle thinks; her thinking
// clip counts three passes on loopCntJ and then calls prlThinkDone.
void Step12_Grimspire::complimentGiven() {
    sendAll({"corwy4", "dorrin4", "quindle4"}, "normal");
    pirelle.pose("thinkAnim");
}

void Step12_Grimspire::prlThinkDone() {
    pirelle.pose("normal");
    child("colag1").pressableAsWhole();
    pirelle.ask("stickColag");
}

void Step12_Grimspire::prlBack() {
    // She moves from prl4 to prl7, so the old clip is blanked or she would be seen twice. The drop
    // on hitPrlTable later brings her back to prl4.
    child("prl4").gotoAndStop("blank");
    become(pirelle, child("prl7"), "laugh", false);
    dorrin.pose("laugh");
    corwy.pose("laugh");
    quindle.pose("laugh2");
    playAll({"laugh", "laughJS", "laughA", "laughL"});
    afterHappyPause([this] {
        playAll({"stopLaugh", "stopLaughL", "stopLaughJS", "stopLaughA"});
        sendAll({"quindle4", "corwy4", "dorrin4"}, "normal");
        pirelle.pose("normal");
        // Her clip becomes pressable after the laugh is over, right before she asks to be carried.
        child("prl7").pressableAsWhole();
        quindle.mood.rest();
        pirelle.ask("takeMeFront");
    });
}

void Step12_Grimspire::curtainUpDone() {
    child("curtain").gotoAndStop(1);
    // The bow table stands where the camera stood.
    child("camera").hide();
    child("skeleton.mc").gotoAndPlay(2);
    say(quindle, "talkAnim", "fr_play");
}

void Step12_Grimspire::addTableScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step12_Grimspire;
    clip("baby_normal_wow__1903").at(2, effect("allWow")).at(10, stop);
    clip("Corwy_normal_step1_say_wow_1802").at(12, stop, call(&Self::allWowDone));
    clip("Corwy_normal_step1_snapgoodcopy_1804").at(22, stop, call(&Self::corwyTalkDone));
    clip("baby_thinkwithphotocopy_1905").at(7, countTo(&Self::loopCntH, 3, call(&Self::quindleThinkDone1)));
    clip("baby_normal_glueanime_1906")
        .at(5, effect("glue"))
        .at(12, effect("glue"))
        .at(16, stop, call(&Self::glueDone));
    clip("baby_normal_photostickanime_1916").at(22, stop, call(&Self::photoStickDone));
    clip("Corwy_saysorry_withnails_01_1779")
        .at(10, effect("corwyNice"))
        .at(22, stop, call(&Self::complimentGiven));
    clip("J_happy_with_hat_talktoquindalcopy_1765").at(7, effect("prlNice")).at(15, stop);
    clip("J_normal_think_01_1737").at(8, countTo(&Self::loopCntJ, 3, call(&Self::prlThinkDone)));
    clip("J_normal_with_hat_stickalbam_1771").at(7, reveal("colag2")).at(9, stop, call(&Self::prlBack));
    // The bow table comes in behind the curtain, with the band on it.
    clip("bowtablecomeanime_1884").at(1, stop).at(4, stop, reveal("band"), [](Clip& table) {
        // The clip may have no parent, hence the test; otherwise the skeleton moves to its second
        // frame once the table has arrived.
        if (Clip* skeleton = table.parent()) skeleton->gotoAndStop(2);
    });
}

}  // namespace merrimix::grimspire
