#pragma once

#include "games/batwicker/step.h"

namespace merrimix::batwicker {

/// The craft lesson: each child makes something at a little table, Quindle a roll owl, Corwy a jar lamp
/// and Fennet a box spider, which breaks; then the teacher lines them up, calls them winners, and
/// Quindle hands out cake pops.
class BWStep4 : public BWStep {
public:
    explicit BWStep4(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

    bool hOrder = false;  ///< the box in Fennet's brushing is done
    bool lDone = false;   ///< Corwy's drawing has made its first pass
    bool canTake = false;
    int takeCnt = 0;  ///< cake pops taken from the plate
    // Pass counters of the animations' loops.
    int loopCnt = 0;
    int loopCnt1 = 0;
    int loopCntQuindle = 0;
    int loopCntQuindle2 = 0;
    int loopCntQuindle3 = 0;
    int loopCntCorwy = 0;
    int loopCntD = 0;

    // The bubbles, at rest.
    void actHintH();
    void actHintL();
    void actHintM();
    void actHintT();
    // What the animations call.
    void fennetWannaSeat();
    void orderRandom();
    void quindleGlueDone();
    void corwyCuttingDone();
    void insertDone();
    void quindleAskForGlue2();
    void corwyAskForJar();
    void quindleAskForPom();
    void putPomDone();
    void allLookAt();
    void randomOrder2();
    void fennetGetTense();
    void fennetAskForWhiteMarker();
    void quindleLaughAfterSee();
    void corwyAskForOPipe();
    void quindleAskForRick();
    void corwyAskForGreen();
    void fennetDone();
    void fennetAskForTeacher();
    void fennetAskForFinalPlace();
    void putRick();
    void corwyDone();
    void corwyHurrayDone();
    void diffuse();
    void quindleDone();
    void teacherWantKids();
    void allLaugh();
    void quindleEatPop();
    /// A talk loop that plays its stretch `passes` times in all, counted in `loopCntD`.
    static Action talkLoop(int passes);
    /// She has been still long enough: her mood clock stops, from an animation.
    void quindleRests();

private:
    using Self = BWStep4;

    enum Hint {
        kNoHint = 1,
        kAtQuindle = 2,
        kAtQuindleSeat = 3,
        kAtCorwy = 4,
        kAtCorwySeat = 5,
        kAtFennet = 6,
        kAtFennetSeat = 7,
        kAtJarPlace = 8,
        kAtCorwySeated = 9,
        kAtPipePlace = 10,
        kAtJarPlaceAgain = 11,
        kAtRickPlace = 12,
        kAtTeacher = 13,
        kAtTeacherByFennet = 14,
        kAtFennetSeated = 15,
        kAtFennetByTeacher = 16,
        kAtFennetWithTeacher = 17,
        kAtFennetSeatAgain = 18,
        kAtTeacherWithFennet = 19,
        kAtTeacherFront = 20,
        kAtQuindleSeated = 21,
        kAtCraft = 22,
        kAtQuindleInLine = 23,
        kAtCorwyInLine = 24,
        kAtFennetInLine = 25,
        kAtQuindleForPop = 26,
        kAtStandingRoll = 27,
        kAtCorwyForPop = 30,
        kAtFennetForPop = 31,
        kAtLight = 32,
        kAtTeacherToTap = 33,
    };

    void timeOut() override;
    void carryChanged() override;

    /// Moves a child's bubble up and to the left of the child, its tail turned right, down to the head:
    /// the child on the left sits or stands close by.
    void moveBubble(Asker& who, Point at);
    /// Draws the next code of a list for whichever child or the teacher it belongs to.
    bool draw(std::vector<std::string>& list);
    /// Carries a child or the teacher to another place: the pose goes, and the hand shows where to.
    void carry(Clip& pose, Clip& copy, Clip& place, Hint hint);
    /// A thing brought to a child at its table: the answer, then the child's work.
    void byDrop(Asker& who, const char* request, const char* copy, Clip& pose, std::function<void()> then);
    void laughAfterClap();
    void clapAfterLaugh();
    void corwyAskForLight();
    void randomOrderFinal();
    void endGameLevel();

    // lesson.cpp: the opening, the seats and the first crafts.
    void theOpening();
    void theFirstCrafts();
    static void lessonScripts(Scripts& clip);
    // crafts.cpp: the second crafts, Fennet's marker and her visit to the teacher.
    void theSecondCrafts();
    void fennetsVisit();
    static void craftScripts(Scripts& clip);
    // finale.cpp: the light, the stand, the line-up and the cake pops.
    void theFinale();
    static void finaleScripts(Scripts& clip);

    Asker& quindle;
    Asker& corwy;
    Asker& fennet;
    Asker& teacher;
    Clip& quindleFront = part("quindle");
    Clip& quindleSeated = part("quindle2");
    Clip& corwyFront = part("corwy");
    Clip& corwySeated = part("corwy2");
    Clip& fennetFront = part("fennet");
    Clip& fennetSeated = part("fennet2");
    Clip& fennetByTeacher = part("fennet3");
    Clip& teacherFront = part("teacher");
    Clip& teacherByFennet = part("teacher2");
    Clip& twoMC = part("twoMC");
    Clip& threeMC = part("threeMC");
    Clip& jar2 = part("jar2");
    Clip& jar3 = part("jar3");
    Clip& spider3 = part("spider3");

    std::vector<std::string> activityArray = {"fr_place1", "fr_place2"};
    std::vector<std::string> activityArray2 = {"fr_whiteMarker", "fr_brush"};
    std::vector<std::string> activityArray5 = {"fr_doHorizontal", "fr_pipe", "fr_glue"};
    std::vector<std::string> activityArray3 = {"fr_place4", "fr_place5"};
    std::vector<std::string> activityArray4 = {"fr_toCorwy", "fr_toFennet"};
};

}  // namespace merrimix::batwicker
