#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// Mom hands out the candies in her bubble; a place to put a thing shows itself once it is in the hand.
const std::vector<Answer> kFamily = {
    {.asks = "fr_stick", .tap = "stick", .drop = "dad", .bubble = "bubbleD"},
    {.asks = "fr_rattle", .tap = "rattle", .drop = "mom", .bubble = "bubbleM"},
    {.asks = "fr_mom", .tap = "hitPlacePickBoth", .drop = "hitPlaceKeepBoth", .bubble = "bubbleH"},
    {.asks = "fr_momGift", .tap = "santa2", .bubble = "bubbleH"},
    {.asks = "fr_momGift2", .tap = "hitPlacePickGift", .drop = "mom", .bubble = "bubbleH"},
    {.asks = "fr_dadGift", .tap = "santa2", .bubble = "bubbleH"},
    {.asks = "fr_dadGift2", .tap = "hitPlacePickGift", .drop = "dad", .bubble = "bubbleH"},
    {.asks = "fr_cart", .tap = "hitPlacePickBothChild", .drop = "cart2", .bubble = "bubbleH"},
    {.asks = "fr_clickMe", .tap = "cart2", .bubble = "bubbleH"},
    {.asks = "fr_pickBoth", .tap = "hitPlacePickBoth2", .drop = "hitPlaceKeepBoth2", .bubble = "bubbleH"},
    {.asks = "fr_bag", .tap = "santa2", .bubble = "bubbleS"},
    {.asks = "fr_gift", .tap = "hitPlacePickGift", .drop = "straller", .bubble = "bubbleS"},
    {.asks = "fr_mGift2", .tap = "hitPlacePickBrindoGift", .drop = "quindle2", .bubble = "bubbleH"},
    {.asks = "fr_brindoShoes", .tap = "hitPlacePickShoes", .drop = "straller", .bubble = "bubbleH"},
    {.asks = "fr_candie1", .tap = "plate", .drop = "quindle2", .bubble = "bubbleM"},
    {.asks = "fr_candie2", .tap = "plate", .drop = "dad", .bubble = "bubbleM"},
    {.asks = "fr_candie3", .tap = "plate", .drop = "santa2", .bubble = "bubbleM"},
    {.asks = "fr_candie4", .tap = "plate", .drop = "mom", .bubble = "bubbleM"},
};

/// Her dad wakes her by a rub, she sits up, and she is carried to the cart.
const std::vector<Answer> kMorning = {
    {.asks = "fr_wakeUp", .rub = "hitPlaceWakeUp", .bubble = "bubbleD"},
    {.asks = "fr_seat2", .tap = "quindle2", .bubble = "bubbleH"},
    {.asks = "fr_cart", .tap = "quindle2", .drop = "cart", .bubble = "bubbleH"},
};

const KnownWalkthrough kLevel10({"Snowvale", 10, "SVStep4", 1800, kFamily});
const KnownWalkthrough kLevel11({"Snowvale", 11, "SVStep1Morning", 2100, kMorning});

}  // namespace
}  // namespace merrimix
