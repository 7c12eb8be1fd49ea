#include "games/chimeborn/tests/walk.h"

namespace merrimix::chimeborn {
namespace {

// Where no row fits, she follows the hand: to the friends at the door and their seats, to Mum's cake
// pops, and to the cracker.
const std::vector<Answer> kAnswers = {
    asked("h_mobile", "mobile", "quindle"),
    asked("h_lighter", "lighter", "quindle"),
    asked("h_door", "door"),
    asked("h_choco", "chocolate", "girl", "ghint"),
    asked("h_juice", "juice", "", "bhint"),
    asked("h_glass", "glass", "boy", "bhint"),
    asked("h_napkin", "napkin2", "quindle"),
    asked("h_napkin", "napkin4", "mom", "mhint"),
    asked("h_napkin", "napkin3", "girl", "ghint"),
    asked("h_napkin", "napkin1", "boy", "bhint"),
    asked("h_food1", "food1", "momplate", "mhint"),
    asked("h_food2", "food2", "boyplate", "bhint"),
    asked("h_food4", "food4", "girlplate", "ghint"),
    asked("h_food3", "food3", "quindleplate"),
    asked("h_pop", "pop", "mom", "mhint"),
    asked("h_pop", "", "girl", "ghint"),
    asked("h_pop", "", "boy", "bhint"),
    asked("h_pop", "", "quindle"),
    asked("h_cap", "cap", "girl", "ghint"),
    asked("h_cap", "cap", "quindle"),
    asked("h_cap", "cap", "boy", "bhint"),
    asked("h_candy1", "pcandy1", "boy", "bhint"),
    asked("h_candy2", "bcandy1", "quindle"),
    asked("h_candy3", "rcandy1", "girl", "ghint"),
};

const KnownWalkthrough kLevel4(walkthrough(4, 2800, kAnswers));

}  // namespace
}  // namespace merrimix::chimeborn
