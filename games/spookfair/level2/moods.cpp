// How the four grow impatient, and the end of the level.

#include "games/spookfair/level2/step2.h"

#include "games/spookfair/sounds.h"
#include "games/spookfair/spookfair.h"

namespace merrimix::spookfair {

namespace {

constexpr int kGlance = 60, kFret = 80, kBoyGlance = 55, kBoyFret = 85, kHappyTicks = 30;

}  // namespace

// Standing, she glances and looks back, unless her own bubble waits; at the table she frets.
void Step2_Spookfair::BabyReaction() {
    Clip& baby = *currentBaby;
    const auto to = [&](const char* label, const char* effect) {
        baby.gotoAndStop(label);
        if (*effect) playEffects(effect);
        responseTime = 0;
    };
    if (responseTime == kGlance) {
        if (baby.at("normal")) return to("watch", "watch");
        if (baby.at("pumpkin")) return to("watchpumpkin", "watch");
        // The drawing's last frame asks for the white pen, in its script, after this tick: until that
        // request shows she has not finished, and sobbing now would drop it.
        if (baby.at("blackpen") && baby.child("drawbaby").at("end") && hint.shows("whitepen"))
            return to("sobbingpumpkinface", "sobbing");
    }
    if (responseTime++ < kFret) return;
    const bool frets = (hhint.resting()) || &baby == &tablequindle;
    if (baby.at("watch")) return frets ? to("tense", "tense") : to("normal", "");
    if (baby.at("tense")) return to("sobbing", "sobbing");
    if (baby.at("sobbing")) return to("tense", "tense");
    if (baby.at("watchpumpkin")) return to("tensepumpkin", "tense");
    if (baby.at("tensepumpkin")) return to("sobbingpumpkin", "sobbing");
    responseTime = 0;
}

void Step2_Spookfair::GirlReaction() {
    Clip& who = *currentGirl;
    if (girlresponseTime == kGlance && who.at("normal")) {
        who.gotoAndStop("watch");
        playEffects("watch3");
        girlresponseTime = 0;
    }
    if (girlresponseTime++ < kFret) return;
    if (who.at("watch")) {
        who.gotoAndStop(&who == &tablegirl ? "tense" : "normal");
        if (&who == &tablegirl) playEffects("tense3");
    } else if (who.at("tense")) {
        who.gotoAndStop("sobbing");
        playEffects("sobbing3");
    }
    girlresponseTime = 0;
}

void Step2_Spookfair::BoyReaction() {
    if (boyresponseTime == kBoyGlance) {
        for (Clip* who : {&boy, &tableboy})
            if (who->visible && who->at("normal")) {
                who->gotoAndStop("watch");
                playEffects("watch1");
                boyresponseTime = 0;
            }
    }
    if (boyresponseTime++ < kBoyFret) return;
    if (boy.visible && boy.at("watch")) boy.gotoAndStop("normal");
    if (tableboy.visible && tableboy.at("watch")) {
        tableboy.gotoAndStop("tense");
        playEffects("tense1");
    } else if (tableboy.at("tense")) {
        tableboy.gotoAndStop("sobbing");
        playEffects("sobbing1");
    }
    boyresponseTime = 0;
}

void Step2_Spookfair::MboyReaction() {
    if (mboyresponseTime++ != kBoyGlance) return;
    if (currentMboy->at("normal"))
        currentMboy->gotoAndStop("watch");
    else if (currentMboy->at("watch"))
        currentMboy->gotoAndStop("normal");
    mboyresponseTime = 0;
}

// Everyone is happy for a moment before the finish button shows.
void Step2_Spookfair::countDown() {
    if (++happyTicks != kHappyTicks) return;
    btnChoose.show();
    point("atChoose");
    // Beside the button: the tick, and the star it brings.
    hint.standAt("bubbleByTheButton");
    showHint("finish");
    sendAll({"tablequindle", "girl", "boy", "boy2"}, "normal");
    sound.stopSound(SOUND_CLAP);
}

void Step2_Spookfair::showLevelUp() {
    openLevelUpBox(2);
}

}  // namespace merrimix::spookfair
