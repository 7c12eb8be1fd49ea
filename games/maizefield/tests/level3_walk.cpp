#include "games/maizefield/tests/walk.h"

namespace merrimix::maizefield {
namespace {

/// A brush goes into the pot of blush first, and then, with the colour on it, to her cheek.
std::vector<Answer> makeUp(const std::string& make) {
    const std::string request = "h_D" + make, copy = "D" + make;
    return {
        asked(request, "hintH", "makeUp." + make),
        {.points = "makeUp.blush", .holds = copy, .drop = "makeUp.blush"},
        {.points = "baby3.hit", .holds = copy, .drop = "baby3.hit"},
    };
}

std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        asked("h_baby1", "hintH", "baby1"),
        asked("h_Dhat", "hintH", "hat", "baby2"),
        asked("h_Dhat1", "hintH", "hitHat1"),
        asked("h_DblueDress", "hintH", "stand.blueDress", "baby2"),
        asked("h_door1", "hintH", "door"),
        asked("h_DbrownDress", "hintH", "door.brownDress", "baby2"),
        asked("h_Dcandy2", "hintH", "candy2", "baby2"),
        asked("h_Dturvo1", "hintH", "turvo1", "baby2"),
        asked("h_baby2", "hintH", "baby2"),
        asked("h_Dbox", "hintH", "box"),
        asked("h_Dnecklace", "hintH", "makeUp.necklace", "baby3.hit"),
        asked("h_Dearring", "hintH", "makeUp.earring", "baby3.hit"),
        asked("h_Dlipstick", "hintH", "makeUp.lipstick", "baby3.hit"),
    };
    for (const char* make : {"blush", "brush"})
        for (Answer& row : makeUp(make)) rows.push_back(std::move(row));
    return rows;
}

const KnownWalkthrough kLevel3(walkthrough(3, 1700, answers()));

}  // namespace
}  // namespace merrimix::maizefield
