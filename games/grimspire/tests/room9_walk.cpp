#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// The frame of the lips in the close-up, or none while it is not open.
int lipFrame(Driver& driver) {
    const Clip* zoom = driver.findOutermost("faceZoom");
    const Clip* lip = zoom && zoom->currentFrame() == 6 ? zoom->find("faceMc.lip") : nullptr;
    return lip ? lip->currentFrame() : 0;
}

// The door and the eye close-up are shown by the hint hand alone; in the lip close-up she taps a colour
// and then the tick. Any colour will do, such as one that a stray tap chose.
const std::vector<Answer> kAnswers = {
    {.points = "hitDoorNew", .tap = "hitDoorNew"},
    {.points = "hitEyesZoom", .holds = "DeyeSlash1", .drop = "hitEyesZoom"},
    {.when = [](Driver& driver) { return lipFrame(driver) == 1; }, .tap = "orangeLip"},
    {.when = [](Driver& driver) { return lipFrame(driver) > 1; }, .tap = "btnBack"},
    // Quindle.
    {.asks = "wantFrontPlace", .tap = "hitDoorBaby", .drop = "hitFirstPosition", .bubble = "bubbleH"},
    {.asks = "wantAngelDevil", .tap = "angelDressMc", .drop = "quindle", .bubble = "bubbleH"},
    {.asks = "wantMirror", .tap = "quindle", .drop = "hitBaby1Place", .bubble = "bubbleH"},
    {.asks = "wantSkeltonDress", .tap = "skeletonDressMc", .drop = "quindle2", .bubble = "bubbleH"},
    {.asks = "wantDevilDress", .tap = "devilDressMc", .drop = "quindle2", .bubble = "bubbleH"},
    {.asks = "wantBooDress", .tap = "booDressMc", .drop = "quindle2", .bubble = "bubbleH"},
    {.asks = "wantMoveHand", .rub = "hitFacePlace", .bubble = "bubbleH"},
    {.asks = "wantDevilDress1", .tap = "devilDressMc", .drop = "quindle2", .bubble = "bubbleH"},
    {.asks = "wantTable", .tap = "hitMirrorBaby", .drop = "hitBaby3Place", .bubble = "bubbleH"},
    {.asks = "wantTable1", .tap = "hitMirrorBaby", .drop = "hitBaby3Place", .bubble = "bubbleH"},
    {.asks = "backToPlace1", .tap = "hitBaby3Place", .drop = "hitMirrorBaby", .bubble = "bubbleH"},
    {.asks = "wantEyeLashes", .tap = "hitEyeSlashPlace", .drop = "hiteyeDropPlace", .bubble = "bubbleH"},
    {.asks = "wantScissor", .tap = "hitScissorPlce", .drop = "hitQuindle3", .bubble = "bubbleH"},
    {.asks = "wantEyeLashes1", .tap = "hiteyeDropPlace", .bubble = "bubbleH"},
    {.asks = "wantLipColor", .tap = "hitLipColrBox", .bubble = "bubbleH"},
    {.asks = "wantWetWipes", .tap = "paperBox", .drop = "hitQuindle3", .bubble = "bubbleH"},
    {.asks = "wantHeadMask", .tap = "headMaskMc", .drop = "hitQuindle3", .bubble = "bubbleH"},
    {.asks = "wantHeadMask1", .tap = "hitHeadMaskPlce", .drop = "dropMaskPlace", .bubble = "bubbleH"},
    {.asks = "wantHairBand", .tap = "hairBandMc", .drop = "hitQuindle3", .bubble = "bubbleH"},
    {.asks = "wantTeeth", .tap = "hitToothPlace", .drop = "hitQuindle3", .bubble = "bubbleH"},
    {.asks = "wantEyeMask", .tap = "hitEyeMask", .drop = "hitQuindle3", .bubble = "bubbleH"},
    // Corwy.
    {.asks = "wantCorwyDorrin", .tap = "hitCorwyplace1", .drop = "hitCorwy1Dorrin1", .bubble = "bubbleL"},
    {.asks = "wantFingernails", .tap = "hitFingerNail", .drop = "corwy1", .bubble = "bubbleL"},
    {.asks = "wantMask", .tap = "corwy1", .bubble = "bubbleL"},
    {.asks = "wantMask1", .tap = "hitMaskPlace", .drop = "corwy2", .bubble = "bubbleL"},
    {.asks = "wantFloorMask", .tap = "mask1", .drop = "hitMaskPlace", .bubble = "bubbleL"},
    {.asks = "wantBatBall1", .tap = "bat", .drop = "hitCorwy3", .bubble = "bubbleL"},
    {.asks = "wantEars", .tap = "hitEarsPlace", .drop = "hitCorwy3", .bubble = "bubbleL"},
    {.asks = "wantMustache", .tap = "hitMustachPlace", .drop = "hitCorwy3", .bubble = "bubbleL"},
    {.asks = "wantEyeMask1", .tap = "hitEyeMask1", .drop = "hitCorwy3", .bubble = "bubbleL"},
};

// The boo dress drawn first leaves out the devil dress, the way back to the mirror and the second table:
// 28 acts rather than 31.
const KnownWalkthrough kRoom9({.game = "Grimspire",
                               .level = 9,
                               .scene = "Step9_Grimspire",
                               .score = 3100,
                               .answers = kAnswers,
                               .branchScores = {2800}});

}  // namespace
}  // namespace merrimix
