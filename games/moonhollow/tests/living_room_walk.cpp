#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// Quindle asks by the hint hand alone: she, the television and the icon. The mother's bubble asks
// for cookies; carrying one, the child follows the hand to the friend whose turn it is.
const std::vector<Answer> kAnswers = {
    {.asks = "giveCookies", .tap = "hitCookies", .bubble = "bubbleM"},
};

const KnownWalkthrough kLivingRoom({.game = "Moonhollow",
                                    .level = 1,
                                    .scene = "Step1_Moonhollow",
                                    .score = 800,
                                    .answers = kAnswers,
                                    .handsOn = true});

}  // namespace
}  // namespace merrimix
