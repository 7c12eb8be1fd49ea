/*
 * Runs a character's moods, with the current frame label as the state and responseTime counting
 * ticks down to the next idle step. Right answers change the mood through changeBabyFrame and
 * idling through reactBaby, each with its own delays.
 */
#include "games/crumbleton/baby.h"

#include "flow/scene.h"
#include "games/crumbleton/sounds.h"
#include "games/crumbleton/task.h"

namespace merrimix::crumbleton {
namespace {

/// Ticks until her next idle reaction, after she has been shown a mood.
int patienceAfter(std::string_view label) {
    if (label == "tense" || label == "watch") return 200;
    if (label == "clap") return 60;
    if (label == "normal") return 100;
    return 30;
}

}  // namespace

void Baby_Crumbleton::init() {
    childrenTakeInput = false;
    takesInput = true;
    taskComplete = false;
    changeBabyFrame("normal");
    // Set last, since changeBabyFrame may have just put 100 here.
    responseTime = 50;
}

void Baby_Crumbleton::tick() {
    if (taskComplete) return;
    if (responseTime > 0)
        --responseTime;
    else
        reactBaby();
}

void Baby_Crumbleton::reactBaby() {
    auto* scene = ancestor<Scene>();
    const auto show = [&](const char* label, int sound, int ticks) {
        gotoAndStop(label);
        if (sound != kNoSound && scene) scene->sound.playSound(sound);
        responseTime = ticks;
    };
    // The else chain allows one step per call; plain ifs would run from normal through watch to
    // tense at once.
    if (at("normal"))
        show("watch", SOUND_WATCH, 200);
    else if (at("watch"))
        show("tense", SOUND_TENSED, 125);
    else if (at("clap"))
        show("normal", kNoSound, 50);
}

void Baby_Crumbleton::setBabyExpression() {
    static constexpr const char* kByTurn[] = {"clap", "normal", "watch"};
    // The count rises before the lookup, so from 0 the turns are normal, watch, clap.
    changeBabyFrame(kByTurn[++rightActCount % 3]);
    wrongActCount = 0;
}

void Baby_Crumbleton::changeBabyFrame(const std::string& label) {
    // Repeating a mood neither replays its sound nor restarts the countdown.
    if (at(label)) return;
    gotoAndStop(label);
    if (auto* task = ancestor<Task_Crumbleton>()) task->playEffectSound(label);
    responseTime = patienceAfter(label);
}

// Changes the frame alone, without sound or a new countdown; label is captured by value so the
// action can outlive this call.
Action babyTo(std::string label) {
    return [label](Clip& clip) {
        if (auto* baby = clip.ancestor<Baby_Crumbleton>()) baby->gotoAndStop(label);
    };
}

}  // namespace merrimix::crumbleton
