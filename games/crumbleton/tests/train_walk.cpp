/*
 * Plays the train task from a table of answers that pair what is held, or the frames that clips
 * stand on, with a tap or a drop. The taps follow the building chains: bogie2 waits for track1 and
 * cherry for bogie2, while the rods wait for both strip places, bogie1 for both rods and the
 * wheels for bogie1. The biscuit, window and top wait for no other part. Conditions read the
 * frames afresh through the driver, so the table itself keeps no state.
 */
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::crumbleton {
namespace {

// Parts and places count frames differently: a part is done on 3, a place such as hitStrip1
// already on 2.
constexpr int kWaiting = 1, kFixed = 3, kEmpty = 1, kFilled = 2;

// Joins conditions into one that holds when all of them do; an empty list holds at once. They run
// in the order given and stop at the first that fails, so hitWheel1 is asked for its frame only
// once it is shown.
std::function<bool(Driver&)> all(std::vector<std::function<bool(Driver&)>> sights) {
    return [=](Driver& driver) {
        for (const auto& sight : sights)
            if (!sight(driver)) return false;
        return true;
    };
}

/// A part that she took too early has left the table, and she lets it go.
std::function<bool(Driver&)> shown(std::string part) {
    // The name is captured by value, because the table keeps the condition long after this call
    // has returned.
    return [part](Driver& driver) { return driver.shows(part); };
}

// The balloon only names what she holds; she builds from the ground up, as the train shows her.
const std::vector<Answer> kAnswers = {
    {.holds = "Dstrip", .when = showsFrame("hitStrip1", kEmpty), .drop = "hitStrip1"},
    {.holds = "Dstrip", .drop = "hitStrip2"},
    {.holds = "Dwheel",
     .when = all({shown("hitWheel1"), showsFrame("hitWheel1", kEmpty)}),
     .drop = "hitWheel1"},
    {.holds = "Dwheel", .when = shown("hitWheel2"), .drop = "hitWheel2"},
    {.holds = "Dbiscuit", .drop = "hitBiscuit"},
    {.holds = "Drod1", .when = shown("rod1"), .drop = "rod1"},
    {.holds = "Drod2", .when = shown("rod2"), .drop = "rod2"},
    {.holds = "Dtrack1", .drop = "track1"},
    {.holds = "Dbogie1", .when = shown("bogie1"), .drop = "bogie1"},
    {.holds = "Dbogie2", .when = shown("bogie2"), .drop = "bogie2"},
    {.holds = "Dwindow1", .drop = "window1"},
    {.holds = "DbogieTop", .drop = "bogieTop"},
    {.holds = "Dcherry", .drop = "cherry"},
    {.when = showsFrame("track1", kWaiting), .tap = "track1"},
    {.when = all({showsFrame("track1", kFixed), showsFrame("bogie2", kWaiting)}), .tap = "bogie2"},
    {.when = all({showsFrame("bogie2", kFixed), showsFrame("cherry", kWaiting)}), .tap = "cherry"},
    {.when = showsFrame("strip1", kWaiting), .tap = "strip1"},
    {.when = showsFrame("strip2", kWaiting), .tap = "strip2"},
    {.when = all(
         {showsFrame("hitStrip1", kFilled), showsFrame("hitStrip2", kFilled), showsFrame("rod1", kWaiting)}),
     .tap = "rod1"},
    {.when = all(
         {showsFrame("hitStrip1", kFilled), showsFrame("hitStrip2", kFilled), showsFrame("rod2", kWaiting)}),
     .tap = "rod2"},
    {.when = all({showsFrame("rod1", kFixed), showsFrame("rod2", kFixed), showsFrame("bogie1", kWaiting)}),
     .tap = "bogie1"},
    {.when = all({showsFrame("bogie1", kFixed), showsFrame("wheel1", kWaiting)}), .tap = "wheel1"},
    {.when = all({showsFrame("bogie1", kFixed), showsFrame("wheel2", kWaiting)}), .tap = "wheel2"},
    {.when = showsFrame("biscuit1", kWaiting), .tap = "biscuit1"},
    {.when = showsFrame("window1", kWaiting), .tap = "window1"},
    {.when = showsFrame("bogieTop", kWaiting), .tap = "bogieTop"},
};

// Takes kAnswers while statics are being initialised, so the table must stay above it in the same
// file.
const KnownWalkthrough kTrain({"Crumbleton", 5, "CrumbletonTrain_Crumbleton", 650, kAnswers, "scoreTxt"});

}  // namespace
}  // namespace merrimix::crumbleton
