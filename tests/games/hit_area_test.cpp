#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

// A small child's finger needs a square this big that answers the thing alone.
constexpr double kSquare = 48;
constexpr double kStep = 4;  // between the points that are tried
constexpr int kCells = static_cast<int>(kSquare / kStep);

bool isWithin(const Clip* inner, const Clip& outer) {
    while (inner && inner != &outer) inner = inner->parent();
    return inner != nullptr;
}

/// What is wrong with where a finger can press `thing`, or "": somewhere in its press area on the stage
/// there must be a square of 48 by 48 points where every press goes to it, and not to a neighbour.
std::string pressFault(Driver& driver, const Clip& thing) {
    const Rect area = thing.pressArea().intersected(kStageRect);
    if (area.width < kSquare - 0.5 || area.height < kSquare - 0.5)
        return "can be pressed in " + std::to_string(std::lround(area.width)) + " by " +
               std::to_string(std::lround(area.height)) + " points on the stage";
    const int columns = static_cast<int>(area.width / kStep), rows = static_cast<int>(area.height / kStep);
    std::vector<std::vector<const Clip*>> pressed(rows, std::vector<const Clip*>(columns));
    // sums[r][c]: how many of the points above and left of (r, c) press the thing
    std::vector<std::vector<int>> sums(rows + 1, std::vector<int>(columns + 1, 0));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const Point probe{area.x + (c + 0.5) * kStep, area.y + (r + 0.5) * kStep};
            pressed[r][c] = &driver.stage().pointer().targetAt(probe);
            const bool its = isWithin(pressed[r][c], thing);
            sums[r + 1][c + 1] = its + sums[r][c + 1] + sums[r + 1][c] - sums[r][c];
        }
    const int cells = std::min({kCells, rows, columns});
    int best = -1, bestRow = 0, bestColumn = 0;
    for (int r = cells; r <= rows; ++r)
        for (int c = cells; c <= columns; ++c)
            if (const int its =
                    sums[r][c] - sums[r - cells][c] - sums[r][c - cells] + sums[r - cells][c - cells];
                its > best)
                std::tie(best, bestRow, bestColumn) = std::tuple{its, r - cells, c - cells};
    if (best == cells * cells) return "";
    // Who takes the presses that miss it in its best square
    std::map<std::string, int> takers;
    for (int r = bestRow; r < bestRow + cells; ++r)
        for (int c = bestColumn; c < bestColumn + cells; ++c)
            if (!isWithin(pressed[r][c], thing)) ++takers[pressed[r][c]->name];
    const auto most = std::ranges::max_element(takers, {}, [](const auto& taker) { return taker.second; });
    return "has no clear square of 48 points: at best " + std::to_string(100 * best / (cells * cells)) +
           "% of one, the rest going to " + (most->first.empty() ? "the backdrop" : most->first);
}

// What each game is known to get wrong today, as "level N NAME", until its owner mends it. A fault that is
// mended must leave this list too, so that the list stays true.
const std::map<std::string, std::set<std::string>> kKnownFaults = {};

// Every thing and zone that a child picks or taps in a whole walk of each game, as the walkthrough finds them
// on the screen, is big enough for a finger and clear of its neighbours.
class HitAreas : public testing::TestWithParam<std::string> {};

TEST_P(HitAreas, FitAFingerClearOfTheirNeighbours) {
    const std::string& game = GetParam();
    Driver driver;
    std::map<std::string, std::string> faults;  // by "level N NAME"
    WalkOptions options;
    options.tapping = [&](int level, const Clip& thing) {
        const std::string key = "level " + std::to_string(level) + " " + thing.name;
        if (faults.contains(key)) return;
        if (std::string fault = pressFault(driver, thing); !fault.empty()) faults[key] = std::move(fault);
    };
    Walker(driver, game, options).walk();

    const auto known = kKnownFaults.contains(game) ? kKnownFaults.at(game) : std::set<std::string>{};
    for (const auto& [where, fault] : faults)
        EXPECT_TRUE(known.contains(where)) << game << ", " << where << ": " << fault;
    for (const std::string& where : known)
        EXPECT_TRUE(faults.contains(where)) << game << ", " << where << " is mended: take it off the list";
}

INSTANTIATE_TEST_SUITE_P(Games, HitAreas, testing::ValuesIn(gamesWithWalkthroughs()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace merrimix
