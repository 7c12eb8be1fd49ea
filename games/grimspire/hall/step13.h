#pragma once

#include <vector>

#include "games/grimspire/grimspire.h"
#include "play/carrying.h"
#include "play/level.h"
#include "play/mood.h"
#include "play/request_bubble.h"
#include "play/sequence.h"

namespace merrimix::grimspire {

/// The castle hall, from which every room opens. On the first visit of a game Quindle waits, someone
/// knocks, and the child lets the teacher in and, after their talk, sees her out. From then on Quindle
/// asks for one door at a time, and the child opens it and carries her through; her room's card
/// follows. It is played like a level, so that it pauses like one, but it has no clock and no score.
class Step13_Grimspire : public Level {
public:
    explicit Step13_Grimspire(Grimspire& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onEnter() override;
    void onDown(const PointerEvent& event) override;
    void playEffects(std::string_view name) override;

    // What its clips call.
    void actHint();
    /// A door has swung open: the request that waited for it may show.
    void doorOpened();
    void teacherCame();
    void quindleTalkDone();
    void mamTalkDone();
    void okDone();
    void teacherGone();
    void doorClosed();
    void quindleGone();

private:
    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtQuindle = 2,
        kAtTeacher = 3,
        kAtTeacherDoor = 4,
        kAtDoor5 = 5,
        kAtDoor1 = 6,
        kAtDoor4 = 7,
        kAtDoor6 = 8,
        kAtDoor2 = 9,
        kAtDoor3 = 10,
        kAtKnock = 11,
    };
    static constexpr int kBubbleDelay = 30, kMoodInterval = 120;
    static constexpr int kTeacherDelay = 40, kCardDelay = 20;

    /// Draws the next door from those left, or the party room's once they are all done.
    void decideOrder();
    void askQuindle();
    void playIntro();
    void pickQuindle();
    void pickTeacher();
    void openAskedDoor(const std::string& door);
    void dropTeacher();
    void dropQuindle();
    /// Lets go of the one carried: the hand follows the pointer again and points at nothing, and
    /// Quindle's bubble shuts as she calms down.
    void setDown();
    void letTheTeacherIn();
    void attachHand();
    void ringSills();
    /// The ring on a door's sill, where the one carried to it is set down.
    Clip& sillOf(std::string_view door);
    static Hint handAt(std::string_view door);

    Grimspire& grimspire;
    GrimspireStatics& own;
    Clip& quindle = part("quindle");
    Clip& mam1 = part("mam1");
    Clip& mam2 = part("mam2");
    Clip& hand1 = part("hand1");
    Clip& bigHand = part("bigHand");
    Clip& hitDoor1 = part("hitDoor1");
    std::vector<Clip*> sills;  ///< the rings on the doors' sills, by the doors' numbers
    RequestBubble bubble;
    RequestBubble teacherBubble;  ///< she asks to be taken back out of the door she came in by
    Mood mood;
    Carrying carrying;
    Sequence scenes;  ///< the opening, the teacher's way in and the wait before the card

    std::string nextAction;   ///< Quindle's request, which her bubble shows once it is due
    std::string nextAction1;  ///< the teacher's: "pickMe" once their talk is over
    std::string doorStr;      ///< the door that she goes through
    bool canPick = true;      ///< false once she has gone in
    bool showHand = true;     ///< the hand cursor follows the pointer
};

}  // namespace merrimix::grimspire
