/*
 * Supplies the answers for level 2 of Batwicker, in the same form of prompt, tap, drop and bubble.
 * The rows follow the character from quindle to quindle2, then quindle3 at the table and quindle4
 * at the mirror, so the names to tap and drop on change with the stage reached. The finished table
 * goes to a KnownWalkthrough during static initialization.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// Two stages of the same scene need different targets. After fr_mirror drags quindle3 to
// hitPlaceQuindle4, the drops use kAtMirror; after fr_table2 drags quindle4 back to
// hitPlaceQuindle3, they use kAtTable again.
const std::string kAtTable = "quindle3.hitMC", kAtMirror = "quindle4.hitMC";

// Two rows ask fr_box and differ by points: hitPlaceOpenMirror is a tap alone, while
// hitPlaceLiftBox is also dragged to hitPlaceKeepBox. Without points they would share the same
// asks and bubble. In the reverse case, fr_necklece, fr_earRings and fr_tattoo have the same tap
// and drop, and only asks tells them apart. Designated initializers must follow the order in which
// Answer declares its fields, so points stays between asks and tap, and a field left out takes its
// default.
const std::vector<Answer> kAnswers = {
    // Waking, the shower, the dress and the hair.
    {.asks = "fr_getUp", .tap = "quindle.hit", .bubble = "bubbleH"},
    {.asks = "fr_bathroom", .tap = "door", .bubble = "bubbleH"},
    {.asks = "fr_bathroom2", .tap = "quindle.hit", .drop = "hitPlaceBathroom", .bubble = "bubbleH"},
    {.asks = "fr_dress", .tap = "dress", .drop = "quindle2", .bubble = "bubbleH"},
    {.asks = "fr_comb", .tap = "comb", .drop = "quindle2", .bubble = "bubbleH"},
    {.asks = "fr_clip", .tap = "clip", .drop = "quindle2", .bubble = "bubbleH"},
    {.asks = "fr_table", .tap = "quindle2", .drop = "hitPlaceQuindle3", .bubble = "bubbleH"},

    // The glass and the balloon, in either order.
    {.asks = "fr_glass", .tap = "glass", .drop = kAtTable, .bubble = "bubbleH"},
    {.asks = "fr_colorPlate", .tap = "colorPlate", .drop = "hitPlaceKeepColorPlate", .bubble = "bubbleH"},
    {.asks = "fr_tissue", .tap = "tissue", .drop = kAtTable, .bubble = "bubbleH"},
    {.asks = "fr_gBottle", .tap = "pumpMC", .drop = "hitPlaceKeepGbottle", .bubble = "bubbleH"},
    {.asks = "fr_balloon", .tap = "balloon", .drop = kAtTable, .bubble = "bubbleH"},
    {.asks = "fr_removePump", .tap = "pump", .drop = "hitPlaceKeepPump", .bubble = "bubbleH"},
    {.asks = "fr_pen", .tap = "stand", .drop = kAtTable, .bubble = "bubbleH"},
    {.asks = "fr_removeBalloon", .tap = "drawBalloon", .drop = "hitPlaceKeepBalloon", .bubble = "bubbleH"},

    // The mirror, the first call, the box and the jewellery.
    {.asks = "fr_mirror", .tap = "quindle3", .drop = "hitPlaceQuindle4", .bubble = "bubbleH"},
    {.asks = "fr_phone", .tap = "phone", .drop = kAtMirror, .bubble = "bubbleH"},
    {.asks = "fr_box", .points = "hitPlaceOpenMirror", .tap = "hitPlaceOpenMirror", .bubble = "bubbleH"},
    {.asks = "fr_box",
     .points = "hitPlaceLiftBox",
     .tap = "hitPlaceLiftBox",
     .drop = "hitPlaceKeepBox",
     .bubble = "bubbleH"},
    {.asks = "fr_openBox", .tap = "hitPlaceJBox", .bubble = "bubbleH"},
    {.asks = "fr_jBox", .tap = "hitPlaceJBox", .bubble = "bubbleH"},
    {.asks = "fr_necklece", .tap = "hitPlaceJJBox", .drop = kAtMirror, .bubble = "bubbleH"},
    {.asks = "fr_earRings", .tap = "hitPlaceJJBox", .drop = kAtMirror, .bubble = "bubbleH"},
    {.asks = "fr_tattoo", .tap = "hitPlaceJJBox", .drop = kAtMirror, .bubble = "bubbleH"},
    {.asks = "fr_hairband", .tap = "hairband", .drop = kAtMirror, .bubble = "bubbleH"},
    {.asks = "fr_phone2", .tap = "phone", .drop = kAtMirror, .bubble = "bubbleH"},
    {.asks = "fr_table2", .tap = "quindle4", .drop = "hitPlaceQuindle3", .bubble = "bubbleH"},

    // The pipe cleaners and the hole, in either order, and the finish.
    {.asks = "fr_twistedPipeLiners", .tap = "twistedPipeLiners", .bubble = "bubbleH"},
    {.asks = "fr_straightPipeLiners", .tap = "straightPipeLiners", .drop = kAtTable, .bubble = "bubbleH"},
    {.asks = "fr_pointer", .tap = "pointer", .drop = kAtTable, .bubble = "bubbleH"},
    {.asks = "fr_glassF", .tap = "glass", .drop = kAtTable, .bubble = "bubbleH"},
    {.asks = "fr_twistedPipeLiners2", .tap = "twistedPipeLiners", .bubble = "bubbleH"},
    {.asks = "fr_glue", .tap = "glue", .drop = kAtTable, .bubble = "bubbleH"},
    {.asks = "fr_eyes", .tap = "eyes", .drop = kAtTable, .bubble = "bubbleH"},
    {.asks = "fr_keepFinalGlass",
     .tap = "hitPlaceKeepFinalGlass",
     .drop = "hitPlaceKeepFinalGlass2",
     .bubble = "bubbleH"},
    {.asks = "fr_keepBalloon2",
     .tap = "hitPlaceKeepFinalGlass",
     .drop = "hitPlaceKeepBalloon",
     .bubble = "bubbleH"},

    // The ringing alarm is shown by the hand alone.
    {.points = "alarm", .tap = "alarm.hit"},
};

// The level number, 2, and the step name, BWStep2, are separate arguments, so a table copied for
// another level needs both changed. The names kAnswers and kLevel2 have internal linkage, which
// lets another walkthrough in the same program define its own kAnswers without a clash.
const KnownWalkthrough kLevel2({"Batwicker", 2, "BWStep2", 4200, kAnswers});

}  // namespace
}  // namespace merrimix
