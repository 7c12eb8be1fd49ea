// The parade in town: Quindle photographs a singing panda, hands round the microphone, drums with the
// first band and greets the turkey on the second band's float; grandpa fetches candy from the shop, a
// clown does magic and shares his, and grandpa takes her photo.

#include "games/maizefield/level3/step3.h"

namespace merrimix::maizefield {

using namespace merrimix::cue;

namespace {

// Levels for paradeVolumes. The music drops to 15 while someone sings and returns to 60
// afterwards, and the panda's song plays at 80. The drums use the first two as well: 15 under the
// panda's second song, 60 once it is over.
constexpr int kParadeLow = 15, kParadeUp = 60, kSongUp = 80;

/// Stops every effect of these ids.
void silenceAll(SoundController& sound, std::initializer_list<int> ids) {
    for (const int id : ids) sound.stopSound(id);
}

}  // namespace

// Puts away the characters and hit areas of later steps, poses the first three and asks h_baby9.
// From there an answer, as a rule, stores the following question in nextAction and starts a pose,
// and the script on the last frame of that animation calls the method that asks it.
void Step3_Maizefield::inParade() {
    if (!inTheParade()) return;
    for (const char* later : {"baby5", "baby6", "GP2", "joker", "rally2", "panda3"})
        child(later).hide().setInput(false);
    for (const char* closed :
         {"hitPanda3", "hitGP1", "hitGP2", "hitGP4", "hitBaby4", "hitBaby6", "camera", "drum"})
        child(closed).setInput(false);
    child("drum").hide();
    // Grandpa's camera comes onto the bench only when she is sent there to pose, so that while she snaps
    // her photos with her own little camera no second camera stands by to be tapped instead.
    child("camera").hide();
    quindle.appearAs(child("baby4").pressableAsWhole(), "normal");
    gp.appearAs(child("GP1").pressableAsWhole(), "normal");
    panda.appearAs(child("panda2").pressableAsWhole(), "normal");
    child("rally1").hide();
    nextAction = "h_baby9";
    quindle.bubble.clip.moveTo({364, 214});
    quindle.bubble.mirror(false);
    quindle.ask(nextAction);
}

// An empty optional leaves its channel as it is, while 0 silences it, so {} and 0 are not
// interchangeable. The kept level in main.statics changes even when the game is paused or muted;
// just the live setVolume is held back then. Thus paradeVolumes(kParadeLow, kSongUp, {}) keeps 15
// and 80 and leaves rallySound alone.
void Step3_Maizefield::paradeVolumes(std::optional<int> music, std::optional<int> song,
                                     std::optional<int> drums) {
    auto& kept = main.statics;
    const bool paused = statics.Paused;
    if (music) {
        kept.paradeSound = *music;
        if (!statics.musicOff && !paused) sound.musics.at(MUSIC_INGAME4).setVolume(*music);
    }
    if (song) {
        kept.pandaSound = *song;
        if (!statics.soundOff && !paused) sound.sounds.at(SOUND_SONGP).setVolume(*song);
    }
    if (drums) {
        kept.rallySound = *drums;
        if (!statics.soundOff && !paused) sound.sounds.at(SOUND_DRUMRALLY).setVolume(*drums);
    }
}

// Looks up the visible band's current frame in its table and acts on an exact match, so between
// rows the last level stands. The first band gets drums 50 and song 10 at frame 25, for example,
// and keeps them while it waits at frame 33. A change to the bands' timelines has to be carried
// into these numbers.
void Step3_Maizefield::bandVolumes() {
    if (!inTheParade()) return;
    struct Row {
        int frame, drums, song;
    };
    // As the first band comes near its drums grow louder, and the panda's song softer.
    static constexpr Row kFirst[] = {{10, 30, 10}, {15, 40, 10}, {25, 50, 10}, {35, 60, 10}, {45, 70, 10}};
    static constexpr Row kSecond[] = {{4, 30, 0},  {6, 40, 0},  {8, 50, 0},  {9, 60, 0},
                                      {12, 70, 0}, {16, 90, 0}, {25, 60, 0}, {30, 40, 0}};
    if (Clip& band = child("rally1"); band.visible)
        for (const Row& row : kFirst)
            if (band.currentFrame() == row.frame) {
                main.statics.paradeSound = kParadeLow;
                paradeVolumes({}, row.song, row.drums);
            }
    if (Clip& band = child("rally2"); band.visible)
        for (const Row& row : kSecond)
            if (band.currentFrame() == row.frame) {
                main.statics.paradeSound = kParadeLow;
                paradeVolumes({}, {}, row.drums);
            }
}

// Readies the prop that grandpa's current question needs. The shop's first frame closes its
// children to input, so gp_gp4 has to open them before he can be tapped inside it. gp_gp1 points
// at two clips because theParade accepts a tap on either.
void Step3_Maizefield::actHintGP() {
    if (gp.asks("gp_Dcamera")) {
        child("camera").show().pressableAsWhole();
        hand1.gotoAndStop("camera");
    }
    if (gp.asks("gp_gp4")) child("stall").childrenTakeInput = true;
    if (gp.asks("gp_Dcandy1")) child("GP1").childrenTakeInput = true;
    if (gp.asks("gp_gp1")) pointAtGroup(child("GP1"), "lead_gp1", {&child("GP1"), &child("baby4")});
}

void Step3_Maizefield::actHintP() {
    if (panda.asks("p_Dmike") || panda.asks("p_Dmike1")) child("mike").pressableAsWhole();
}

// The clown's first frame closes his children to input, so the candy he holds can't be tapped
// until this opens them; the tap handler in theClown closes them again.
void Step3_Maizefield::actHintJ() {
    if (!joker.asks("j_Dcandy")) return;
    child("joker").childrenTakeInput = true;
    hand1.gotoAndStop("joker_candy");
}

void Step3_Maizefield::laughAll(const char* label) {
    quindle.pose(label);
    gp.pose("laugh");
    joker.pose("laugh");
    playAll({"laugh", "laughJoker", "laughGP"});
}

void Step3_Maizefield::theParade() {
    answerByTap(quindle, "h_baby9", "baby4", [this] {
        nextAction = "p_Dmike";
        quindle.pose("panda_photo");
    });
    // The microphone, from its stand to whoever asks for it; anyone else sends it back.
    onTap("mike", [this] {
        // mike1 is shown again after a song by the gp_gp1 drop, rally2Came and pandaSingingDone.
        // While it stays hidden, this test refuses the next request for the microphone.
        if (!inTheParade() || !child("mike1").visible) return;
        if (!panda.asks("p_Dmike") && !panda.asks("p_Dmike1") && !quindle.asks("h_Dmike")) return;
        pickUp(child("mike"));
    });
    answerByDrop(panda, "p_Dmike", "Dmike", "panda2", [this] {
        nextAction = "h_baby3";
        panda.pose("mike");
        playEffects("song_panda");
        paradeVolumes(kParadeLow, kSongUp, {});
        // Nothing is asked here. Her raised hands loop, the fifth pass brings the first band, and
        // rally1Came asks h_baby3 once the band halts.
        quindle.pose("hands_up");
    });
    answerByTap(quindle, "h_baby3", "baby4", [this] {
        nextAction = "h_Ddrum";
        quindle.pose("parade_photo");
    });
    onTap(quindle, "h_Ddrum", "drum", [this] {
        child("drum").hide().setInput(false);
        carrying.take(child("Ddrum"));
        main.statics.rallySound = 0;
        sound.stopSound(SOUND_DRUMRALLY);
        child("rally1").child("r1.g1").gotoAndStop("normal");
        hand1.gotoAndStop("empty");
    });
    answerByDrop(quindle, "h_Ddrum", "Ddrum", "baby4", [this] {
        // No character asks this one. It fills nextAction until the band is tapped, and the rally1
        // handler goes by the label of the pointing hand instead, which drumDone sets after the
        // drumming.
        nextAction = "click_rally1";
        gp.pose("normal");
        quindle.pose("drum");
        playEffects("drum");
    });
    onTap("rally1", [this] {
        if (!inTheParade() || !hand1.at("click_rally1")) return;
        stopPointing();
        updateScoreBar();
        nextAction = "gp_gp1";
        quindle.pose("normal");
        child("rally1").gotoAndPlay("go_out");
    });
    // One drag clip, DGP at frame 2, stands for both of them. Whichever is tapped, carryTo deals
    // with grandpa, so Quindle has to be lifted separately. The drop then gives both a new clip,
    // GP2 and baby5.
    for (const char* who : {"GP1", "baby4"})
        onTap(gp, "gp_gp1", who, [this] {
            quindle.lifted();
            carryTo(gp, child("DGP").gotoAndStop(2), child("hitGP2"), "drop_gp2");
        });
    answerByDrop(gp, "gp_gp1", "DGP", "hitGP2", [this] {
        nextAction = "h_baby4";
        gp.appearAs(child("GP2").pressableAsWhole(), "normal");
        gp.bubble.clip.moveTo({610, 196});
        gp.bubble.mirror(true);
        quindle.appearAs(child("baby5").pressableAsWhole(), "normal").mood.restart();
        quindle.bubble.clip.moveTo({520, 214});
        quindle.bubble.mirror(true);
        panda.pose("normal");
        // The first song is cut off here by hand, so its counter starts from zero and the later
        // mike1 song gets its full three passes.
        loopCntP = 0;
        child("mike1").show();
        silenceAll(sound, {SOUND_SONG, SOUND_SONGP});
        paradeVolumes(kParadeUp, 0, {});
        quindle.ask(nextAction);
    });
    answerByTap(quindle, "h_baby4", "baby5", [this] {
        nextAction = "h_Dmike";
        quindle.pose("hi_panda");
    });
    answerByDrop(quindle, "h_Dmike", "Dmike", "baby5", [this] {
        nextAction = "h_baby10";
        quindle.pose("mike");
        playEffects("song");
        paradeVolumes(kParadeLow, {}, {});
        panda.pose("move_body");
        gp.pose("laugh");
        playEffects("laughGP");
    });
    answerByTap(quindle, "h_baby10", "baby5", [this] {
        nextAction = "p_Dmike1";
        quindle.pose("hi_turkey");
    });
    answerByDrop(panda, "p_Dmike1", "Dmike", "panda2", [this] {
        nextAction = "p_panda2";
        panda.pose("mike1");
        playEffects("song_panda");
        paradeVolumes(kParadeLow, kSongUp, kParadeLow);
        quindle.pose("hands_up");
    });
    onTap(panda, "p_panda2", "panda2",
          [this] { carryTo(panda, child("Dpanda"), child("hitPanda3"), "drop_panda3"); });
    answerByDrop(panda, "p_panda2", "Dpanda", "hitPanda3", [this] {
        nextAction = "gp_gp3";
        panda.appearAs(child("panda3").pressableAsWhole(), "normal");
        // The label has to be reached before p3 is addressed inside it, and play starts at 2
        // because pandago_1049 stops on its frame 1. Panda and band set off together, but
        // pandaGone and rally2Gone come from separate timelines, so neither may count on the other
        // having run.
        sequence.after(10, [this] {
            child("panda3").gotoAndStop("go_out");
            child("panda3.p3").gotoAndPlay(2);
            child("rally2").gotoAndPlay("go_out");
        });
    });
}

void Step3_Maizefield::tookPandaPic() {
    quindle.pose("laugh2");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGHGP);
        quindle.pose("look_panda1").mood.restart();
        panda.ask(nextAction);
    });
}

