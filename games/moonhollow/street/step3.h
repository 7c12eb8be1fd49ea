#pragma once

#include "games/moonhollow/step.h"

namespace merrimix::moonhollow {

/// The street at night, which starts the trick-or-treat round. On the first visit it is empty: Quindle
/// phones her friends, Kestrin the mummy scares her and falls over, and the two go to a door for a
/// trick. After the trick they come back: they walk on, hide behind a parked car, scare Pavvo and
/// Dorrin when they come, and all four go to the next door for a treat.
class Step3_Moonhollow : public Step_Moonhollow {
public:
    explicit Step3_Moonhollow(Moonhollow& game);

    static void addScripts(Scripts& clip);

    void init() override;

private:
    using Self = Step3_Moonhollow;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtKestrin = 9,
        kToKestrinPlace = 10,
        kToHidingPlace = 11,
        kToStreet = 12,
        kToDoor = 13,
        kAtQuindle = 14,  ///< on her, the one to pick up of those who go together
        kOnKestrin = 15,  ///< on him, standing, to be picked up
        kAtPair = 16,     ///< down onto the two as they hide behind the car, above both faces
    };

    void replayGroup() override {}  // the street has no box of its own
    /// The two visits are told apart by the turn that the catch game has marked.
    bool secondVisit() const { return own.quindleTurnDone && !own.pavvoTurnDone; }
    void handOffToTheDoor(const char* act);
    /// Those who go together are picked up as one at a press on `zone`, while she asks for it: they leave
    /// their poses for the copy, and the hint hand shows where they go. Kestrin's mood follows no pose
    /// from then on.
    void liftTogether(const char* request, Clip& zone, const char* copy, std::vector<const char*> figures,
                      Clip& to, Hint hint);

    // lonely_street.cpp: the first visit.
    void lonelyStreet();
    void whereDiagDone();
    void phoneDone();
    void kestrinCame();
    void kestrinGotFall();
    void kestrinGotStand();
    void goDiagDone();

    // hide_and_scare.cpp: the second visit.
    void hideAndScare();
    void anotherHouseDiagDone();
    void bgPanDone();
    void scareDiagDone();
    void waveDone();
    void dorrinCame();
    void oohDone();
    void laughDone();

    void actHintH() { quindle.mood.wait(); }
    void actHintK() {
        if (!kestrin.bubble.shows("standUp")) kestrin.mood.wait();
    }
    static void streetScripts(Scripts& clip);

    Asker& quindle;
    Asker& kestrin;
    Clip& bgMc = part("bgMc");
    Clip& carMc = part("carMc");
    Clip& waveAnim = part("waveAnim");
    Clip& hitQuindle = part("hitQuindle");
    Clip& hitDoor = part("hitDoor");
    Clip& hitPos = part("hitPos");
    Clip& hitAll = part("hitAll");
    Clip& hitKestrinPlace = part("hitKestrinPlace");

    const Point bubbleHome = quindle.bubble.clip.position();
    const double bubbleScale = quindle.bubble.clip.scaleY;
    const Point bubbleOverTheCar = part("bubbleSpot").position();  // where she asks from behind the car
    const Point kestrinBubbleHome = kestrin.bubble.clip.position();
};

}  // namespace merrimix::moonhollow
