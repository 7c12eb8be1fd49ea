/*
 * Tells a rehearsal how to play the fourth level, with fixed rows for most requests and generated
 * ones for the juice, where three characters may take from the same three glasses.
 */
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The 11 rows written out are followed by 12 for the juice: four for each of three bubbles.
std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        {.asks = "pickMe", .tap = "baby"},
        {.asks = "wantCake", .tap = "cake", .drop = "baby1"},
        {.asks = "takeMe", .tap = "baby1"},
        {.asks = "fr_wantGift", .tap = "girl", .bubble = "bubble2"},
        {.asks = "fr_wantGift", .tap = "boy", .bubble = "bubble1"},
        {.asks = "fr_wantGift", .tap = "cat", .bubble = "bubble3"},
        {.asks = "fr_wantGift", .tap = "bunny", .bubble = "bubble4"},
        {.asks = "wantBhav", .tap = "baby3"},
        {.asks = "placeGift", .tap = "hitDoll"},
        {.asks = "wantDance", .tap = "baby1"},
        {.points = "hitSofa", .tap = "baby1"},
    };
    // Whoever is thirsty gets any glass that is left.
    for (const auto& [bubble, who] :
         {std::pair{"bubble1", "boy"}, {"bubble2", "girl"}, {"bubble", "baby1"}}) {
        // Names only where a carried glass goes, since it doesn't matter which one was picked up.
        rows.push_back({.asks = "wantJuice", .drop = who, .bubble = bubble});
        // A glass is offered only while it shows, so once `juice` is gone the other two can still
        // answer. The lambda copies `glass`, as it is called after this loop has ended.
        for (const char* glass : {"juice", "juice1", "juice2"})
            rows.push_back({.asks = "wantJuice",
                            .when = [glass](Driver& screen) { return screen.shows(glass); },
                            .tap = glass,
                            .bubble = bubble});
    }
    return rows;
}

const KnownWalkthrough known(
    {.game = "Tinselby", .level = 4, .scene = "Step4_Tinselby", .score = 2400, .answers = answers()});

}  // namespace
}  // namespace merrimix
