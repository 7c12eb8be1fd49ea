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
    Answer answer = asked("hintH", request, turkey, "hitTurkey");
    answer.when = [turkey](Driver& driver) { return driver.shows(turkey); };
    return answer;
}

std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        taskBox(),
        asked("hintGP", "gp_Dberry1", "berry1", "basketB"),
        asked("hintGM", "gm_Dberry2", "berry2", "basketB"),
        asked("hintGP", "gp_Dberry3", "berry3", "basketB"),
        asked("hintGM", "gm_gate", "gate"),
        // The family at the gate is shown by the hand alone, and so is where they go.
        asked("hintGM", "gm_brindo1", "hitBrindo", "GM1"),
        asked("hintGP", "gp_gp1", "GP1"),
        asked("hintD", "d_dad3", "dad3", "hitDad4"),
        asked("hintGM", "gm_gm1", "GM1", "hitGM2"),
        asked("hintGP", "gp_gp2", "GP1", "hitGP2"),
        asked("hintH", "h_baby1", "baby4"),
        asked("hintH", "h_Dpumpkin1", "baby5.pumpkin", "basketP"),
        asked("hintH", "h_baby2", "baby5"),
        asked("hintH", "h_Dpumpkin2", "baby5.pumpkin", "basketP"),
        {.when = [](Driver& d) { return d.shows("btnChoose") && d.get("btnChoose").at("endL"); },
         .tap = "btnChoose"},
        asked("hintH", "h_Dturkey", "baby4"),
        asked("hintH", "h_Dturkey1", "baby4"),
        asked("hintH", "h_Dseed", "seed", "hitSeed"),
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
