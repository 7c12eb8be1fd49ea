#pragma once

#include "flow/game.h"
#include "stage/clip.h"

namespace merrimix::crumbleton {

/// The six tasks, by the number that the map gives each.
enum TaskNumber { kHouse = 1, kPool, kTree, kLady, kTrain, kSnowman, kTasks = kSnowman };

/// What the map and the tasks share. The clock is the game's, and every task winds it to four minutes.
struct CrumbletonStatics : Statics {
    CrumbletonStatics() { currentLevel = 0; }  // so the very first card reports no first level

    int totalGametime = 0;  ///< seconds
    int counter = 0;        ///< tasks finished
    int levelStart = 0;     ///< visits to the map since the welcome screen
    int levelScore = 0;     ///< the score that the map shows; nothing raises it
    int bonusScore = 0;     ///< 25 for each second left when the map's finish button was tapped
    int gameTotal = 0;      ///< `levelScore` and that bonus
    bool isHouse = false, isSwimPool = false, isTree = false, isBread = false, isTrain = false,
         isSnowMan = false;
    /// What the child built, shown on the map once its task is done. It outlives a new game.
    ClipPtr MyCrumbHouse, MyTree, MySnowMan;
    bool isLevelup = false;  ///< a box has opened since the last task began; a pause only mutes

    bool& done(int task) {
        bool* flags[] = {&isHouse, &isSwimPool, &isTree, &isBread, &isTrain, &isSnowMan};
        return *flags[task - 1];
    }

    void resetScore() override {
        Statics::resetScore();
        totalGametime = 480;
        counter = levelStart = levelScore = bonusScore = gameTotal = 0;
        for (int task = 1; task <= kTasks; ++task) done(task) = false;
    }
};

/// A task map and six building tasks in any order; the map's finish button wins the game.
class Crumbleton : public GameWith<CrumbletonStatics> {
public:
    using GameWith::GameWith;
    static GameTable describe();

    /// The card has the map's tune.
    void createTutorial() override;
    void startGame() override { createDisturbscreen(); }
    Opening playOpens() const override { return {&table.steps.front()}; }
    void createDisturbscreen();
    /// Back to the map from a task, finished or left.
    void createMidScreen() { createDisturbscreen(); }
    void startLevel() override;
    void endLevel(int n) override;
    void openLevel(int level) override;

protected:
    /// The map pauses whenever it shows; a task not once its box is up, when a pause only mutes.
    bool canPause() const override { return GameState() == State::Level && (mapShown || !statics.isLevelup); }

private:
    bool mapShown = false;
};

}  // namespace merrimix::crumbleton