void Step3_Maizefield::tookParadePic() {
    sound.stopSound(SOUND_CAMERA);
    quindle.pose("normal").mood.restart();
    quindle.ask(nextAction);
}

void Step3_Maizefield::rally1Coming() {
    // Frame 1 stops the band, so it has to be started at 2. The drums begin at 10, and bandVolumes
    // raises them to 30, 40 and 50 by frame 25.
    child("rally1").show().gotoAndPlay(2);
    playEffects("drum_rally");
    paradeVolumes({}, {}, 10);
}

void Step3_Maizefield::rally1Came() {
    // Her hands_up loop goes on counting after its fifth pass, so loopCntH is at 5 or more by now.
    // Without this reset the drumming, which shares the counter and waits for exactly 4, would
    // count on from 6 and not end.
    loopCntH = 0;
    quindle.pose("normal").mood.restart();
    child("drum").show();
    quindle.ask(nextAction);
}

void Step3_Maizefield::drumDone() {
    sound.stopSound(SOUND_DRUM);
    child("rally1").child("r1.g1").gotoAndStop("drum");
    quindle.pose("laugh3");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("drum_rally");
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGHGP);
        quindle.pose("normal").mood.restart();
        hand1.gotoAndStop("click_rally1");
        Clip& band = child("rally1");
        // With its children closed, a tap on the band lands on rally1 itself, which is where the
        // handler listens.
        band.takesInput = true;
        band.childrenTakeInput = false;
    });
}

