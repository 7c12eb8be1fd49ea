/*
 * Builds the table of answers for level 3, pairing requests in her bubble with what to press and
 * where to drop it, and passes it to walkthrough() for a file-level constant. The two brushes take
 * several rows each, so a helper makes them.
 */
#include "games/maizefield/tests/walk.h"

namespace merrimix::maizefield {
namespace {

/// A brush goes into the pot of blush first, and then, with the colour on it, to her cheek.
std::vector<Answer> makeUp(const std::string& make) {
    const std::string request = "h_D" + make, copy = "D" + make;
    // Both carrying rows match the same held copy; only where the hand points tells the dip from
    // the face.
    return {
        asked("hintH", request, "makeUp." + make),
        {.points = "makeUp.blush", .holds = copy, .drop = "makeUp.blush"},
        {.points = "baby3.hit", .holds = copy, .drop = "baby3.hit"},
    };
}

std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        asked("hintH", "h_baby1", "baby1"),
        asked("hintH", "h_Dhat", "hat", "baby2"),
        asked("hintH", "h_Dhat1", "hitHat1"),
        asked("hintH", "h_DblueDress", "stand.blueDress", "baby2"),
        asked("hintH", "h_door1", "door"),
        asked("hintH", "h_DbrownDress", "door.brownDress", "baby2"),
        asked("hintH", "h_Dcandy2", "candy2", "baby2"),
        asked("hintH", "h_Dturvo1", "turvo1", "baby2"),
        asked("hintH", "h_baby2", "baby2"),
        asked("hintH", "h_Dbox", "box"),
        asked("hintH", "h_Dnecklace", "makeUp.necklace", "baby3.hit"),
        asked("hintH", "h_Dearring", "makeUp.earring", "baby3.hit"),
        asked("hintH", "h_Dlipstick", "makeUp.lipstick", "baby3.hit"),
    };
    // "brush" gives h_Dbrush and Dbrush, yet still dips in makeUp.blush; for "blush" the pot is
    // also where it is picked up.
    for (const char* make : {"blush", "brush"})
        for (Answer& row : makeUp(make)) rows.push_back(std::move(row));
    return rows;
}

const KnownWalkthrough kLevel3(walkthrough(3, 1700, answers()));

}  // namespace
}  // namespace merrimix::maizefield
