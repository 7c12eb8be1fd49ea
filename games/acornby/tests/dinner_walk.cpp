/*
 * Walks the dinner scene by pairing what the game shows (a request, a pointed target, a held item)
 * with the tap or drop that answers it. The finished table goes to one file-scope object, built as
 * the program starts.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// Rows that share a request differ in another field. h_pie goes to plate2 with grbubble but to
// plate3 with gbubble, and h_forkBack is a tap when quindle is pointed at but a drop on turky when
// Dfork1 is held.
const std::vector<Answer> kAnswers = {
    // The plates, and after grace the bread and the pie.
    {.asks = "h_plate1", .tap = "plate1"},
    {.asks = "h_plate2", .tap = "plate1"},
    {.asks = "h_bread", .tap = "bread", .drop = "plate3", .bubble = "gbubble"},
    {.asks = "h_pie", .tap = "pie", .drop = "plate2", .bubble = "grbubble"},
    {.asks = "h_pie", .tap = "pie", .drop = "plate3", .bubble = "gbubble"},
    {.asks = "h_pie1", .tap = "pie", .drop = "plate1"},
    // Her juice, and the napkin for her moustache.
    {.asks = "h_juice", .tap = "juice", .drop = "glass1"},
    {.asks = "h_glass", .tap = "glass1", .drop = "quindle.hit"},
    {.asks = "h_napkin", .tap = "napkin", .drop = "quindle.hit"},
    // The turkey carved and served, and the grandparents' knives and forks.
    {.asks = "h_knife", .tap = "knife1", .drop = "turky.turkyhit"},
    {.asks = "h_knife1", .tap = "knife1", .drop = "quindle.hit"},
    {.points = "quindle", .holds = "Dfork1", .drop = "quindle.hit"},
    {.asks = "h_forkBack", .points = "quindle", .tap = "quindle"},
    {.asks = "h_forkBack", .holds = "Dfork1", .drop = "turky"},
    {.asks = "h_fork", .tap = "fork1", .drop = "turky"},
    {.asks = "h_knife", .tap = "knife1", .drop = "granny.hit", .bubble = "grbubble"},
    {.asks = "h_fork", .tap = "fork1", .drop = "granny.hit", .bubble = "grbubble"},
    {.asks = "h_knife", .tap = "knife1", .drop = "grandpa.hit", .bubble = "gbubble"},
    {.asks = "h_fork", .tap = "fork1", .drop = "grandpa.hit", .bubble = "gbubble"},
};

// Keep this below kAnswers: objects in one source file are initialised in order of definition, and
// this one reads the vector.
const KnownWalkthrough kDinner({.game = "Acornby",
                                .level = 4,
                                .scene = "Step4_Acornby",
                                .score = 2700,
                                .answers = kAnswers,
                                .hand = "hand"});

}  // namespace
}  // namespace merrimix
