#include "stage/clip.h"
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

bool shows(Driver& driver, const std::string& name, int frame) {
    const Clip* clip = driver.find(name);
    return clip && clip->shown() && clip->currentFrame() == frame;
}

bool hidden(Driver& driver, const std::string& name) {
    const Clip* clip = driver.find(name);
    return clip && !clip->visible;
}

/// The treat on the plate is ready: the eyeball on its ball, or the soup with all that goes in it.
bool ready(Driver& driver) {
    return shows(driver, "eyeBallBowl.inBall", 2) ||
           (driver.find("soupBowl") && driver.find("soupBowl")->shown() &&
            (shows(driver, "soupBowl", 3) || shows(driver, "soupBowl", 6)));
}

/// She carries the finished treat, or a finger or a candy.
bool servable(Driver& driver) {
    const Clip* held = driver.carried();
    if (!held) return false;
    if (held->name == "Deye") return shows(driver, "Deye.inBall", 2);
    if (held->name == "Dbowl") return held->currentFrame() != 1;
    return held->name == "Dfinger" || held->name.starts_with("Dcandy");
}

// The bubble shows the treat; what goes into it the recipe panel shows, and after the first step the
// hint hand. What is ready is lifted from the plate and given to the customer.
std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        {.when = ready, .tap = "hitPlate"},
        {.when = servable, .drop = "orderSpot"},
    };
    for (const char* eye : {"green", "red", "blue"})
        rows.push_back({.asks = eye, .when = [](Driver& d) { return hidden(d, "eyeBallBowl"); }, .tap = eye});
    for (const char* soup : {"soup1", "soup2"})
        rows.push_back(
            {.asks = soup, .when = [](Driver& d) { return hidden(d, "soupBowl"); }, .tap = "bowl"});
    rows.push_back({.asks = "finger", .tap = "finger1"});
    rows.push_back({.asks = "candy1", .tap = "candy1"});
    rows.push_back({.asks = "candy2", .tap = "candy3"});
    return rows;
}

// Four customers, each served once.
const KnownWalkthrough kStall({.game = "Moonhollow",
                               .level = 7,
                               .scene = "Step4_Moonhollow",
                               .score = 400,
                               .answers = answers(),
                               .handsOn = true});

}  // namespace
}  // namespace merrimix
