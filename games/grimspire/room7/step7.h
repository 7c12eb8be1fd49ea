#pragma once

#include "games/grimspire/step.h"

namespace merrimix::grimspire {

/// The face-painting room, behind the first door. Quindle comes in alone, plays a trick on a ghost
/// balloon and eats a lolly from her bag; Corwy and Pavvo come and get lollies too, and a spider on the
/// door frightens the boys. Then the painter comes: the children read a book together, and each in
/// turn has a picture painted on the cheek while the others cut paper and play, and each finished
/// picture is shown up close.
class Step7_Grimspire : public Step_Grimspire {
public:
    explicit Step7_Grimspire(Grimspire& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // What its clips call.
    void actHintH();
    void actHintJ();
    void actHintL();
    void actHintM();
    void quindleTalkDone();
    void corwyTalkDone();
    void pavvoTalkDone();
    void manTalkDone();
    void no1Done();
    void lookBaloonDone();
    void touch1Done();
    void touch2Done();
    void thinkOpens();
    void thinkDone();
    void quindleYesDone();
    void lollyTaken();
    void comePavvo();
    void corwyReached();
    void pavvoReached();
    void lollyDone();
    void spiderSeen();
    void allScare();
    void makeAnim();
    void manCameInside();
    void manHelloDone();
    void manNoDone();
    void dipDone();
    void wannaSit();
    void cutDone();
    void zoomPopUp();
    void zoomOut();
    void corwyNiceDone();
    void chutkiDone();
    void pavvoPlayDone();
    void thumbShown();

private:
    /// The frames of the hint hand.
    enum Hint {
        kAtBalloon = 2,
        kAtQuindleBalloon = 3,
        kAtLolly = 4,
        kAtBookRug = 5,
        kAtSeat = 7,
        kAtChairs = 8,
        kAtPavvoChair = 9,
        kAtCorwyChair = 10,
        kAtQuindleSpider = 13,
        kAtFloor = 15,
        kAtPainterStool = 16,
        kAtBook = 17,
        kAtQuindleChair = 19,
        kAtQuindleAtTable = 20,
        kAtQuindleBag = 21,
        kAtThreeAtTable = 22,  // on Corwy's shirt, the middle of the three
        kAtPairOnRug = 23,     // on Corwy's shirt
    };

    // The chapters of the story, one file each.
    void alone();    // arrival.cpp: the balloon and the bag
    void friends();  // arrival.cpp: the lollies and the spider
    void painter();  // painting.cpp: the painter, the book and the chairs
    void paintings();

    void say(Asker& who, Clip& pose, const Frame& label, std::string code);
    void drawLolly();
    void closeUp(int tattoo);
    void paintSomeone(const char* dip, const char* who);
    /// The painter's table, while he dips his brush and paints, or when he is done.
    void showTable(bool shown);
    void endRoom();

    static void addArrivalScripts(Scripts& clip);
    static void addPaintingScripts(Scripts& clip);

    Asker& quindle;
    Asker& pavvo;
    Asker& corwy;
    Asker& man;

    std::vector<std::string> rArr;  ///< the friends who have still to get a lolly
    std::string resPersn;           ///< the child in the painter's seat whose dip has not yet ended
    int playCnt = 0;                ///< Corwy's toys so far
    int popCnt = 0;                 ///< close-ups closed so far
    int thinkCnt = 0;               ///< Quindle's thoughts so far
};

}  // namespace merrimix::grimspire
