#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "play/asker.h"
#include "play/carrying.h"
#include "play/effects.h"
#include "play/happiness_bar.h"
#include "play/level_clock.h"
#include "play/level_up_box.h"
#include "play/sequence.h"
#include "sound/hover_sound.h"

namespace merrimix {

/// The numbers of a story level. Times are in ticks, but for the clock's.
struct StoryRules {
    int levelTime;  ///< seconds
    int ticksPerSecond = 25;
    int bubbleDelay;
    int happyPause;
    HappinessBar::Rise barRise;
    int bonusPerSecond;
    std::span<const EffectName> effects;
    const SceneNames* names = nullptr;  ///< where its scene spells them otherwise than the game's table
    /// How often a wrong drop knocks the bar back.
    enum Knock {
        Once,          ///< once, if anyone waits
        EachWaiting,   ///< once for every character who waits
        EachWorsened,  ///< once for every character whose mood it makes worse
    } knock = Once;
};

/// The parts of a story level's tick, in their usual order: the score, pause button and cursor; the
/// characters' sounds that their poses no longer show; the clock; the happy pause; the story's timed
/// stretches; the bars; the characters' bubbles; their moods. Display and Clock end the tick once the
/// level is over. A part whose instance the scene's names leave empty has an unseen stand-in, so that a
/// screen with no pause button, score or clock, as a map, says so in its names and keeps the usual tick.
enum class Beat { Display, Voices, Clock, Pauses, Sequence, Bars, Bubbles, Moods };

/// A place in the tick: just before a part, or after it and after the steps already put after it.
struct TickPlace {
    Beat beat;
    bool after;
};
constexpr TickPlace before(Beat beat) {
    return {beat, false};
}
constexpr TickPlace after(Beat beat) {
    return {beat, true};
}

/// How a character's parts go in the tick.
struct Asking {
    Kept kept = Kept::Apart;         ///< where her bubble keeps her request
    std::optional<int> bubbleDelay;  ///< for one whose bubble comes more slowly than the rules say
    bool bubbleCalms = false;        ///< her mood's count starts again on the tick that opens her bubble
};

/// A request for which a place in the room shows ringed, as the bubble rings it there.
struct RingRow {
    const Asker& who;
    std::string request;
    std::string ring;  ///< the instance that shows, or glows; rows that name the same one light it together
    /// Read by the picture, what is carried there: the ring stays while it is carried, though her bubble
    /// is down.
    std::string copy = {};
};
/// How the rings answer to their rows.
struct RingWays {
    enum Reading {
        ByPicture,  ///< while her bubble is open on the request's picture, or its copy is carried
        WhileAsked  ///< while her request can be answered, her bubble at rest on it
    } reading = ByPicture;
    TickPlace place = after(Beat::Moods);  ///< where in the tick the rings are set
    std::optional<Glow> glow;              ///< the place itself glows so, rather than showing
};

/// A level in which characters ask for one thing after another, and the child answers by tapping,
/// or by picking something up with one press and putting it down with the next.
///
/// It has the parts that all such levels have, knows the way of a press, and runs the tick in the
/// usual order of `Beat`. A level adds its characters and lists the answers to their requests; where
/// its tick differs, it says so in its constructor with `moveBeat`, `holdBeat` and `addStep`.
class StoryLevel : public Level {
public:
    /// The gold in which those whom one press takes together are lit as one.
    static constexpr Glow kGroupGlow{{255, 200, 40}, 12};

    /// `commonEffects` are the names that all levels of the game share; the rules' own come first.
    /// `box` is the game's row for its level-up box.
    StoryLevel(Game& game, const std::string& symbol, const StoryRules& rules,
               std::span<const EffectName> commonEffects = {}, const LevelUpBoxRow& box = {});

    void onDown(const PointerEvent& event) override;
    /// The box's Next sounds as the pointer comes over it, where the game's row gives it a sound.
    void onMove(const PointerEvent& event) override;
    void onOut(const PointerEvent& event) override;
    void playEffects(std::string_view name) override;
    std::vector<std::string> needs() const override;
    /// The tick, each part in its place.
    void onEnter() final;
    void whilePaused() final;

protected:
    using Reaction = std::function<void()>;

