#pragma once

#include "games/grimspire/step.h"

namespace merrimix::grimspire {

/// The party room, behind the fifth door, the last of the castle. Dorrin, Pirelle and Corwy are at the
/// party when Quindle comes in; they take photos, a mummy jumps out of its box and frightens them until
/// the teacher comes, and she hands round her cookies and starts the music for the dance. Its box's Next
/// opens the win screen.
class Step11_Grimspire : public Step_Grimspire {
public:
    explicit Step11_Grimspire(Grimspire& game);

    static void addScripts(Scripts& clip);

    void init() override;

    int cookieCnt = 1;  ///< the frame of the teacher's tray

    // What its clips call.
    void actHintH();
    void actHintJ();
    void actHintL();
    void actHintA();
    void actHintM();
    void quindleReached();
    void boxSeen();
    void quindleOnPlace();
    void corwyTalkDone();
    void tryDone();
    void prlPhotoDone();
    void guyzNormal();
    void photoDone();
    void allCame();
    void cookieDone();
    void quindleTalkDone();
    void prlTalkDone();
    void dorrinTalkDone();
    void mamTalkDone();

private:
    enum Hint {
        kAtQuindle = 3,
        kAtCorwysSide = 5,
        kAtCorwy = 6,
        kAtPirelle = 7,
        kAtQuindleOnTheFloor = 8,
        kAtDorrin = 9,
        kAtFriends = 10,
        kAtFloor = 11,
        kAtSeat = 18,
        kAtBox = 19,
        kAtCorwysSeat = 20,
        kAtTeacher = 22,
        kAtTeachersPlace = 23,
        kAtMusic = 24,
    };

    Asker& by(std::string_view name);
    void say(Asker& who, const Frame& label, std::string code);
    void stopLaughs();
    void decideRandmCookie();
    void scare();
    void dance();
    void endRoom();
    /// The picture of the cookie's way in the teacher's bubble, and the hand over the one whose turn it is.
    void showCookieTurn();
    /// The teacher sets her tray down on the chair beside her, with what is left on it.
    void setTrayDown();
    /// The tray that the cookies are taken from: in her hands, or on the chair.
    Clip& heldTray();

    Asker& quindle;
    Asker& pirelle;
    Asker& corwy;
    Asker& dorrin;
    Asker& teacher;

    std::vector<std::string> rArr1;  ///< the friends still to get a cookie
    std::string rAct;                ///< whose cookie is next
    bool isCookie = false;
};

}  // namespace merrimix::grimspire
