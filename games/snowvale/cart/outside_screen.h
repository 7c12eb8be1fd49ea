#pragma once

#include "games/snowvale/step.h"

namespace merrimix::snowvale {

/// Outside the workshop, in the snow: the child puts Santa and Quindle into the flying cart with the
/// bag of gifts, and taps the cart to send it off.
class OutsideScreen : public SVStep {
public:
    explicit OutsideScreen(Snowvale& game);

    static void addScripts(Scripts& clip);

    void init() override;

private:
    using Self = OutsideScreen;
    enum Hint { kNoHint = 1, kAtTheSeat = 2, kAtTheCart = 3, kAtThePair = 4 };

    void next() override { game.endLevel(1); }
    /// The dream, the workshop and the cart are one stage: it is played again from the dream.
    int replayFrom() override { return 2; }
    int totalSlot() const override { return 2; }

    void decideFirstAction();
    void actHintS();
    void actHintH() { restsAt(quindle); }
    void allLaugh();
    void endTheGame();
    /// A rider of the cart, while the cart waits; none once it has left.
    Clip* rider(const char* who);

    Asker& santa;
    Asker& quindle;
    Clip& santaClip = part("santa");
    Clip& quindleClip = part("quindle");
    Clip& cart = part("cart");
};

}  // namespace merrimix::snowvale
