/*
 * Pairs each wish shown in the potion kitchen with the clip to tap and, where something is
 * carried, the clip to drop it on, and hands the table to the walkthrough of level 10. A wish is
 * the label of the hint picture in a bubble. Three bubbles show pickMe and wantCandy, so only wish
 * and bubble together tell such rows apart. Rows are grouped by who asks, not by order of play.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The door, the store room and the witch are asked for by the hint hand alone.
const std::vector<Answer> kAnswers = {
    // Quindle.
    {.asks = "pickUs", .tap = "hitJodi", .drop = "hitJodi1", .bubble = "bubbleH"},
    {.asks = "wantPot", .tap = "pot", .drop = "hitPot", .bubble = "bubbleH"},
    {.asks = "pickUs1", .tap = "hitJodi1", .drop = "hitJodi2", .bubble = "bubbleH"},
    {.asks = "pickMe", .tap = "quindle3", .drop = "hitPlace", .bubble = "bubbleH"},
    {.asks = "wantCandy", .tap = "candy", .drop = "quindle4", .bubble = "bubbleH"},
    // Corwy and Pirelle.
    {.asks = "pickMe", .tap = "corwy3", .drop = "hitPlace", .bubble = "bubbleL"},
    {.asks = "wantCandy", .tap = "candy", .drop = "corwy4", .bubble = "bubbleL"},
    {.asks = "pickMe", .tap = "prl3", .drop = "hitPlace", .bubble = "bubbleJ"},
    {.asks = "wantCandy", .tap = "candy", .drop = "prl4", .bubble = "bubbleJ"},
    // The witch.
    {.asks = "wantWood", .tap = "wood", .drop = "hitWood", .bubble = "bubbleM"},
    {.asks = "wantWater", .tap = "water", .drop = "hitPot1", .bubble = "bubbleM"},
    {.asks = "wantColor", .tap = "hitShelf", .drop = "hitPot1", .bubble = "bubbleM"},
    {.asks = "wantSugar", .tap = "hitShelf", .drop = "hitPot1", .bubble = "bubbleM"},
    {.asks = "wantSprinkle1", .tap = "hitShelf", .drop = "hitPot1", .bubble = "bubbleM"},
    {.asks = "wantSprinkle2", .tap = "hitShelf", .drop = "hitPot1", .bubble = "bubbleM"},
    {.asks = "wantLeaf", .tap = "hitShelf", .drop = "hitPot1", .bubble = "bubbleM"},
    {.asks = "mixIt", .tap = "hitWitch", .bubble = "bubbleM"},
    {.asks = "potionForcorwy", .tap = "hitTray", .bubble = "bubbleM"},
    {.asks = "potionForprl", .tap = "hitTray", .bubble = "bubbleM"},
    {.asks = "potionForquindle", .tap = "hitTray", .bubble = "bubbleM"},
};

// Keep this below kAnswers: constants in one file are built in the order they are written, and the
// table must be filled before it is passed on. The score is no count of rows: 20 rows at 100 would
// make 2000.
const KnownWalkthrough kRoom10(
    {.game = "Grimspire", .level = 10, .scene = "Step10_Grimspire", .score = 2400, .answers = kAnswers});

}  // namespace
}  // namespace merrimix
