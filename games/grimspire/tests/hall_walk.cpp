#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The hall is played as a map: the child lets the teacher in, sees her out, and then opens the door
// that Quindle asks for and carries her through it.
const std::vector<Answer> kAnswers = {
    {.asks = "fr_openDoor", .tap = "door5"}, {.asks = "fr_door1", .tap = "door1"},
    {.asks = "fr_door2", .tap = "door2"},    {.asks = "fr_door3", .tap = "door3"},
    {.asks = "fr_door4", .tap = "door4"},    {.asks = "fr_door5", .tap = "door5"},
    {.asks = "fr_door6", .tap = "door6"},    {.asks = "pickMe", .tap = "quindle"},
};

const KnownWalkthrough kHall({.game = "Grimspire",
                              .level = 0,
                              .scene = "Step13_Grimspire",
                              .score = 0,
                              .answers = kAnswers,
                              .scoreText = ""});

}  // namespace
}  // namespace merrimix
