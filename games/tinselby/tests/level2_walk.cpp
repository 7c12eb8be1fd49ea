#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

const std::vector<Answer> kAnswers = {
    // The ride, and the pets' snowball fight.
    {.asks = "pickMe", .tap = "baby"},
    {.asks = "wannaStand", .tap = "hitPlace"},
    {.asks = "wantCat", .tap = "fCat", .drop = "hitPlace2"},
    {.asks = "wantBunny", .tap = "fBunny", .drop = "hitPlace2"},
    {.asks = "wannaSit", .tap = "baby"},

    // The friends.
    {.asks = "wannaTouch", .tap = "baby"},
    {.points = "baby1", .holds = "Dbaby", .drop = "hitSnow"},
    {.asks = "wantToMake", .tap = "baby1"},
    {.holds = "Dgirl", .drop = "hitGirl"},
    {.holds = "Dboy", .drop = "hitGirl"},

    // The snowman.
    {.asks = "wantScoop", .tap = "scoop", .drop = "baby"},
    {.asks = "pickBall", .tap = "ballStuff", .drop = "boy1"},
    {.asks = "pickBall1", .tap = "ballStuff", .drop = "girl1"},
    {.asks = "wantHand", .tap = "hand", .drop = "baby"},
    {.asks = "wantNose", .tap = "nose", .drop = "baby"},
    {.asks = "makeEye", .tap = "baby"},
    {.asks = "wantScarf", .tap = "scarf", .drop = "baby"},

    // With nobody left to carry, the hand over the cart asks for a push.
    {.points = "hitCart", .tap = "cart"},
};

const KnownWalkthrough kLevel2({"Tinselby", 2, "Step2_Tinselby", 2600, kAnswers});

}  // namespace
}  // namespace merrimix
