#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::crumbleton {
namespace {

// The child picks the first sign that shows a task still to do, and the finish button once it shows.
const std::vector<Answer> kAnswers = {
    {.when = [](Driver& driver) { return driver.shows("btnFinish"); }, .tap = "btnFinish"},
    {.when = showsFrame("crumbHouse", 1), .tap = "crumbHouse"},
    {.when = showsFrame("swimPool", 1), .tap = "swimPool"},
    {.when = showsFrame("tree", 1), .tap = "tree"},
    {.when = showsFrame("crumbleton", 1), .tap = "crumbleton"},
    {.when = showsFrame("train", 1), .tap = "train"},
    {.when = showsFrame("snowMan", 1), .tap = "snowMan"},
};

const KnownWalkthrough kMap({"Crumbleton", 0, "DisturbScreen_Crumbleton", 0, kAnswers, "scoreTxt"});

}  // namespace
}  // namespace merrimix::crumbleton
