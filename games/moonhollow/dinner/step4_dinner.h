#pragma once

#include "games/moonhollow/step.h"

namespace merrimix::moonhollow {

/// The dinner at home: the four friends come in with what the stall gave them, sit down, pray and
/// eat; a bat frightens them, two masked grown-ups come in and turn out to be Quindle's parents, who
/// hand round drinks and wish everybody a happy night; and the music starts the dance.
class Step4_Dinner_Moonhollow : public Step_Moonhollow {
public:
    explicit Step4_Dinner_Moonhollow(Moonhollow& game);

    static void addScripts(Scripts& clip);

    void init() override;

private:
    using Self = Step4_Dinner_Moonhollow;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtQuindle = 2,
        kAtPavvo = 3,
        kAtChildren = 4,
        kAtChairs = 5,
        kAtIcon = 6,
        kAtTheFour = 7
    };

    void replayGroup() override {}  // the dinner has no box of its own
    /// The order that the stall served that child, by the instance name of any of its figures.
    std::string orderOf(std::string_view who);
    static bool candy(const std::string& order) { return order.find("candy") != std::string::npos; }
    void sendKids(const Frame& frame);
    void sendParents(const Frame& frame);
    void inFrontOfTheTable(Clip& figure, bool front);

    // home.cpp: coming in, the table, the prayer and the meal.
    void comingHome();
    void comeIn();
    void AllComeDone();
    void setKidsOrder();
    void temptingDiagDone();
    void allYesDone();
    void setKidOrder1();
    void mealDone();
    void batFlies();

    // parents.cpp: the masked grown-ups, the drinks and the wishes.
    void parentsCome();
    void dadCame();
    void giftDiagDone();
    void momDiagDone();
    void maskRemoved();
    void surpriseDone();
    void dadDiagDone();
    void quindleThanksDone();
    void pavvoThanksDone();
    void dadWishDone();
    void iconCame();
    void iconGone();
    void actHintD();
    void actHintM();
    void actHintH() {
        if (!quindle.bubble.shows("clickMusicIcon") && !quindle.bubble.shows("wantAllKids"))
            quindle.mood.wait();
    }
    static void dinnerScripts(Scripts& clip);

    Asker& dad;
    Asker& mom;
    Asker& quindle;
    Clip& dadMc = part("dad");
    Clip& momMc = part("mom");
    Clip& lightBtn = part("lightBtn");
    Clip& table = part("table");
    const Point bubbleHome = quindle.bubble.clip.position();
};

}  // namespace merrimix::moonhollow
