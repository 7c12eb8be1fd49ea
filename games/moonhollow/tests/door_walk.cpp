#include "stage/clip.h"
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// The witch, not the balloon man, stands in the doorway with her bowl.
bool witchAtTheDoor(Driver& driver) {
    const Clip* witch = driver.find("witch");
    return witch && !witch->at("blank");
}

// The door is asked for by the hint hand alone. The resident's bubble shows the group going in at the
// trick, and the lolly going to the children at the treat.
const std::vector<Answer> kAnswers = {
    {.asks = "pickAll", .tap = "hitAll", .bubble = "bubbleM"},
    {.asks = "pickAll1", .tap = "hitAll", .bubble = "bubbleM"},
    {.asks = "giveLolly", .when = witchAtTheDoor, .tap = "hitLolly", .bubble = "bubbleM"},
    {.asks = "giveLolly", .tap = "hitLolly1", .bubble = "bubbleM"},
};

// The treat ends the round: the door's taps and the lolly on top of the street's second visit.
const KnownWalkthrough kDoor({.game = "Moonhollow",
                              .level = 5,
                              .scene = "Step3_Treat_Moonhollow",
                              .score = 1800,
                              .answers = kAnswers,
                              .handsOn = true});

}  // namespace
}  // namespace merrimix
