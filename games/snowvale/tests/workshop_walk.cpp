/*
 * Lists the answers that carry a player through Snowvale's levels 2, 3 and 4, and ties each list
 * to its level, scene and expected score. A row names what is asked or pointed at, what to tap
 * and, where something is carried, where to drop it. The order of the rows matters: the workshop
 * tests solve the first one or the first six and count on what is asked next. The lists stand
 * above the walkthroughs because objects in one source file are initialised from top to bottom.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// Nothing is asked in a bubble here, so the row goes by what is pointed at; one tap is the whole
// level.
const std::vector<Answer> kDream = {
    {.points = "dreamBubble", .tap = "dreamBubble"},
};

/// Santa asks in `bubbleS`, Quindle in `bubbleH`; a pen is taken from the stand. A place to put a thing
/// shows itself only once the thing is in the hand.
const std::vector<Answer> kWorkshop = {
    {.asks = "fr_pShoes", .tap = "pShoes", .drop = "santa.hitMC", .bubble = "bubbleS"},
    {.asks = "fr_pen11", .tap = "stand", .drop = "santa.hitMC", .bubble = "bubbleS"},
    {.asks = "fr_keepFennetGift", .tap = "fennetGift", .drop = "hitPlaceKeepFennetGift", .bubble = "bubbleS"},
    {.asks = "fr_tobrickGift", .tap = "aGift", .drop = "hitPlaceKeepTobrickGift", .bubble = "bubbleS"},
    {.asks = "fr_robot", .tap = "robot", .drop = "santa.hitMC", .bubble = "bubbleS"},
    {.asks = "fr_pen", .tap = "stand", .drop = "santa.hitMC", .bubble = "bubbleS"},
    // Her place in the cart opens only while she is carried.
    {.asks = "fr_pickMe", .tap = "quindle", .drop = "hitPlaceKeepQuindle", .bubble = "bubbleH"},
    {.asks = "fr_keepTobrickGift",
     .tap = "tobrickGift",
     .drop = "hitPlaceKeepTobrickGift2",
     .bubble = "bubbleS"},
    {.asks = "fr_shoes", .tap = "shoes", .drop = "quindle.hitMC", .bubble = "bubbleH"},
    {.asks = "fr_dorvGift", .tap = "dorvGift", .drop = "hitPlaceKeepTobrickGift", .bubble = "bubbleS"},
    {.asks = "fr_pen2", .tap = "stand", .drop = "quindle.hitMC", .bubble = "bubbleH"},
    {.asks = "fr_brindoGift", .tap = "mGift", .drop = "hitPlaceKeepPirelleGift", .bubble = "bubbleH"},
    {.asks = "fr_piano", .tap = "piano", .drop = "santa.hitMC", .bubble = "bubbleS"},
    {.asks = "fr_pen33", .tap = "stand", .drop = "santa.hitMC", .bubble = "bubbleS"},
    {.asks = "fr_pen3", .tap = "stand", .drop = "quindle.hitMC", .bubble = "bubbleH"},
    {.asks = "fr_putBrindoGift", .tap = "brindoGift", .drop = "hitPlacePutBrindoGift", .bubble = "bubbleH"},
    {.asks = "fr_keepDorrinGift", .tap = "dorrinGift", .drop = "hitPlaceKeepDorrinGift", .bubble = "bubbleS"},
    {.asks = "fr_spoon", .tap = "spoon", .drop = "hitPlaceKeepSpoon1", .bubble = "bubbleS"},
    {.asks = "fr_pirelleGift", .tap = "jGift", .drop = "hitPlaceKeepPirelleGift", .bubble = "bubbleH"},
    {.asks = "fr_pen2", .tap = "stand", .drop = "santa.hitMC", .bubble = "bubbleS"},
    {.asks = "fr_bag", .tap = "bag", .drop = "quindle.hitMC", .bubble = "bubbleH"},
    {.asks = "fr_pen", .tap = "stand", .drop = "quindle.hitMC", .bubble = "bubbleH"},
    {.asks = "fr_putPirelleGift",
     .tap = "pirelleGift",
     .drop = "hitPlacePutPirelleGift",
     .bubble = "bubbleH"},
    {.asks = "fr_momGift", .tap = "m2Gift", .drop = "hitPlaceKeepPirelleGift", .bubble = "bubbleH"},
    {.asks = "fr_glass", .tap = "glass", .drop = "quindle.hitMC", .bubble = "bubbleH"},
    {.asks = "fr_pen4", .tap = "stand", .drop = "quindle.hitMC", .bubble = "bubbleH"},
    {.asks = "fr_momGift3", .tap = "momGift", .drop = "hitPlacePutMomGift", .bubble = "bubbleH"},
    {.asks = "fr_floor", .tap = "hitPlacePickBoth", .drop = "hitPlaceKeepBoth", .bubble = "bubbleH"},
    {.asks = "fr_allGift", .tap = "hitPlacePickAll", .drop = "bag2", .bubble = "bubbleH"},
    {.points = "btnIcon", .tap = "btnIcon"},
};

// The cart comes last because a tap on it before it is asked for scores nothing.
const std::vector<Answer> kCart = {
    {.asks = "fr_pick", .tap = "hitPlacePickBoth", .drop = "hitPlaceKeepBoth", .bubble = "bubbleS"},
    {.asks = "fr_click", .tap = "cart", .bubble = "bubbleS"},
};

// The one tap is worth 100.
const KnownWalkthrough kLevel2({"Snowvale", 2, "SVStep1Night", 100, kDream});
// The workshop goes on from the dream's score: 100, and 100 for each of the 29 requests made in a
// bubble, make 3000. The closing tap on `btnIcon` is not in this sum.
const KnownWalkthrough kLevel3({"Snowvale", 3, "SVStep2", 3000, kWorkshop});
// This is 300 more than the workshop's figure although the list has two rows. They bring 200, as a
// level opened by itself shows, and the other 100 equals the icon's tap, which the 3000 leaves
// out.
const KnownWalkthrough kLevel4({"Snowvale", 4, "OutsideScreen", 3300, kCart});

}  // namespace
}  // namespace merrimix
