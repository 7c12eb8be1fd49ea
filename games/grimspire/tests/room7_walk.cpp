/*
 * Tells how each wish in the face painting room is met, by a tap alone or by a tap and a drop, and
 * gives these answers to the walkthrough of level 7. The same wish can need different clips:
 * wantBook is met with hitBook for Corwy but with book for Pavvo, so the bubble has to be part of
 * each row.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// Fields must be named in the order in which Answer declares them, though one may be left out, as
// drop is where a tap is enough. Labels and clip names are matched as exact text, so spellings
// such as showTatto have to stay. The tap of pickAll, hitQuindleDoor, is also the name that
// room7_test.cpp watches for.
const std::vector<Answer> kAnswers = {
    // Quindle.
    {.asks = "pickQuindle", .tap = "quindle8", .drop = "hitQuindleFloor", .bubble = "bubbleH"},
    {.asks = "pickMe", .tap = "quindle1", .drop = "hitQuindleBaloon", .bubble = "bubbleH"},
    {.asks = "wantBag", .tap = "bag", .drop = "quindle2", .bubble = "bubbleH"},
    {.asks = "eatLolly", .tap = "quindle2", .bubble = "bubbleH"},
    {.asks = "wannaSee", .tap = "quindle2", .bubble = "bubbleH"},
    {.asks = "clickMe", .tap = "quindle7", .bubble = "bubbleH"},
    {.asks = "pickMe1", .tap = "hitQuindleCorwy", .drop = "hitQuindleChair", .bubble = "bubbleH"},
    {.asks = "wantScissor", .tap = "scissor", .drop = "quindle4", .bubble = "bubbleH"},
    {.asks = "wantBat", .tap = "bat", .drop = "quindle4", .bubble = "bubbleH"},
    {.asks = "pickMe3", .tap = "quindle5", .drop = "hitQuindle1", .bubble = "bubbleH"},
    {.asks = "showTatto", .tap = "quindle4", .bubble = "bubbleH"},
    // Corwy.
    {.asks = "wantLolly", .tap = "hitLolly", .drop = "corwy2", .bubble = "bubbleL"},
    {.asks = "wantBook", .tap = "hitBook", .drop = "corwy3", .bubble = "bubbleL"},
    {.asks = "wantToy", .tap = "toy1", .drop = "corwy4", .bubble = "bubbleL"},
    {.asks = "pickMe2", .tap = "hitTable", .drop = "hitCorwyChair", .bubble = "bubbleL"},
    // Pavvo.
    {.asks = "wantLolly", .tap = "hitLolly", .drop = "pavvo2", .bubble = "bubbleJ"},
    {.asks = "wantBook", .tap = "book", .drop = "pavvo3", .bubble = "bubbleJ"},
    {.asks = "pickMe2", .tap = "pavvo4", .drop = "hitPavvo1", .bubble = "bubbleJ"},
    {.asks = "wantToy1", .tap = "toy2", .drop = "pavvo5", .bubble = "bubbleJ"},
    {.asks = "wantToy", .tap = "toy2", .drop = "pavvo5", .bubble = "bubbleJ"},
    // The painter.
    {.asks = "pickMe", .tap = "man", .drop = "hitMan", .bubble = "bubbleM"},
    {.asks = "pickAll", .tap = "hitQuindleDoor", .drop = "hitPavvo", .bubble = "bubbleM"},
    {.asks = "wantPavvo", .tap = "pavvo3", .drop = "hitTable", .bubble = "bubbleM"},
    {.asks = "wantBrush", .tap = "brush", .drop = "man1", .bubble = "bubbleM"},
    {.asks = "wantCorwy", .tap = "corwy4", .drop = "hitTable", .bubble = "bubbleM"},
    {.asks = "wantQuindle", .tap = "quindle4", .drop = "hitTable", .bubble = "bubbleM"},
};

// Takes the table above, which must be built first. The score is set by hand: 26 rows at 100 would
// give 2600, not 2800.
const KnownWalkthrough kRoom7(
    {.game = "Grimspire", .level = 7, .scene = "Step7_Grimspire", .score = 2800, .answers = kAnswers});

}  // namespace
}  // namespace merrimix
