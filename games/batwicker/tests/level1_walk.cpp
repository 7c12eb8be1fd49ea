/*
 * Supplies the answers for level 1 of Batwicker as a table that pairs a prompt with what to tap,
 * where to drop it and which bubble goes with it. The table is data only: it is handed to a
 * KnownWalkthrough object, whose constructor takes it during static initialization. The names are
 * plain strings, so the compiler catches no misspelling in them.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// These drop targets are shared by several rows, so changing one moves all the rows that use it.
// They must stay above kAnswers, because objects in one file are constructed from top to bottom
// and the table copies the strings.
const std::string kOnHer = "quindle.hitMC", kOnLorvie = "lorvie2.hitMC", kBefore = "hitPlaceInFrontQuindle";

// The asks value is not a unique key: fr_glue appears twice, once dropped on kOnHer with bubbleH
// and once on kOnLorvie with bubbleA. Rows without .drop, such as fr_drawFace, name only something
// to tap. The last row has neither asks nor bubble, and is identified by points instead.
const std::vector<Answer> kAnswers = {
    // Three crafts alone, in any order.
    {.asks = "fr_bat", .tap = "bat", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_blackPen", .tap = "stand", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_drawFace", .tap = "quindle", .bubble = "bubbleH"},
    {.asks = "fr_scissor", .tap = "scissor", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_keepPalm", .tap = "hMC", .drop = "hitPlaceKeepPalm", .bubble = "bubbleH"},
    {.asks = "fr_tissuePaper", .tap = "tissue", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_tissuePaper2", .tap = "tissue", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_thread", .tap = "thread", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_blackPen2", .tap = "stand", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_keepGhost", .tap = "hitPlaceTakeGhost", .drop = "hitPlaceKeepGhost", .bubble = "bubbleH"},

    // The phone, and Lorvie.
    {.asks = "fr_phone", .tap = "phone", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_quindle", .tap = "lorvie", .drop = "hitPlaceKeepLorvie", .bubble = "bubbleA"},
    {.asks = "fr_oPaper", .tap = "oMC", .drop = kBefore, .bubble = "bubbleH"},
    {.asks = "fr_openCupboard", .tap = "hitPlaceCupboard", .bubble = "bubbleA"},
    {.asks = "fr_cupboard", .tap = "lorvie2", .drop = "hitPlaceKeepLorvieNearCupboard", .bubble = "bubbleA"},
    {.asks = "fr_blackPen3", .tap = "stand", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_scissor2", .tap = "scissor", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_quindle2", .tap = "lorvie3", .drop = "hitPlaceKeepLorvie", .bubble = "bubbleA"},

    // The costumes.
    {.asks = "fr_tshirt", .tap = "bMC", .drop = kBefore, .bubble = "bubbleH"},
    {.asks = "fr_glue", .tap = "glue", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_pumpkin2", .tap = "pumpkin2", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_glue", .tap = "glue", .drop = kOnLorvie, .bubble = "bubbleA"},
    {.asks = "fr_finalTshirt", .tap = "twoMC", .drop = "hitPlaceFinal", .bubble = "bubbleH"},
    {.asks = "fr_spider", .tap = "spider1", .drop = kOnLorvie, .bubble = "bubbleA"},
    {.asks = "fr_bothGhost", .tap = "bothGhost", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_invert", .tap = "hitPlaceSkirt", .bubble = "bubbleA"},
    {.asks = "fr_glue2", .tap = "glue", .drop = kOnLorvie, .bubble = "bubbleA"},
    {.asks = "fr_bCard", .tap = "bCard", .drop = kBefore, .bubble = "bubbleH"},
    {.asks = "fr_whitePen", .tap = "stand", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_spider2", .tap = "spider2", .drop = kOnLorvie, .bubble = "bubbleA"},
    {.asks = "fr_glueAgain", .tap = "glue", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_allPunch", .tap = "allPunch", .drop = kBefore, .bubble = "bubbleH"},
    {.asks = "fr_redPunch", .tap = "rHand", .drop = kOnHer, .bubble = "bubbleH"},
    {.asks = "fr_hang", .tap = "skirt", .drop = "hitPlaceFinal", .bubble = "bubbleA"},

    // The cut pumpkin is asked for by the hand alone.
    {.points = "oneMC", .tap = "oneMC", .drop = "hitPlaceKeepPumpkin"},
};

// Must follow kAnswers, which has to be constructed before it is passed here. The unnamed
// namespace keeps the name local to this file.
const KnownWalkthrough kLevel1({"Batwicker", 1, "BWStep1", 3500, kAnswers});

}  // namespace
}  // namespace merrimix
