#pragma once

#include "games/batwicker/step.h"

namespace merrimix::batwicker {

/// The classroom on the holiday of ghosts: Corwy and Fennet decorate the table, Quindle comes with her
/// basket, the three swap ghosts and a cap, hang decorations up, and the teacher comes in, is given a
/// gift and asks each of them what they have made.
class BWStep3 : public BWStep {
public:
    explicit BWStep3(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

    int loopCnt = 0;         ///< passes of the thinking loops of Corwy and of Quindle
    int loopCnt3 = 0;        ///< passes of her string loop, never reset
    int teacherLoopCnt = 0;  ///< passes of the teacher's "oh no"
    bool canTense = false;   ///< she has looked at the material: her next tense pose says there is nothing

    // The bubbles, at rest.
    void actHintH();
    void actHintL();
    void actHintM();
    void actHintT();
    // What the animations call when they end.
    void quindleAskForBoth();
    void allSeat();
    void capPuttingDone();
    void quindleDoYeah();
    void capPuttingDone2();
    void bothAskForHerPlace();
    void fennetAskForBox();
    void quindleAskForStrng();
    void corwyAskForTowelTubes();
    void quindleAskForHangBalloon();
    void hangRandom();
    void quindleAskForGlass();
    void teacherCome();
    void teacherCame1();
    void teacherCame();
    void corwyAskForJar();
    void teacherAskForGift1();
    void teacherAskForGift2();
    void quindleAskForObject();
    void askRandom();
    void endGameLevel();

private:
    using Self = BWStep3;

    /// The frames of the hint hand. An act that names one counts only while the hand shows it.
    enum Hint {
        kNoHint = 1,
        kAtBatPlace = 2,
        kAtSkullPlace = 3,
        kAtQuindleAtDoor = 4,
        kAtFriends = 5,
        kAtQuindleWithFriends = 6,
        kAtQuindleSeat = 7,
        kAtCorwy = 8,
        kAtCorwySeat = 9,
        kAtFennet = 10,
        kAtFennetSeat = 11,
        kAtBasket = 12,
        kAtCorwySeated = 13,
        kAtCorwyPlace = 14,
        kAtFennetSeated = 15,
        kAtFennetPlace = 16,
        kAtQuindleSeated = 17,
        kAtQuindlePlace = 18,
        kAtCorwyForBox = 19,
        kAtBalloonHook = 20,
        kAtBatHook = 21,
        kAtGhostHook = 22,
        kAtTeacher = 23,
        kAtTeacherPlace = 24,
        kAtQuindleByWall = 25,
        kAtQuindleByTeacher = 26,
        kAtCorwyToAsk = 27,
        kAtFennetToAsk = 28,
        kAtGift = 29,
        kAtGiftPlace = 30,
        kAtString = 31,
    };

    void timeOut() override;
    void carryChanged() override;

    /// Draws the next code of a group for whichever of the children it belongs to.
    bool draw(std::vector<std::string>& group);
    /// She is carried to another place: her pose goes, and the hand shows where to.
    void lift(Asker& who, Clip& pose, Clip& copy, Clip& place, Hint hint);
    /// Takes something out of the basket, which stays in the hand until it is given.
    void fromBasket(Asker& who, const char* inside, const char* copy);
    /// Points the hand from above at the thing in the basket that is asked for, or at the spot of it named
    /// `inside`, and lets the basket be pressed.
    void pointIntoBasket(const char* inside);

    // decoration.cpp: the table, the seats, the ghosts and the cap, the new places.
    void randomOrderFirst();
    void ghostRandom();
    void placeRandom();
    void theTable();
    void theSeats();
    void theGhostsAndTheCap();
    void theNewPlaces();
    static void decorationScripts(Scripts& clip);
    // hanging.cpp: the balloon and the boxes, the hanging, the teacher, the gift and the questions.
    void theBalloonAndTheBoxes();
    void theHanging();
    void theTeacher();
    void theGift();
    void theQuestions();
    static void hangingScripts(Scripts& clip);

    Asker& quindle;
    Asker& corwy;
    Asker& fennet;
    Asker& teacher;
    Clip& quindleAtDoor = part("quindle");
    Clip& quindleWithFriends = part("quindle2");
    Clip& quindleSeated = part("quindle3");
    Clip& quindleByWall = part("quindle4");
    Clip& quindleByTeacher = part("quindle5");
    Clip& corwyAtTable = part("corwy");
    Clip& corwySeated = part("corwy2");
    Clip& corwyByWall = part("corwy3");
    Clip& fennetAtTable = part("fennet");
    Clip& fennetSeated = part("fennet2");
    Clip& fennetByWall = part("fennet3");
    Clip& teacherAtDoor = part("teacher");
    Clip& teacherWithUs = part("teacher2");
    Clip& door = part("door");
    Clip& tableMC = part("tableMC");
    Clip& basketMC = part("basketMC");

    std::vector<std::string> activityArray = {"fr_bat", "fr_skull1", "fr_skull2"};
    std::vector<std::string> activityArray2 = {"fr_seat1", "fr_seat2", "fr_seat3"};
    std::vector<std::string> activityArray3 = {"fr_ghost1", "fr_ghost2", "fr_cap"};
    std::vector<std::string> activityArray4 = {"fr_hisPlace", "fr_herPlace"};
    std::vector<std::string> activityArray5 = {"fr_hangBat", "fr_hangGhost", "fr_hString"};
    std::vector<std::string> activityArray6 = {"fr_askToCorwy", "fr_askToFennet"};
};

}  // namespace merrimix::batwicker