    static constexpr int kActScore = 100;

    const StoryRules rules;
    const SceneNames& names;  ///< those of its scene

private:
    std::vector<ClipPtr> standIns_;
    /// The part of that name; for a name left empty, as of a scene with no bar, an unseen stand-in.
    Clip& optionalPart(std::string_view name);

protected:
    Clip& hand1 = optionalPart(names.hintHand);  ///< the hint hand; frame 1 points at nothing
    Clip& bigHand = optionalPart(names.cursor);
    Clip& btnPause = optionalPart(names.pauseButton);
    /// A clock whose scene shows it nowhere does not run, as on a map: it keeps the time that it is set to.
    LevelClock clock{optionalPart(names.clockText), rules.levelTime, rules.ticksPerSecond};
    HappinessBar bar{optionalPart(names.bar), rules.barRise};
    Carrying carrying;
    Sequence sequence;    ///< timed stretches of the story
    Sequence happyPause;  ///< a laugh or a clap, before the story goes on
    int gameScore = 0;
    bool canPick = true;
    bool endFlag = false;  ///< the last request is answered: the clock can no longer lose the level
    bool endGame = false;  ///< the level is over, won or lost

    // Telling the story.

    /// Her bubble opens and her mood goes in the tick in the order in which she was added.
    Asker& addAsker(std::string_view bubble, const Temper& temper, int moodInterval, Asking asking = {});
    /// While that copy of a character is carried, her voice is silent: a step after the moods, and after
    /// the steps already put there, stops these sounds.
    void silentWhileCarried(std::string_view copy, std::vector<int> voice);
    void silentWhileCarried(std::string_view copy, std::span<const int> voice) {
        silentWhileCarried(copy, std::vector<int>(voice.begin(), voice.end()));
    }
    /// After `ways.place` on each tick, each ring that the rows name shows while one of its rows holds, and
    /// hides otherwise.
    void ringWhileAsked(const std::vector<RingRow>& rows, RingWays ways = {});
    /// Another bar on the same clip, whose rises add to the others'. It ticks after those before it.
    HappinessBar& addBar() { return moreBars_.emplace_back(part(names.bar), rules.barRise); }
    /// Items that can be picked up whenever nothing is carried, wanted or not.
    void looseItems(std::initializer_list<std::string_view> names);
    /// A press on that instance, whatever is asked for.
    void onTap(std::string_view name, Reaction reaction);
    /// A press on anything for which no other tap answers, as where what may be picked up is told by name.
    void onAnyTap(std::function<void(const PointerEvent&)> reaction) { anyTap_ = std::move(reaction); }
    /// A press on that instance while the request can be answered. It is a step towards the answer.
    void onTap(Asker& who, std::string_view request, std::string_view name, Reaction reaction);
    /// Such a press that is the answer: a right act, and then the reaction.
    void answerByTap(Asker& who, std::string_view request, std::string_view name, Reaction reaction);
    /// Putting that drag copy down within the bounds of `place` is the answer.
    void answerByDrop(Asker& who, std::string_view request, std::string_view copy, std::string_view place,
                      Reaction reaction) {
        answerByDrop(who, request, copy, place, std::nullopt, std::move(reaction));
    }
    /// The same, only while the hint hand shows the frame `hint`: the place that it points at is meant.
    void answerByDrop(Asker& who, std::string_view request, std::string_view copy, std::string_view place,
                      std::optional<int> hint, Reaction reaction);
    /// A drop that is right when `wanted` says so. The copy is put away, and the rest is the reaction's.
    void onDrop(std::string_view copy, std::string_view place, std::function<bool()> wanted,
                Reaction reaction);
    /// A drop that is right when `right` says so, wherever it falls.
    void onDropIf(std::string_view copy, std::function<bool()> right, Reaction reaction);
    /// The same, where the copy's box need only overlap that of `place`, wherever the pointer is.
    void onDropOnto(std::string_view copy, std::string_view place, std::function<bool()> wanted,
                    Reaction reaction);

