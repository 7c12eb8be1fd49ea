/*
 * Tells a rehearsal how to play the third level: a table pairs requests with the clip to tap and,
 * for things that are carried, the clip to drop them on, and goes into one constant with the scene
 * and score.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// Both snowballs are picked up from `hitIceBall`, so the request has to tell their drops apart:
// `wantBall` goes to `hitBaby`, `wantBall1` to `hitGirl`.
const std::vector<Answer> kAnswers = {
    // The candles, and the window that lets the wind in.
    {.asks = "pickMe1", .tap = "baby1.hit1"},
    {.asks = "fr_lighter", .tap = "lighter", .drop = "baby"},
    {.asks = "wannaDecorate", .tap = "baby"},
    {.asks = "takeWindow", .tap = "baby1.hit1"},
    {.asks = "fr_window", .tap = "hitWindow1"},
    {.asks = "takeTree", .tap = "baby2"},

    // The cake.
    {.asks = "wantTree", .tap = "tree", .drop = "baby1.hit1"},
    {.asks = "wantCake", .tap = "cake", .drop = "baby1.hit1"},
    {.asks = "wantF1", .tap = "f1", .drop = "baby1.hit1"},
    {.asks = "wantF2", .tap = "f2", .drop = "baby1.hit1"},
    {.asks = "wantF3", .tap = "f3", .drop = "baby1.hit1"},
    {.asks = "wantPop4", .tap = "pop4", .drop = "baby1.hit1"},
    {.asks = "fr_wantGift", .tap = "gift", .drop = "baby1.hit1"},
    {.asks = "wantSanta", .tap = "santa", .drop = "baby1.hit1"},
    {.asks = "wantCream", .tap = "cream", .drop = "baby1.hit1"},

    // The snowballs.
    {.asks = "takeMe", .tap = "baby1.hit1"},
    {.asks = "wantBall", .tap = "hitIceBall", .drop = "hitBaby"},
    {.asks = "wantBall1", .tap = "hitIceBall", .drop = "hitGirl", .bubble = "bubble1"},
    {.asks = "wannaSit", .tap = "baby2"},
};

// Has to stay below `kAnswers`: constants in one file are initialised from top to bottom, and it
// reads the table as it is built.
const KnownWalkthrough kLevel3({"Tinselby", 3, "Step3_Tinselby", 2100, kAnswers});

}  // namespace
}  // namespace merrimix
