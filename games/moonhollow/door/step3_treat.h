#pragma once

#include "games/moonhollow/step.h"

namespace merrimix::moonhollow {

/// A front door on costume night, and the one who opens it: the witch or the balloon man. It is met
/// three times in a round: for a trick, after which the child carries everyone inside for the catch
/// game; for the goodbye after it, the door still open; and, with all four friends, for a treat,
/// which ends the round with its box.
class Step3_Treat_Moonhollow : public Step_Moonhollow {
public:
    explicit Step3_Treat_Moonhollow(Moonhollow& game);

    static void addScripts(Scripts& clip);

    void init() override;

    int lollyCnt = 1;  ///< the resident's bowl shows this frame: full, then with one lolly taken

private:
    using Self = Step3_Treat_Moonhollow;

    /// The frames of the hint hand.
    enum Hint { kNoHint = 1, kAtDoor = 2, kAtChildren = 3, kAtDoorway = 4, kAtQuindle = 5 };

    bool treat() const { return currentAct == "Treat"; }
    bool goodbye() const { return own.endByeFlag; }
    bool witch() const { return own.randPerson1 == "witch"; }
    /// Who opens the door this time: the other one than last time, or either on a first run.
    void getRandomPerson();
    void opening();
    void openTheDoor();
    /// The children who stand at this door.
    std::vector<std::string_view> children() const;
    void sendChildren(const Frame& frame);

    // visits.cpp
    void trickOrTreat();
    void treatDiagDone();
    void person3Came();
    void lightBowl();
    void trickSaeDone();
    void quindleOkDone();
    void treatSaeDone();
    void thanksDone();
    void lollyDone();
    void quindleWishDone();
    void allWishDone();
    void person3Gone();
    void feastDiagDone();
    void wonderfulDiagDone();
    void quindleByeDone();
    void endThisLevel();
    void actHintM() {
        if (!resident.bubble.shows("knockDoor")) resident.mood.wait();
    }
    static void visitScripts(Scripts& clip);

    void replayGroup() override;
    /// Next goes on past the catch game, to the card of the party.
    void boxNext() override;

    Asker& resident;
    Clip& doorMc = part("doorMc");
    Clip& quindle = part("quindle");
    Clip& kestrin = part("kestrin");
    Clip* person3 = nullptr;  // the resident at the door this time
    std::string currentAct;   // "Trick" or "Treat", as the street chose it
    bool insideFlag = false;  // the resident went in after the wishes: the treat is over
};

}  // namespace merrimix::moonhollow
