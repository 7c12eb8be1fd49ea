#include "games/chimeborn/tests/walk.h"

namespace merrimix::chimeborn {
namespace {

const std::vector<Answer> kAnswers = {
    asked("hint", "h_door", "shelf"),
    asked("hint", "h_dress1", "dress1", "quindle"),
    asked("hint", "h_dress2", "dress2", "quindle"),
    asked("hint", "h_dress3", "dress3", "quindle"),
    // Lifted, she is carried where the hand points: to the mirror, and back.
    asked("hint", "h_quindle", "babyhit"),
    asked("hint", "h_clip", "clip", "quindle1"),
    asked("hint", "h_necklase", "necklase", "quindle1"),
    asked("hint", "h_quindle1", "babyhit1"),
    asked("hint", "h_shoes", "shoes", "quindle"),
};

const KnownWalkthrough kLevel2(walkthrough(2, 1300, kAnswers));

}  // namespace
}  // namespace merrimix::chimeborn
