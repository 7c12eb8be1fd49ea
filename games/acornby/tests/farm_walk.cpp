/*
 * Walks the farm scene with fixed answers for the story, followed by generated ones for loading
 * the cart. The list is built by functions because the crop rows differ only in the crop they
 * test, tap and drag.
 */
#include "tools/rehearse/walker.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// Any of the crops that glows to be picked.
std::vector<Answer> loads(const char* request, std::initializer_list<const char*> crops) {
    std::vector<Answer> answers;
    // The lambda captures the crop pointer by value because it runs long after this loop variable
    // is gone; the names are string literals, so the pointer stays good.
    for (const char* crop : crops)
        answers.push_back(
            {.asks = request,
             .when = [crop](Driver& driver) { return driver.shows(crop) && showsFrame(crop, 2)(driver); },
             .tap = crop,
             .drop = "hitCart"});
    return answers;
}

std::vector<Answer> answers() {
    std::vector<Answer> all = {
        // The wheat.
        {.asks = "pickMe", .tap = "baby"},
        {.asks = "wantScissor", .tap = "scissor", .drop = "hit1"},
        {.points = "wheat", .tap = "wheat"},
        // The pumpkin, and the crow.
        {.asks = "takeMe", .tap = "hit1"},
        {.points = "p1", .tap = "p1"},
        {.asks = "wantStick", .tap = "stick", .drop = "baby2"},
        {.points = "crow", .tap = "crow"},
        // Back to the field, and the cart brought over.
        {.asks = "takeMeWheat", .tap = "baby2"},
        {.asks = "dropNearCart", .tap = "hit1"},
        {.points = "cart", .tap = "cart"},
        // The harvest onto the cart.
        {.asks = "wantGrain", .tap = "wheat1", .drop = "hitCart"},
        {.points = "wheat", .holds = "Dbaby", .drop = "wheat"},
        {.points = "p2", .holds = "Dbaby", .drop = "p2"},
        {.points = "hitPlace3", .holds = "Dbaby", .drop = "hitPlace3"},
    };
    // Adds six pumpkin rows, then four corn rows, after the 14 fixed ones, 24 in all. Rows for one
    // crop share a request, so only the frame test tells them apart.
    for (auto more : {loads("wantPumpkin", {"p1", "p2", "p3", "p4", "p5", "p6"}),
                      loads("wantCorn", {"c1", "c2", "c3", "c4"})})
        all.insert(all.end(), more.begin(), more.end());
    return all;
}

const KnownWalkthrough kFarm({"Acornby", 5, "Step5_Acornby", 2100, answers()});

}  // namespace
}  // namespace merrimix