// Runs at frame 41, while the band is still on its way out; the clip hides itself at 48. The panda
// is still singing, so the song goes back up to 80.
void Step3_Maizefield::rally1Gone() {
    paradeVolumes({}, kSongUp, {});
    main.statics.rallySound = 0;
    sound.stopSound(SOUND_DRUMRALLY);
    quindle.pose("lets_go");
    gp.pose("look_baby4");
}

void Step3_Maizefield::letsGoGP() {
    quindle.pose("look_gp1").mood.restart();
    gp.pose("ok");
}

// Ends grandpa's nod when the pending question is his own. ok1GP ends the later nod, when h_baby8
// is pending and Quindle has to do the asking.
void Step3_Maizefield::okGP() {
    quindle.pose("normal").mood.restart();
    gp.pose("normal");
    gp.ask(nextAction);
}

void Step3_Maizefield::ok1GP() {
    quindle.pose("normal").mood.restart();
    gp.pose("normal");
    quindle.ask(nextAction);
}

void Step3_Maizefield::babySaidHi() {
    quindle.pose("look_panda2");
    panda.pose("hi");
}

void Step3_Maizefield::pandaSaidHi() {
    quindle.pose("normal").mood.restart();
    panda.pose("normal");
    quindle.ask(nextAction);
}

