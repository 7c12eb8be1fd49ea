#include "games/chimeborn/tests/walk.h"

namespace merrimix::chimeborn {
namespace {

const std::vector<Answer> kAnswers = {
    asked("hint", "h_doll", "doll", "quindle"),
    asked("hint", "h_cat", "cat", "quindle"),
    asked("hint", "h_brush", "brush", "quindle"),
    // Mum is carried where the hand points, to the kitchen; then the hand points at the arrow.
    asked("mhint", "h_kitchen", "mom", "momhit"),
};

const KnownWalkthrough kLevel1(walkthrough(1, 400, kAnswers));

}  // namespace
}  // namespace merrimix::chimeborn
