#include "games/maizefield/tests/walk.h"

namespace merrimix::maizefield {
namespace {

/// No hand shows the way: in the barn the child looks for herself.
bool noHand(Driver& driver) {
    return driver.get("hand").currentFrame() == 1;
}

/// A good find on the barn's shelves, which she taps once the search is hers.
Answer find(std::string name) {
    return {.when = [name](Driver& driver) { return noHand(driver) && driver.shows(name); }, .tap = name};
}

/// A turkey that still runs in the yard goes home to the coop.
Answer turkeyHome(const char* request, const char* turkey) {
    Answer answer = asked(request, "hintH", turkey, "hitTurkey");
    answer.when = [turkey](Driver& driver) { return driver.shows(turkey); };
    return answer;
}

std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        taskBox(),
        asked("gp_Dberry1", "hintGP", "berry1", "basketB"),
        asked("gm_Dberry2", "hintGM", "berry2", "basketB"),
        asked("gp_Dberry3", "hintGP", "berry3", "basketB"),
        asked("gm_gate", "hintGM", "gate"),
        // The family at the gate is shown by the hand alone, and so is where they go.
        asked("gm_brindo1", "hintGM", "hitBrindo", "GM1"),
        asked("gp_gp1", "hintGP", "GP1"),
        asked("d_dad3", "hintD", "dad3", "hitDad4"),
        asked("gm_gm1", "hintGM", "GM1", "hitGM2"),
        asked("gp_gp2", "hintGP", "GP1", "hitGP2"),
        asked("h_baby1", "hintH", "baby4"),
        asked("h_Dpumpkin1", "hintH", "baby5.pumpkin", "basketP"),
        asked("h_baby2", "hintH", "baby5"),
        asked("h_Dpumpkin2", "hintH", "baby5.pumpkin", "basketP"),
        {.when = [](Driver& d) { return d.shows("btnChoose") && d.get("btnChoose").at("endL"); },
         .tap = "btnChoose"},
        asked("h_Dturkey", "hintH", "baby4"),
        asked("h_Dturkey1", "hintH", "baby4"),
        asked("h_Dseed", "hintH", "seed", "hitSeed"),
        turkeyHome("h_Dturkey2", "turkey3"),
        turkeyHome("h_Dturkey2", "turkey4"),
        turkeyHome("h_Dturkey3", "turkey3"),
        turkeyHome("h_Dturkey3", "turkey4"),
    };
    // The guided picks in the barn follow the hand; then every good pumpkin and bunch of berries.
    for (int n = 2; n <= 7; ++n) rows.push_back(find("rightP" + std::to_string(n)));
    for (const int n : {1, 3, 4, 5}) rows.push_back(find("rightB" + std::to_string(n)));
    return rows;
}

const KnownWalkthrough kLevel2(walkthrough(2, 3000, answers()));

}  // namespace
}  // namespace merrimix::maizefield
