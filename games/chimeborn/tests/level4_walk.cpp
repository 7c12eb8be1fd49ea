#include "games/chimeborn/tests/walk.h"

namespace merrimix::chimeborn {
namespace {

// Where no row fits, she follows the hand: to the friends at the door and their seats, to Mum's cake
// pops, and to the cracker.
const std::vector<Answer> kAnswers = {
    asked("hint", "h_mobile", "mobile", "quindle"),
    asked("hint", "h_lighter", "lighter", "quindle"),
    asked("hint", "h_door", "door"),
    asked("ghint", "h_choco", "chocolate", "girl"),
    asked("bhint", "h_juice", "juice", ""),
    asked("bhint", "h_glass", "glass", "boy"),
    asked("hint", "h_napkin", "napkin2", "quindle"),
    asked("mhint", "h_napkin", "napkin4", "mom"),
    asked("ghint", "h_napkin", "napkin3", "girl"),
    asked("bhint", "h_napkin", "napkin1", "boy"),
    asked("mhint", "h_food1", "food1", "momplate"),
    asked("bhint", "h_food2", "food2", "boyplate"),
    asked("ghint", "h_food4", "food4", "girlplate"),
    asked("hint", "h_food3", "food3", "quindleplate"),
    asked("mhint", "h_pop", "pop", "mom"),
    asked("ghint", "h_pop", "", "girl"),
    asked("bhint", "h_pop", "", "boy"),
    asked("hint", "h_pop", "", "quindle"),
    asked("ghint", "h_cap", "cap", "girl"),
    asked("hint", "h_cap", "cap", "quindle"),
    asked("bhint", "h_cap", "cap", "boy"),
    asked("bhint", "h_candy1", "pcandy1", "boy"),
    asked("hint", "h_candy2", "bcandy1", "quindle"),
    asked("ghint", "h_candy3", "rcandy1", "girl"),
};

const KnownWalkthrough kLevel4(walkthrough(4, 2800, kAnswers));

}  // namespace
}  // namespace merrimix::chimeborn
