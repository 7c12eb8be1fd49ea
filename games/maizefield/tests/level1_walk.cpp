#include "games/maizefield/tests/walk.h"

namespace merrimix::maizefield {
namespace {

/// A cut along the line of the paper: the two dots of the next segment show, and any zone on it cuts.
Answer cut(int segment) {
    const std::string from = "board.dot" + std::to_string(segment),
                      to = "board.dot" + std::to_string(segment + 1);
    return {.holds = "Dscissor",
            .when = [from, to](Driver& driver) { return driver.shows(from) && driver.shows(to); },
            .drop = "board.dot" + std::to_string(segment + 1) + "hit1"};
}

std::vector<Answer> answers() {
    std::vector<Answer> rows = {
        taskBox(),
        asked("hintH", "h_DcarH", "carH", "baby1"),
        asked("hintM", "m_DcarM", "carM", "brindo1"),
        asked("hintN", "n_Dremote", "remote", "mom1"),
        asked("hintH", "h_baby1", "baby1"),  // and then where the hand points, the sofa
        asked("hintH", "h_Dmobile", "mobile", "baby2"),
        asked("hintH", "h_baby2", "baby2"),
        asked("hintH", "h_DcarH1", "carH", "baby1"),
        asked("hintN", "n_Dremote1", "remote", "mom1"),
        asked("hintN", "n_door1", "door"),
        asked("hintN", "n_mom1", "mom1"),
        asked("hintH", "h_Dshelf", "shelf"),
        asked("hintH", "h_Dtray", "tray", "hitTray2"),
        asked("hintH", "h_Dglue", "tray3", "baby1"),
        asked("hintH", "h_Dcap", "cap", "baby1"),
    };
    // At the craft table the guide beside the board shows what to take.
    for (const char* paper : {"red", "orange", "yellow", "brown"})
        rows.push_back(asked("hint", paper, paper, "board"));
    for (const char* feather : {"red", "orange", "yellow"})
        rows.push_back(asked("hint", std::string(feather) + "1", feather, "hits.hitBrown"));
    rows.push_back(asked("hint", "scissor", "scissor"));
    for (int segment = 1; segment <= 9; ++segment) rows.push_back(cut(segment));
    rows.push_back(asked("hint", "glue", "glue"));
    rows.push_back({.holds = "Dglue",
                    .when = [](Driver& d) { return d.shows("board.hitBrown"); },
                    .drop = "board.hitBrown"});
    rows.push_back(
        {.holds = "Dglue", .when = [](Driver& d) { return d.shows("board.hit1"); }, .drop = "board.hit1"});
    rows.push_back(asked("hint", "face", "face", "hits.hitBrown"));
    return rows;
}

const KnownWalkthrough kLevel1(walkthrough(1, 2800, answers()));

}  // namespace
}  // namespace merrimix::maizefield
