#pragma once

#include "games/maizefield/step.h"

namespace merrimix::maizefield {

/// A day at the grandparents' farm: berries from the bushes, the family at the gate, two pumpkins
/// from the patch while the turkeys break out, the search for good fruit in the barn, and the two
/// turkeys fed and carried back to their coop.
class Step2_Maizefield : public Step_Maizefield {
public:
    explicit Step2_Maizefield(Maizefield& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onDown(const PointerEvent& event) override;

    // What the clips of the first visit call back (farm.cpp).
    void cameHome();
    void IMHere();
    void babySaidHi();
    void GPSaidHi();
    void missedYou();
    void IWasWaiting();
    void thanxGP();
    void goneInside();
    void letsFarm();
    void pumpkinRemoved();
    void turkeyOut();
    void GPSaidNice();
    void thanxGP1();
    void gotoToWarehouse();
    void okGP();
    void actHintH();
    void actHintD();
    void actHintGM();
    void actHintGP();
    /// A free turkey's run is over: it eats at its seed pile, stands still, or runs again.
    void runEnded(Clip& turkey, Clip& run, const char* pile);
    /// A gobble on every third pass of that turkey's run.
    void turkeyPass(int& passes);

    // The barn's (search.cpp).
    void showExp();
    void expDone();
    void thanxUser();

    // The second visit's (chase.cpp).
    void collectedFruits();
    void yesQuindle();
    void actionDone();
    void sadDone();
    void thinkSeed();
    void hurrayDone1();
    void fingerClapGP();
    void letsGetFresh();

    int loopCntH = 0, loopCntGP = 0;  ///< passes that a pose clip counts, one clip at a time
    int cntT1 = 0, cntT11 = 0;        ///< passes of the two free turkeys' runs, for their gobbles

private:
    using Self = Step2_Maizefield;

    bool onFarm() const { return currentLabel() == "screenB"; }
    bool inBarn() const { return currentLabel() == "screenC"; }
    void setScreen();
    void showScreenB();
    void randomHint();
    void familyArrives();
    void coopSqueak();
    void eatingTest();
    void theBerries();
    void theYard();
    void theField();
    void theIcon();
    void laughThen(const char* label, Reaction then);
    Clip& takeOut(Clip& item) override;
    void wrongDrop() override;
    void carryChanged() override;
    static void farmScripts(Scripts& clip);

    // search.cpp
    void theSearch();
    void openSearch();
    void showScreenC();
    void guideNext();
    void pick(const std::string& name, bool right);
    void rightSelection();
    void wrongSelection();
    void fillSlot(std::vector<Clip*>& slots);
    void showHint();
    void extraHint();
    void clearGlows();
    static void searchScripts(Scripts& clip);

    // chase.cpp
    void theChase();
    void goBackToB();
    void turkeyHome(Clip& turkey);
    static void chaseScripts(Scripts& clip);

    Asker& quindle;
    Asker& mom;  ///< she never asks
    Asker& dad;
    Asker& gm;
    Asker& gp;

    Clip& baby2 = part("baby2");  // arriving with the family, outside the gate
    Clip& baby3 = part("baby3");  // in the yard
    Clip& baby4 = part("baby4");  // in the field
    Clip& baby5 = part("baby5");  // at the pumpkin patch
    Clip& dad2 = part("dad2");
    Clip& dad3 = part("dad3");
    Clip& dad4 = part("dad4");  // on the porch
    Clip& mom2 = part("mom2");
    Clip& mom3 = part("mom3");  // with Brindo in her arms
    Clip& mom4 = part("mom4");
    Clip& GM1 = part("GM1");  // by the bushes and the gate
    Clip& GM2 = part("GM2");  // on the porch
    Clip& GP1 = part("GP1");
    Clip& GP2 = part("GP2");  // in the field
    Clip& gate = part("gate");
    Clip& coop = part("coop");
    Clip& basketB = part("basketB");
    Clip& basketP = part("basketP");
    Clip& pumpkin1 = part("pumpkin1");  // the patch
    Clip& turkey3 = part("turkey3");
    Clip& turkey4 = part("turkey4");
    Clip& btnChoose = part("btnChoose");  // the barn's sign, to go in and search
    Clip& hitBrindo = part("hitBrindo");
    Clip& Ddad = part("Ddad");
    Clip& Dbaby = part("Dbaby");
    Clip& Dbrindo = part("Dbrindo");
    Clip& DGM = part("DGM");

    std::string nextAction;              ///< the open request, or the search's guided step
    std::vector<std::string> randomArr;  ///< requests still to be drawn
    int randomCnt = 0;                   ///< draws made so far; the search goes on counting
    bool isHidden = false;               ///< the search is done: the farm is as Quindle left it
    bool isRunStop = false;              ///< the free turkeys stand still at the end of their run
    int loopCntT = 0;                    ///< ticks towards the next squeak from the shut coop
    bool isCan1 = false;                 ///< both turkeys eat: they go on eating, and she cheers

    // The search's state.
    std::vector<Clip*> pumpkinArr;         ///< the pumpkin spots not drawn
    std::vector<Clip*> pumpkinArr1;        ///< what the hint may still show
    std::vector<Clip*> pumpkinHint;        ///< the pumpkin tally slots still faint
    std::vector<Clip*> berryHint;          ///< the berry tally slots still faint
    std::vector<std::string> rightExpArr;  ///< her praise not yet shown
    std::vector<std::string> wrongExpArr;  ///< her dismay not yet shown
    int berryCnt = 0;                      ///< slots filled after the first for the bunch just found
    Clip* cObj = nullptr;                  ///< the latest pick
    int hintC = 3;                         ///< hints left
    bool hintFlag = false;                 ///< the hint button fills up again
    int timeCounter2 = 0;                  ///< ticks since its last frame
    bool isHintTutoClkd = false;           ///< the shown hint has been taken
};

/// Counts a pass of a pose clip in one of the level's own counters: the pass that makes `passes`
/// starts the count anew and plays on, the others play again from "playA".
Action passes(int Step2_Maizefield::*counter, int passes, std::vector<Action> then = {});

}  // namespace merrimix::maizefield
