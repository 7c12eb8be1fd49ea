#include "games/maizefield/tests/walk.h"

namespace merrimix::maizefield {
namespace {

std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        asked("gm_Dhat", "hintGM", "hat", "GM1.hit"),
        asked("gm_gm1", "hintGM", "GM1"),
        asked("gm_gm2", "hintGM", "GM1"),
        asked("gm_baby", "hintGM", "baby1"),
        asked("h_Dhat", "hintH", "hat", "baby1.hit"),
        asked("h_baby2", "hintH", "baby1"),
        asked("h_Dcap1", "hintH", "cap1", "hitCap"),
        asked("n_Dmilk", "hintN", "milk", "brindo1.hit"),
        asked("h_Dturkey", "hintH", "plate2", "hitServe"),
        asked("h_baby1", "hintH", "baby1"),
        asked("h_DspoonH", "hintH", "spoonH", "baby1.hit"),
        asked("h_baby5", "hintH", "baby1"),
        asked("d_Dsoup", "hintD", "soupD", "hitSoup"),
        asked("h_Dpie", "hintH", "pie", "hitServe"),
        asked("h_Dspoon", "hintH", "spoonH", "baby1.hit"),
        asked("h_baby7", "hintH", "baby1"),
        asked("d_Dglass", "hintD", "glass1", "dad1.hit"),
        asked("m_Djuice", "hintM", "juice1", "mom1.hit"),
        asked("h_Dglass3", "hintH", "glass3", "baby1.hit"),
        asked("h_baby6", "hintH", "baby1"),
        asked("n_brindo1", "hintN", "brindo1"),
    };
    // A cap for each, in whatever order she asks.
    for (const char* who : {"dad1", "GP1", "brindo1", "GM1", "mom1", "baby1"})
        rows.push_back(asked(std::string("h_Dcap") + who, "hintH", "cap", std::string(who) + ".hit"));
    return rows;
}

Walkthrough feast() {
    Walkthrough walk = walkthrough(6, 2700, answers());
    walk.scene = "Step5_Maizefield";
    walk.boxNext = "btnNext";  // the last box leads to the win screen
    return walk;
}

const KnownWalkthrough kLevel6(feast());

}  // namespace
}  // namespace merrimix::maizefield
