#pragma once

#include "games/acornby/step.h"

namespace merrimix::acornby {

/// Level 4, the last: the harvest dinner with Granny and Grandpa. Quindle hands out the plates, the
/// family says grace, the bread and the pie go round (she takes Grandpa's slice and gives it back),
/// she drinks her juice and has her face wiped, carves the turkey and serves it, gives the grandparents
/// knife and fork, and all three eat. Three people ask, each in a bubble of their own, and the scenes
/// between the acts ask the next thing; only Quindle grows impatient.
class Step4_Acornby : public Step_Acornby {
public:
    explicit Step4_Acornby(Acornby& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onDown(const PointerEvent& event) override;
    void playEffects(std::string_view name) override;

    // Called by the scene's clips.
    void actHint();
    void NextAct();
    void attachFork();
    void showHint(const std::string& code);
    void showGHint(const std::string& code) { grandpa.bubble.think(code); }
    void showGrHint(const std::string& code) { granny.bubble.think(code); }

    int clapCount = 0, laughCount = 0, eatCount = 0, drinkCount = 0;  ///< passes of the scenes' loops
    bool eatingSoundPlay = false;  ///< a bite's sound has started; the next bite clears it
    int responseTime = 0;          ///< Quindle's impatience, in ticks

private:
    using Self = Step4_Acornby;

    /// The frames of the hint hand, which the taps on Quindle also read.
    enum Hint {
        kNoHint = 1,
        kAtPlates = 2,
        kTakePie = 3,
        kAtGrandpasPlate = 4,
        kGivePieBack = 5,
        kForkToQuindle = 6,
        kHandOverFork = 8,
        kAtTurkey = 9,
        kPray = 11,
        kAtGrannysPlate = 12,
        kAtQuindlesPlate = 13,
        kEveryoneEats = 14,
        kAtGlass = 15,
        kAtNapkin = 16,
    };

    /// Ticks of the end wait, after the thanks, before the box.
    static constexpr int kEndWait = 35;

    void onButton(const std::string& name) override;
    void timeOut() override;
    void boxNext() override;
    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    void wrongDrop() override;
    /// The asker's bubble shows that picture and rests.
    static bool shows(const Asker& who, std::string_view code) {
        return who.bubble.resting() && who.bubble.shows(code);
    }
    /// The fork asked for: from its mug, or, once she has served a portion, from her own hands.
    static bool asksForTheFork(const Asker& who) { return shows(who, "h_fork") || shows(who, "h_forkBack"); }
    /// One right act: its points and the bar.
    void scored();
    /// Quindle's own impatience, which has two thresholds.
    void babyReaction();
    /// A step worse at once, for a wrong drop while she waits.
    void upsetQuindle();
    /// While the thanks end the dinner, its last ticks before the box.
    void endCheck();
    /// The hand shows where what is carried goes, while a bubble asks for it.
    void carryHints();
    void eatingEnds();
    void blockTable(bool blocked);
    void sendClips(std::initializer_list<Clip*> clips, const Frame& frame);
    void cutlery(int frame) { sendClips({&knife1, &fork1}, frame); }

    // serving.cpp: the plates, grace, the bread and the pie.
    void plates();
    void breadAndPie();
    static void servingScripts(Scripts& clip);

    // turkey.cpp: juice, the napkin, the turkey carved and served, and everyone eating.
    void juiceAndNapkin();
    void theTurkey();
    static void turkeyScripts(Scripts& clip);

    Asker& quindle;
    Asker& granny;
    Asker& grandpa;
    Clip& heroine = part("quindle");
    Clip& grannyClip = part("granny");
    Clip& grandpaClip = part("grandpa");
    Clip& mustach = part("mustach");
    Clip& plate1 = part("plate1");
    Clip& plate2 = part("plate2");
    Clip& plate3 = part("plate3");
    Clip& bread = part("bread");
    Clip& pie = part("pie");
    Clip& juice = part("juice");
    Clip& napkin = part("napkin");
    Clip& glass1 = part("glass1");
    Clip& knife1 = part("knife1");
    Clip& fork1 = part("fork1");
    Clip& turky = part("turky");
    Clip& thanksWishes = part("thanksWishes");

    bool blocked = false;       ///< the table takes no picks and the pause button does nothing
    bool pressDropped = false;  ///< this press has put something down, and so picks nothing up
    int giveTurkyCount = 0;     ///< portions taken from the turkey
    int giveTurky = 0;          ///< portions served
    int endWait = 0;
};

}  // namespace merrimix::acornby
