/*
 * Tells the walker how to finish the house task, as a list of answers that pair a state of the
 * screen with a tap or a drop. The order of the list counts: a narrow condition stands before the
 * general answer that catches the rest. The list is built once and registered by the constant at
 * the end.
 */
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::crumbleton {
namespace {

constexpr int kWaiting = 1, kBare = 1, kFrosted = 3, kCreamed = 3;

// Asks whether the tool shows before reading its frame, so a tool that is off the screen counts as
// not idle.
bool idle(Driver& driver, const char* tool) {
    return driver.shows(tool) && driver.get(tool).currentFrame() == kWaiting;
}

// She finishes the house by what it still lacks; the balloon names the piece she holds.
std::vector<Answer> answers() {
    // Where a held piece has two places, the first answer has a condition and the second has none:
    // Dtop goes to topPillar1 while that is on frame 1, and to topPillar2 afterwards.
    std::vector<Answer> all = {
        {.holds = "Dbiscuit", .drop = "hitBiscuit"},
        {.holds = "DpepperMint", .drop = "mint"},
        {.holds = "Dcandy", .drop = "candyHit"},
        {.holds = "Dglobe", .drop = "globe"},
        {.holds = "Dtop", .when = showsFrame("topPillar1", 1), .drop = "topPillar1"},
        {.holds = "Dtop", .drop = "topPillar2"},
        {.holds = "Dtube", .when = showsFrame("Pillar1", kBare), .drop = "Pillar1.hit"},
        {.holds = "Dtube", .drop = "Pillar2.hit"},
        {.holds = "Dpillar", .when = showsFrame("Pillar1", kCreamed), .drop = "Pillar1.hit"},
        {.holds = "Dpillar", .drop = "Pillar2.hit"},
        {.when = showsFrame("biscuit1", kWaiting), .tap = "biscuit1"},
        {.when = showsFrame("pepperMint", kWaiting), .tap = "pepperMint"},
        {.when = showsFrame("candy", kWaiting), .tap = "candy"},
        {.when = showsFrame("globe", kWaiting), .tap = "globe"},
        {.when = showsFrame("top1", kWaiting), .tap = "top1"},
        {.when = showsFrame("top2", kWaiting), .tap = "top2"},
        {.when = [](Driver& driver) { return idle(driver, "tube"); }, .tap = "tube"},
        // A pillar goes on its base once the base has cream, also after it has been taken and dropped.
        {.when = showsFrame("Pillar1", 2), .tap = "pillar1"},
        {.when = showsFrame("Pillar1", kCreamed), .tap = "pillar1"},
        {.when = showsFrame("Pillar2", 2), .tap = "pillar2"},
        {.when = showsFrame("Pillar2", kCreamed), .tap = "pillar2"},
    };
    for (const std::string n : {"1", "2", "3"}) {
        // The frosting for a wall: the spade digs the river, then spreads what it brought.
        all.push_back({.holds = "Dwall" + n, .drop = "hitWall" + n});
        all.push_back({.when = showsFrame("hitWall" + n, kFrosted), .tap = "wall" + n});
        all.push_back({.holds = "Dspade", .when = showsFrame("Dspade", 1), .drop = "river"});
        // Does not check the spade's frame: an empty spade, on frame 1, is caught by the river's
        // answer just above.
        all.push_back({.holds = "Dspade", .when = showsFrame("hitWall" + n, kBare), .drop = "hitWall" + n});
    }
    all.push_back({.when = [](Driver& driver) { return idle(driver, "spade") && idle(driver, "river"); },
                   .tap = "spade"});
    // Any colour may go on any bridge. A held one goes to the first bridge still on frame 1, so
    // the three fill bridge1, bridge2 and bridge3 in turn.
    for (const std::string colour : {"red", "blue", "purple"}) {
        all.push_back({.when = showsFrame(colour, kWaiting), .tap = colour});
        for (const std::string bridge : {"bridge1", "bridge2", "bridge3"})
            all.push_back({.holds = "D" + colour, .when = showsFrame(bridge, 1), .drop = bridge});
    }
    return all;
}

const KnownWalkthrough kHouse({"Crumbleton", 1, "CrumbletonHouse_Crumbleton", 1050, answers(), "scoreTxt"});

}  // namespace
}  // namespace merrimix::crumbleton
