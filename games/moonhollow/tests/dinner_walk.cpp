#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The hint hand shows the children to the table and the music icon; the bubbles ask for the prayer,
// for a tap on the masked father, and for the drinks, each with whom it goes to.
const std::vector<Answer> kAnswers = {
    {.asks = "startPray", .tap = "hitChairAllPlace", .bubble = "bubbleH"},
    {.asks = "clickMe", .tap = "dad", .bubble = "bubbleD"},
    {.asks = "wantGlass", .tap = "hitDad", .bubble = "bubbleD"},
    {.asks = "wantGlass", .tap = "hitMom", .bubble = "bubbleM"},
};

// Six right acts on top of the stall's four.
const KnownWalkthrough kDinner({.game = "Moonhollow",
                                .level = 8,
                                .scene = "Step4_Dinner_Moonhollow",
                                .score = 1000,
                                .answers = kAnswers,
                                .handsOn = true});

}  // namespace
}  // namespace merrimix
