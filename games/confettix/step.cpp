/*
 * Holds what the party levels have in common: tables of how moods change and sound, named sound
 * effects, the grading of the level-up box, and the helpers that carry a story from one request to
 * the next. A level opens a request, `setDown()` takes the answer, and `laughThen()` lets the
 * laugh play before the story goes on, until `endWithLaugh()` closes it with the box. The tables
 * are only data, reached through the `Temper` constants and the constructor.
 */
#include "games/confettix/step.h"

namespace merrimix::confettix {
namespace {

// The plain labels name their next pose, and sobbing leads back to tense, so waiting has no last
// pose. The `Within` rows give a step along the strip instead: one on from normal and from tense,
// one back from sobbing.
constexpr MoodStep kQuindleWaiting[] = {
    {"normal", "watch", "watch"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"},
    {"ExpNormal", {}, "tense", 1, MoodStep::Within},
    {"ExpTense", {}, "sob", 1, MoodStep::Within},
    {"ExpSobbing", {}, "tense", -1, MoodStep::Within},
};
constexpr MoodSound kQuindleSounds[] = {
    {"crying", SOUND_CRY},  {"sobbing", SOUND_SOB},  {"ExpSobbing", SOUND_SOB},
    {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}, {"ExpTense", SOUND_TENSED},
};

// Repeats the six rows of `kQuindleSounds` and adds three watching poses, so a change to a shared
// row has to be made in both tables.
constexpr MoodSound kQuindleSoundsAtTheParty[] = {
    {"crying", SOUND_CRY},
    {"sobbing", SOUND_SOB},
    {"ExpSobbing", SOUND_SOB},
    {"watch", SOUND_WATCH},
    {"lookAtMusician", SOUND_WATCH},
    {"lookSantaHappy", SOUND_WATCH},
    {"lookingCycleSanta", SOUND_WATCH},
    {"tense", SOUND_TENSED},
    {"ExpTense", SOUND_TENSED},
};

constexpr MoodStep kBrindoWaiting[] = {
    {"normal", "tense", "sobBrindo"}, {"tense", "crying", "cryBrindo"}, {"crying", "tense", "sobBrindo"}};
// Has no row for crying, unlike the waiting table, so an upset leaves him crying where waiting
// would take him back to tense.
constexpr MoodStep kBrindoUpset[] = {{"normal", "tense", "sobBrindo"}, {"tense", "crying", "cryBrindo"}};
constexpr MoodSound kBrindoSounds[] = {{"crying", SOUND_BRINDOCRY}, {"tense", SOUND_BRINDOSOB}};

constexpr MoodStep kGrownUpSteps[] = {{"normal", "tense"}, {"ExpNormal", {}, {}, 1, MoodStep::Within}};

// Clapping has a name to start it but none here to stop it, which is why `laughThen()` stops that
// sound by its id.
constexpr EffectName kCommonEffects[] = {
    {"sob", SOUND_SOB},
    {"stopSob", SOUND_SOB, EffectName::Stop},
    {"watch", SOUND_WATCH},
    {"click", SOUND_CLICK},
    {"laugh", SOUND_LAUGH},
    {"stopLaugh", SOUND_LAUGH, EffectName::Stop},
    {"tense", SOUND_TENSED},
    {"cry", SOUND_CRY},
    {"drop", SOUND_DROP},
    {"stopCry", SOUND_CRY, EffectName::Stop},
    {"clap", SOUND_CLAP},
    {"talk", SOUND_TALK},
    {"stopTalk", SOUND_TALK, EffectName::Stop},
    {"laughDad", SOUND_DADLAUGH},
    {"appearSound", SOUND_APPEARING},
};

/// The best grade for more than a minute left, the worst for half a minute or less.
constexpr int partyGrade(int secondsLeft) {
    // Both limits belong to the worse grade: 61 seconds left gives 1, 60 gives 2, 31 still gives
    // 2, and 30 gives 3.
    return secondsLeft > 60 ? 1 : secondsLeft > 30 ? 2 : 3;
}

/// Its buttons answer once its stars have been shown; only Next has a sound.
constexpr LevelUpBoxRow kLevelUpBox{.bonusText = "bonusScore",
                                    .grading = partyGrade,
                                    .waitsForStars = true,
                                    .opens = SOUND_LEVELUP,
                                    .hover = SOUND_MOUSEOVER};

}  // namespace

const Temper kQuindleTemper{kQuindleWaiting, kUsualUpset, kQuindleSounds};
const Temper kQuindleAtTheParty{kQuindleWaiting, kUsualUpset, kQuindleSoundsAtTheParty};
const Temper kBrindoTemper{kBrindoWaiting, kBrindoUpset, kBrindoSounds};
const Temper kGrownUpTemper{kGrownUpSteps, kGrownUpSteps, {}};

Step_Confettix::Step_Confettix(Confettix& game, const std::string& symbol, const StoryRules& rules)
    : StoryLevel(game, symbol, rules, kCommonEffects, kLevelUpBox), confettix(game), cx(game.statics) {
    // The first request and the story's timers count before the clock.
    moveBeat(Beat::Sequence, before(Beat::Clock));
}

void Step_Confettix::playTalk(Talk& talk, Clip& pose, const char* box, const char* inner, std::string code,
                              int loops) {
    // The picture is chosen before the box plays, and `code` is moved away only after that use.
    // `played` restarts at 0 for `talkLoop` to count: with `loops` 2 the first pass jumps back and
    // the second lets the box close, while 0 and 1 both give a single pass.
    Clip& talkBox = pose.child(box);
    talkBox.child(inner).gotoAndStop(code);
    talkBox.gotoAndPlay(2);
    talk = {std::move(code), loops, 0};
}

std::string Step_Confettix::talkDone(Talk& talk) {
    talk.played = 0;
    // Empties the code as it hands it over, so a second call answers "" and a caller can branch on
    // the code once.
    return std::exchange(talk.code, "");
}

void Step_Confettix::setDown(Asker& who, std::string request, std::string_view copy, Clip& zone,
                             Reaction arrived) {
    // The bubble is compared when the drop is tested, not when this is registered, so a place can
    // be prepared before its request comes up. `who` and `zone` are held by reference and must
    // outlive the drop.
    onDrop(
        copy, zone.name, [&who, request = std::move(request)] { return who.bubble.nextAction() == request; },
        [this, &who, &zone, arrived = std::move(arrived)] {
            // Nothing here turns the zone's input on again, so a place that is used twice must be
            // opened by the caller.
            zone.setInput(false);
            rightAct(who);
            arrived();
        });
}

void Step_Confettix::laughThen(Asker& calms, std::string_view alsoStops, Reaction then, int ticks) {
    // A `ticks` of 0 means the usual pause, not an immediate call. `alsoStops` is kept as a view,
    // so its text must last until the pause is over, as a literal or a static constant does.
    // Sounds stop and the mood rests before `then()`, which can therefore set a new pose or sound
    // without having it undone.
    happyPause.after(ticks ? ticks : rules.happyPause, [this, &calms, then = std::move(then), alsoStops] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_CLAP);
        if (!alsoStops.empty()) playEffects(alsoStops);
        calms.mood.rest();
        then();
    });
}

void Step_Confettix::endWithLaugh(Asker& quindle) {
    // Comes before the pause, so that the clock and further picks cannot interfere while the last
    // laugh plays.
    beginFinale();
    afterHappyPause([this, &quindle] {
        playEffects("stopLaugh");
        quindle.mood.rest();
        openLevelUpBox();
    });
}

void Step_Confettix::boxNext() {
    // Cuts the sound that the box opened with, so that it does not run on into what Next leads to.
    sound.stopSound(SOUND_LEVELUP);
    StoryLevel::boxNext();
    sound.playSound(SOUND_SELECTION);
}

void Step_Confettix::boxReplay() {
    // The level number must be set before the replay starts. By default it stays the same, but an
    // override of `replayFrom()` can send the child back to an earlier part of the story.
    statics.currentLevel = replayFrom();
    replayLevel();
}

}  // namespace merrimix::confettix
