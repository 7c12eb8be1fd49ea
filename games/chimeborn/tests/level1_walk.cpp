#include "games/chimeborn/tests/walk.h"

namespace merrimix::chimeborn {
namespace {

const std::vector<Answer> kAnswers = {
    asked("h_doll", "doll", "quindle"),
    asked("h_cat", "cat", "quindle"),
    asked("h_brush", "brush", "quindle"),
    // Mum is carried where the hand points, to the kitchen; then the hand points at the arrow.
    asked("h_kitchen", "mom", "momhit", "mhint"),
};

const KnownWalkthrough kLevel1(walkthrough(1, 400, kAnswers));

}  // namespace
}  // namespace merrimix::chimeborn
