#pragma once

#include "games/maizefield/step.h"

namespace merrimix::maizefield {

/// Grandmother's visit: the table laid, Quindle let in, the store room searched for decorations,
/// the dining room decorated, and the meal that grandmother brings on her trolley.
class Step4_Maizefield : public Step_Maizefield {
public:
    explicit Step4_Maizefield(Maizefield& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // What the dining room's clips call back (dining.cpp).
    void doorKnocked();
    void knocked();
    void IMHungry();
    void letsDecorateRoom();
    void canIDecorate();
    void grannySaidOk();
    void babySaidOk();
    void grannyGone();
    void babyInStoreRoom();
    void canYouHelp();
    void helpUrself();
    void granny3Came();
    void wellDoneGM();
    void thanxGranny();
    void hurrayDone();
    void mealTime();
    void expDone();
    void actHintH();
    void actHintGM();
    // The store room's (store.cpp).
    void showExp();
    void canYouSearch();
    void hintShowen();
    void hint1Showen();
    void thanxForCollecting();
    void wrongSelection(Clip& decoy);

    int loopCntH = 0, loopCntGM = 0;  ///< passes of their talking clips
    int loopCnt1 = 0;                 ///< knocks since the knocking began

private:
    using Self = Step4_Maizefield;

    bool inDining() const { return currentLabel() == "screen1"; }
    bool inStore() const { return currentLabel() == "screen2"; }
    void setScreen();
    void goBackToScreen1();
    void theTable();
    void theVisitors();
    void theDecorations();
    void theMeal();
    void praise();
    void scold();
    void drawExpression(std::vector<std::string>& pool, const std::vector<std::string>& refill);
    void showHint1();
    void refillHints();
    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    void carryChanged() override;
    void wrongDrop() override;
    static void diningScripts(Scripts& clip);

    // store.cpp
    void theStore();
    void showScreen2();
    void guide();
    void count(Clip& piece);
    void pairTap(const std::string& piece);
    void closeContainers();
    void showHint();
    void clearGlows();
    Clip& piece(const std::string& name);
    static void storeScripts(Scripts& clip);

    Asker& quindle;
    Asker& gm;

    Clip& table = part("table");
    Clip& door = part("door");
    Clip& store = part("store");
    Clip& knock = part("knock");
    Clip& trolly = part("trolly");
    Clip& baby1 = part("baby1");  // at the front door
    Clip& baby2 = part("baby2");  // at the table
    Clip& baby3 = part("baby3");  // at the store-room door
    Clip& GM1 = part("GM1");      // by the table
    Clip& GM2 = part("GM2");      // at the front door, leaving
    Clip& GM3 = part("GM3");      // at the front door, back with the meal
    Clip& btnHint1 = part("btnHint1");

    std::string nextAction;
    bool isHidden = false;  ///< the store room has been searched
    std::vector<std::string> objArray = {"toy", "jar",   "glass",  "balloons", "tag",
                                         "pot", "plate", "napkin", "spoon",    "chair_cloth"};
    std::vector<std::string> rightExpArr, wrongExpArr;
    int hintC1 = 3;
    bool hintFlag1 = false;
    int timeCounter21 = 0;

    // The store room's state.
    std::vector<std::string> hiddenArr, hintArr1;
    std::string cObj;  ///< the piece being counted; a pair's first piece
    int hintC = 3;
    bool hintFlag = false;
    int timeCounter2 = 0;
    bool isRight8 = false, isRight9 = false, isRight10 = false, isRight11 = false;
    bool exp1 = false;  ///< a right find's praise is playing
};

}  // namespace merrimix::maizefield
