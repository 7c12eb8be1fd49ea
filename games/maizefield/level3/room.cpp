// In her room: to the middle of it, the hat on and off again, the blue dress she does not like, the
// brown one from the wardrobe, a candy, and Turvo the rat, who jumps in and out again.

#include "games/maizefield/level3/step3.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;

// Serves Quindle's questions in the room and at the parade alike, so a new question of hers needs
// its hint here besides its handler. It does more than point: it makes the microphone pressable
// for h_Dmike and opens the children of baby4 for h_Dcandy1.
void Step3_Maizefield::actHintH() {
    if (quindle.asks("h_baby1")) pointAt(baby1, "baby1");
    if (quindle.asks("h_Dhat1")) pointAt(child("hitHat1"), "pick_hat");
    if (quindle.asks("h_Dcandy2")) pointAt(child("candy2"), "pick_candy");
    if (quindle.asks("h_baby2")) pointAt(baby2, "baby2");
    if (quindle.asks("h_Dblush")) hand1.gotoAndStop("pick_makeUp_brush");
    // At the parade.
    for (const char* photo : {"h_baby9", "h_baby3", "h_baby7"})
        if (quindle.asks(photo)) hand1.gotoAndStop("her_camera");  // as her bubble shows the tap
    if (quindle.asks("h_baby8")) {
        child("camera").show();
        hand1.gotoAndStop("baby4");
    }
    for (const char* byTheBand : {"h_baby4", "h_baby10", "h_baby5"})
        if (quindle.asks(byTheBand)) hand1.gotoAndStop("baby5");
    if (quindle.asks("h_Ddrum")) pointAt(child("drum"), "pick_drum");
    if (quindle.asks("h_Dmike")) child("mike").pressableAsWhole();
    if (quindle.asks("h_Dcandy1")) {
        child("baby4").childrenTakeInput = true;
        pointAt(child("baby4.candy1"), "pick_candy1");  // hers, not the stall's
    }
}

// The steps in her room are chained through nextAction across three methods: this one ends by
// asking for the blue dress, theDresses ends by storing h_Dturvo1, and theRat ends at the dressing
// table.
void Step3_Maizefield::theRoom() {
    onTap(quindle, "h_baby1", "baby1",
          [this] { carryTo(quindle, Dbaby.gotoAndStop(1), child("hitBaby2"), "drop_baby2"); });
    answerByDrop(quindle, "h_baby1", "Dbaby", "hitBaby2", [this] {
        quindle.appearAs(baby2.pressableAsWhole(), "normal").mood.restart();
        quindle.bubble.clip.moveTo({446, 214});
        nextAction = "h_Dhat";
        // h_Dhat waits in nextAction while she looks around; decoratedWell asks it after her
        // remark and the laugh.
        sequence.after(10, [this] { quindle.pose("look_around"); });
    });

    // The hat may be tried on at any time, so long as she has not worn it yet.
    onTap("hat", [this] {
        if (currentLabel() == "s1" && !hatWorn) pickUp(hat);
    });
    answerByDrop(quindle, "h_Dhat", "Dhat", "baby2", [this] {
        quindle.pose("hat");
        hatWorn = true;
        nextAction = "h_Dhat1";
    });
    onTap(quindle, "h_Dhat1", "hitHat1", [this] {
        quindle.pose("normal").mood.restart();
        carrying.take(child("DhitHat1"));
        pointAt(child("hitHat"), "place_hat");
    });
    answerByDrop(quindle, "h_Dhat1", "DhitHat1", "hitHat", [this] {
        quindle.pose("normal");
        hat1.show();
        nextAction = "h_DblueDress";
        // No animation has to end before the blue dress is wanted, so the question is asked here
        // and not by an end script.
        askAtOnce();
    });
}

void Step3_Maizefield::decoratedWell() {
    laughThen("laugh", "laugh", [this] {
        quindle.pose("normal");
        quindle.ask(nextAction);
    });
}

void Step3_Maizefield::hatDone() {
    laughThen("laugh_hat", "laugh", [this] {
        quindle.pose("normal1_hat");
        quindle.ask(nextAction);
    });
}

