#include "stage/clip.h"
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// The icon of a child not yet dressed, while the menu rests: it has no tick.
std::function<bool(Driver&)> undressed(const std::string& who) {
    return [who](Driver& driver) {
        const Clip* menu = driver.find("iconMc");
        const Clip* tick = driver.find("iconMc." + who + "Mc.tickMc");
        return menu && menu->at("canAct") && tick && tick->currentFrame() == 1;
    };
}

/// A panel that has opened, with a piece in that slot, while her thought shows which piece comes next.
std::function<bool(Driver&)> pieceIn(const std::string& panel, const std::string& slot) {
    return [panel, slot](Driver& driver) {
        const Clip* open = driver.find(panel);
        const Clip* piece = driver.find(panel + "." + slot);
        const Clip* thought = driver.find("bubbleH");
        return open && open->currentFrame() == 9 && piece && !piece->at("blank") && thought &&
               thought->shown() && thought->currentFrame() != 1;
    };
}

/// The piece that the child carries: it goes where its picture belongs on the body.
std::function<bool(Driver&)> carries(const std::string& piece) {
    return [piece](Driver& driver) {
        const Clip* held = driver.find("Dobject");
        return held && held->at(piece);
    };
}

/// A part of Kestrin that a roll can still wrap.
std::function<bool(Driver&)> bare(const std::string& part) {
    return [part](Driver& driver) {
        const Clip* zone = driver.find(part);
        return zone && zone->takesInput;
    };
}

bool carriesARoll(Driver& driver) {
    const Clip* held = driver.find("Dobject");
    return held && held->currentLabel().starts_with("kestrin");
}

std::function<bool(Driver&)> both(std::function<bool(Driver&)> one, std::function<bool(Driver&)> other) {
    return [one, other](Driver& driver) { return one(driver) && other(driver); };
}

std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        {.asks = "clickMe", .tap = "quindle2", .bubble = "bubbleH"},
        {.asks = "wantBroom", .tap = "broom", .drop = "quindle1", .bubble = "bubbleH"},
    };
    // The one whose icon shakes under her thought is taken, as a child who reads the thought takes them;
    // before the thought comes, any friend not yet dressed.
    for (const char* who : {"quindle", "pavvo", "dorrin", "kestrin"})
        rows.push_back(
            {.asks = who, .when = undressed(who), .tap = std::string("hit") + who, .bubble = "bubbleH"});
    for (const char* who : {"quindle", "pavvo", "dorrin", "kestrin"})
        rows.push_back({.when = undressed(who), .tap = std::string("hit") + who});
    // The thought shows the first piece left, the upper ones of both panels before the lower: that is the one
    // taken, as a child who reads the thought takes it.
    for (const char* slot : {"opt1", "opt2"})
        for (const char* panel : {"optMc1", "optMc2"})
            rows.push_back({.when = pieceIn(panel, slot), .tap = std::string("hit") + panel + slot});
    for (const char* who : {"quindle", "pavvo", "dorrin"})
        for (int piece = 1; piece <= 4; ++piece) {
            const std::string name = who + std::to_string(piece);
            rows.push_back({.holds = "Dobject", .when = carries(name), .drop = "hit" + name});
        }
    // Kestrin's rolls all wrap whatever part of him is still bare, so a roll dropped on the wrong
    // part leaves another roll for that part's place: each goes on its own part while it is bare,
    // or else on any bare one.
    for (int piece = 1; piece <= 4; ++piece) {
        const std::string part = "hitkestrin" + std::to_string(piece);
        rows.push_back({.holds = "Dobject",
                        .when = both(carries("kestrin" + std::to_string(piece)), bare(part)),
                        .drop = part});
    }
    for (int piece = 1; piece <= 4; ++piece) {
        const std::string part = "hitkestrin" + std::to_string(piece);
        rows.push_back({.holds = "Dobject", .when = both(carriesARoll, bare(part)), .drop = part});
    }
    return rows;
}

// The story that follows is told by the hint hand.
const KnownWalkthrough kCostumes({"Moonhollow", 3, "Step2_Moonhollow", 3800, answers()});

}  // namespace
}  // namespace merrimix
