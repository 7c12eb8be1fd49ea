#pragma once

#include "games/batwicker/step.h"

namespace merrimix::batwicker {

/// An evening at home: Quindle makes three crafts, the phone rings, and Lorvie comes to make costumes.
class BWStep1 : public BWStep {
public:
    explicit BWStep1(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

    int loopCnt1 = 0;  ///< the ghost game, then Lorvie's second glue and her second spider
    int loopCnt2 = 0;  ///< Quindle's thinking while Lorvie glues

    // What the animations call when they end.
    void actHintH();
    void actHintA();
    void lovelyBatDone();
    void palmDrawingDone();
    void faceDrawingDone();
    void cuttingDone();
    void crumbleDone();
    void coverBallDone();
    void puttingThreadDone();
    void ghostMakingDone();
    void showingGhostDone();
    void quindleAskForPhone();
    void phoneDone();
    void lorvieAskForQuindle();
    void quindleAskForOrangePaper();
    void afterDrawingPumpkin();
    void afterCuttingPumpkin();
    void quindleAskForTshirt();
    void wantToStickPumpkin();
    void glueDone();
    void quindleAskForGhost();
    void lorvieAskToInvert();
    void quindleAskForBlackCard();
    void afterWriting();
    void quindleAskForGlueAgain();
    void glueDone2();
    void stickingDone();
    void hangSkirt();
    void endTheLevel();

private:
    using Self = BWStep1;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtPalmPlace = 4,
        kAtTissue = 5,
        kAtGhostInHand = 6,
        kAtGhostPlace = 7,
        kAtLorvieAtDoor = 9,
        kAtLorvieSeat = 10,
        kAtQuindlesTable = 11,
        kAtCupboard = 12,
        kAtLorvie = 13,
        kAtLorvieByCupboard = 14,
        kAtLorvieAtCupboard = 15,
        kAtLorvieSeatAgain = 16,
        kAtCutPumpkin = 17,
        kAtPumpkinPlace = 18,
        kAtTableForShirt = 19,
        kAtDressForShirt = 20,
        kAtSkirt = 21,
        kAtTableForCard = 22,
        kAtTableForPunch = 23,
        kAtDressForSkirt = 24,
        kAtStand = 25,
        kAtOrangeSpider = 26,
    };

    void timeOut() override;
    void putBack(Clip& item) override;
    Point homeOf(Clip& item) override;
    void carryChanged() override;

    /// She asks, and grows impatient once her bubble has come.
    void askH(std::string code);
    void askA(std::string code);
    /// The stand hands out a pen for these requests while the hand points at it.
    void penFromStand(std::initializer_list<const char*> requests, const char* pen, int standFrame);
    void decideFirstAction();
    void drawing(const char* animation, std::initializer_list<Clip*> hidden);

    // crafts.cpp
    void batGroup();
    void playingWithBatDone();
    void palmGroup();
    void keepPalmAsked();
    void tissueGroup();
    void phoneCall();
    static void craftScripts(Scripts& clip);

    // costumes.cpp
    void lorvieComes();
    void pumpkinAndTshirt();
    void shirtDone();
    void lorvieAskForSpider();
    void spidersAndGhosts();
    void theCard();
    void spiderStuck();
    static void costumeScripts(Scripts& clip);

    Asker& quindle;
    Asker& lorvie;
    Clip& baby = part("quindle");          // Quindle, at her end of the table
    Clip& lorvieAtDoor = part("lorvie");   // coming in at the front door
    Clip& lorvieBeside = part("lorvie2");  // at the other end of the table
    Clip& lorvieAtCupboard = part("lorvie3");
    Clip& bubbleA = part("bubbleA");
    Clip& quindleTable = part("quindleTable");  // what lies on her end of the table, in front of her
    Clip& lorvieTable = part("lorvieTable");
    Clip& stand = part("stand");  // the pens: 1 both, 2 the black one taken, 3 the white one taken
    Clip& phone = part("phone");
    Clip& door = part("door");
    Clip& cupboard = part("cupboard");
    Clip& tissue = part("tissue");
    Clip& scissor = part("scissor");
    Clip& glue = part("glue");
    Clip& skirt = part("skirt");
    Clip& bothGhost = part("bothGhost");
    Clip& blackCard = part("blackCard");
    Clip& dress = part("dress");  // the costume stand by the window
    Clip& twoMC = part("twoMC");  // the T-shirt on the table: plain, then with the pumpkin

    std::vector<std::string> activityArray = {"fr_bat", "fr_blackPen", "fr_tissuePaper"};
};

}  // namespace merrimix::batwicker
