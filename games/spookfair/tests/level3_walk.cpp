#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// The cake pop on the pointer is the one that the stand gave out so far: 1 and 3 are hers.
std::function<bool(Driver&)> popsTaken(int count) {
    return showsFrame("cakePop", count + 1);
}

const std::vector<Answer> kAnswers = {
    {.asks = "fr_lighter", .tap = "lighter", .drop = "baby"},
    {.asks = "fr_mummyFood", .tap = "mummyFood"},
    {.asks = "fr_eyeball", .tap = "eyeball", .drop = "baby"},
    {.asks = "fr_cakePop", .holds = "DcakePop", .drop = "baby"},
    {.asks = "fr_cakePop", .when = popsTaken(0), .tap = "cakePop"},
    {.asks = "fr_cakePop", .when = popsTaken(2), .tap = "cakePop"},
    {.asks = "moveHand", .rub = "hit"},
    {.asks = "pickMe", .tap = "hit"},
    {.asks = "wannaSit", .tap = "baby1"},
    {.asks = "wannaSit", .tap = "ghost", .bubble = "bubble1"},
    {.asks = "fr_cakePop", .holds = "DcakePop", .drop = "boy1", .bubble = "bubble1"},
    {.asks = "fr_cakePop", .when = popsTaken(1), .tap = "cakePop", .bubble = "bubble1"},
    {.asks = "fillGlass", .holds = "Djug", .drop = "glass1"},
    {.asks = "fillGlass", .tap = "jug"},
    // The juice is in whichever glass she poured it into.
    {.asks = "giveJuice", .holds = "Dglass", .when = showsFrame("Dglass", 3), .drop = "baby"},
    {.asks = "giveJuice", .when = showsFrame("glass", 3), .tap = "glass"},
    {.asks = "giveJuice", .when = showsFrame("glass1", 3), .tap = "glass1"},
    {.asks = "giveJuice", .when = showsFrame("glass2", 3), .tap = "glass2"},
    {.asks = "moveHand1", .rub = "hit"},
    {.asks = "fr_soup", .tap = "soup", .drop = "baby"},
};

const KnownWalkthrough kLevel3({"Spookfair", 3, "Step3_Spookfair", 1700, kAnswers});

}  // namespace
}  // namespace merrimix
