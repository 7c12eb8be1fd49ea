#pragma once

#include <vector>

#include "games/chimeborn/sounds.h"
#include "games/chimeborn/statics.h"
#include "play/draw.h"
#include "play/mood.h"
#include "play/request_bubble.h"
#include "play/story_level.h"

namespace merrimix::chimeborn {

/// How Quindle's moods go wherever she waits: as time passes, and at a wrong drop. A step adds the
/// steps of its own poses to these.
inline constexpr MoodStep kQuindleWaits[] = {
    {.from = "normal", .to = "watch", .effect = "watch"},
    {.from = "watch", .to = "tense", .effect = "tense", .need = MoodStep::Waiting},
    {.from = "watch", .to = "normal", .need = MoodStep::Idle},
    {.from = "tense", .to = "sobbing", .effect = "sobbing"},
    {.from = "sobbing", .to = "tense", .effect = "tense"},
    {.from = "cry", .to = "sobbing", .effect = "sobbing"},
};
inline constexpr MoodStep kQuindleUpsets[] = {
    {.from = "normal", .to = "tense", .effect = "tense"},
    {.from = "watch", .to = "tense", .effect = "tense"},
    {.from = "tense", .to = "sobbing", .effect = "sobbing"},
    {.from = "sobbing"},
    {.from = "cry"},
};

/// Cues: a press anywhere on the clip names the clip; the clip takes no presses itself, while its
/// parts still may.
inline void tappableAsWhole(Clip& clip) {
    clip.pressableAsWhole();
}
inline void untappable(Clip& clip) {
    clip.takesInput = false;
    clip.childrenTakeInput = true;
}

/// What the four steps share: a request lives in the picture of its bubble and is answered once the
/// bubble rests on `end`; things are dropped onto a person by their boxes; Quindle's moods run all the
/// time, and her pose frames end the sounds of the poses that she leaves.
class Step_Chimeborn : public StoryLevel {
public:
    Step_Chimeborn(Game& game, const std::string& symbol, const StoryRules& rules, const Temper& temper);

    // What the clips of the scenes call and change.

    void showHint(const std::string& code) { hint.askNow(code); }
    /// Her bubble has come to rest: unless it only says something, she waits for the child now.
    void actHint();
    virtual void SetHand() {}
    /// Her count towards the next mood starts again.
    void restartMood() { quindleMood.restart(); }
    /// The thinking pose that two steps share begins, and ends.
    virtual void thinking() {}
    virtual void thought() {}
    /// Lets the next request be drawn after a pause of 20 to 39 ticks.
    void orderLater();

    /// The scripts of clips that more than one step shows.
    static void sharedScripts(Scripts& clip);
    /// Cues of the steps' scripts: Quindle goes to a pose, and her bubble shows a picture.
    static Action her(const char* label);
    static Action sheSays(const char* code);

    bool busy = false;  ///< holds the drawing of requests
    int orderTime = -1;

protected:
    static constexpr int kMoodInterval = 70;

    ChimebornStatics& own;
    Asker& quindleAsker;  ///< Quindle, who asks through `hint`
    RequestBubble& hint = quindleAsker.bubble;
    Clip& quindle = part("quindle");
    Mood& quindleMood = quindleAsker.mood;
    std::vector<std::string> speeches;  ///< what her bubble says rather than asks
    std::vector<std::string> orders;    ///< the requests still to be drawn, in no order

    /// Nothing can be picked up and the pause button does nothing: her story goes on by itself.
    void lock(bool locked) { canPick = !locked; }
    bool locked() const { return !canPick; }

    /// Draws the next request, once `orderTime` has run out.
    void runOrders();
    /// Counts `orderTime` down unless `held`, and draws when it has run out.
    void runTimer(bool held, const std::function<void()>& draw);
    virtual void getOrder();
    /// A right act that answers the request in her bubble.
    void answered(RequestBubble& bubble);
    /// Whether the copy of that name, dropped now, answers `code` in the bubble by its box over `place`.
    void answerOnto(RequestBubble& bubble, const char* code, const char* copy, const char* place,
                    Reaction reaction);

    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    /// Something was picked up, or has come back.
    void carryChanged() override { SetHand(); }

    /// What she put on in step 2 she wears from then on.
    static void dressForTheParty(Clip& her);
    /// From the tick on which `heroine` is happy nothing more is picked up, the bar is full, and
    /// after `ticks` the box opens. That count is the bar's own, so a rise still under way hurries
    /// it, and one that has just run out sets it back. False once it has. `keepsRequest` leaves her
    /// waiting flag.
    bool happyEnd(Clip& heroine, int ticks, bool keepsRequest = false);
    /// What a copy still carried at the end puts back on its item.
    virtual void dropOnTheSpot(Clip& item) { item.prevFrame(); }
    /// A step that ends when she is happy is won even at the last second, if she is.
    void timeOut() override;
    Clip* happyPose = nullptr;

private:
    void boxNext() override;
    /// What the box's Next leads to, once `currentLevel` has gone on: as a rule the next step's card.
    virtual void moveOn();
};

}  // namespace merrimix::chimeborn
