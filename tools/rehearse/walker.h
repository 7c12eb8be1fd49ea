#pragma once

#include <set>

#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {

struct LevelResult {
    int level = 0;
    int score = 0;  ///< as shown, before any bonus
    int seconds = 0;
};

struct WalkOptions {
    std::uint64_t seed = 1;  ///< of the blunders
    bool clumsy = false;
    std::string shots;  ///< a folder for pictures of the way, or none
    std::function<void(const LevelResult&)> levelEnded;
    /// Called as a level shows that she is to play; with 0 for a hall or a map.
    std::function<void(int level)> levelBegun;
    /// Called as she is about to tap a thing in a level with an empty hand.
    std::function<void(int level, const Clip& thing)> tapping;
    /// Called as she is about to put down what she carries on a place.
    std::function<void(int level, const Clip& place)> dropping;
    /// Called as she is about to rub a place with her finger, as a bubble asks, not paint on it.
    std::function<void(int level, const Clip& place)> rubbing;
    /// Asked after every step she takes; once it says so, she stops there, whatever shows.
    std::function<bool()> stopAt;
};

/// Plays a game as a child does, from whatever shows: she looks, thinks, and taps.
class Walker {
public:
    Walker(Driver& driver, std::string game, WalkOptions options = {});

    /// Plays on to the win screen.
    void walk();
    /// Plays on until the level that shows has ended.
    void walkLevel();
    /// Gives so many answers, or fewer if the game is won first.
    void solve(int count);
    /// Gives answers one at a time until `shown` says so, `most` of them at the most. Whether it did.
    bool solveUntil(const std::function<bool()>& shown, int most);
    int answersGiven() const { return answers_; }
    /// The button that leads on, where a screen or a box is waiting for one; "" elsewhere.
    std::string wayOn();

private:
    struct Move {
        enum Kind { None, Tap, Drop, Rub, Paint } kind = None;
        std::string target;
        std::string reason;

        bool operator==(const Move&) const = default;
    };

    bool won() { return driver_.state() == Game::State::Win; }
    void step();
    void followLevel();
    /// Whether the game now plays that walkthrough's level.
    bool isCurrent(const Walkthrough& walkthrough);
    void readScoreOfTheNextScene();
    Move chooseMove();
    void play(const Move& move);
    void wait();
    void shoot(const std::string& title);
    std::string whereabouts();

    Driver& driver_;
    std::string game_;
    WalkOptions options_;
    std::vector<Walkthrough> walkthroughs_;
    bool namesKnown_ = false;      ///< the game's names stand in the walkthroughs where they name none
    std::string boxRest_ = "end";  ///< the game's label where a level's box rests for its Next
    Random random_;

    const Walkthrough* level_ = nullptr;  ///< of the level that shows
    LevelResult result_;
    long levelBegan_ = 0;
    int scoreBefore_ = 0;  ///< shown as the level began, where its score carries on
    long lastProgress_;
    long idleTicks_ = 0;
    const Walkthrough* oneLevel_ = nullptr;  ///< the only level to be played, if it is one
    int answers_ = 0;
    int shots_ = 0;
    std::set<std::string> animationsShot_;
};

}  // namespace merrimix
