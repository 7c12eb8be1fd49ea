#pragma once

#include "games/crumbleton/task.h"

namespace merrimix::crumbleton {

/// The frozen pool, in five stages that follow one another: the snow is dug away, a hole is drilled
/// in the ice, six jellies are set round it and a biscuit laid, and a snow figure and a seal come to
/// skate.
class SwimmingPool_Crumbleton : public Task_Crumbleton {
public:
    explicit SwimmingPool_Crumbleton(Crumbleton& game);

    static void addScripts(Scripts& clip);

    void jellyCounting();
    void biscuitPlacing();
    void fishCounting();

private:
    using Self = SwimmingPool_Crumbleton;

    void setInitState() override;
    void checkActivity(const std::string& name) override;
    void place(Point point) override;
    void attachDragObject(const std::string& name) override;
    void beforeLeaving() override;

    void makeHole(Point point);
    void placeJelly(Point point);
    void placeBiscuit(Point point);
    void placeSnowMan(Point point);
    void changeHint();
    void showButtonOrTool();
    /// The frame scripts of the stages.
    void enterStage(int stage);

    Clip& hintButton = part("hintButton");
    Clip& snowDig = part("snowDig");
    Clip& spadeAnim = part("spadeAnim");
    int jellyCount = 0;
    int fishCount = 0;  ///< the snow figure and the seal, in place
};

}  // namespace merrimix::crumbleton
