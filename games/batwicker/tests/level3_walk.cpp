/*
 * Lists known answers for one level of Batwicker as a table of requests, and hands the table to a
 * KnownWalkthrough object while the program's static objects are set up. Each row names a request,
 * the thing to tap, the bubble that asks and, where the thing has to be carried, the place to drop
 * it. Nothing else here uses the object, so building it is all that this code does.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The things repeat, so a row is known by what it asks: basketMC goes to corwy2 for fr_ghost1 but
// to quindle4 for fr_sBalloon. Each asks value appears once in this table. A row without a drop,
// such as fr_holeBox or fr_askToCorwy, leaves that field at its default and is answered by the tap
// alone.
const std::vector<Answer> kAnswers = {
    // The table, in any order.
    {.asks = "fr_bat", .tap = "bat", .drop = "hitPlaceBat", .bubble = "bubbleL"},
    {.asks = "fr_skull1", .tap = "skull1", .drop = "hitPlaceSkull", .bubble = "bubbleM"},
    {.asks = "fr_skull2", .tap = "skull2", .drop = "hitPlaceSkull", .bubble = "bubbleM"},

    // Quindle joins them, and they sit down.
    {.asks = "fr_both", .tap = "quindle", .drop = "hitPlaceKeepQuindle", .bubble = "bubbleH"},
    {.asks = "fr_seat1", .tap = "quindle2", .drop = "hitPlaceKeepQuindle2", .bubble = "bubbleH"},
    {.asks = "fr_seat2", .tap = "corwy", .drop = "hitPlaceKeepCorwy", .bubble = "bubbleL"},
    {.asks = "fr_seat3", .tap = "fennet", .drop = "hitPlaceKeepFennet", .bubble = "bubbleM"},

    // The ghosts and the cap.
    {.asks = "fr_ghost1", .tap = "basketMC", .drop = "corwy2", .bubble = "bubbleL"},
    {.asks = "fr_ghost2", .tap = "basketMC", .drop = "fennet2", .bubble = "bubbleM"},
    {.asks = "fr_cap", .tap = "hitPlaceTakeCap", .drop = "quindle3", .bubble = "bubbleH"},
    {.asks = "fr_keepGhost", .tap = "hitPlaceKeepGhost", .bubble = "bubbleH"},
    {.asks = "fr_keepGhost2", .tap = "hitPlaceKeepGhost", .bubble = "bubbleH"},

    // Their new places.
    {.asks = "fr_hisPlace", .tap = "corwy2", .drop = "hitPlaceKeepCorwy2", .bubble = "bubbleL"},
    {.asks = "fr_herPlace", .tap = "fennet2", .drop = "hitPlaceKeepFennet2", .bubble = "bubbleM"},
    {.asks = "fr_place", .tap = "quindle3", .drop = "hitPlaceKeepQuindle3", .bubble = "bubbleH"},

    // The balloon, the boxes and the hanging, in any order.
    {.asks = "fr_sBalloon", .tap = "basketMC", .drop = "quindle4", .bubble = "bubbleH"},
    {.asks = "fr_strng", .tap = "strng", .drop = "quindle4", .bubble = "bubbleH"},
    {.asks = "fr_box", .tap = "twoMC", .drop = "fennet3", .bubble = "bubbleM"},
    {.asks = "fr_towelTubes", .tap = "oneMC", .drop = "corwy3", .bubble = "bubbleL"},
    {.asks = "fr_holeBox", .tap = "corwy3", .bubble = "bubbleL"},
    {.asks = "fr_hangBalloon",
     .tap = "hitPlaceTakeBalloon",
     .drop = "hitPlaceHangBalloon",
     .bubble = "bubbleH"},
    {.asks = "fr_hangBat", .tap = "basketMC", .drop = "hitPlaceHangBat", .bubble = "bubbleH"},
    {.asks = "fr_hangGhost", .tap = "hitPlaceKeepGhost", .drop = "hitPlaceHangGhost", .bubble = "bubbleH"},
    {.asks = "fr_hString", .tap = "basketMC", .drop = "quindle4", .bubble = "bubbleH"},

    // The teacher, the gift and her questions.
    {.asks = "fr_orangeGlass", .tap = "basketMC", .drop = "quindle4", .bubble = "bubbleH"},
    {.asks = "fr_corwy", .tap = "teacher", .drop = "hitPlaceKeepTeacher", .bubble = "bubbleT"},
    {.asks = "fr_jar", .tap = "threeMC", .drop = "corwy3", .bubble = "bubbleL"},
    {.asks = "fr_material", .tap = "quindle4", .drop = "hitPlaceKeepQuindle4", .bubble = "bubbleH"},
    {.asks = "fr_gift1", .tap = "hitPlaceTakeGift", .drop = "teacher2", .bubble = "bubbleT"},
    {.asks = "fr_gift2", .tap = "hitPlaceTakeGift2", .drop = "hitPlaceKeepGift", .bubble = "bubbleT"},
    {.asks = "fr_object", .tap = "oneMC", .drop = "quindle5", .bubble = "bubbleH"},
    {.asks = "fr_askToCorwy", .tap = "corwy3", .bubble = "bubbleT"},
    {.asks = "fr_askToFennet", .tap = "fennet3", .bubble = "bubbleT"},
};

// Must stay below kAnswers. Objects at namespace scope in one source file that are set up at run
// time are built in the order they are written, so higher up this would read a table that is not
// built yet.
const KnownWalkthrough kLevel3({"Batwicker", 3, "BWStep3", 3300, kAnswers});

}  // namespace
}  // namespace merrimix
