#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// What she asks for is put into her hands, or onto her as she dresses.
Answer ontoHer(const char* request, const char* item, const char* zone) {
    return {.asks = request, .tap = item, .drop = zone};
}

const std::vector<Answer> kAnswers = {
    // The bunny, the fright, and comfort.
    ontoHer("fr_toy", "bunny", "hit"),
    {.asks = "moveHand", .rub = "hit"},
    // To the cupboard for the treats, and back.
    {.asks = "pickMe", .tap = "baby"},
    {.asks = "clickMe", .tap = "baby1"},
    {.asks = "takeMe", .tap = "baby1"},
    {.points = "baby", .holds = "Dbaby", .drop = "hitPlace1"},  // back to where she sat
    ontoHer("giveLolly", "lolly", "hit"),
    ontoHer("giveBiscuit", "biscuit", "hit"),
    ontoHer("giveMobile", "mobile", "hit"),
    // The bath, and dressing after it.
    {.asks = "openDoor", .tap = "door3"},
    {.asks = "wantBath", .tap = "baby"},
    {.asks = "removeTowel", .tap = "hit1"},
    ontoHer("wantDress", "dress1", "hit1"),
    ontoHer("wantBand", "band", "hit1"),
    ontoHer("wantNecklace", "necklace", "hit1"),
    ontoHer("wantShoes", "shoes", "hit1"),
};

const KnownWalkthrough kPet({"Acornby", 3, "Step3_Acornby", 1700, kAnswers});

}  // namespace
}  // namespace merrimix
