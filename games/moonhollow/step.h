#pragma once

#include <utility>
#include <vector>

#include "games/moonhollow/moonhollow.h"
#include "games/moonhollow/sounds.h"
#include "play/story_level.h"

namespace merrimix::moonhollow {

/// How a scene uses the frame that all scenes share.
struct SceneRules {
    StoryRules story;
    int barStep;              ///< frames of the bar for a right act, at once
    int group;                ///< 1, 2 or 3: the scenes that share one clock, bar and score
    bool hoverSound = false;  ///< the box's buttons sound under the pointer
};

/// What every scene of the night has: the clock, bar and score that its group carries from scene to
/// scene, the friends drawn in their costumes, the level-up box that closes a group, and the time-out.
class Step_Moonhollow : public StoryLevel {
public:
    Step_Moonhollow(Moonhollow& game, const std::string& symbol, const SceneRules& rules,
                    std::span<const EffectName> commonEffects);

    void onMove(const PointerEvent& event) override;
    void onOut(const PointerEvent& event) override;

protected:
    Moonhollow& moonhollow;
    MoonhollowStatics& own;
    const SceneRules sceneRules;

    /// A scene that pauses only when the app goes to the background: no pause button, and the two
    /// sound toggles close up to the corner where it would stand, so that the bar shows no gap.
    void withoutPauseButton();
    /// The group's clock, bar and score, as the scene before left them.
    void continueGroup(int score);
    /// Hands the clock, bar and score to the next scene of the group, which starts at once.
    void handOff(int level, int music, int& groupScore);
    /// The figure shows one of the friends in the pieces of the costume that are on, in every frame.
    void wearsCostume(std::string_view figure, std::string who);
    /// Brings every costume figure up to the pieces that are on. A scene calls it on each tick.
    void dressFigures();

    /// A right act: 100 points, and the bar at once so many frames on.
    void updateScoreBar() override;
    /// The box that closes a group: the score, the time bonus and the grade.
    void showLevelUp();
    /// What the box's Replay clears, before the group starts again from its first scene.
    virtual void replayGroup() = 0;

    void timeOut() override;

    /// Replay starts the group again from its first scene; Next, as in every game, ends the scene won.
    void boxReplay() override;
    void boxHome() override;

    /// The group's result, which the lose and win screens add up: `totalScore` 2 to 4.
    int& groupScore();

private:
    std::vector<std::pair<Clip*, std::string>> figures_;  ///< and whose costume each wears
    bool isOnBtn = false;
};

/// Sends the nearest figure above the clip that has that label there, as a clip deep in a pose does.
Action figureTo(std::string label);

/// The two passers-by outside take turns: when `walked` has crossed, `next` sets out, and the two
/// change places in depth.
Action handOverTheWalk(const char* walked, const char* next);

/// The effect names that every scene's table has.
std::span<const EffectName> commonEffects();

/// Quindle's moods, in every scene that has them.
extern const Temper kQuindleTemper;

}  // namespace merrimix::moonhollow