    /// A drop that no other answers is given to `place`, with the point where it falls, which puts the
    /// copy down where it fits. One that `place` leaves carried is wrong, unless `keeps` holds it still.
    void answerByPlace(std::function<void(Point)> place, std::function<bool()> keeps = {});

    /// A pile that stays where it is and shows one thing fewer for each one taken: it steps a frame on
    /// as `copy` is carried off it, and back as a wrongly dropped copy returns to it.
    /// With `emptyAtEnd`, its last frame shows it empty, and it takes no presses while it shows it.
    void stackItem(std::string_view item, std::function<Clip&()> copy, bool emptyAtEnd = false);
    void stackItem(std::string_view item, std::string_view copy, bool emptyAtEnd = false);
    /// An item that hides as `copy` is carried in its place, rather than its "D" copy.
    void carriedAs(std::string_view item, std::string_view copy);
    /// The same, where `copy` shows the item's frame: it is carried as it looks.
    void carriedAsItLooks(std::string_view item, std::string_view copy);

    /// Hides an item and carries its drag copy, which a wrong drop returns.
    void pickUp(Clip& item);
    /// Carries a character's drag copy, which stays on the pointer until it is put down right.
    void lift(Asker& who, Clip& copy);
    /// The same, with the hint hand showing where she goes and that zone taking presses.
    void carryTo(Asker& who, Clip& copy, Clip& zone, const Frame& handFrame);
    void carryTo(Asker& who, std::string_view copy, std::string_view zone, const Frame& handFrame) {
        carryTo(who, child(copy), child(zone), handFrame);
    }
    /// Shows the hint hand, and lets the zone that it points at take presses until the next answer.
    void pointAt(Clip& zone, const Frame& handFrame);
    /// The same for a group that is carried together by a press on `zone`: while the hand shows, the
    /// group's outline is lit as one, so that the hand on any of them reads as on them all.
    void pointAtGroup(Clip& zone, const Frame& handFrame, const std::vector<Clip*>& group);
    void stopPointing();
    /// Sends the hint hand to that frame, for a level that goes by where it last sent the hand rather
    /// than by what the hand shows.
    void point(const Frame& handFrame) {
        pointing_ = handFrame;
        hand1.gotoAndStop(handFrame);
    }
    /// Whether `point` last sent the hand to that frame, by its number or by its label.
    bool pointsAt(const Frame& handFrame) const {
        return handFrame.label ? pointing_.label == handFrame.label
                               : !pointing_.label && pointing_.number == handFrame.number;
    }
    /// Ends the request and the hint, and scores.
    void rightAct(Asker& who);
    /// What the score text shows.
    virtual int shownScore() const { return gameScore; }
    /// 100 points and a rise of the bar.
    virtual void updateScoreBar();
    /// Starts the happy pause, with what follows it.
    void afterHappyPause(Reaction then) { happyPause.after(rules.happyPause, std::move(then)); }
    /// The same, with those effects heard through it, as a laugh or a clap: they play now, and their
    /// sounds stop as it ends, before what follows.
    void afterHappyPause(std::initializer_list<std::string_view> heard, Reaction then);
    /// The last request is answered: nothing more can be picked, paused or lost, and the bar is full.
    void beginFinale();

    // Where a level's tick differs from the usual order.

    /// That part runs elsewhere.
    void moveBeat(Beat beat, TickPlace place);
    /// That part runs on the paused ticks too, where it comes before the pause in the level's own order.
    void pausedToo(Beat beat);
    /// That part is passed over on the ticks on which `held` is true, as a clock that stands still.
    void holdBeat(Beat beat, std::function<bool()> held);
    /// Besides while something is carried and once the level is over, the pause button does nothing
    /// while `refused` says so.
    void refusePauseWhile(std::function<bool()> refused) { pauseRefused_ = std::move(refused); }
    /// A step of the level's own.
    void addStep(TickPlace place, std::function<void()> step);
    /// A step that runs `reaction` once, on the tick that reaches it for the `ticks`th time, as a first
    /// hint that comes a little after the level starts.
    void addTimer(TickPlace place, int ticks, Reaction reaction);
    /// One that runs on the paused ticks too, as what follows animations that a pause does not stop.
    void addPausedStep(TickPlace place, std::function<void()> step);
    /// One that may end the tick: it answers false once the level is over.
    void addCheck(TickPlace place, std::function<bool()> step);

