#pragma once

#include "games/tinselby/step.h"

namespace merrimix::tinselby {

/// Quindle decorates a festive cake, lights the candles, and throws snowballs with her friends.
class Step3_Tinselby : public Step_Tinselby {
public:
    explicit Step3_Tinselby(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

private:
    using Self = Step3_Tinselby;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtChair = 2,
        kAtWindow = 3,
        kAtQuindle = 4,
        kAtHeap = 5,
        kAtGirl = 6,
        kAtTree = 7,
        kAtHerOutside = 8,  // Quindle out in the garden, to take the snowball
        kAtFondant = 11,
    };
    enum TableFrame { kChairAside = 1, kChairTaken };
    enum CandleFrame { kOut = 1, kGuttering, kBurning };
    enum WindowFrame { kBlownOpen = 2, kClosing, kClosedAgain };

    void actHint();
    void carryChanged() override { actHint(); }
    void liftQuindle(Clip& towards, Hint hint);
    void leaveChair(Clip& towards, Hint hint);
    void seatOnChair();
    void clapThen(const char* label, Reaction then);

    // cake.cpp
    void decoratingTheCake();
    void hintAtIngredient();
    void treeDone();
    void addedThenAsk(const char* request);
    void f1Done();
    void f3Done();
    void creamDone();
    void yahooDone();
    static void cakeScripts(Scripts& clip);

    // candles.cpp
    void decideFirstAction();
    void lightingTheCandles();
    void candleDone();
    void windBlows();
    void shuttingOutTheWind();
    void windowClosed();
    void babyThinkDone();
    static void candleScripts(Scripts& clip);

    // snowballs.cpp
    void throwingSnowballs();
    void callFriends();
    void girlSaidHello();
    void helloDone1();
    void actHint1();
    void takeSnowball(Clip& towards, Hint hint, const char* boyLabel);
    void ballThrown();
    void quindleIsHit();
    void chalBhag();
    void setNextAct();
    static void snowballScripts(Scripts& clip);

    Asker& quindle;
    Asker& friendOutside;                // the girl
    Clip& baby = part("baby");           // Quindle at the tree
    Clip& baby1 = part("baby1");         // on the chair
    Clip& baby2 = part("baby2");         // at the window, inside
    Clip& baby3 = part("window.baby3");  // outside
    Clip& girl = part("window.girl");
    Clip& boy = part("window.boy");

    Clip& window = part("window");    // the view of the garden
    Clip& window1 = part("window1");  // the panes, seen from the room
    Clip& table = part("table");
    Clip& tree1 = part("tree1");  // the cake on its stand, a frame for each stage
    Clip& cake = part("cake");
    Clip& f3 = part("f3");

    Clip& hitChair = part("hitChair");
    Clip& hitTree = part("hitTree");
    Clip& hitWindow = part("hitWindow");
    Clip& hitIceBall = part("hitIceBall");

    int candleCnt = 0;
};

}  // namespace merrimix::tinselby
