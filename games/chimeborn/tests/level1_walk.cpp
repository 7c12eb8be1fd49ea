#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

Answer asked(std::string code, std::string tap, std::string drop, std::string bubble = "hint") {
    return {
        .asks = std::move(code), .tap = std::move(tap), .drop = std::move(drop), .bubble = std::move(bubble)};
}

const std::vector<Answer> kAnswers = {
    asked("h_doll", "doll", "quindle"), asked("h_cat", "cat", "quindle"),
    asked("h_brush", "brush", "quindle"), asked("h_kitchen", "mom", "momhit", "mhint"),
    // Mum is carried: the hand points at the kitchen, and at last at the arrow.
};

Walkthrough level1() {
    Walkthrough walk{"Chimeborn", 1, "Step1_Chimeborn", 400, kAnswers};
    walk.hand = "hand";
    walk.bubbleRest = "end";
    walk.boxRest = "middle";
    return walk;
}

const KnownWalkthrough kLevel1(level1());

}  // namespace
}  // namespace merrimix
