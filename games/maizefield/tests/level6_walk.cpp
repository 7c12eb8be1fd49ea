/*
 * Answers level 6 request by request: a fixed table for the meal, then one made row for each of
 * six caps, handed together to a walkthrough as the program's globals are built. Rows are told
 * apart by the request rather than the thing, since hat and spoonH each answer two requests.
 */
#include "games/maizefield/tests/walk.h"

namespace merrimix::maizefield {
namespace {

// The loop makes request and target from one name: dad1 gives h_Dcapdad1, answered by taking cap
// to dad1.hit. The table's h_Dcap1 is a separate request, for cap1.
std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        asked("hintGM", "gm_Dhat", "hat", "GM1.hit"),
        asked("hintGM", "gm_gm1", "GM1"),
        asked("hintGM", "gm_gm2", "GM1"),
        asked("hintGM", "gm_baby", "baby1"),
        asked("hintH", "h_Dhat", "hat", "baby1.hit"),
        asked("hintH", "h_baby2", "baby1"),
        asked("hintH", "h_Dcap1", "cap1", "hitCap"),
        asked("hintN", "n_Dmilk", "milk", "brindo1.hit"),
        asked("hintH", "h_Dturkey", "plate2", "hitServe"),
        asked("hintH", "h_baby1", "baby1"),
        asked("hintH", "h_DspoonH", "spoonH", "baby1.hit"),
        asked("hintH", "h_baby5", "baby1"),
        asked("hintD", "d_Dsoup", "soupD", "hitSoup"),
        asked("hintH", "h_Dpie", "pie", "hitServe"),
        asked("hintH", "h_Dspoon", "spoonH", "baby1.hit"),
        asked("hintH", "h_baby7", "baby1"),
        asked("hintD", "d_Dglass", "glass1", "dad1.hit"),
        asked("hintM", "m_Djuice", "juice1", "mom1.hit"),
        asked("hintH", "h_Dglass3", "glass3", "baby1.hit"),
        asked("hintH", "h_baby6", "baby1"),
        asked("hintN", "n_brindo1", "brindo1"),
    };
    // A cap for each, in whatever order she asks.
    for (const char* who : {"dad1", "GP1", "brindo1", "GM1", "mom1", "baby1"})
        rows.push_back(asked("hintH", std::string("h_Dcap") + who, "cap", std::string(who) + ".hit"));
    return rows;
}

// Both settings replace what walkthrough() derives from level 6, Step6_Maizefield and stat7, so
// they follow the call.
Walkthrough feast() {
    Walkthrough walk = walkthrough(6, 2700, answers());
    walk.scene = "Step5_Maizefield";
    walk.boxNext = "btnNext";  // the last box leads to the win screen
    return walk;
}

const KnownWalkthrough kLevel6(feast());

}  // namespace
}  // namespace merrimix::maizefield
