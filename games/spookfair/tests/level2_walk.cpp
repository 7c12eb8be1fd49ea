/*
 * Tells a rehearsal how to play level 2 of Spookfair: a table pairs what the stage shows or what
 * is carried with the clip to tap, the place to drop on, or both. Conditions read the stage
 * through the Driver each time they are called, so the table itself keeps no state. A single
 * constant at the end ties the table to its scene and score.
 */
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

bool shows(Driver& driver, const char* name) {
    return driver.shows(name);
}

/// Someone sits at the table: "tableboy", "tablegirl" or "tablequindle".
std::function<bool(Driver&)> seated(const char* who, int frame) {
    // The closure keeps a copy of the pointer, not of the text, so the name must outlive the
    // table; the string literals used below do.
    return [who, frame](Driver& driver) {
        const Clip& seat = driver.get(who);
        // A seat can be visible and still empty, which its "blank" label tells. With hand1 on
        // frame 5 and tableboy at "blank", this is false, though showsFrame("hand1", 5) would
        // hold.
        return driver.get("hand1").currentFrame() == frame && seat.visible && !seat.at("blank");
    };
}

// A carried clip may have two rows: Dmboy goes to "boy" under the condition that droplbhand shows,
// and to "seat" with no condition. Likewise two wishes may share a clip but not a target:
// h_blackcloth drops the cloth on bhit, h_blackcloth1 on hhit.
const std::vector<Answer> kAnswers = {
    // Fetching them back from their hiding places.
    {.when = [](Driver& d) { return shows(d, "boyhand"); }, .tap = "hideboy"},
    {.when = [](Driver& d) { return shows(d, "quindlehand"); }, .tap = "hidequindle"},
    {.when = [](Driver& d) { return shows(d, "boy2hand"); }, .tap = "hideboy2"},
    {.when = [](Driver& d) { return shows(d, "girlhand"); }, .tap = "hidegirl"},
    {.holds = "Dmboy", .when = [](Driver& d) { return shows(d, "droplbhand"); }, .drop = "boy"},
    {.holds = "Dmquindle", .when = [](Driver& d) { return shows(d, "droprquindlehand"); }, .drop = "quindle"},
    {.holds = "Dmgirl", .when = [](Driver& d) { return shows(d, "droplghand"); }, .drop = "girl"},
    {.holds = "Dmboy2", .drop = "boy2"},
    {.holds = "Dmboy", .drop = "seat"},
    {.holds = "Dmgirl", .drop = "seat"},
    {.holds = "Dmquindle", .drop = "seat"},

    // To the table and back.
    {.asks = "h_callboy", .tap = "bbhit", .bubble = "hhint"},
    {.asks = "h_candytable", .tap = "bbhit", .bubble = "bhint"},
    {.asks = "h_girl", .tap = "gghit", .bubble = "hhint"},
    {.asks = "h_quindle", .tap = "quindle", .bubble = "hhint"},
    {.when = showsFrame("hand1", 4), .tap = "tub"},
    {.when = seated("tableboy", 5), .tap = "bhit"},
    {.when = showsFrame("hand1", 5), .tap = "hhit"},
    {.when = seated("tableboy", 6), .tap = "bhit"},
    {.when = seated("tableboy", 16), .tap = "bhit"},
    {.when = showsFrame("hand1", 6), .tap = "ghit"},
    {.when = seated("tableboy", 10), .tap = "bhit"},
    {.when = showsFrame("hand1", 10), .tap = "hhit"},
    {.when = showsFrame("hand1", 11), .tap = "hhit"},

    // The games.
    {.when = showsFrame("hand1", 13), .tap = "btnJelly"},
    {.when = showsFrame("hand1", 14), .tap = "btnSketch"},
    {.when = showsFrame("hand1", 15), .tap = "btnChoose"},
    {.asks = "ojelly", .tap = "ojelly", .drop = "hhit", .bubble = "hint"},
    {.asks = "spider", .tap = "spider", .drop = "hhit", .bubble = "hint"},
    {.asks = "batjelly", .tap = "batjelly", .drop = "hhit", .bubble = "hint"},
    {.asks = "worms", .tap = "worms", .drop = "hhit", .bubble = "hint"},
    {.asks = "candy", .tap = "candy", .drop = "hhit", .bubble = "hint"},
    {.asks = "h_blackcloth", .tap = "blackcloth", .drop = "bhit", .bubble = "hint"},
    {.asks = "h_blackcloth1", .tap = "blackcloth", .drop = "hhit", .bubble = "hint"},
    {.asks = "pumpkin", .tap = "pumpkin", .drop = "hhit", .bubble = "hint"},
    {.asks = "blackpen", .tap = "blackpen", .drop = "hhit", .bubble = "hint"},
    {.asks = "whitepen", .tap = "whitepen", .drop = "hhit", .bubble = "hint"},
    {.asks = "h_body", .tap = "body", .drop = "tbody", .bubble = "hint"},
    {.asks = "hat", .tap = "hat", .drop = "hhit", .bubble = "hint"},
};

// Must stay below kAnswers: objects in one source file are initialised in the order of their
// definition, and this one reads the table. The 3700 is also expected in spookfair_test.cpp, so a
// new score has to be changed in both.
const KnownWalkthrough kLevel2({.game = "Spookfair",
                                .level = 2,
                                .scene = "Step2_Spookfair",
                                .score = 3700,
                                .answers = kAnswers,
                                .bubbleRest = "end"});

}  // namespace
}  // namespace merrimix
