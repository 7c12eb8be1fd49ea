/*
 * Holds what the levels of this game share: mood tables, effect names, the level-up box and
 * helpers for carrying. BWStep hands the common tables to StoryLevel, and a level adds its own
 * rules on top. In a carry, pointWhileCarried sets the hint hand, putDownAt accepts the drop only
 * while that hand still points there, and setDown gives the character a pose that can be pressed
 * again.
 */
#include "games/batwicker/step.h"

#include "flow/game.h"

namespace merrimix::batwicker {
namespace {

// In the craft lesson a wrong drop takes a held thing's normal frame straight to its sobbing one.
constexpr MoodStep kUpsetInTheLesson[] = {
    {"normal", "tense", "tense"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"ExpNormal", {}, "tense", 2, MoodStep::Within},
    {"ExpTense", {}, "sob", 1, MoodStep::Within},
};
// Several labels may share a sound: "sobbing" and "ExpSobbing" both give the sob.
constexpr MoodSound kMoodSounds[] = {
    {"crying", SOUND_CRY},  {"sobbing", SOUND_SOB},  {"ExpSobbing", SOUND_SOB},
    {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}, {"ExpTense", SOUND_TENSED},
};

constexpr EffectName kCommonEffects[] = {
    {"sob", SOUND_SOB},
    {"stopSob", SOUND_SOB, EffectName::Stop},
    {"watch", SOUND_WATCH},
    {"click", SOUND_CLICK},
    {"laugh", SOUND_LAUGH},
    {"stopLaugh", SOUND_LAUGH, EffectName::Stop},
    {"tense", SOUND_TENSED},
    {"cry", SOUND_CRY},
    {"stopCry", SOUND_CRY, EffectName::Stop},
    {"drop", SOUND_DROP},
    {"clap", SOUND_CLAP},
    {"wow", SOUND_WOWSOUND},
    {"phoneRing", SOUND_PHONESOUND},
    {"stopPhoneRing", SOUND_PHONESOUND, EffectName::Stop},
    {"talk", SOUND_TALKSOUND},
    {"stopTalk", SOUND_TALKSOUND, EffectName::Stop},
    {"hurray", SOUND_HURRAYSOUND},
    {"stopHurray", SOUND_HURRAYSOUND, EffectName::Stop},
    {"ok", SOUND_OKSOUND},
    {"yes", SOUND_YESSOUND},
    {"thankx", SOUND_THANKXSOUND},
    {"doorOpen", SOUND_DOOROPENSOUND},
    {"doorClose", SOUND_DOORCLOSESOUND},
    {"paper", SOUND_PAPERSOUND},
    {"stopPaper", SOUND_PAPERSOUND, EffectName::Stop},
    {"quindleBlow", SOUND_QUINDLEBLOWSOUND},
    {"appear", SOUND_APPEARSOUND},
};

constexpr LevelUpBoxRow kLevelUpBox{.bonusText = "bonusScore",
                                    .showsFace = true,
                                    .opens = SOUND_LEVELCOMPLETESOUND,
                                    .click = SOUND_CLICK,
                                    .clickFirst = true,
                                    .hover = SOUND_MOUSEOVER};

}  // namespace

// The two tempers differ only in their middle table, what a wrong drop does; waiting and sounds
// are the same. Their extern declarations in the header give these constants external linkage, so
// keep that include.
const Temper kQuindleTemper{kUsualWaiting, kUsualUpset, kMoodSounds};
const Temper kQuindleLessonTemper{kUsualWaiting, kUpsetInTheLesson, kMoodSounds};

BWStep::BWStep(Game& game, const std::string& symbol, const StoryRules& rules)
    : StoryLevel(game, symbol, rules, kCommonEffects, kLevelUpBox) {}

// Each row is judged by itself, and rows whose request is not open are skipped. Three cases
// remain: the wanted copy is held, and the hand points; something else is held, and the hand is
// left alone; nothing is held, and the hand may go. If two rows apply, the later one has the last
// word.
void BWStep::pointWhileCarried(std::span<const PlaceFor> places, bool ownHintOnly) {
    for (const PlaceFor& to : places) {
        if (!to.who.asks(to.request)) continue;
        if (carrying.holds(to.copy)) {
            pointAt(child(to.place), to.hint);
        } else if (!carrying.any() && (!ownHintOnly || hand1.currentFrame() == to.hint)) {
            stopPointing();
        }
    }
}

void BWStep::putDownAt(Asker& who, const char* request, const char* copy, const char* place, int hint,
                       Reaction then) {
    onDrop(
        copy, place,
        [this, &who, request, hint] { return who.bubble.nextAction() == request && handAt(hint); },
        [this, &who, place, then = std::move(then)] {
            // The order matters: the request is answered, the place is moved off the stage, and
            // only then does the reaction run, which may open a new request or bring the place
            // back.
            rightAct(who);
            child(place).moveTo(kOffStage);
            then();
        });
}

void BWStep::setDown(Asker& who, Clip& pose, const Frame& frame) {
    who.appearAs(pose, frame);
    // A pose that was lifted may have had its input switched off, so it is switched on here each
    // time.
    pose.setInput(true);
}

void BWStep::onButton(const std::string& name) {
    // The button pauses even with something in the hand, which then also counts as a wrong drop.
    if (name == "btnPause" && carrying.any() && !endGame && !statics.Paused) {
        // Reached only with something in the hand, before the end of the game and when not yet
        // paused.
        bigHand.hide();
        btnPause.gotoAndStop(2);
        game.pauseGame();
    }
}

}  // namespace merrimix::batwicker
