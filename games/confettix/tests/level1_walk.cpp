#include "games/confettix/tests/walk.h"

namespace merrimix::confettix {
namespace {

const std::vector<Answer> kAnswers = {
    // Brindo's stick, and the fish out of the tub.
    quindle("wantStick", "drumStick", "brindo"),
    quindle("wantFishRod", "fishStick", "baby"),
    quindle("clkMeFrFish", "baby"),
    quindle("clkMeFrFish1", "baby"),
    quindle("clkMeFrFish1N", "baby"),
    {.asks = "wantBrindo", .tap = "brindo2", .drop = "mom", .bubble = "bubbleM"},

    // Dad's parcel and the disc.
    {.asks = "clickMedad", .tap = "dad", .bubble = "bubbleD"},
    quindle("wantPostCard", "hitPostCard", "baby"),
    quindle("wantCdPlayer", "baby", "hitBaby1Place"),
    quindle("wantSofa", "baby1", "hitBabyPlace"),

    // The television, the tickets and dad.
    quindle("wantRemote", "remoteMc", "baby"),
    quindle("wantPostCard1", "hitPostCard1", "baby"),
    quindle("wantDad", "baby", "hitBaby2Place"),
    quindle("wantSofa1", "baby2", "hitBabyPlace"),
    {.asks = "wantQuindle", .tap = "dad", .drop = "hitdad1Place", .bubble = "bubbleD"},
};

const KnownWalkthrough kLevel1({"Confettix", 1, "Step1_Confettix", 1500, kAnswers});

}  // namespace
}  // namespace merrimix::confettix
