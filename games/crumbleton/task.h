#pragma once

#include <deque>

#include "games/crumbleton/baby.h"
#include "games/crumbleton/crumbleton.h"
#include "play/story_level.h"
#include "stage/script.h"

namespace merrimix::crumbleton {

/// What differs from task to task in the frame that all six share.
struct TaskRules {
    int number;     ///< on the map
    int totalSlot;  ///< of `Statics::totalScore`
    const char* firstHint;
    /// The clip of the hint image that the hint button plays, which takes no more presses while it
    /// plays, or none where the button plays nothing.
    const char* hintAnimation = nullptr;
};

/// The base of the six tasks: the clock of four minutes, Quindle's moods, carrying a piece and
/// dropping it where it fits, 50 points an act, the level-up box and the way back to the map. A task
/// adds what may be picked up and where it goes.
///
/// Its scene has no bar, no hint hand and no cursor of the level's own. Its tick is the usual one,
/// with Quindle's moods after the clock, her own count of patience in `Baby_Crumbleton`; the happy
/// pause is the wait from the finished task to its box.
class Task_Crumbleton : public StoryLevel {
public:
    Task_Crumbleton(Crumbleton& game, const std::string& symbol, const TaskRules& rules);

    CrumbletonStatics& statics;

    void init() final;
    void onOver(const PointerEvent& event) override;
    void onOut(const PointerEvent& event) override;
    /// The game's sound table by label.
    void playEffects(std::string_view label) override;
    void playEffectSound(std::string_view label) { playEffects(label); }

protected:
    static constexpr int kActScore = 50;
    /// Where a hand cursor waits while it points at nothing.
    static constexpr Point kHandAway{-500, -500};

    const TaskRules task;
    Crumbleton& main;
    Baby_Crumbleton& baby;
    Clip& hint = part("hint");
    Clip& hintImage = part("hintImage");
    Clip& btnHint = part("btnHint");
    Clip& btnBack = part("btnBack");
    Clip& btnFinish = part("btnFinish");
    Clip& scoreTxt = part("scoreTxt");

    std::string str;  ///< the name of what was pressed last
    Point prev;       ///< where the carried piece was picked up
    /// The steps that her bubble walks through, the one asked for now in front.
    std::deque<std::string> orderArray;

    /// The task's own start, after the common one.
    virtual void setInitState() {}
    /// A press with nothing carried, on something that is not one of the frame's buttons.
    virtual void checkActivity(const std::string&) {}
    /// The carried copy is put down here. A right drop ends the carrying.
    virtual void place(Point) {}
    /// Whether a press that leaves the copy carried sends it back.
    virtual bool sendsBack() const { return true; }
    /// Picks up the piece of that name, if it may be.
    virtual void attachDragObject(const std::string&) {}
    /// A wrongly dropped piece has come home.
    virtual void onMotionFinish(Clip* item);
    /// Before the task is left for the map.
    virtual void beforeLeaving() {}

    /// Carries `copy` for `item`, which shows its frame 2.
    void pickUp(Clip& copy, Clip& item);
    /// The same, leaving the item as it is.
    void lift(Clip& copy, Clip& item);
    /// A right drop: the copy goes away and the pointer comes back.
    void placed();
    /// The same, for a drop that scores.
    void placedAndScored();
    void updateScore();
    /// The step after the one in front: her bubble shows it, if one is left.
    void nextStep();
    /// Whether the spade in her hand, if it is that, neither digs at `pile` nor carries what it dug.
    bool spadeRests(const Clip& pile) const;
    /// The spade digs at `pile`, held out of sight, until the pile's clip hands it back full.
    void digAt(Clip& pile);
    /// The task is done: Quindle laughs, and the box follows.
    void completeTask();

    /// While the level-up box shows: what is carried goes back to its place.
    virtual void putBackCarried();

private:
    void onButton(const std::string& name) override;
    /// The hint button plays the task's animation, if it has one; true if the press ends there.
    bool hintPressed();
    /// Until the first act the game's score shows.
    int shownScore() const override { return scored_ ? gameScore : statics.levelScore; }
    void timeOut() override;
    void wrongDrop() override;
    /// The box's finish button leads back to the map.
    void boxNext() override;
    void ShowLevelUp();
    void nextLevel();

    bool scored_ = false;
    bool pressDone_ = false;  ///< the press was on one of the frame's buttons, and ends there
};

/// The script of a pile that the spade digs: the spade shows at work on frame 2, and on frame 11 the
/// snow or frosting that it lifts shows. What follows, from frame 21, is the pile's own.
void pileScript(ClipScript& pile);

/// The scripts of Quindle, the level-up box and its stars, which every task shares.
void taskScripts(Scripts& clip);

}  // namespace merrimix::crumbleton
