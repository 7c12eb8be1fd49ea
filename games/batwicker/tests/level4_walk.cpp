/*
 * Sets down, request by request, what to tap and where to drop it to play level 4 of Batwicker
 * through, and builds a KnownWalkthrough from that at start-up. The path constants are read by the
 * table and the table by the object, so the definitions have to keep this order. The rows follow
 * the story from the seats through the crafts to the finale, and some request codes come back with
 * a different answer.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// Craft things for a child are dropped on the hitMC part inside the child's clip, written as a
// dotted path: quindle2.hitMC is hitMC within quindle2. The finale's cake pops go to the plain
// clips quindle, corwy and fennet instead, so these constants do not fit there.
const std::string kQuindle = "quindle2.hitMC", kCorwy = "corwy2.hitMC", kFennet = "fennet2.hitMC";

// The request code alone does not settle a row: fr_glue is answered with glue on Quindle when
// bubbleH asks, and with glue3 on Fennet when bubbleM asks. fr_glue2 and fr_whiteMarker repeat in
// the same way. Code and bubble together are unique in this table, so a new row should keep that
// pair distinct.
const std::vector<Answer> kAnswers = {
    // The lesson opens, and the children take their seats.
    {.asks = "fr_kids", .tap = "teacher", .bubble = "bubbleT"},
    {.asks = "fr_place3", .tap = "fennet", .drop = "hitPlaceKeepFennet", .bubble = "bubbleM"},
    {.asks = "fr_place1", .tap = "quindle", .drop = "hitPlaceKeepQuindle", .bubble = "bubbleH"},
    {.asks = "fr_place2", .tap = "corwy", .drop = "hitPlaceKeepCorwy", .bubble = "bubbleL"},

    // The first crafts.
    {.asks = "fr_whiteMarker", .tap = "whiteSketch", .drop = kCorwy, .bubble = "bubbleL"},
    {.asks = "fr_brush", .tap = "brush", .drop = kFennet, .bubble = "bubbleM"},
    {.asks = "fr_glue", .tap = "glue", .drop = kQuindle, .bubble = "bubbleH"},
    {.asks = "fr_roll", .tap = "oneMC", .drop = kQuindle, .bubble = "bubbleH"},
    {.asks = "fr_glue2", .tap = "glue", .drop = kQuindle, .bubble = "bubbleH"},
    {.asks = "fr_jar", .tap = "jar", .drop = "hitPlaceKeepJar", .bubble = "bubbleL"},
    {.asks = "fr_clickCorwy", .tap = "corwy2", .bubble = "bubbleL"},
    {.asks = "fr_pom", .tap = "pom", .drop = kQuindle, .bubble = "bubbleH"},

    // The second crafts, in any order.
    {.asks = "fr_doHorizontal", .tap = "twoMC", .bubble = "bubbleH"},
    {.asks = "fr_glue3", .tap = "glue", .drop = kQuindle, .bubble = "bubbleH"},
    {.asks = "fr_pipe", .tap = "pipe", .drop = "hitPlaceKeepPipe", .bubble = "bubbleL"},
    {.asks = "fr_glue2", .tap = "glue2", .drop = kCorwy, .bubble = "bubbleL"},
    {.asks = "fr_glue", .tap = "glue3", .drop = kFennet, .bubble = "bubbleM"},
    {.asks = "fr_eyes", .tap = "eyes", .drop = kFennet, .bubble = "bubbleM"},
    {.asks = "fr_face", .tap = "faceMC", .drop = kQuindle, .bubble = "bubbleH"},
    {.asks = "fr_whiteMarker", .tap = "whiteSketch", .drop = kFennet, .bubble = "bubbleM"},
    {.asks = "fr_blackSketch", .tap = "blackSketch", .drop = kQuindle, .bubble = "bubbleH"},
    {.asks = "fr_oPipe", .tap = "pipeMC", .drop = kCorwy, .bubble = "bubbleL"},
    {.asks = "fr_keepJar", .tap = "jar2", .drop = "hitPlaceKeepJar", .bubble = "bubbleL"},
    {.asks = "fr_rick", .tap = "rick", .drop = "hitPlaceKeepRick", .bubble = "bubbleH"},
    {.asks = "fr_glue4", .tap = "glue", .drop = kQuindle, .bubble = "bubbleH"},
    {.asks = "fr_gPaper", .tap = "greenPaper", .drop = kCorwy, .bubble = "bubbleL"},

    // Fennet's visit to the teacher.
    {.asks = "fr_teacher", .tap = "teacher", .drop = "hitPlaceKeepTeacher", .bubble = "bubbleM"},
    {.asks = "fr_wantTeacher", .tap = "fennet2", .drop = "hitPlaceKeepFennet2", .bubble = "bubbleM"},
    {.asks = "fr_spider", .tap = "spider3", .drop = "fennet3", .bubble = "bubbleM"},
    {.asks = "fr_pick2", .tap = "fennet3", .drop = "hitPlaceKeepFennet", .bubble = "bubbleM"},
    {.asks = "fr_place", .tap = "teacher2", .drop = "hitPlaceKeepTeacher2", .bubble = "bubbleT"},

    // The finale: the light, the stand, the line-up and the cake pops.
    {.asks = "fr_placeRick", .tap = "quindle2", .bubble = "bubbleH"},
    {.asks = "fr_light", .tap = "light", .drop = kCorwy, .bubble = "bubbleL"},
    {.asks = "fr_stand", .tap = "threeMC", .bubble = "bubbleH"},
    {.asks = "fr_tees", .tap = "golfTees", .drop = kQuindle, .bubble = "bubbleH"},
    {.asks = "fr_place4", .tap = "quindle2", .drop = "hitPlaceKeepQuindleFinal", .bubble = "bubbleT"},
    {.asks = "fr_place5", .tap = "corwy2", .drop = "hitPlaceKeepCorwyFinal", .bubble = "bubbleT"},
    {.asks = "fr_place6", .tap = "fennet2", .drop = "hitPlaceKeepFennetFinal", .bubble = "bubbleT"},
    {.asks = "fr_cakePop", .tap = "cakePop", .drop = "quindle", .bubble = "bubbleT"},
    {.asks = "fr_toCorwy", .tap = "hitPlacePop", .drop = "corwy", .bubble = "bubbleH"},
    {.asks = "fr_toFennet", .tap = "hitPlacePop", .drop = "fennet", .bubble = "bubbleH"},
};

// Takes the table as an argument during static set-up, so it has to come after it.
const KnownWalkthrough kLevel4({"Batwicker", 4, "BWStep4", 4100, kAnswers});

}  // namespace
}  // namespace merrimix
