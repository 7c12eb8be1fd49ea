/*
 * Holds the answers that carry a rehearsal through level 4, one row to a request, and makes them
 * into a walkthrough while the program's globals are being built. A row names the bubble, the
 * request and the thing to tap; a fourth name is where that thing then goes.
 */
#include "games/maizefield/tests/walk.h"

namespace merrimix::maizefield {
namespace {

std::vector<Answer> answers() {
    // The first band is sent off where the hand points, with no bubble.
    return {
        asked("hintH", "h_baby9", "baby4"),
        asked("hintP", "p_Dmike", "mike", "panda2"),
        asked("hintH", "h_baby3", "baby4"),
        asked("hintH", "h_Ddrum", "drum", "baby4"),
        asked("hintGP", "gp_gp1", "GP1", "hitGP2"),
        asked("hintH", "h_baby4", "baby5"),
        asked("hintH", "h_Dmike", "mike", "baby5"),
        asked("hintH", "h_baby10", "baby5"),
        asked("hintP", "p_Dmike1", "mike", "panda2"),
        asked("hintP", "p_panda2", "panda2", "hitPanda3"),
        asked("hintGP", "gp_gp3", "GP2", "hitGP4"),
        asked("hintH", "h_baby5", "baby5", "hitBaby4"),
        asked("hintH", "h_baby7", "baby4"),
        asked("hintJ", "j_joker1", "joker"),
        asked("hintJ", "j_Dcandy", "joker.candy", "baby4"),
        asked("hintGP", "gp_gp4", "stall.GP", "hitGP1"),
        asked("hintGP", "gp_Dcandy1", "GP1.candy1", "baby4"),
        asked("hintH", "h_Dcandy1", "baby4.candy1", "joker"),
        asked("hintH", "h_baby8", "baby4", "hitBaby6"),
        asked("hintGP", "gp_Dcamera", "camera", "GP1"),
    };
}

// walkthrough() derives Step4_Maizefield from the level number, so the scene is replaced after the
// call; boxNext keeps its derived value, stat5.
Walkthrough parade() {
    Walkthrough walk = walkthrough(4, 2100, answers());
    walk.scene = "Step3_Maizefield";  // which plays the parade too
    return walk;
}

const KnownWalkthrough kLevel4(parade());

}  // namespace
}  // namespace merrimix::maizefield
