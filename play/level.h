#pragma once

#include <span>
#include <vector>

#include "flow/step.h"
#include "stage/script.h"

namespace merrimix {

/// A level as its animation clips see it.
class Level : public Step {
public:
    using Step::Step;

    /// Counts the passes of the animation that loops a set number of times.
    int loopCnt = 0;

    /// Plays or stops an effect by the level's name for it.
    virtual void playEffects(std::string_view name) = 0;
    void playAll(std::initializer_list<std::string_view> names);
    /// Sends several instances to the same frame.
    void sendAll(std::initializer_list<std::string_view> instances, const Frame& frame);
    /// Shows, or hides, several instances; hidden, they take no presses.
    void showAll(std::initializer_list<std::string_view> instances);
    void hideAll(std::initializer_list<std::string_view> instances);
    /// Of the children of `in` so named, the first under `point` that stands on `frame`: the spot that
    /// a piece dropped there goes to, of several that take it.
    static Clip* spotAt(const Clip& in, const std::vector<std::string>& names, Point point, int frame);
    /// `showFirst` by the rows that the scene's library data gives as `SCENE.rows`.
    std::string showFirst(Clip& bubble, const std::string& rows);
    /// `showBuild` by the rows that the scene's library data gives as `SCENE.rows`.
    int showBuild(const Clip& bubble, Clip& build, const std::string& rows);
    /// `showFramesOf` by the rows that the scene's library data gives as `SCENE.rows`.
    void showFramesOf(Clip& bubble, const std::string& rows);

protected:
    /// What the level-up box shows of a level that has ended.
    struct BoxScore {
        int slot;  ///< of `Statics::totalScore` and `Statics::grades`
        int score, bonus;
        std::string_view bonusText;  ///< the instance in `scoreBox` that shows the bonus
        int grade;
    };
    /// Keeps the total and the grade, and plays the box `levelUp` from frame 2 with the score in its
    /// `scoreBox.levelScore`.
    void playLevelUpBox(const BoxScore& score);
};

/// `stem1` to `stemN`: the names of a row of alike instances.
std::vector<std::string> numbered(const std::string& stem, int count);

namespace cue {

/// Asks the clip's level for an effect by name. A level that has ended stays silent.
Action effect(std::string name);

/// Stops an effect by id, whatever the state of the level.
Action silence(int id);

/// Shows or hides an instance of the clip's level, or sends it to a frame.
Action reveal(std::string instance);
Action conceal(std::string instance);
Action send(std::string instance, Frame frame);

/// Stops each of a character's sounds but those kept, so that the pose that is entered ends the last one's.
Action keepOnly(std::span<const int> voice, int kept = -1, int alsoKept = -1);

/// The frame of a pose clip, and the sounds of the character that may go on there.
struct PoseSound {
    Frame frame;
    int kept = -1;
    int alsoKept = -1;
};
/// Gives each of those frames its `keepOnly`.
ClipScript& quietPoses(ClipScript& clip, std::span<const int> voice, std::initializer_list<PoseSound> frames);
/// The same, where the poses on the `silent` frames keep none of her sounds.
ClipScript& quietPoses(ClipScript& clip, std::span<const int> voice, std::initializer_list<Frame> silent,
                       std::initializer_list<PoseSound> frames);

/// Plays the clip again from `from` until it has passed here `passes` times, counted in the level's
/// `counter` (its `loopCnt` unless told); that pass starts the count anew and runs the actions, and the
/// clip plays on.
template <class L = Level>
Action againFrom(Frame from, int passes, std::vector<Action> actions = {},
                 int L::*counter = &Level::loopCnt) {
    return [from = std::move(from), passes, actions = std::move(actions), counter](Clip& clip) {
        L* level = clip.ancestor<L>();
        if (!level) return;
        if (++(level->*counter) < passes) return void(clip.gotoAndPlay(from));
        level->*counter = 0;
        for (const Action& action : actions) action(clip);
    };
}

/// Counts a pass in the level's `counter`. The pass that makes `passes` stops the clip, starts the
/// count anew and runs the actions.
template <class L>
Action onPassOf(int L::*counter, int passes, std::vector<Action> actions) {
    return [counter, passes, actions = std::move(actions)](Clip& clip) {
        L* level = clip.ancestor<L>();
        if (!level || ++(level->*counter) < passes) return;
        clip.stop();
        level->*counter = 0;
        for (const Action& action : actions) action(clip);
    };
}
template <class L, class... Actions>
Action onPassOf(int L::*counter, int passes, Actions... actions) {
    return onPassOf(counter, passes, std::vector<Action>{Action(std::move(actions))...});
}
/// The same, counted in the level's `loopCnt`.
template <class... Actions>
Action onPass(int passes, Actions... actions) {
    return onPassOf(&Level::loopCnt, passes, std::vector<Action>{Action(std::move(actions))...});
}

}  // namespace cue
}  // namespace merrimix
