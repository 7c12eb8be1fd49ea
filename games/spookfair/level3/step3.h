#pragma once

#include "games/spookfair/step.h"

namespace merrimix::spookfair {

/// The spooky dinner: Quindle at the party table with her friends. She wants the candle lit, peeks
/// under a lid, eats cake pops, is frightened by a ghost who is a friend under a sheet, rides her
/// chair into the air and drinks her soup.
class Step3_Spookfair : public Step_Spookfair {
public:
    explicit Step3_Spookfair(Spookfair& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onMove(const PointerEvent& event) override;

    // What its clips call.
    void actHint();
    void quindleCandleDone();
    void stopAir();
    void foodSeen();
    void yaakDone();
    void ballThrown();
    void popDone();
    void ghostEntered();
    void fearDone();
    void quindleClothRemoved();
    void juiceDroped(const std::string& glass);
    void startAfraidingOthers();
    void callMeDown();
    void makeStopCry();
    void soupDone();

private:
    using Self = Step3_Spookfair;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtGhostSide = 2,
        kAtGhost = 3,
        kAtHerChair = 4,
        kAtHisChair = 5,
        kAtGlasses = 6,
        kAtQuindleUp = 7,
        kAtLighter = 8,
        kAtFinish = 9,
        kAtQuindle = 10,
    };

    void onButton(const std::string& name) override;
    void carryChanged() override;
    /// She sits calmly, or frets in earnest.
    void calm(bool calm);
    void friendCalm(bool calm);
    void eatAgain(Clip& eater, const char* label, const char* inner);

    /// A clip of eating that stands on frame 1 until it is played: the bite sounds on `bite`, falls silent
    /// on `swallowed`, and from `end` the next bite begins from frame 2. The frames are told where they
    /// are given, so that the library check names that line.
    static void eatingLoop(ClipScript& clip, Frame bite, std::string effect, Frame swallowed, int id,
                           Frame end);

    // food.cpp
    void candleAndFood();
    void draughtSequence();
    static void foodScripts(Scripts& clip);

    // ghost.cpp
    void theGhost();
    void ghostArrives();
    void calmedDown();
    static void ghostScripts(Scripts& clip);

    // meal.cpp
    void theMeal();
    void calmedAfterTheRide();
    static void mealScripts(Scripts& clip);

    Asker& quindle;
    Asker& friend_;                 // the ghost, and then the friend under the sheet
    HappinessBar& bar1 = addBar();  ///< for the friend's cake pop
    Clip& baby = part("baby");      // in her chair
    Clip& baby1 = part("baby1");    // standing by the ghost
    Clip& ghost = part("ghost");
    Clip& boy1 = part("boy1");  // the friend in his chair
    Clip& boy2 = part("boy2");  // the mummy
    Clip& girl = part("girl");
    Clip& candle = part("candle");
    Clip& airMc = part("airMc");
    Clip& cakePop = part("cakePop");
    Clip& DcakePop = part("DcakePop");
    Clip& btnChoose = part("btnChoose");
    Clip& hitPlace = part("hitPlace");
    Clip& quindleHit = part("quindleHit");
    Clip& boyHit = part("boyHit");

    int lightCnt = 0;
    int cakeCnt = 0;
    int yaakCnt = 0;
};

}  // namespace merrimix::spookfair
