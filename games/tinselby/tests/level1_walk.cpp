#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

const std::vector<Answer> kAnswers = {
    // The gift is wrapped and set down, and the cat gets at it.
    {.asks = "wantPiano", .tap = "piano", .drop = "baby"},
    {.asks = "wantLid", .tap = "lid", .drop = "baby"},
    {.asks = "wantRibbon", .tap = "ribbon", .drop = "baby"},
    {.asks = "takeGift1", .tap = "box1", .drop = "baby"},
    {.asks = "takeGift2", .tap = "box2", .drop = "baby"},
    {.asks = "pickMe", .tap = "baby"},
    {.asks = "wantGift2", .tap = "baby1"},
    {.asks = "wantGift1", .tap = "baby1"},
    {.asks = "wantCat", .tap = "cat", .drop = "baby1"},

    // Waiting for Santa.
    {.asks = "takeMe", .tap = "baby1"},
    {.asks = "wantBread", .tap = "bread", .drop = "baby2"},
    {.asks = "pickMeUp", .tap = "baby2"},
    {.asks = "wantRball", .tap = "rBall", .drop = "baby3"},
    {.asks = "takeMe1", .tap = "baby3"},
    {.asks = "wantBball", .tap = "bunny2", .drop = "baby1"},
    {.asks = "wantBunny1", .tap = "bunny2", .drop = "baby1"},
    {.asks = "wantRball1", .tap = "rBall1", .drop = "baby1"},

    // The friends come.
    {.asks = "wannaSee", .tap = "baby1"},
    {.asks = "wannaSit", .tap = "baby4"},
    {.asks = "openDoor", .tap = "hitDoor"},
    {.asks = "wantBoy", .tap = "boy"},
    {.asks = "wantGirl", .tap = "girl"},

    // The hand is over her seat while she waits to pack the gift again.
    {.points = "hitPlace1", .tap = "baby1"},
};

const KnownWalkthrough kLevel1({"Tinselby", 1, "Step1_Tinselby", 2600, kAnswers});

}  // namespace
}  // namespace merrimix
