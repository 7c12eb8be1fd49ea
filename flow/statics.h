#pragma once

#include <array>
#include <cstddef>
#include <numeric>

namespace merrimix {

/// What a game's screens and levels share. The module holds it, so it outlives an unload. A game
/// that needs more derives its own.
struct Statics {
    virtual ~Statics() = default;

    int currentLevel = 1;       ///< the one being played, or about to be
    bool Paused = false;        ///< the level is frozen behind the pause screen; only `Game` sets it
    bool isLevelUp = false;     ///< the level-up box is open
    bool clickLevelup = false;  ///< the level-up box has shown its stars, and may be answered
    bool musicOff = false;
    bool soundOff = false;
    bool isOutGoingLinks = true;  ///< the game may show its own link buttons and logo

    /// By level, from index 1: the score and its time bonus, or after a time-out the score alone.
    std::array<int, 16> totalScore = {};
    int star = 0;       ///< the grade of the level just finished; on the win screen, of the game
    int starCount = 0;  ///< the sum of the levels' grades
    /// By level, as `totalScore`: the grade that `starCount` holds, so that a level played again counts once.
    std::array<int, 16> grades = {};

    int gameScore() const { return std::accumulate(totalScore.begin(), totalScore.end(), 0); }
    /// Sets the grade of that level, in place of any that it had before.
    void grade(std::size_t level, int grade) {
        starCount += grade - grades.at(level);
        grades.at(level) = star = grade;
    }

    /// Called on each arrival at the welcome screen.
    virtual void resetScore() {
        totalScore = {};
        grades = {};
        star = starCount = 0;
    }
};

}  // namespace merrimix
