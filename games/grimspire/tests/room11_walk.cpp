/*
 * Lists, for the party room, what to tap and where to drop it for each wish that a bubble shows,
 * and gives the list to the walkthrough of level 11. Four bubbles ask pickMe, each with another
 * answer, so the bubble belongs to the key. A zone's name does not tell who goes there: Pirelle's
 * pickMe drops prl6 on hitCorwy1.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// The teacher's bubble shows whose cookie is next; the box and the music player are asked for by their
// pictures.
const std::vector<Answer> kAnswers = {
    // Dorrin.
    {.asks = "pickMe", .tap = "dorrin2", .drop = "hitDorrin", .bubble = "bubbleA"},
    {.asks = "pickMe1", .tap = "dorrin3", .drop = "hitDorrin1", .bubble = "bubbleA"},
    {.asks = "wantCam", .tap = "camera", .drop = "dorrin1", .bubble = "bubbleA"},
    // Pirelle.
    {.asks = "wantCamera", .tap = "camera", .drop = "prl6", .bubble = "bubbleJ"},
    {.asks = "pickMe", .tap = "prl6", .drop = "hitCorwy1", .bubble = "bubbleJ"},
    // Corwy.
    {.asks = "pickMe", .tap = "corwy4", .drop = "hitCorwy2", .bubble = "bubbleL"},
    // Quindle.
    {.asks = "fr_openDoor", .tap = "quindle2", .bubble = "bubbleH"},
    {.asks = "pickUs", .tap = "hitQuindle1", .drop = "hitFloor", .bubble = "bubbleH"},
    // The teacher.
    {.asks = "pickMe", .tap = "mam4", .drop = "hitMam", .bubble = "bubbleM"},
    {.asks = "cookieForcorwy", .tap = "hitCookies", .drop = "corwy3", .bubble = "bubbleM"},
    {.asks = "cookieForprl", .tap = "hitCookies", .drop = "prl3", .bubble = "bubbleM"},
    {.asks = "cookieFordorrin", .tap = "hitCookies", .drop = "dorrin1", .bubble = "bubbleM"},
    {.asks = "cookieForquindle", .tap = "hitCookies", .drop = "quindle3", .bubble = "bubbleM"},
    {.asks = "cookieFormam", .tap = "hitCookies", .drop = "mam3", .bubble = "bubbleM"},
    {.asks = "playMusic", .tap = "musicPlayer", .bubble = "bubbleM"},
};

// Built after kAnswers because it stands after it; swapped, it would be given a table not yet
// filled. Here 15 rows and 1500 come to 100 a row, but room 10 does not keep that ratio, so don't
// work out a score from the rows.
const KnownWalkthrough kRoom11(
    {.game = "Grimspire", .level = 11, .scene = "Step11_Grimspire", .score = 1500, .answers = kAnswers});

}  // namespace
}  // namespace merrimix
