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

/// A panel that has opened, with a piece in that slot.
std::function<bool(Driver&)> pieceIn(const std::string& panel, const std::string& slot) {
    return [panel, slot](Driver& driver) {
        const Clip* open = driver.find(panel);
        const Clip* piece = driver.find(panel + "." + slot);
        return open && open->currentFrame() == 9 && piece && !piece->at("blank");
    };
}

/// The piece that the child carries: it goes where its picture belongs on the body.
std::function<bool(Driver&)> carries(const std::string& piece) {
    return [piece](Driver& driver) {
        const Clip* held = driver.find("Dobject");
        return held && held->at(piece);
    };
}

std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        {.asks = "clickMe", .tap = "quindle2", .bubble = "bubbleH"},
        {.asks = "wantBroom", .tap = "broom", .drop = "quindle1", .bubble = "bubbleH"},
    };
    for (const char* who : {"quindle", "pavvo", "dorrin", "kestrin"})
        rows.push_back({.when = undressed(who), .tap = std::string("hit") + who});
    for (const char* panel : {"optMc1", "optMc2"})
        for (const char* slot : {"opt1", "opt2"})
            rows.push_back({.when = pieceIn(panel, slot), .tap = std::string("hit") + panel + slot});
    for (const char* who : {"quindle", "pavvo", "dorrin", "kestrin"})
        for (int piece = 1; piece <= 4; ++piece) {
            const std::string name = who + std::to_string(piece);
            rows.push_back({.holds = "Dobject", .when = carries(name), .drop = "hit" + name});
        }
    return rows;
}

// The story that follows is told by the hint hand.
const KnownWalkthrough kCostumes({"Moonhollow", 3, "Step2_Moonhollow", 3800, answers()});

}  // namespace
}  // namespace merrimix
