#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace merrimix {

class Driver;

/// What a child sees, and what she does about it. A sight that is left empty does not matter.
struct Answer {
    std::string asks;                   ///< the picture in the open bubble
    std::string points;                 ///< the instance that the hint hand points at
    std::string holds;                  ///< the instance that hangs on the pointer
    std::function<bool(Driver&)> when;  ///< anything else that must show

    std::string tap;        ///< with an empty hand
    std::string drop;       ///< where to put what she carries
    std::string rub;        ///< where to move the pointer to and fro
    bool pressing = false;  ///< with the finger on the glass while she rubs, as when she paints

    std::string bubble = "bubble";
};

/// A request in that bubble: the picture that it shows, the thing to tap with an empty hand, and where
/// to put down what she then carries.
Answer asked(std::string bubble, std::string code, std::string tap, std::string drop = "");

/// A sight for `Answer::when`: that instance is there, on that frame.
std::function<bool(Driver&)> showsFrame(std::string instance, int frame);

/// How one level is played. A map or a hall, from which the child chooses her next level, is played
/// so too, as level 0: it has no score of its own and is not reported. The first answer that fits the screen
/// is given; where none does, the child goes where the hint hand points.
struct Walkthrough {
    std::string game;
    int level;
    std::string scene;  ///< the level's symbol
    int score;          ///< what it ends with, before any bonus
    std::vector<Answer> answers;
    /// The game's unless told; empty for a hall or a map that keeps no score.
    std::optional<std::string> scoreText;
    /// The score shown goes on from the levels played before it, in whatever order the child chose them;
    /// the level's own is what it adds.
    bool scoreCarriesOn = false;
    /// The scene hands the child straight on to the next one, with no box between, and its last act
    /// scores as it goes: the next scene opens showing the score that this one ended with.
    bool handsOn = false;
    std::string hand;                   ///< the hint hand: the game's unless told
    std::string bubbleRest = "canAct";  ///< where a bubble that can be answered rests
    /// The button of the box that goes on: the game's Next unless told, as a level of a strip.
    std::string boxNext;
    std::vector<int> branchScores = {};  ///< what it ends with instead, where its story branches by chance
};

/// A constant of this type enters a walkthrough in the list.
struct KnownWalkthrough {
    explicit KnownWalkthrough(Walkthrough walkthrough);
};

/// By level.
std::vector<Walkthrough> walkthroughsOf(const std::string& game);
/// Every game that has a walkthrough.
std::vector<std::string> gamesWithWalkthroughs();

}  // namespace merrimix
