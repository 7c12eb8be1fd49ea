/*
 * Tells the walker how to build and dress the snowman. Some answers follow the bubble in "hint",
 * others the label that the build clip has reached or the piece in hand. The building answers come
 * first, then the pieces on the shelf, then the buttons that bring out a shelf still needed. The
 * lambdas run during the walk, long after the list is made, so they hold their own copies of what
 * they need.
 */
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::crumbleton {
namespace {

constexpr int kOnTheShelf = 1, kEmpty = 1;

// Makes a condition that holds while the build clip is at the label, and is false when there is no
// such clip. It keeps the bare pointer, so pass a string literal or other text that outlives the
// walk.
std::function<bool(Driver&)> building(const char* label) {
    return [label](Driver& driver) {
        const Clip* build = driver.find("snowman");
        return build && build->at(label);
    };
}

// The build shows her where she is: the hand over the snow, the spade back on the ground, a rolled
// ball beside the snowman. Then she dresses him from the shelf, one kind after another.
std::vector<Answer> answers() {
    // The spade's frame decides its drop: on 1 it goes to the pile, on 2 to myBall if there is
    // one, else to mySnow. The myBall answer has to stay ahead of the plain one.
    std::vector<Answer> all = {
        {.asks = "spade", .when = showsFrame("btnSpade", 1), .tap = "btnSpade", .bubble = "hint"},
        {.when = building("hitSpade"), .tap = "hitSpade"},
        {.when = building("roll"), .tap = "mySnow"},
        {.holds = "Dspade", .when = showsFrame("Dspade", 1), .drop = "hitSnow"},
        {.holds = "Dspade",
         .when = [](Driver& driver) { return showsFrame("Dspade", 2)(driver) && driver.find("myBall"); },
         .drop = "myBall"},
        {.holds = "Dspade", .when = showsFrame("Dspade", 2), .drop = "mySnow"},
        {.when = [](Driver& driver) { return building("dig")(driver) && driver.shows("spade"); },
         .tap = "spade"},
        {.asks = "snowBall", .tap = "snowBall1", .drop = "mySnow", .bubble = "hint"},
        {.asks = "snowBall2", .tap = "snowBall2", .drop = "mySnow", .bubble = "hint"},
        {.holds = "Dmouth", .drop = "hitmouth"},
        {.holds = "Deyes", .drop = "hiteyes"},
        {.holds = "Dbuttons", .drop = "hitbuttons"},
        {.holds = "Dhat", .drop = "hithat"},
        {.holds = "Dnose", .drop = "hitnose"},
        {.holds = "Dmuffler", .drop = "hitmuffler"},
        {.holds = "Dhand1", .drop = "hithand1"},
        {.holds = "Dhand2", .drop = "hithand2"},
        {.asks = "hand",
         .when = [](Driver& driver) { return driver.shows("hand1"); },
         .tap = "hand1",
         .bubble = "hint"},
        {.asks = "hand",
         .when = [](Driver& driver) { return driver.shows("hand2"); },
         .tap = "hand2",
         .bubble = "hint"},
    };
    for (const char* piece : {"mouth", "eyes", "buttons"})
        all.push_back({.when =
                           [piece](Driver& driver) {
                               return driver.shows(piece) && driver.get(piece).currentFrame() == kOnTheShelf;
                           },
                       .tap = piece});
    // One of each kind: the third of the shelf, once its button is chosen and nothing of it is worn.
    const std::pair<const char*, const char*> kinds[] = {
        {"btnHat", "hithat"}, {"btnNose", "hitnose"}, {"btnMuffler", "hitmuffler"}};
    for (const auto& [button, place] : kinds) {
        // Skips the three letters of "btn": "btnHat" gives "Hat" and then "Hat3". The clip's name
        // starts small, so the first letter is lowered next, to "hat3".
        const std::string item = std::string(button + 3) + "3";
        std::string kind = item;
        kind[0] = static_cast<char>(kind[0] - 'A' + 'a');
        all.push_back({.when =
                           [kind, place](Driver& driver) {
                               // Once something is worn the place leaves frame 1, which keeps her
                               // from swapping hats without end.
                               return driver.shows(kind) && driver.get(place).currentFrame() == kEmpty;
                           },
                       .tap = kind});
    }
    // A kind still to be worn, whose things are not on the shelf: its button brings them out.
    const std::pair<const char*, std::vector<std::string>> buttons[] = {
        {"btnFace", {"mouth", "eyes", "buttons"}},
        {"btnHat", {"hat3"}},
        {"btnNose", {"nose3"}},
        {"btnMuffler", {"muffler3"}}};
    for (const auto& [button, shelf] : buttons) {
        const std::vector<std::string> things = shelf;
        all.push_back({.asks = "decoration",
                       .when =
                           [button, things](Driver& driver) {
                               const Clip* clip = driver.find(button);
                               // A worn hat's button rests on frame 4 and passes this test; its
                               // filled place turns it down below.
                               if (!clip || clip->currentFrame() == 3) return false;
                               bool missing = false;
                               for (const std::string& thing : things) {
                                   // One thing on show means that this shelf is already out, and
                                   // another press would bring nothing new.
                                   if (driver.shows(thing)) return false;
                                   // Cuts the name at its first digit: "hat3" leads to "hithat".
                                   // "mouth" has no digit, so the whole word is used, for
                                   // "hitmouth".
                                   const Clip* place = driver.find(
                                       "hit" + thing.substr(0, thing.find_first_of("0123456789")));
                                   // One empty place is enough: with mouth and eyes on but no
                                   // buttons, btnFace is still wanted.
                                   missing = missing || (place && place->currentFrame() == 1);
                               }
                               return missing;
                           },
                       .tap = button,
                       .bubble = "hint"});
    }
    return all;
}

const KnownWalkthrough kSnowman({"Crumbleton", 6, "SnowMan_Crumbleton", 1250, answers(), "scoreTxt"});

}  // namespace
}  // namespace merrimix::crumbleton
