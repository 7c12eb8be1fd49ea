#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "play/level.h"

namespace merrimix {

/// One step of a mood ladder. Its labels are stems: "normal" to "tense" also leads from "normal2" to
/// "tense2". Of the steps that fit a label, the first whose goal the pose has is taken.
struct MoodStep {
    enum Match {
        Stem,    ///< the label begins with `from`, and `to` takes the rest of it
        Within,  ///< the label has `from` anywhere in it, and `to` is the whole goal
    };
    enum Need { Always, Waiting, Idle };

    std::string_view from, to;
    std::string_view effect = {};
    /// With no `to`: so many frames on, or back, as in a pose whose moods stand on frames in a row.
    /// With neither the pose stays as it is, yet the step counts as taken.
    int frames = 0;
    Match match = Stem;
    Need need = Always;  ///< whether she must be waiting for the child, or must not
};

/// One ladder made of two, the steps of the first tried first: the steps that a character takes
/// wherever she waits, and those of one level's poses.
template <std::size_t N, std::size_t M>
constexpr std::array<MoodStep, N + M> joined(const MoodStep (&first)[N], const MoodStep (&then)[M]) {
    std::array<MoodStep, N + M> ladder{};
    std::copy(std::begin(first), std::end(first), ladder.begin());
    std::copy(std::begin(then), std::end(then), ladder.begin() + N);
    return ladder;
}

/// The usual ladders of a child who waits: she watches, tenses and sobs as time passes, calms to tense
/// from a sob, and a wrong drop takes her a step worse. The "Exp" poses keep their moods on frames in a row.
inline constexpr MoodStep kUsualWaiting[] = {
    {"normal", "watch", "watch"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"},
    {"crying", "sobbing", "sob"},
    {"ExpNormal", {}, "tense", 1, MoodStep::Within},
    {"ExpTense", {}, "sob", 1, MoodStep::Within},
    {"ExpSobbing", {}, "tense", -1, MoodStep::Within},
};
inline constexpr MoodStep kUsualUpset[] = {
    {"normal", "tense", "tense"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"ExpNormal", {}, "tense", 1, MoodStep::Within},
    {"ExpTense", {}, "sob", 1, MoodStep::Within},
};

/// A sound that may go on only while the pose's label begins with `stem`. An id may have several rows.
struct MoodSound {
    std::string_view stem;
    int id;
};

/// How one character's moods go.
struct Temper {
    std::span<const MoodStep> waiting;  ///< as time passes
    std::span<const MoodStep> upset;    ///< at a wrong drop
    std::span<const MoodSound> sounds;
    /// The ladder runs also while she waits for nothing, with the steps that need no waiting.
    bool restless = false;
};

/// The impatience of a character who waits for the child.
class Mood {
public:
    Mood(Level& level, const Temper& temper, int interval)
        : level_(level), temper_(temper), interval_(interval) {}

    /// The clip that shows the character now; none while she is carried or has no moods. A pose that
    /// its parent has dropped, as a rider whom the cart has let off, is still read.
    ClipHandle pose;

    bool impatient() const { return impatient_; }
    /// From now on the ladder runs, and wrong drops upset her.
    void wait();
    void rest();
    /// Whether she waits for the child, leaving her count as it is.
    void setWaiting(bool waiting) { impatient_ = waiting; }
    /// The next step is a whole interval away again.
    void restart() { waitingTime_ = 0; }
    /// From now on her moods go so, as when she calms down and only fidgets.
    void setTemper(const Temper& temper) { temper_ = temper; }

    /// Counts a tick of waiting. The first step comes one tick after the interval, the others on it.
    void tick();
    /// A wrong drop: one step worse at once, if she is waiting. True if a step was taken.
    bool upset();
    /// Stops the sounds of the moods that the pose does not show.
    void stopLoopSounds();

private:
    bool step(std::span<const MoodStep> ladder);

    Level& level_;
    Temper temper_;
    int interval_;
    bool impatient_ = false;
    int waitingTime_ = 0;
};

}  // namespace merrimix
