/*
 * Wires a one-level game together: the tables of effects, rules and moods feed the level, and
 * describe() hands the level, the shared screens and the sound table over as one GameTable. The
 * level runs as a chain: a delayed step of the sequence makes Quindle ask, dropping the teddy's
 * copy on the baby answers her, and the happy pause leads to the level-up box. The Sound numbers
 * tie the tables together, so an effect's name, its number and its row in soundTable() have to
 * agree.
 */
#include "flow/entry.h"
#include "play/story_level.h"
#include "screens/hud.h"
#include "screens/shared_screens.h"

// The least game: Quindle asks for her teddy, and the child carries it to her.

namespace merrimix::sample {

enum Music { MUSIC_WELCOME, MUSIC_PLAY, MUSIC_YOUWIN, MUSIC_GAMEOVER };
enum Sound { SOUND_CLICK, SOUND_DROP, SOUND_WATCH, SOUND_TENSED, SOUND_SOB, SOUND_LAUGH };

constexpr EffectName kEffects[] = {
    {"click", SOUND_CLICK},  {"drop", SOUND_DROP}, {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED}, {"sob", SOUND_SOB},   {"laugh", SOUND_LAUGH},
};
constexpr StoryRules kRules{
    .levelTime = 60,
    .bubbleDelay = 12,
    .happyPause = 40,
    .barRise = {.length = 20, .step = 1},
    .bonusPerSecond = 5,
    .effects = kEffects,
};
// No row starts from sobbing, so the chain ends there: normal, watch, tense, sobbing.
constexpr MoodStep kWaiting[] = {
    {"normal", "watch", "watch"}, {"watch", "tense", "tense"}, {"tense", "sobbing", "sob"}};
// The upset chain leaves out watch on the way down: from normal it takes two steps to reach
// sobbing, where waiting takes three.
constexpr MoodStep kUpset[] = {
    {"normal", "tense", "tense"}, {"watch", "tense", "tense"}, {"tense", "sobbing", "sob"}};
constexpr MoodSound kMoodSounds[] = {{"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}, {"sobbing", SOUND_SOB}};
constexpr Temper kTemper{kWaiting, kUpset, kMoodSounds};

/// In the parlour: she asks for her teddy, and laughs once she has it.
class Step1_Sample : public StoryLevel {
public:
    explicit Step1_Sample(Game& game)
        : StoryLevel(game, "Step1_Sample", kRules, {}, {.showsFace = true}),
          quindle(addAsker("bubble", kTemper, 50)) {
        looseItems({"teddy"});
        // The rule names the copy that the hand holds, Dteddy, not the item teddy that was picked
        // up.
        answerByDrop(quindle, "wantTeddy", "Dteddy", "baby", [this] {
            beginFinale();
            quindle.pose("laugh");
            // The laugh is a looping sound, so it is named here to be stopped when the pause of 40
            // ticks ends, before the box opens.
            afterHappyPause({"laugh"}, [this] { openLevelUpBox(1); });  // she laughs through the pause
        });
    }

    static void addScripts(Scripts& clip) { bubbleScript(clip("sample-bubble"), 4); }

    void init() override {
        quindle.appearAs(baby, "normal");
        sequence.after(8, [this] { quindle.ask("wantTeddy"); });
    }

private:
    Asker& quindle;
    // Bound after quindle, in the order of declaration, and before the constructor's body runs.
    Clip& baby = part("baby");
};

void screenScripts(Scripts& clip) {
    pauseButton(clip("sample-pause"));
}

SoundTable soundTable() {
    SoundTable table;
    table.musics = {{MUSIC_WELCOME, "play", 0.4, kLoop},
                    {MUSIC_PLAY, "play", 0.4, kLoop},
                    {MUSIC_YOUWIN, "win", 0.5, kLoop},
                    {MUSIC_GAMEOVER, "lose", 0.4, kLoop}};
    table.sounds = {{SOUND_CLICK, "click", 1},
                    {SOUND_DROP, "drop", 1},
                    {SOUND_WATCH, "quindle-watch", 2},
                    {SOUND_TENSED, "quindle-tense", 2},
                    {SOUND_SOB, "quindle-sob", 2, kLoop},
                    {SOUND_LAUGH, "quindle-laugh", 2, kLoop}};
    return table;
}

class Sample : public Game {
public:
    using Game::Game;

    static GameTable describe() {
        return {
            .folder = "sample",
            .levels = {level<Step1_Sample>("Step1_Sample", Step1_Sample::addScripts, MUSIC_PLAY)},
            .screens = sharedScreens({Pointer::Press, SOUND_CLICK}),
            .scripts = screenScripts,
            .levelUpBox = {"sample-level-up"},
            .sounds = soundTable(),
            .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
            .toggles = {"sample-music", "sample-effects"},
        };
    }
};

MERRIMIX_GAME(Sample)

}  // namespace merrimix::sample
