#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The left door is shut on frame 1 and open on 2; the other door comes next. With one door swung,
// the bubble shows which of them stands open.
constexpr int kShut = 1, kOpen = 2;

const std::vector<Answer> kAnswers = {
    // Play, the phone and the invitation.
    {.asks = "fr_bus", .tap = "bus", .drop = "baby"},
    {.asks = "makeMeStand", .tap = "baby"},
    {.asks = "fr_card", .tap = "card", .drop = "baby1"},
    {.asks = "openDoor", .when = showsFrame("door1", kShut), .tap = "door1"},
    {.asks = "openDoor", .tap = "door2"},
    {.asks = "openDoor-left", .tap = "door2"},
    {.asks = "openDoor-right", .tap = "door1"},

    // The costumes, and putting them back.
    {.asks = "fr_dress1", .tap = "dress1", .drop = "baby1"},
    {.asks = "fr_dress2", .tap = "dress2", .drop = "baby1"},
    {.asks = "fr_dress", .tap = "dress", .drop = "baby1"},
    {.asks = "takeDress", .tap = "hitDress"},
    {.asks = "pickDress1", .tap = "dress11"},
    {.asks = "pickDress2", .tap = "dress22"},
    {.asks = "closeDoor", .when = showsFrame("door1", kOpen), .tap = "door1"},
    {.asks = "closeDoor", .tap = "door2"},
    {.asks = "closeDoor-right", .tap = "door2"},
    {.asks = "closeDoor-left", .tap = "door1"},

    // Dressing up.
    {.asks = "wannaReady", .tap = "baby1"},
    {.asks = "giveDress", .tap = "stand", .drop = "baby2"},
    {.asks = "openDoor1", .when = showsFrame("door1", kShut), .tap = "door1"},
    {.asks = "openDoor1", .tap = "door2"},
    {.asks = "openDoor1-left", .tap = "door2"},
    {.asks = "openDoor1-right", .tap = "door1"},
    {.asks = "giveWings", .tap = "wing", .drop = "baby2"},
    {.asks = "giveNecklace", .tap = "necklace", .drop = "baby2"},
    {.asks = "giveShoes", .tap = "shoes", .drop = "baby2"},
    {.asks = "giveStick", .tap = "stick", .drop = "baby2"},
    {.asks = "giveBasket", .tap = "basket", .drop = "baby2"},
};

const KnownWalkthrough kLevel1({"Spookfair", 1, "Step1_Spookfair", 2200, kAnswers});

}  // namespace
}  // namespace merrimix
