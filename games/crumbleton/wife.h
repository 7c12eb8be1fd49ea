#pragma once

#include "games/crumbleton/task.h"

namespace merrimix::crumbleton {

/// The biscuit man cries, and the child makes him a lady: legs, iced; the lower top, iced; the
/// upper top, iced; then the hands and the head, and a clip in her hair.
class CrumbletonWife_Crumbleton : public Task_Crumbleton {
public:
    explicit CrumbletonWife_Crumbleton(Crumbleton& game);

    static void addScripts(Scripts& clip);

    /// A part has been set on her.
    void checkComplete();
    /// An icing has been piped.
    void resetTube();

private:
    using Self = CrumbletonWife_Crumbleton;

    void setInitState() override;
    void place(Point point) override;
    void attachDragObject(const std::string& name) override;
    void onMotionFinish(Clip* item) override;
    void setHandCursor();

    void placeLeg(Point point);
    void applyJelly(Point point);
    void placeTop(Point point);
    void placeUpperParts(Point point);
    void placeHairClip(Point point);
    /// Sets `part` on her from its frame 2, with 50 points.
    void set(Clip& part);
    void askForTube();
    void showUpperPicture();
    /// Edges her first arm in orange, as her bubble draws it, while it is asked for and stands at rest.
    void edgeAskedArm();
    /// Starts the icing of `part`.
    void ice(Clip& part);

    Clip& woman = part("woman");
    Clip& leftLeg = woman.part("leftLeg");
    Clip& rightLeg = woman.part("rightLeg");
    Clip& tube = woman.part("tube");
    Clip& top1 = woman.part("top1");
    Clip& top2 = woman.part("top2");
    Clip& leftHand = woman.part("leftHand");
    Clip& rightHand = woman.part("rightHand");
    Clip& head = woman.part("head");
    Clip& hairClip = woman.part("hairClip");
    Clip& handCursor = part("handCursor");
    int partCount = 0;  ///< parts set on her so far
};

}  // namespace merrimix::crumbleton
