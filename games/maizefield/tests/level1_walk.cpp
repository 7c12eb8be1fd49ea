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
        asked("h_DcarH", "hintH", "carH", "baby1"),
        asked("m_DcarM", "hintM", "carM", "brindo1"),
        asked("n_Dremote", "hintN", "remote", "mom1"),
        asked("h_baby1", "hintH", "baby1"),  // and then where the hand points, the sofa
        asked("h_Dmobile", "hintH", "mobile", "baby2"),
        asked("h_baby2", "hintH", "baby2"),
        asked("h_DcarH1", "hintH", "carH", "baby1"),
        asked("n_Dremote1", "hintN", "remote", "mom1"),
        asked("n_door1", "hintN", "door"),
        asked("n_mom1", "hintN", "mom1"),
        asked("h_Dshelf", "hintH", "shelf"),
        asked("h_Dtray", "hintH", "tray", "hitTray2"),
        asked("h_Dglue", "hintH", "tray3", "baby1"),
        asked("h_Dcap", "hintH", "cap", "baby1"),
    };
    // At the craft table the guide beside the board shows what to take.
    for (const char* paper : {"red", "orange", "yellow", "brown"})
        rows.push_back(asked(paper, "hint", paper, "board"));
    for (const char* feather : {"red", "orange", "yellow"})
        rows.push_back(asked(std::string(feather) + "1", "hint", feather, "hits.hitBrown"));
    rows.push_back(asked("scissor", "hint", "scissor"));
    for (int segment = 1; segment <= 9; ++segment) rows.push_back(cut(segment));
    rows.push_back(asked("glue", "hint", "glue"));
    rows.push_back({.holds = "Dglue",
                    .when = [](Driver& d) { return d.shows("board.hitBrown"); },
                    .drop = "board.hitBrown"});
    rows.push_back(
        {.holds = "Dglue", .when = [](Driver& d) { return d.shows("board.hit1"); }, .drop = "board.hit1"});
    rows.push_back(asked("face", "hint", "face", "hits.hitBrown"));
    return rows;
}

const KnownWalkthrough kLevel1(walkthrough(1, 2800, answers()));

}  // namespace
}  // namespace merrimix::maizefield
