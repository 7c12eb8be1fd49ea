/*
 * Sets out how level 8 of Grimspire is played through: kAnswers pairs each situation the level can
 * be in with the act that meets it, and kRoom8 binds that list to the scene and its score. Most
 * rows are picked by the wish in a bubble and then tap, carry or rub something; the painting rows
 * have no wish and go by what is held and the frame a part shows. Nothing here runs a walk itself:
 * both objects are built at start-up.
 */
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

// A wish alone doesn't identify a row, since the same word is asked in several bubbles: "wantPump"
// means pump1 for quindle3.hit in bubbleH, pump3 for corwy3 in bubbleL and pump2 for pavvo3 in
// bubbleJ. Wish and bubble together are unique in this list, and a new row should keep them so.
// The painting rows come in pairs, for frames 1 and 6 of the same part, so that one part is rubbed
// at two stages.
const std::vector<Answer> kAnswers = {
    // Quindle.
    {.asks = "pickUs", .tap = "hitJodi1", .drop = "hitJodi2", .bubble = "bubbleH"},
    {.asks = "pickUs1", .tap = "hitJodi2", .drop = "hitJodi3", .bubble = "bubbleH"},
    {.asks = "wantPump", .tap = "pump1", .drop = "quindle3.hit", .bubble = "bubbleH"},
    {.asks = "moveHand", .rub = "hitFace", .bubble = "bubbleH"},
    {.asks = "wantBaloon", .tap = "baloon", .drop = "quindle3.hit", .bubble = "bubbleH"},
    {.asks = "wantRibbon", .tap = "ribbon", .drop = "quindle3.hit", .bubble = "bubbleH"},
    {.asks = "wantPen", .tap = "pen", .bubble = "bubbleH"},
    {.asks = "wantHat", .tap = "band1", .drop = "quindle3.hit", .bubble = "bubbleH"},
    {.asks = "pickMe", .tap = "quindle4", .drop = "hitBoard", .bubble = "bubbleH"},
    {.asks = "wantStick", .tap = "hitStick", .drop = "quindle5", .bubble = "bubbleH"},
    {.asks = "pickMe1", .tap = "quindle5", .drop = "hitQuindle", .bubble = "bubbleH"},
    // The painting of the balloon's face, with the pen in the hand and the finger on the glass.
    {.holds = "Dpen", .when = showsFrame("baloon2.mc.eye1", 1), .rub = "hitEye1", .pressing = true},
    {.holds = "Dpen", .when = showsFrame("baloon2.mc.eye1", 6), .rub = "hitEye1", .pressing = true},
    {.holds = "Dpen", .when = showsFrame("baloon2.mc.eye2", 1), .rub = "hitEye2", .pressing = true},
    {.holds = "Dpen", .when = showsFrame("baloon2.mc.eye2", 6), .rub = "hitEye2", .pressing = true},
    {.holds = "Dpen", .when = showsFrame("baloon2.mc.nose", 1), .rub = "hitNose", .pressing = true},
    {.holds = "Dpen", .when = showsFrame("baloon2.mc.nose", 6), .rub = "hitNose", .pressing = true},
    // Corwy.
    {.asks = "wantPump", .tap = "pump3", .drop = "corwy3", .bubble = "bubbleL"},
    {.asks = "pickMe", .tap = "corwy4", .drop = "hitBoard", .bubble = "bubbleL"},
    {.asks = "wantStick", .tap = "hitStick", .drop = "corwy5", .bubble = "bubbleL"},
    {.asks = "wantCar", .tap = "hitGift", .drop = "corwy5", .bubble = "bubbleL"},
    {.asks = "pickMe1", .tap = "corwy5", .drop = "hitCorwy", .bubble = "bubbleL"},
    // Pavvo.
    {.asks = "wantPump", .tap = "pump2", .drop = "pavvo3", .bubble = "bubbleJ"},
    {.asks = "pickMe", .tap = "pavvo4", .drop = "hitBoard", .bubble = "bubbleJ"},
    {.asks = "wantStick", .tap = "hitStick", .drop = "pavvo5", .bubble = "bubbleJ"},
    {.asks = "wantCandy", .tap = "hitGift", .drop = "pavvo5", .bubble = "bubbleJ"},
    {.asks = "pickMe1", .tap = "pavvo5", .drop = "hitPavvo", .bubble = "bubbleJ"},
    // The balloon man.
    {.asks = "wantBand", .tap = "band", .drop = "man", .bubble = "bubbleM"},
    {.asks = "wannaGo", .tap = "man", .drop = "hitDoor", .bubble = "bubbleM"},
    {.asks = "pickMe1", .tap = "man1", .drop = "hitMan1", .bubble = "bubbleM"},
    {.asks = "hangBaloon", .tap = "hitBaloon", .drop = "hitBaloon1", .bubble = "bubbleM"},
    {.asks = "closeTable", .tap = "hitTableNew", .bubble = "bubbleM"},
    {.asks = "pickAll", .tap = "hitJodi4", .drop = "hitJodi5", .bubble = "bubbleM"},
    {.asks = "pickMe", .tap = "man", .drop = "hitMan", .bubble = "bubbleM"},
    {.asks = "zoomBoard", .tap = "board", .bubble = "bubbleM"},
    {.asks = "wantGift", .tap = "gift", .drop = "quindle5", .bubble = "bubbleM"},
    {.asks = "zoomOutBoard", .tap = "board", .bubble = "bubbleM"},
    {.asks = "fr_corwy", .tap = "toy1", .drop = "corwy4", .bubble = "bubbleM"},
    {.asks = "fr_pavvo", .tap = "toy2", .drop = "pavvo4", .bubble = "bubbleM"},
    {.asks = "fr_quindle", .tap = "toy3", .drop = "quindle4", .bubble = "bubbleM"},
    {.asks = "wantCamera", .tap = "camera", .drop = "man2", .bubble = "bubbleM"},
};

// This must stay below kAnswers: objects at namespace scope in one file are built in the order
// they are written, and this one reads the list as it is built.
const KnownWalkthrough kRoom8(
    {.game = "Grimspire", .level = 8, .scene = "Step8_Grimspire", .score = 3800, .answers = kAnswers});

}  // namespace
}  // namespace merrimix
