#pragma once

#include <vector>

#include "games/crumbleton/task.h"

namespace merrimix::crumbleton {

/// The tree, in four stages: three bricks and a sprinkle for its stand, one of three trees set on
/// it, five patches of snow brushed off, and then the light, the top star and four sets of
/// decorations, hung wherever the child likes.
class ChristmasTree_Crumbleton : public Task_Crumbleton {
public:
    explicit ChristmasTree_Crumbleton(Crumbleton& game);

    static void addScripts(Scripts& clip);

    void attachBrush();
    void enableHintButtons();
    bool lightPlaced = false;
    bool starPlaced = false;

private:
    using Self = ChristmasTree_Crumbleton;

    void setInitState() override;
    void checkActivity(const std::string& name) override;
    void place(Point point) override;
    bool sendsBack() const override;
    void attachDragObject(const std::string& name) override;

    void changeHint();
    /// The brush's bubble: its button until the brush is out, then the tree with the snow still on it.
    void showBrushing();
    void showNextTrimming();
    void afterPlaceBriks();
    void placeTree(Point point);
    void removeSnow(Point point);
    void placeDecorationStuffs(Point point);
    static Point onTheBoughs(Point at);
    void placeLight(Point point);
    void placeTopStar(Point point);
    void checkComplete();
    void finish();
    void disableHintButtons();
    /// Shows the decorations of the set of that button, and hides what is not hung of the others.
    void chooseSet(const std::string& button);
    Clip& tree() { return child("myTree"); }
    bool happy() const { return baby.at("happy"); }

    Clip& hintButton = part("hintButton");
    std::string chosenSet;  ///< the button of the set that is chosen now, if one is
    int baseCount = 0;      ///< patches brushed
    int totalActCount = -1;
};

}  // namespace merrimix::crumbleton
