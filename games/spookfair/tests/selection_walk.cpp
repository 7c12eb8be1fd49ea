#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The doors are shown by the hint hand alone; the switch and the wish are in the bubble.
const std::vector<Answer> kAnswers = {
    {.asks = "fr_button", .tap = "hitButton"},
    {.asks = "fr_games", .tap = "baby", .drop = "hitGames"},
    {.asks = "fr_dinner", .tap = "baby", .drop = "hitDinner"},
    {.asks = "fr_trick", .tap = "baby", .drop = "hitTrick"},
};

const KnownWalkthrough kPartyRoom({.game = "Spookfair",
                                   .level = 0,
                                   .scene = "SelectionScreen_Spookfair",
                                   .score = 0,
                                   .answers = kAnswers,
                                   .scoreText = "starText"});

}  // namespace
}  // namespace merrimix
