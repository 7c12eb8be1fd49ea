#pragma once

#include "games/spookfair/step.h"

namespace merrimix::spookfair {

/// Quindle's room on party night: she plays, answers the phone, reads the invitation, turns down two
/// costumes for the fairy one, tidies up after Mum's telling-off, and is dressed step by step.
class Step1_Spookfair : public Step_Spookfair {
public:
    explicit Step1_Spookfair(Spookfair& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void playEffects(std::string_view name) override;

private:
    using Self = Step1_Spookfair;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtStandingPlace = 2,
        kAtPhone = 3,
        kAtStand = 5,
        kAtWardrobe = 6,
        kAtDressingPlace = 7,
        kAtQuindle = 8,
        kAtBus = 9,
        kAtLeftDoor = 10,
        kAtRightDoor = 11,
        kAtWings = 12,
        kAtSeatedQuindle = 13,
    };

    /// She is dressed: from now on the tutorial card leads to the party room.
    void gameOver(int n) override;
    void actAppropriate();
    void carryChanged() override;
    /// Opens or shuts one door for the request; the second door that agrees completes it.
    void swingDoor(std::string_view request, Clip& door, Clip& other, int to, Reaction done);
    /// Takes one task at random from `actArr`, or says that none is left.
    std::string drawTask();

    // morning.cpp
    void playingAndCalls();
    void busDone();
    void phoneDone();
    void cardDone();
    void jumpDone();
    static void morningScripts(Scripts& clip);

    // costumes.cpp
    void choosingACostume();
    void callNext();
    void dress1Thrown();
    void dress2Thrown();
    void takeFairyDress();
    void momComes();
    void momReached();
    void bhashanDone();
    void momGone();
    void helpMeToDo();
    void placeDress();
    void makeBabyHappy();
    static void costumeScripts(Scripts& clip);

    // dressing.cpp
    void dressingUp();
    void shoesDone();
    void allDressed();
    static void dressingScripts(Scripts& clip);

    Asker& quindle;
    Clip& baby = part("baby");    // sitting on the rug
    Clip& baby1 = part("baby1");  // standing by the wardrobe
    Clip& baby2 = part("baby2");  // at the mirror, where she is dressed
    Clip& Dbaby = part("Dbaby");
    Clip& door1 = part("door1");
    Clip& door2 = part("door2");
    Clip& stand = part("stand");
    Clip& phone = part("phone");
    Clip& mom = part("mom");
    Clip& hitBaby1 = part("hitBaby1");
    Clip& hitBaby2 = part("hitBaby2");
    Clip& hitDress = part("hitDress");  // the fairy costume in her hands
    Clip& hitPlace = part("hitPlace");  // inside the wardrobe

    std::vector<std::string> actArr;  ///< the costume tasks still to come, drawn at random
};

}  // namespace merrimix::spookfair
