#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

const std::vector<Answer> kAnswers = {
    // Out of bed, onto the rug by the door.
    {.asks = "fr_pickMe", .tap = "hitQuindle"},
    {.holds = "Dbaby", .drop = "hitPlace"},
    // The arrow to the farm, which only the hand points at.
    {.points = "bathArrow", .tap = "bathArrow"},
};

const KnownWalkthrough kBedroom({.game = "Acornby",
                                 .level = 1,
                                 .scene = "Step1_Acornby",
                                 .score = 200,
                                 .answers = kAnswers,
                                 .handsOn = true});

}  // namespace
}  // namespace merrimix
