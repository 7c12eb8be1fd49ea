#include "games/maizefield/tests/walk.h"

namespace merrimix::maizefield {
namespace {

std::vector<Answer> answers() {
    // The first band is sent off where the hand points, with no bubble.
    return {
        asked("h_baby9", "hintH", "baby4"),
        asked("p_Dmike", "hintP", "mike", "panda2"),
        asked("h_baby3", "hintH", "baby4"),
        asked("h_Ddrum", "hintH", "drum", "baby4"),
        asked("gp_gp1", "hintGP", "GP1", "hitGP2"),
        asked("h_baby4", "hintH", "baby5"),
        asked("h_Dmike", "hintH", "mike", "baby5"),
        asked("h_baby10", "hintH", "baby5"),
        asked("p_Dmike1", "hintP", "mike", "panda2"),
        asked("p_panda2", "hintP", "panda2", "hitPanda3"),
        asked("gp_gp3", "hintGP", "GP2", "hitGP4"),
        asked("h_baby5", "hintH", "baby5", "hitBaby4"),
        asked("h_baby7", "hintH", "baby4"),
        asked("j_joker1", "hintJ", "joker"),
        asked("j_Dcandy", "hintJ", "joker.candy", "baby4"),
        asked("gp_gp4", "hintGP", "stall.GP", "hitGP1"),
        asked("gp_Dcandy1", "hintGP", "GP1.candy1", "baby4"),
        asked("h_Dcandy1", "hintH", "baby4.candy1", "joker"),
        asked("h_baby8", "hintH", "baby4", "hitBaby6"),
        asked("gp_Dcamera", "hintGP", "camera", "GP1"),
    };
}

Walkthrough parade() {
    Walkthrough walk = walkthrough(4, 2100, answers());
    walk.scene = "Step3_Maizefield";  // which plays the parade too
    return walk;
}

const KnownWalkthrough kLevel4(parade());

}  // namespace
}  // namespace merrimix::maizefield
