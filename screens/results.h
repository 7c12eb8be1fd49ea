#pragma once

#include "screens/screen.h"

// The screens that end a game.

namespace merrimix {

struct ResultRules {
    int returnAfter = 80;     ///< ticks until the host is asked for its menu; 0 for never
    bool resetsLevel = true;  ///< otherwise the lost level can be played again
};

/// Shows the score of the whole run, and goes back to the host's menu by itself.
class ResultScreen : public Screen {
public:
    ResultScreen(Game& game, const ScreenRow& row, ResultRules rules);

    void init() override;
    void onEnter() override;

private:
    ResultRules rules_;
    int winCounter = 0;
};

/// How a win screen grades the run, from 1, the best, to 3.
struct Rating {
    enum class Shown {
        Face,   ///< `mySmiley` has a frame for each grade
        Stars,  ///< `mySmiley` plays from its frame 2, and its scripts stop it by `Statics::star`
    };
    std::function<int(const Statics&)> grade;
    Shown shown = Shown::Face;
};

/// The mean of that many levels' grades, rounded towards the worse.
std::function<int(const Statics&)> meanGrade(int levels);

class YouWin : public ResultScreen {
public:
    YouWin(Game& game, const ScreenRow& row, Rating rating, ResultRules rules = {});

    void init() override;

private:
    Rating rating_;
};

/// Its `mySmiley`, if it has one, shows the sad face.
class YouLose : public ResultScreen {
public:
    YouLose(Game& game, const ScreenRow& row, ResultRules rules = {});
};

}  // namespace merrimix
