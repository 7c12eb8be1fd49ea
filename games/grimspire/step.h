#pragma once

#include "games/grimspire/grimspire.h"
#include "games/grimspire/sounds.h"
#include "play/story_level.h"

namespace merrimix::grimspire {

/// Quindle's moods in the rooms: plain poses step by their labels, and a pose whose moods stand on three
/// frames in a row ("ExpNormalLolly", then its tense and its sobbing frame) by frame.
extern const Temper kQuindleTemper;
/// The same where none of her looks keeps her tense.
extern const Temper kQuindlePlainTemper;
/// Corwy's and Pavvo's, on their plain poses only.
extern const Temper kCorwyTemper, kPavvoTemper;
/// The same, and on poses whose moods stand on frames in a row, as when they hold their prizes.
extern const Temper kCorwyHoldingTemper, kPavvoHoldingTemper;
/// Pirelle's and Dorrin's, where their moods have sounds of their own.
extern const Temper kPirelleTemper, kDorrinTemper;
/// The grown-ups only ever grow tense, and silently.
extern const Temper kGrownUpTemper;

/// A spoken line in a box over the one who speaks: its picture, and how many passes of the talking
/// stretch it lasts.
struct Talk {
    std::string code;  ///< "" while nobody talks
    int loops = 0;
};

/// One row of a room's table of talks. A code without a row lasts one pass.
struct TalkLength {
    std::string_view code;
    int passes;
};

/// The room that every door of the castle leads to: what all six share. A room's clock counts a second
/// in 31 ticks; its first act sets the bar at once, the others make it creep; the last laugh ends in a
/// box whose Next leads back to the hall. A room says in its constructor only where it departs.
class Step_Grimspire : public StoryLevel {
public:
    static constexpr int kTicksASecond = 31, kBubbleDelay = 5, kLaughTicks = 20, kBonusPerSecond = 5;
    static constexpr int kMoodInterval = 60;
    /// An asker who stays calm until her bubble has opened, as every room's are.
    static constexpr Asking kCalmUntilTheBubble{.bubbleCalms = true};

    /// A room's rules: its clock, its bar's rise and its effects; the rest is every room's.
    static StoryRules rules(int levelTime, HappinessBar::Rise barRise, std::span<const EffectName> effects) {
        return {.levelTime = levelTime,
                .ticksPerSecond = kTicksASecond,
                .bubbleDelay = kBubbleDelay,
                .happyPause = kLaughTicks,
                .barRise = barRise,
                .bonusPerSecond = kBonusPerSecond,
                .effects = effects};
    }

    /// Where the rooms differ in the parts that they share.
    struct Ways {
        int levelUpSound = SOUND_LEVELUP;  ///< heard as the box opens
        bool pausesCarrying = false;       ///< the pause button answers while something is carried
        bool marksLevelUp = true;          ///< the box keeps the game from pausing while it shows
    };

    Step_Grimspire(Grimspire& game, const std::string& symbol, const StoryRules& rules, Ways ways);

    Grimspire& grimspire;
    GrimspireStatics& own;

    // What its talking and counting clips read and count. Each character has one counter of passes.
    int loopCntH = 0, loopCntL = 0, loopCntJ = 0, loopCntM = 0, loopCntA = 0;
    Talk quindleTalk, corwyTalk, pavvoTalk, manTalk, dorrinTalk;

    void playEffects(std::string_view name) override;
    void onOver(const PointerEvent& event) override { onOut(event); }

protected:
    /// Its zones, whose names start with "hit", take no presses until a request opens them.
    void closeZones();
    /// The first right act of a room: 100 points, and the bar at that frame at once.
    void firstAct(Asker& who, int barFrame);
    /// From now on she is that pose clip, on that frame; the one she was goes blank.
    void become(Asker& who, Clip& pose, const Frame& frame, bool tappable = true);
    /// Her bubble stands over the pose that shows her, with its tail towards her: to the side of the stage's
    /// middle, or to her left where what it asks for stands on her right.
    enum class BubbleSide { Usual, Left };
    void bubbleOver(Asker& who, const Clip& pose, BubbleSide side = BubbleSide::Usual);
    /// Carries a character's copy: she goes blank, her bubble shuts, and the hand points where she goes.
    void carry(Asker& who, std::string_view copy, Clip& zone, const Frame& hint);
    /// The place `spot` shows ringed while one of `who` asks with one of `codes` to be carried there, and
    /// while one of `copies` is carried there.
    void ringWhileAsked(std::string spot, std::vector<Asker*> who, std::vector<std::string> codes,
                        std::vector<std::string> copies);
    void ringWhileAsked(std::string spot, std::vector<Asker*> who, std::string code, std::string copy) {
        ringWhileAsked(std::move(spot), std::move(who), std::vector{std::move(code)},
                       std::vector{std::move(copy)});
    }
    /// The hint at friends who are carried together by a press on `zone`: the hand, and their outline lit
    /// as one; with `standingBehind`, what hides all but their faces, lit with them.
    using StoryLevel::pointAtGroup;
    void pointAtGroup(Clip& zone, const Frame& hint, std::initializer_list<Asker*> group,
                      Clip* standingBehind = nullptr);
    /// Starts a talk: the box `box` of the pose, its `inner` showing the code's picture, for the passes
    /// that the room's table gives.
    void playTalk(Talk& talk, Clip& pose, const Frame& label, const char* box, const char* inner,
                  std::string code, std::span<const TalkLength> lengths);
    /// Ends a talk and answers with its code.
    static std::string talkDone(Talk& talk);

    /// Opens a request, and she grows impatient from now on.
    void ask(Asker& who, std::string code) { who.ask(std::move(code)); }
    /// One of the codes left, each as likely, taken from the pool.
    std::string draw(std::vector<std::string>& pool);

    /// Bonus, grade and total, and the box with its sound.
    void showLevelUp();
    void boxNext() override;
    void onButton(const std::string& name) override;

private:
    Ways ways_;
};

/// The frame of a talking clip at which it has played one pass: it goes back to its "fr_cnt" until the
/// talk has had its passes, and then lets the box close and plays on.
Action talkPass(int Step_Grimspire::*counter, Talk Step_Grimspire::*talk, const char* box);
/// One pass of a clip that loops until that character's counter reaches `passes`: it then stops, starts
/// the count anew and acts.
Action countTo(int Step_Grimspire::*counter, int passes, std::vector<Action> actions);
template <class... Actions>
Action countTo(int Step_Grimspire::*counter, int passes, Actions... actions) {
    return countTo(counter, passes, std::vector<Action>{Action(std::move(actions))...});
}

}  // namespace merrimix::grimspire
