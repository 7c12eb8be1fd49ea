#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// Quindle's bubbles show whom to pick up, and the hint hand where they go; Kestrin's asks to be put
// beside her. Getting him up after his fall is asked by the hint hand alone.
const std::vector<Answer> kAnswers = {
    {.asks = "clickMe", .tap = "quindle", .bubble = "bubbleH"},
    {.asks = "pickMe", .tap = "kestrin3", .bubble = "bubbleK"},
    {.asks = "pickUs", .tap = "hitQuindle", .bubble = "bubbleH"},
    {.asks = "startWalking", .tap = "hitQuindle", .bubble = "bubbleH"},
    {.asks = "keepUsBack", .tap = "hitQuindle", .bubble = "bubbleH"},
    {.asks = "keepUsFront", .tap = "hitPos", .bubble = "bubbleH"},
    {.asks = "pickAllForTreat", .tap = "hitAll", .bubble = "bubbleH"},
};

// Its second visit ends with the street's four acts on top of the trick's.
const KnownWalkthrough kStreet({.game = "Moonhollow",
                                .level = 4,
                                .scene = "Step3_Moonhollow",
                                .score = 1600,
                                .answers = kAnswers,
                                .handsOn = true});

}  // namespace
}  // namespace merrimix
