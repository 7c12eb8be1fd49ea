// Brindo gets his stick, Quindle fishes two fish out of the tub, and the crying Brindo goes to mom.

#include "games/confettix/level1/step1.h"

namespace merrimix::confettix {

using namespace cue;

namespace {
constexpr int kPlayBeforeTheClap = 30;
}

void Step1_Confettix::decideFirstAction() {
    baby.gotoAndStop("normal");
    placeBubble(quindle, {651.75, 185.85});
    // Until the clap Brindo's face shows how long Quindle has waited.
    quindle.mood.pose = &brindo;
    quindle.mood.setTemper(kBrindoTemper);
    open(quindle, "wantStick");
}

// An answer to a fishing bubble only starts an animation; a late frame of that clip, bound in
// fishingScripts, calls a Done method that moves the story on and in the end opens the next
// bubble. So the first fish runs from clkMeFrFish through fishUpAnimDone and dropBackFishDone to
// clkMeFrFish1. If a clip's script were lost, the next bubble would not open.
void Step1_Confettix::fishing() {
    answerByDrop(quindle, "wantStick", "DdrumStick", "brindo", [this] { brindoPlays(); });
    answerByDrop(quindle, "wantFishRod", "DfishStick", "baby", [this] {
        baby.gotoAndStop("fishStickAnim");
        playEffects("fishRailInSound");
    });
    answerByTap(quindle, "clkMeFrFish", "baby", [this] {
        fishTubeMc.gotoAndStop("seperate");
        baby.gotoAndStop("fishUpAnim");
        playEffects("fishRailInSound");
    });
    answerByTap(quindle, "clkMeFrFish1", "baby", [this] {
        brindo.gotoAndStop("normal");
        drumStick.show().setInput(false);
        baby.gotoAndStop("fishStickAnim1");
        playEffects("fishRailInSound");
    });
    answerByTap(quindle, "clkMeFrFish1N", "baby", [this] {
        baby.gotoAndStop("fishStickAnim2");
        playEffects("fishRailInSound");
    });

    // Moving Brindo takes two answers to one bubble: the tap swaps the clip on the floor for the
    // carried Dbrindo, and the drop on mom below completes it.
    onTap(mom, "wantBrindo", "brindo2", [this] {
        sound.stopSound(SOUND_BRINDOCRY);
        carrying.take(child("Dbrindo"));
        brindo2.gotoAndStop("blank");
        hand1.gotoAndStop("brindoToMomLbl");
    });
    answerByDrop(mom, "wantBrindo", "Dbrindo", "mom", [this] {
        // The xylophone loop shares this counter and may leave it at 1 or 2, which would end the
        // comforting after one pass instead of two.
        loopCnt = 0;
        playEffects("cryBrindo1");
        momMc.gotoAndStop("pamparingAnim");
    });
}

void Step1_Confettix::brindoPlays() {
    brindo.gotoAndStop("playWithDrum");
    momMc.gotoAndStop("mLookAtBrindo");
    baby.gotoAndStop("hLookAtBrindo");
    sequence.after(kPlayBeforeTheClap, [this] { brindoClaps(); });
}

void Step1_Confettix::brindoClaps() {
    brindo.gotoAndStop("laugh");
    playAll({"laughBrindo", "laughMom"});
    momMc.gotoAndStop("laugh");
    baby.gotoAndStop("clap");
    playEffects("clap");
    afterHappyPause([this] {
        stopTheLaugh();
        sound.stopSound(SOUND_BRINDOLAUGH);
        loopCnt = 0;
        quindle.mood.pose = &baby;
        quindle.mood.setTemper(kQuindleTemper);
        momMc.gotoAndStop("mLookAtBrindo");
        brindo.gotoAndStop("playWithDrum1");
        baby.gotoAndStop("normal");
        placeBubble(quindle, {-18.3, 93}, true);
        open(quindle, "wantFishRod");
    });
}

// One clip serves all three casts, so the label baby stands at tells which cast has ended, and
// with it how the fish move. The else matters, since gotoAndStop has changed the label by the time
// a later test would run.
void Step1_Confettix::fishStickAnimDone() {
    playEffects("fishRailInSoundStop");
    if (baby.at("fishStickAnim")) {
        baby.gotoAndStop("ExpNormalStick");
        fishTubeMc.gotoAndStop("nearStick");
    } else if (baby.at("fishStickAnim1")) {
        fishTubeMc.gotoAndStop("goInOut1");
        baby.gotoAndStop("ExpNormalStick");
    } else if (baby.at("fishStickAnim2")) {
        fishTubeMc.gotoAndStop("goInOutOne1");
        baby.gotoAndStop("ExpNormalStick");
    }
}

void Step1_Confettix::nearStickDone() {
    fishTubeMc.gotoAndStop("goInOut");
    baby.gotoAndStop("laughStick");
    playEffects("laugh");
    momMc.gotoAndStop("Look_at_qaun");
    // The bubble waits for the laugh to end, so a tap cannot pull the fish up in the middle of it.
    afterHappyPause([this] {
        stopTheLaugh();
        momMc.gotoAndStop("mLookAtBrindo");
        baby.gotoAndStop("ExpNormalStick");
        open(quindle, "clkMeFrFish");
    });
}

void Step1_Confettix::fishUpAnimDone() {
    playEffects("fishRailInSoundStop");
    // The second lift shares this clip but skips the laugh, as mom has already turned to Brindo.
    if (baby.at("fishUpAnim1")) {
        baby.gotoAndStop("dropBackFish1");
        return;
    }
    baby.gotoAndStop("laughFishStick");
    playEffects("laugh");
    momMc.gotoAndStop("Look_at_qaun");
    afterHappyPause([this] {
        stopTheLaugh();
        baby.gotoAndStop("dropBackFish");
    });
}

void Step1_Confettix::dropBackFishDone() {
    momMc.gotoAndStop("mLookAtBrindo");
    baby.gotoAndStop("ExpNormalStickUp");
    open(quindle, "clkMeFrFish1");
}

// From here two strands run side by side: Quindle lands the second fish, while Brindo passes from
// brindo to brindo1 and then brindo2, each going blank as the next takes over. The flag lets this
// start once only, even if the fish clip reaches its frame again.
void Step1_Confettix::nearStick1Done() {
    if (std::exchange(isBrindoCome, true)) return;
    fishTubeMc.gotoAndStop("seperateOne1");
    baby.gotoAndStop("fishUpAnim1");
    playEffects("fishRailInSound");
    momMc.gotoAndStop("lookAtCraBrindo");
    brindo.gotoAndStop("blank");
    brindo1.gotoAndStop("rollingAnim");
}

void Step1_Confettix::rollingAnimDone() {
    momMc.gotoAndStop("normal");
    brindo1.gotoAndStop("blank");
    brindo2.gotoAndStop("brindoPlayAnim");
}

void Step1_Confettix::dropBackFish1Done() {
    baby.gotoAndStop("ExpNormalStickUp");
    open(quindle, "clkMeFrFish1N");
}

void Step1_Confettix::goInOutOne1Done() {
    // Brindo's standing clip loops until this is set; here the fishing and his walk meet again.
    isBrindoDrop = true;
    baby.gotoAndStop("ExpNormalStick");
    fishTubeMc.gotoAndStop("oneFishZip");
}

void Step1_Confettix::brindoPlayAnimDone() {
    brindo2.gotoAndStop("cry");
    playEffects("cryBrindo");
    baby.gotoAndStop("tenseLookAtBrindo");
    playEffects("tense");
    momMc.gotoAndStop("tenseLookAtBrindo");
    placeBubble(mom, {501, 72}, true);  // its tail on her head, not on Quindle or the record player
    // Brindo becomes pressable before the bubble opens, because mom's request is first answered by
    // a tap on him.
    brindo2.pressableAsWhole();
    open(mom, "wantBrindo");
}

void Step1_Confettix::pamparingAnimDone() {
    sound.stopSound(SOUND_BRINDOCRY);
    baby.gotoAndStop("takeCareTalk");
    playTalk(quindleTalk, baby, "quindleBox", "hBox", "fr_takeCare", 3);
    momMc.gotoAndStop("momHandDwn");
}

void Step1_Confettix::momHandDwnDone() {
    momMc.gotoAndStop("lookBrindoInArms");
}

void Step1_Confettix::comeInDadDone() {
    dadMc.pressableAsWhole().gotoAndStop("ExpNormalPac");
    placeBubble(dad, {458, 74.25});
    open(dad, "clickMedad");
}

void Step1_Confettix::fishingScripts(Scripts& clip) {
    using cue::stop;
    const auto notes = [](const char* note) {
        return call([note](Self& level) {
            // The flag is read as the note's frame comes round, not when the script is built, so
            // setting it silences both xylophone clips.
            if (!level.ntPlaySound) level.playEffects(note);
        });
    };
    clip("Babystnd_Putrodinsidetub_331").at(31, call(&Self::fishStickAnimDone));
    clip("Babystnd_Pull_fish_342").at(31, call(&Self::fishUpAnimDone));
    // The bowl changes partway through each drop: to frame 2 for the first fish, to frame 3 for
    // the second.
    clip("Babystnd_takingfish_345").at(18, send("bowlFishMc", 2)).at(27, stop, call(&Self::dropBackFishDone));
    clip("Babystnd_takingsecfish_346")
        .at(18, send("bowlFishMc", 3))
        .at(27, stop, call(&Self::dropBackFish1Done));
    clip("Babystnd_say_to_brindo_352")
        .at(5, effect("talk"))
        .at(16, talkLoop(&Self::quindleTalk, "quindleBox", "fr_cnt", true))
        .at(21, stop, call(&Self::quindleTalkDone));
    // The first pass makes the count 1 and returns; the second makes it 2, clears it and ends the
    // comforting.
    clip("mom_Wid_Brindo_244").at(16, call([](Self& level) {
                                      if (++level.loopCnt <= 1) return;
                                      level.loopCnt = 0;
                                      level.pamparingAnimDone();
                                  }));
    clip("mom_Wid_Brindo_stop_cry_263").at(7, call(&Self::momHandDwnDone));
    clip("brindo_Pplayxylophone_305").at(4, notes("xylophon1Sound")).at(8, notes("xylophon2Sound"));
    clip("brindo_Pplayxylophonecoolll_307")
        .at(3, notes("xylophon1Sound"))
        .at(7, notes("xylophon2Sound"))
        .at(10, call([](Self& level) {
                // Counts 1 and 2 return; at 3 the notes are muted. They come at frames 3 and 7,
                // before this one, so three full rounds are heard.
                if (++level.loopCnt <= 2) return;
                level.loopCnt = 0;
                level.ntPlaySound = true;
            }));
    clip("MC_Brindo_Walk_288").at(13, call(&Self::rollingAnimDone));
    clip("MC_Standup_295")
        .at(14, effect("brindoShortLaugh"))
        .at(23,
            [](Clip& standing) {
                // Until the third cast has set isBrindoDrop, frame 23 sends him back to
                // loopingLbl; after that he plays on to frame 41 and the crying.
                if (auto* level = standing.ancestor<Self>(); level && !level->isBrindoDrop)
                    standing.gotoAndPlay("loopingLbl");
            })
        .at(41, call(&Self::brindoPlayAnimDone));
    clip("Zip1_419").at(3, call(&Self::comeInDadDone));
    clip("Mc_Fish_Go__402").at(6, stop, call(&Self::nearStickDone));
    clip("Mc_Fish_Go_return_406").at(6, stop, call(&Self::nearStick1Done));
    clip("Mc_Fish_Go_return_0dfg_410").at(7, stop, call(&Self::goInOutOne1Done));
}

}  // namespace merrimix::confettix
