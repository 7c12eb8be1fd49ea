#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::crumbleton {
namespace {

constexpr int kWaiting = 1, kCarried = 2;

bool chosenAndOpen(Driver& driver, const std::string& button) {
    const Clip* clip = driver.find(button);
    return clip && clip->currentFrame() == kCarried;
}

// She hangs each decoration of the set that she chose on a hook of the tree.
std::vector<Answer> answers() {
    std::vector<Answer> all = {
        // The stand's pieces are hers to take in any order; the balloon shows the stand while she holds one.
        {.when = showsFrame("brick1", kWaiting), .tap = "brick1"},
        {.when = showsFrame("brick2", kWaiting), .tap = "brick2"},
        {.when = showsFrame("brick3", kWaiting), .tap = "brick3"},
        {.when = showsFrame("sprinkle", kWaiting), .tap = "sprinkle"},
        {.asks = "placebrick", .holds = "Dbrick1", .drop = "brick1", .bubble = "hint"},
        {.asks = "placebrick", .holds = "Dbrick2", .drop = "brick2", .bubble = "hint"},
        {.asks = "placebrick", .holds = "Dbrick3", .drop = "brick3", .bubble = "hint"},
        {.asks = "placebrick", .holds = "Dsprinkle", .drop = "sprinkle", .bubble = "hint"},
        {.when = showsFrame("tree2", 1), .tap = "tree2"},  // also after a tree has flown back
        {.asks = "placetree", .holds = "Dtree", .drop = "myTree.hit", .bubble = "hint"},
        {.asks = "brush", .when = showsFrame("btnBrush", kWaiting), .tap = "btnBrush", .bubble = "hint"},
        {.asks = "brush", .when = showsFrame("brush", kWaiting), .tap = "brush", .bubble = "hint"},
        {.asks = "decoration", .holds = "Dlight", .drop = "light", .bubble = "hint"},
        {.asks = "decoration", .holds = "DtopStar", .drop = "topStar", .bubble = "hint"},
        {.asks = "decoration", .when = showsFrame("topStar", kWaiting), .tap = "topStar", .bubble = "hint"},
        {.asks = "decoration", .when = showsFrame("btnLight", kWaiting), .tap = "btnLight", .bubble = "hint"},
        // A light that flew back is put away when another set is chosen, and its button brings it out again.
        {.asks = "decoration",
         .when = [](Driver& driver) { return chosenAndOpen(driver, "btnLight") && !driver.shows("light"); },
         .tap = "btnLight",
         .bubble = "hint"},
        {.asks = "decoration",
         .when = [](Driver& driver) { return chosenAndOpen(driver, "btnLight") && driver.shows("light"); },
         .tap = "light",
         .bubble = "hint"},
    };
    for (int patch = 1; patch <= 5; ++patch) {
        const std::string snow = "snow" + std::to_string(patch);
        all.push_back({.holds = "Dbrush", .when = showsFrame(snow, 1), .drop = snow});
    }
    const std::pair<std::string, std::vector<std::string>> sets[] = {
        {"btnStar", {"star1", "star2", "star3", "star4"}},
        {"btnBall", {"ball1", "ball2", "ball3", "ball4", "ball5"}},
        {"btnStick", {"stick1", "stick2", "stick3", "stick4", "stick5", "stick6", "stick7"}},
        {"btnBread", {"bread1", "bread2", "bread3", "bread4"}},
    };
    int hook = 0;  // each on a hook of its own, so that no drop lands on one already hung
    for (const auto& [button, items] : sets) {
        for (const std::string& item : items) {
            const std::string peg = "peg" + std::to_string(++hook);
            if (item.starts_with("bread"))
                all.push_back({.asks = "decoration",
                               .holds = "Dbread",
                               .when = showsFrame(item, kCarried),
                               .drop = peg,
                               .bubble = "hint"});
            else
                all.push_back({.asks = "decoration", .holds = "D" + item, .drop = peg, .bubble = "hint"});
            all.push_back({.asks = "decoration",
                           .when =
                               [button, item](Driver& driver) {
                                   return chosenAndOpen(driver, button) && driver.shows(item) &&
                                          driver.get(item).currentFrame() == kWaiting;
                               },
                           .tap = item,
                           .bubble = "hint"});
        }
        // A set not yet done whose things are not out: also one chosen before and put away since.
        all.push_back({.asks = "decoration",
                       .when =
                           [button, items](Driver& driver) {
                               const Clip* clip = driver.find(button);
                               if (!clip || clip->currentFrame() == 3) return false;
                               for (const std::string& item : items)
                                   if (driver.shows(item) && driver.get(item).currentFrame() == kWaiting)
                                       return false;
                               return true;
                           },
                       .tap = button,
                       .bubble = "hint"});
    }
    return all;
}

const KnownWalkthrough kTree({"Crumbleton", 3, "ChristmasTree_Crumbleton", 800, answers(), "scoreTxt"});

}  // namespace
}  // namespace merrimix::crumbleton
