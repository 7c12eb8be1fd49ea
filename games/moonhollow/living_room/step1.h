#pragma once

#include "games/moonhollow/step.h"

namespace merrimix::moonhollow {

/// The living room: the friends watch a cartoon that turns scary, the child switches the television
/// off and the light on, the mother hands round cookies, and the costume game is the next idea.
class Step1_Moonhollow : public Step_Moonhollow {
public:
    explicit Step1_Moonhollow(Moonhollow& game);

    static void addScripts(Scripts& clip);

    void init() override;

    int cookiesCnt = 1;  ///< the plate shows this frame: four cookies on frame 1, none on frame 5

private:
    using Self = Step1_Moonhollow;

    /// The frames of the hint hand; it also has a label for each child.
    enum Hint { kNoHint = 1, kAtQuindle = 2, kAtTv = 3, kAtIcon = 4, kAtCookies = 5 };

    void replayGroup() override {}
    void timeOut() override;
    /// A tap that counts only while its request is open and the hand points at the thing.
    void answerWhenPointed(std::string_view request, std::string_view name, Hint hint, Reaction reaction);
    /// Asks for a tap, shown in her bubble and by the hand that points at the thing.
    void askByHand(std::string_view request, Hint hint, Clip& zone);

    // film.cpp
    void watchingTheCartoon();
    void quindleWishDone();
    void allWishDone();
    void filmDiagDone();
    void turnOnLights();
    void lightGone();
    static void filmScripts(Scripts& clip);

    // cookies.cpp
    void handingRoundCookies();
    void beRelax();
    void allNormal();
    void decideRandomCookies();
    /// The cookie bubble shows the child whose turn it is, as that child sits on the sofa.
    void showWhoseTurn();
    void actHintM();
    void boardGameDiagDone();
    void allOkDone();
    void laughing();
    void calmDown();
    void handOffToCostumes();
    static void cookieScripts(Scripts& clip);

    Asker& quindle;  // asks by the hint hand alone, so she never grows impatient
    Asker& mother;
    Clip& mom = part("mom");
    Clip& mummy = part("mummy");
    Clip& tvMc = part("tvMc");
    Clip& lightBtn = part("lightBtn");
    Clip& hitQuindle = part("hitQuindle");
    Clip& hitTv = part("hitTv");
    Clip& hitCookies = part("hitCookies");

    int lightCnt = 0;               // how many times the icon has come up
    std::string randAct;            // the child whose turn it is for a cookie
    std::vector<std::string> arr2;  // the children still without one
};

}  // namespace merrimix::moonhollow
