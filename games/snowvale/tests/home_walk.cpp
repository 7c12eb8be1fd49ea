/*
 * Lists, in the order of the story, what answers each request of the evening level, and registers
 * it as a known walkthrough; a row without a drop is answered by the tap alone.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// "fr_pen" is asked twice, so the bubble tells the two apart: bubbleH wants it brought to Quindle,
// bubbleD to her dad.
const std::vector<Answer> kEvening = {
    {.asks = "fr_toy", .tap = "toy", .drop = "quindle", .bubble = "bubbleH"},
    {.asks = "fr_blue", .tap = "blueMC", .drop = "dad", .bubble = "bubbleD"},
    {.asks = "fr_pen", .tap = "pen", .drop = "quindle", .bubble = "bubbleH"},
    // She holds the pen that her dad asks for.
    {.asks = "fr_pen", .tap = "hitPlaceTakePen", .drop = "dad", .bubble = "bubbleD"},
    {.asks = "fr_paper", .tap = "hitPlaceTakePaper", .drop = "hitPlaceKeepPaper", .bubble = "bubbleH"},
    {.asks = "fr_door", .tap = "dad", .bubble = "bubbleD"},
    {.asks = "fr_sleep", .tap = "quindle", .bubble = "bubbleH"},
    {.asks = "fr_switch", .tap = "hitPlaceSwitch", .bubble = "bubbleH"},
};

const KnownWalkthrough kLevel1({"Snowvale", 1, "SVStep1Evening", 800, kEvening});

}  // namespace
}  // namespace merrimix