    // Where games and levels differ.

    /// A press on a button of the level's own. It comes before all else but the level-up box's.
    virtual void onButton(const std::string&) {}
    /// The clock has lost the level: its score is kept in its slot of the game's totals.
    virtual void timeOut();
    /// That slot, which is the level's number unless the level says otherwise.
    virtual int totalSlot() const { return statics.currentLevel; }
    /// Takes an item out of the scene, and answers with the copy to carry: by hiding it for its "D"
    /// copy, unless the level said otherwise.
    virtual Clip& takeOut(Clip& item);
    /// A wrongly dropped copy has come back to its item.
    virtual void putBack(Clip& item);
    /// Where on the stage a wrongly dropped copy glides to.
    virtual Point homeOf(Clip& item) { return item.bounds().centre(); }
    /// An item was picked up or has come back: the moment to move the hint hand.
    virtual void carryChanged() {}
    virtual void wrongDrop();

    /// Ends the level: grades it, keeps its total and grade in slot `slot`, and plays the box `levelUp`,
    /// whose `scoreBox` shows the score in `levelScore` and the bonus as the game's row says.
    void openLevelUpBox(int slot);
    void openLevelUpBox() { openLevelUpBox(totalSlot()); }
    /// The box rests, and has shown its stars: its buttons may answer.
    bool boxAnswers() const { return levelUpBox_.answers(); }
    /// What the box's buttons do: Next ends the level won, Replay plays it again, Home leaves for the
    /// welcome screen.
    virtual void boxNext();
    virtual void boxReplay() { replayLevel(); }
    virtual void boxHome() { leaveForWelcome(); }
    /// The box's Replay: the level from its start again. Its grade will count once.
    void replayLevel();
    /// The box's Home.
    void leaveForWelcome();

private:
    struct TickStep {
        std::optional<Beat> beat;  ///< none for a step of the level's own
        std::function<bool()> run;
        std::function<bool()> held;
        bool pausedToo = false;
    };

    /// Keeps the score, the pause button and the hand cursor up to date. False once the level is over.
    bool refreshDisplay();
    /// False if the time has run out, and the level with it.
    bool runClock();
    bool runBeat(Beat beat);
    std::vector<TickStep>::iterator placeOf(TickPlace place);

    struct Rule {
        std::string name;  ///< of what is pressed, or carried
        std::function<bool()> applies;
        Reaction reaction;
    };

    void pressPause();
    void drop();
    static const Rule* ruleFor(const std::vector<Rule>& rules, const std::string& name);

    std::span<const EffectName> commonEffects_;
    LevelUpBox levelUpBox_;
    HoverSound nextHover_;
    std::deque<Asker> askers_;
    std::deque<HappinessBar> moreBars_;
    std::vector<TickStep> tick_;
    std::vector<Rule> taps_, drops_;
    std::function<void(const PointerEvent&)> anyTap_;
    std::function<void(Point)> place_;
    std::function<bool()> pauseRefused_;
    std::function<bool()> keeps_;
    struct Taking {
        bool stays;  ///< a pile, which steps a frame on as a copy is taken and back as it returns
        std::function<Clip&(Clip& item)> copy;
        bool emptyAtEnd = false;  ///< a pile whose last frame shows it empty, and takes no presses
    };
    std::map<std::string, Taking, std::less<>> takings_;  ///< by the item's name
    ClipHandle
        zone_;  ///< the one that takes presses for the open request, safe to reach once its frame drops it
    Frame pointing_ = 1;
    std::vector<ClipHandle> litGroup_;  ///< the group that the hint hand shows, lit as one
    void unlightGroup();
};

}  // namespace merrimix
