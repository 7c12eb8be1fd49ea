#pragma once

#include "games/grimspire/step.h"

namespace merrimix::grimspire {

/// The photo room, behind the sixth door. Quindle, Pirelle, Corwy and Dorrin pose on a photo board and
/// on a stage with a prop each, make a collage of the two photos that Pirelle sticks up, pin a bow on
/// a skeleton with their eyes covered, and share cookies.
class Step12_Grimspire : public Step_Grimspire {
public:
    explicit Step12_Grimspire(Grimspire& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // What its clips call.
    void actHintH();
    void actHintJ();
    void actHintL();
    void actHintA();
    void quindleTalkDone();
    void prlTalkDone();
    void startAct();
    void cardboardSeen();
    void quindleThinkDone();
    void quindleUpset();
    void photoTaken1();
    void curtainDone();
    void photoTaken2();
    void allWowDone();
    void corwyTalkDone();
    void quindleThinkDone1();
    void glueDone();
    void photoStickDone();
    void complimentGiven();
    void prlThinkDone();
    void prlBack();
    void curtainUpDone();
    void friendLaughs(const char* who);
    void friendTried(const char* who);
    void takeFriend(const char* who);
    void eyeOpenDone();
    void quindleHurrayDone();
    void cookieDone();

private:
    enum Hint {
        kAtCorwysBoard = 2,
        kAtDorrinsBoard = 3,
        kAtPirellesBoard = 4,
        kAtQuindlesBoard = 5,
        kAtPirelle = 6,
        kAtCorwy = 7,
        kAtDorrin = 8,
        kAtQuindle = 9,
        kAtCamera = 10,
        kAtBoard = 11,
        kAtStage = 12,
        kAtCurtainZone = 13,
        kAtTable = 14,
        kAtCollage = 15,
        kAtPirellesCookie = 17,
        kAtQuindlesCookie = 18,
        kAtQuindleAtTable = 18,
        kAtCorwysCookie = 19,
        kAtDorrinsCookie = 20,
        kAtBowGame = 21,
        kAtSkeleton = 22,
        kAtCurtain = 27,
        kAtTreats = 28,
        kAtTreatsPlace = 29,
        kAtPirellesSeat = 30,
        kAtPirellesPlace = 31,
        kAtCorwysPlace = 32,
        kAtDorrinsPlace = 33,
        kAtQuindlesPlace = 34,
        kAtFourByTheTable = 35,
        kAtFourOnTheStage = 36,
        kAtFourBeforeTheBoard = 37,
    };

    // The chapters: board.cpp, table.cpp and games.cpp.
    void photoBoard();
    void askToBoard(Asker& who);
    void onTheStage();
    void table();
    void bowGame();
    void cookies();

    Asker& by(std::string_view key);
    static std::string key(int index);
    void say(Asker& who, const Frame& label, std::string code);
    void allPoses(int set, const Frame& label, bool current = true);
    void liftGroup(Clip& zone, int hint);
    void decideRandmProps();
    void decideRandmTurn();
    void decideRandmCookie();
    std::string cookieWish() const;
    void endRoom();

    static void addBoardScripts(Scripts& clip);
    static void addTableScripts(Scripts& clip);
    static void addGameScripts(Scripts& clip);

    void carryChanged() override;

    Asker& quindle;
    Asker& pirelle;
    Asker& corwy;
    Asker& dorrin;

    std::vector<std::string> rArr1 = {"quindle",
                                      "dorrin"};  ///< the board order, then the props, then the cookies
    std::vector<std::string> rArr2;               ///< friends still to play the bow game
    std::string rAct;                             ///< whose cookie is due
    bool isCookie = false;
};

}  // namespace merrimix::grimspire