void Step3_Maizefield::theDresses() {
    onTap(quindle, "h_DblueDress", "blueDress", [this] { pickUp(stand); });
    answerByDrop(quindle, "h_DblueDress", "DblueDress", "baby2", [this] {
        quindle.pose("blueDress");
        child("dress").show();  // the one she wants, pinned by the wardrobe
        nextAction = "h_door1";
    });
    answerByTap(quindle, "h_door1", "door", [this] {
        quindle.pose("normal1_blue");
        door.gotoAndStop(2);
        playEffects("doorOpen");
        nextAction = "h_DbrownDress";
        askAtOnce();
    });
    onTap("brownDress", [this] {
        // This handler is given no asker, so it tests nextAction itself, and the open door too: at
        // frame 1 the wardrobe is closed and the dress can't be taken out.
        if (nextAction == "h_DbrownDress" && door.currentFrame() == 2) pickUp(door);
    });
    answerByDrop(quindle, "h_DbrownDress", "DbrownDress", "baby2", [this] {
        quindle.pose("brownDress");
        // Stand and door both go back to frame 1. With the door closed, the test for frame 2 above
        // also keeps the brown dress from being picked up a second time.
        stand.gotoAndStop(1);
        door.gotoAndStop(1);
        playEffects("doorClose");
        nextAction = "h_Dcandy2";
    });
    onTap(quindle, "h_Dcandy2", "candy2", [this] {
        if (currentLabel() != "s1") return;
        stopPointing();
        pickUp(child("candy2"));
    });
    answerByDrop(quindle, "h_Dcandy2", "Dcandy2", "baby2", [this] {
        quindle.pose("candy2");
        nextAction = "h_Dturvo1";
    });
}

// Reached through two clips: her no sends baby2 to dnt_like_dress, and the last frame of that one
// calls this to ask h_door1.
void Step3_Maizefield::dntLikeDress() {
    quindle.pose("normal1_blue").mood.restart();
    quindle.ask(nextAction);
}

void Step3_Maizefield::beautifulDress() {
    quindle.pose("normal1_brown").mood.restart();
    quindle.ask(nextAction);
}

// Called on the third pass of her eating. It asks nothing yet: h_Dturvo1 stays in nextAction until
// Turvo has landed and babyShocked asks it. w1 is started at 2, since Mc_Ratjumpcopy_950 stops on
// its frame 1.
void Step3_Maizefield::candy2Done() {
    quindle.pose("normal1_brown").mood.restart();
    turvo1.show().gotoAndStop("come_in");
    turvo1.child("w1").gotoAndPlay(2);
}

void Step3_Maizefield::turvoCameIn() {
    sound.stopSound(SOUND_JUMP);
    playEffects("turvo");
    turvo1.gotoAndStop("normal");
    turvo1.pressableAsWhole();
    quindle.pose("look_turvo1");
}

void Step3_Maizefield::babyShocked() {
    sound.stopSound(SOUND_SHOCK);
    quindle.pose("normal1_brown").mood.restart();
    quindle.ask(nextAction);
}

// Turvo is drawn as two clips: turvo1 comes in and is handed to her, and turvo2 is the one who
// jumps away from her and leaves.
void Step3_Maizefield::theRat() {
    onTap(quindle, "h_Dturvo1", "turvo1", [this] {
        turvo1.hide();
        carrying.take(child("Dturvo1"));
    });
    answerByDrop(quindle, "h_Dturvo1", "Dturvo1", "baby2", [this] {
        quindle.pose("turvo1");
        nextAction = "h_baby2";
    });
    onTap(quindle, "h_baby2", "baby2",
          [this] { carryTo(quindle, Dbaby.gotoAndStop(2), child("hitBaby3"), "drop_baby3"); });
    answerByDrop(quindle, "h_baby2", "Dbaby", "hitBaby3", [this] {
        quindle.appearAs(baby3.pressableAsWhole(), "normal").mood.restart();
        posH3 = true;
        baby31.show().gotoAndStop("normal");
        quindle.bubble.clip.moveTo({496, 246});  // clear of the make-up box on the dresser
        quindle.bubble.mirror(true);
        nextAction = "h_Dbox";
        foreseeFrame("s3");  // her dressing table close up, which the box brings
        askAtOnce();
    });
}

// turvo2 must be on go_out before w2 is started inside it. The script of Mc_Ratjump_952 tests the
// same label before it plays the jump sound.
void Step3_Maizefield::turvoJumped() {
    turvo2.show().gotoAndStop("go_out");
    turvo2.child("w2").gotoAndPlay(2);
    quindle.pose("look_turvo2");
}