// Reached on the fourth pass of her song. The loop isn't stopped there, so she sings on until
// rally2Came silences her and resets the counter.
void Step3_Maizefield::singingDone() {
    child("rally2").show().gotoAndPlay(2);
    playEffects("drum_rally");
    paradeVolumes({}, {}, 10);
}

void Step3_Maizefield::rally2Came() {
    sound.stopSound(SOUND_APPEAR);
    loopCntH = 0;
    panda.pose("normal");
    quindle.pose("normal").mood.restart();
    child("mike1").show();
    main.statics.pandaSound = 0;
    silenceAll(sound, {SOUND_SONG, SOUND_SONGP});
    sequence.after(10, [this] { quindle.pose("wow"); });
}

void Step3_Maizefield::bigTurkey() {
    quindle.pose("normal").mood.restart();
    gp.pose("normal");
    quindle.ask(nextAction);
}

void Step3_Maizefield::hiTurkey() {
    loopCntH = 0;
    quindle.pose("look_turkey");
    child("rally2").gotoAndStop("turkey");
    playEffects("turkey_squeak");
}

void Step3_Maizefield::turkeySaidHi() {
    gp.pose("normal");
    child("rally2").gotoAndStop("turkey1");
    quindle.mood.restart();
    quindle.pose("laugh4");
    playEffects("laugh");
    afterHappyPause([this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGHGP);
        quindle.pose("normal").mood.restart();
        panda.pose("normal");
        panda.ask(nextAction);
    });
}

void Step3_Maizefield::pandaSingingDone() {
    main.statics.pandaSound = 0;
    silenceAll(sound, {SOUND_SONG, SOUND_SONGP});
    paradeVolumes({}, {}, kParadeUp);
    child("mike1").show();
    // p_Dmike1 was the last question answered with the microphone, so it is put back in view but
    // closed to input.
    child("mike").setInput(false);
    quindle.pose("normal").mood.restart();
    panda.pose("normal");
    panda.ask(nextAction);
}

void Step3_Maizefield::pandaGone() {
    sound.stopSound(SOUND_APPEAR);
    child("panda3").hide();
    panda.mood.pose = nullptr;  // the panda has gone on with the parade
    quindle.pose("normal").mood.restart();
    gp.pose("normal");
    // gp_gp3 has been waiting in nextAction since the panda was dropped. IWillBring asks it, after
    // look_candy, want_candy and grandpa's wait have played.
    sequence
        .after(10,
               [this] {
                   child("stall.bell").gotoAndStop(2);
                   playEffects("bell");
               })
        .then(30, [this] { quindle.pose("look_candy"); });
}

void Step3_Maizefield::rally2Gone() {
    child("rally2").hide();
    paradeVolumes(kParadeUp, {}, {});
    main.statics.rallySound = 0;
    sound.sounds.at(SOUND_DRUMRALLY).setVolume(0);
    sound.stopSound(SOUND_DRUMRALLY);
}

void Step3_Maizefield::lookCandyDone() {
    sound.stopSound(SOUND_BELL);
    child("stall.bell").gotoAndStop(1);
    quindle.pose("want_candy");
    gp.pose("look_baby5");
}

void Step3_Maizefield::IWantCandy() {
    quindle.pose("look_gp3");
    gp.pose("wait");
}

void Step3_Maizefield::IWillBring() {
    quindle.pose("normal").mood.restart();
    gp.pose("normal");
    gp.ask(nextAction);
}

}  // namespace merrimix::maizefield
