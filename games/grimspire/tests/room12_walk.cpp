/*
 * Answers the wishes of the photo room, from the pictures at the board to the cookies at the
 * table, and passes them to the walkthrough of level 12. A friend is a different numbered clip at
 * each stage, so the number in a row matters as much as the name. Quindle's bow game, for example,
 * taps quindle5 and drops her on hitBow, brings the band to quindle6, then taps quindle6 and drops
 * her on hitQuindleNew; the other three follow the same steps. A clip can also serve both ways:
 * comeAhead taps and drops on hitBoard, and hitTable takes the four in wannaGo and gives them up
 * in pickUs.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The camera, the curtain and the cookies' plate are asked for by the hint hand alone.
const std::vector<Answer> kAnswers = {
    // Quindle.
    {.asks = "pickMe", .tap = "quindle1", .drop = "hitBoardH", .bubble = "bubbleH"},
    {.asks = "takePhoto", .tap = "camera", .bubble = "bubbleH"},
    {.asks = "comeAhead", .tap = "hitBoard", .drop = "hitBoard", .bubble = "bubbleH"},
    {.asks = "fallCurtain", .tap = "hitCurtain", .bubble = "bubbleH"},
    {.asks = "wantProp", .tap = "prop4", .drop = "quindle3", .bubble = "bubbleH"},
    {.asks = "takePhoto1", .tap = "camera", .bubble = "bubbleH"},
    {.asks = "wannaGo", .tap = "hitBoard", .drop = "hitTable", .bubble = "bubbleH"},
    {.asks = "wantPhoto", .tap = "photoMc", .drop = "quindle4", .bubble = "bubbleH"},
    {.asks = "takeColag", .tap = "colag", .drop = "hitColag", .bubble = "bubbleH"},
    {.asks = "wantGlue", .tap = "glue1", .drop = "quindle4", .bubble = "bubbleH"},
    {.asks = "stickPhotos", .tap = "quindle4", .bubble = "bubbleH"},
    {.asks = "openCurtain", .tap = "curtain", .bubble = "bubbleH"},
    {.asks = "pickUs", .tap = "hitTable", .drop = "hitBowGame", .bubble = "bubbleH"},
    {.asks = "pickMe1", .tap = "quindle5", .drop = "hitBow", .bubble = "bubbleH"},
    {.asks = "wantBand", .tap = "band", .drop = "quindle6", .bubble = "bubbleH"},
    {.asks = "pickMe3", .tap = "quindle6", .drop = "hitQuindleNew", .bubble = "bubbleH"},
    {.asks = "pickUs1", .tap = "hitBowGame", .drop = "hitTable", .bubble = "bubbleH"},
    {.asks = "dropCookies", .tap = "hitCookies", .drop = "hitCookies1", .bubble = "bubbleH"},
    {.asks = "cookieForquindle", .tap = "cookies", .drop = "quindle4", .bubble = "bubbleH"},
    {.asks = "cookieForprl", .tap = "cookies", .drop = "prl4", .bubble = "bubbleH"},
    {.asks = "cookieForcorwy", .tap = "cookies", .drop = "corwy4", .bubble = "bubbleH"},
    {.asks = "cookieFordorrin", .tap = "cookies", .drop = "dorrin4", .bubble = "bubbleH"},
    // Pirelle.
    {.asks = "pickMe", .tap = "prl1", .drop = "hitBoardJ", .bubble = "bubbleJ"},
    {.asks = "wantProp", .tap = "prop3", .drop = "prl3", .bubble = "bubbleJ"},
    {.asks = "stickColag", .tap = "colag1", .drop = "prl4", .bubble = "bubbleJ"},
    {.asks = "takeMeFront", .tap = "prl7", .drop = "hitPrlTable", .bubble = "bubbleJ"},
    {.asks = "pickMe1", .tap = "prl5", .drop = "hitBow", .bubble = "bubbleJ"},
    {.asks = "wantBand", .tap = "band", .drop = "prl6", .bubble = "bubbleJ"},
    {.asks = "pickMe3", .tap = "prl6", .drop = "hitPrlNew", .bubble = "bubbleJ"},
    // Corwy.
    {.asks = "clickCorwy", .tap = "corwy1", .bubble = "bubbleL"},
    {.asks = "pickMe", .tap = "corwy1", .drop = "hitBoardL", .bubble = "bubbleL"},
    {.asks = "wantProp", .tap = "prop2", .drop = "corwy3", .bubble = "bubbleL"},
    {.asks = "pickMe1", .tap = "corwy5", .drop = "hitBow", .bubble = "bubbleL"},
    {.asks = "wantBand", .tap = "band", .drop = "corwy6", .bubble = "bubbleL"},
    {.asks = "pickMe3", .tap = "corwy6", .drop = "hitCorwyNew", .bubble = "bubbleL"},
    // Dorrin.
    {.asks = "pickMe", .tap = "dorrin1", .drop = "hitBoardA", .bubble = "bubbleA"},
    {.asks = "wantProp", .tap = "prop1", .drop = "dorrin3", .bubble = "bubbleA"},
    {.asks = "pickMe1", .tap = "dorrin5", .drop = "hitBow", .bubble = "bubbleA"},
    {.asks = "wantBand", .tap = "band", .drop = "dorrin6", .bubble = "bubbleA"},
    {.asks = "pickMe3", .tap = "dorrin6", .drop = "hitDorrinNew", .bubble = "bubbleA"},
};

// Needs kAnswers already built, so it has to come after it in the file. The cookie rows are tied
// to room12_test.cpp, which makes the drop's name from the wish itself: cookieForprl without
// cookieFor, and with 4 added, gives prl4. A change to those labels or clips has to be made in
// both places. The props are numbered against the order of the groups, from prop4 for Quindle down
// to prop1 for Dorrin.
const KnownWalkthrough kRoom12(
    {.game = "Grimspire", .level = 12, .scene = "Step12_Grimspire", .score = 4000, .answers = kAnswers});

}  // namespace
}  // namespace merrimix
