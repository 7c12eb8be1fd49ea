#pragma once

#include "games/crumbleton/task.h"

namespace merrimix::crumbleton {

/// The snowman: the child digs snow with the spade and rolls it into two balls, which she sets one
/// on the other; then she gives him a face, a hat, a nose and a muffler of her choice, and two arms.
class SnowMan_Crumbleton : public Task_Crumbleton {
public:
    explicit SnowMan_Crumbleton(Crumbleton& game);

    static void addScripts(Scripts& clip);

    /// A face place or an arm has been set.
    void checkComplete();
    /// The snow pile has filled the spade.
    void snowDug();

private:
    using Self = SnowMan_Crumbleton;

    void setInitState() override;
    void checkActivity(const std::string& name) override;
    void place(Point point) override;
    bool sendsBack() const override;
    void attachDragObject(const std::string& name) override;
    void onMotionFinish(Clip* item) override;
    void putBackCarried() override {}  // what she holds stays in her hand under the box

    void setHandCursor();
    void changeHint();
    void showHint(const std::string& label);
    /// Her bubble shows the one kind of decoration to give him next: the kind she has chosen, or the
    /// first he still lacks.
    void showNextDecoration();
    void showArms();
    void release();
    void digSnow(Point point);
    void placeSnow(Point point, bool ball);
    void placeFace(Point point);
    void placeWear(Point point);
    void placeHand(Point point);
    void isSnowManComplete();
    void enableHintButtons();
    void disableHintButtons();
    void showCategory(const std::string& button, const char* kind);

    Clip& snowman() { return child("snowman"); }
    Clip& spade = part("spade");
    Clip& handCursor = part("handCursor");
    Clip& handCursor1 = part("handCursor1");
    Clip& roundClip = part("roundClip");
    std::string mySubStr;  ///< the kind being picked up: hat, nose or muffler
    std::string held;      ///< the copy last picked up, which may be flying back
    std::string chosen;    ///< the kind whose things are on the shelf: face, hat, nose or muffler
    int faceCount = 0, hatCount = 0, noseCount = 0, mufflerCount = 0;
    int totalActCount = 0;  ///< decorations counted
    int actCount = 0;       ///< face places and arms set
    ClipPtr previousHat, previousNose, previousMuffler;
};

}  // namespace merrimix::crumbleton
