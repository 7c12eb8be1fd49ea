/*
 * Tells the walker how to finish the pool task, mostly by what the bubble in "hint" asks for.
 * Where one request takes two steps, the answer with a frame condition comes first and the plain
 * one follows it. The finished list is registered with the task's level, symbol and score.
 */
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::crumbleton {
namespace {

constexpr int kReady = 1, kResting = 1;

std::vector<Answer> answers() {
    // Two spellings, two clips: biscut is the button, pressed while on frame 1, and biscuit is the
    // piece that is then taken and dropped on its place.
    std::vector<Answer> all = {
        {.asks = "spade", .tap = "spade", .bubble = "hint"},
        // The hand over the snow shows which heap to dig next.
        {.when =
             [](Driver& driver) {
                 const Clip* dig = driver.find("snowDig");
                 return dig && dig->at("hitSpade");
             },
         .tap = "hitSpade",
         .bubble = "hint"},
        {.asks = "drill",
         .when = showsFrame("drillMachine", kReady),
         .tap = "drillMachine",
         .bubble = "hint"},
        {.asks = "drill", .tap = "drill", .drop = "pool.hit", .bubble = "hint"},
        {.asks = "biscuit", .when = showsFrame("biscut", kReady), .tap = "biscut", .bubble = "hint"},
        {.asks = "biscuit", .tap = "biscuit", .drop = "biscuit", .bubble = "hint"},
        {.asks = "snowman", .tap = "snowMan", .bubble = "hint"},
        {.asks = "both", .holds = "Dsnow", .drop = "snow", .bubble = "hint"},
        {.asks = "both", .holds = "Dseal", .drop = "seal", .bubble = "hint"},
        {.asks = "both", .when = showsFrame("snow", kResting), .tap = "snow", .bubble = "hint"},
        {.asks = "both", .when = showsFrame("seal", kResting), .tap = "seal", .bubble = "hint"},
    };
    // The bubble asks for "jelly" without a number, so the lowest one still resting is taken and
    // goes back to the clip of its own name.
    for (const std::string jelly : {"jelly1", "jelly2", "jelly3", "jelly4", "jelly5", "jelly6"}) {
        all.push_back({.asks = "jelly", .holds = "D" + jelly, .drop = jelly, .bubble = "hint"});
        all.push_back({.asks = "jelly", .when = showsFrame(jelly, kResting), .tap = jelly, .bubble = "hint"});
    }
    return all;
}

const KnownWalkthrough kPool({"Crumbleton", 2, "SwimmingPool_Crumbleton", 700, answers(), "scoreTxt"});

}  // namespace
}  // namespace merrimix::crumbleton
