/*
 * Plays the wife task from a table of answers keyed mostly by what the balloon asks for. A leg or
 * top is tapped and dropped by a single entry. The tube has one entry to take it and three to drop
 * it, on whichever of rightLeg, top1 and top2 stands at kSet. Under "upper" the hands and head are
 * taken from their resting frame, and the hair clip only after the head is set.
 */
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::crumbleton {
namespace {

// The same frame 3 serves two ends: it marks where icing may go, and it lets the hair clip follow
// the head.
constexpr int kSet = 3, kResting = 1;

// Quindle's balloon shows the part that comes next; the icing goes on what is set but not yet iced.
const std::vector<Answer> kAnswers = {
    {.asks = "leftLeg", .tap = "leftLeg", .drop = "rightLeg", .bubble = "hint"},
    {.asks = "tube",
     .holds = "Dtube",
     .when = showsFrame("rightLeg", kSet),
     .drop = "rightLeg",
     .bubble = "hint"},
    {.asks = "tube", .holds = "Dtube", .when = showsFrame("top1", kSet), .drop = "top1", .bubble = "hint"},
    {.asks = "tube", .holds = "Dtube", .when = showsFrame("top2", kSet), .drop = "top2", .bubble = "hint"},
    {.asks = "tube", .tap = "tube", .bubble = "hint"},
    {.asks = "top1", .tap = "top1", .drop = "top1", .bubble = "hint"},
    {.asks = "top2", .tap = "top2", .drop = "top2", .bubble = "hint"},
    {.asks = "upper", .holds = "DleftHand", .drop = "leftHand", .bubble = "hint"},
    {.asks = "upper", .holds = "DrightHand", .drop = "rightHand", .bubble = "hint"},
    {.asks = "upper", .holds = "Dhead", .drop = "head", .bubble = "hint"},
    {.asks = "upper", .holds = "DhairClip", .drop = "hairClip.hit1", .bubble = "hint"},
    {.asks = "upper", .when = showsFrame("leftHand", kResting), .tap = "leftHand", .bubble = "hint"},
    {.asks = "upper", .when = showsFrame("rightHand", kResting), .tap = "rightHand", .bubble = "hint"},
    {.asks = "upper", .when = showsFrame("head", kResting), .tap = "head", .bubble = "hint"},
    {.asks = "upper", .when = showsFrame("head", kSet), .tap = "hairClip", .bubble = "hint"},
};

// Must come after kAnswers, since statics in one file are initialised from top to bottom.
const KnownWalkthrough kLady({"Crumbleton", 4, "CrumbletonWife_Crumbleton", 450, kAnswers, "scoreTxt"});

}  // namespace
}  // namespace merrimix::crumbleton