// Putting turvo2 back to normal as it hides takes it off go_out, so the jump script stays silent
// from here on. h_baby2 is asked after the clapping.
void Step3_Maizefield::turvoGone() {
    turvo2.hide().gotoAndStop("normal");
    laughThen("clap_brown", "clap", [this] {
        quindle.pose("normal1_brown");
        quindle.ask(nextAction);
    });
}

// Some clips hand over to another pose with send, without a step method between them: looking
// round leads to decorated_well, the hat to hands_up, the blue dress to dnt_like_dress and the
// brown one to brownDress1.
void Step3_Maizefield::roomScripts(Scripts& clip) {
    using merrimix::cue::stop;
    bubbleScript(clip("hintquindleste03_1001"), 3, call(&Self::actHintH));
    clip("vfvfv_1032").at(1, stop).at(2, stop, [](Clip& stand) { stand.setInput(false); });
    clip("bodyBabynormallookroom_957").at(37, stop, send("baby2", "decorated_well"));
    clip("bodyBabyGranny_958")
        .at(7, effect("talk"))
        .at(42, againFrom("playA", 3, {effect("stopTalk")}, &Self::loopCntH))
        .at(49, stop, call(&Self::decoratedWell));
    clip("bodyBabypilgrimhat_917").at(13, stop, send("baby2", "hands_up"));
    clip("bodyBabylovethishat_918")
        .at(6, effect("talk"))
        .at(37, againFrom("playA", 3, {}, &Self::loopCntH))
        .at(39, effect("stopTalk"))
        .at(42, stop, call(&Self::hatDone));
    clip("bodyBabynocopy_925")
        .at(6, effect("no"))
        .at(17, silence(SOUND_NO))
        .at(25, stop, send("baby2", "dnt_like_dress"));
    clip("bodyBabyIdintlike_926")
        .at(7, effect("talk"))
        .at(41, effect("stopTalk"))
        .at(48, stop, call(&Self::dntLikeDress));
    clip("bodyBabywowcopy3_956").at(13, stop, send("baby2", "brownDress1"));
    clip("bodyBabybeautiful_934")
        .at(7, effect("beautiful"))
        .at(31, effect("stopTalk"))
        .at(38, stop, call(&Self::beautifulDress));
    // The eating sound is cut and started anew as the clip comes round, and the third pass ends
    // the candy.
    clip("bodyBabynormallolly_961")
        .at(6, silence(SOUND_EATC), effect("eat_candy"))
        .at(48, onPass(3, call(&Self::candy2Done)));
    clip("Mc_Ratjumpcopy_950")
        .at(1, stop)
        .at(2, effect("jump"), effect("turvo"))
        .at(15, stop, call(&Self::turvoCameIn));
    clip("bodyBabyshocke_935").at(6, effect("shock")).at(37, stop, call(&Self::babyShocked));
    // Three passes with Turvo in her hands lead to talk_turvo, whose clip sends her on to
    // turvo_jump; turvoJumped then takes over.
    clip("bodyBabyturvo_936").at(15, onPassOf(&Self::loopCntH, 3, call([](Self& level) {
                                     level.child("baby2").gotoAndStop("talk_turvo");
                                 })));
    clip("bodyBabyturvohowareyou_953")
        .at(5, effect("talk"))
        .at(32, againFrom("playA", 3, {effect("stopTalk")}, &Self::loopCntH))
        .at(37, stop, send("baby2", "turvo_jump"));
    clip("bodyBabyturvogo_954").at(8, effect("jump"), effect("turvo")).at(21, stop, call(&Self::turvoJumped));
    clip("vvfgfgf_951").at(1, stop).at(20, stop, call(&Self::turvoGone));
    // Plays the jump sound just while turvo2 is on go_out; otherwise the clip passes frame 2 in
    // silence. Stopping the sound first lets it start over when the clip comes round again.
    clip("Mc_Ratjump_952").at(2, [](Clip& jump) {
        auto* level = jump.ancestor<Self>();
        if (!level || !level->child("turvo2").at("go_out")) return;
        level->sound.stopSound(SOUND_JUMP);
        level->playEffects("jump");
    });
}

}  // namespace merrimix::maizefield
