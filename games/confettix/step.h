#pragma once

#include "games/confettix/confettix.h"
#include "games/confettix/sounds.h"
#include "play/story_level.h"

namespace merrimix::confettix {

/// How Quindle's moods go: she swings between tense and sobbing for as long as she waits. A pose
/// strip "ExpNormal..." to "ExpSobbing..." is a ladder of its own.
extern const Temper kQuindleTemper;
/// The same at the party, where her watching goes on while she watches the band and Santa.
extern const Temper kQuindleAtTheParty;
/// Brindo's moods, while Quindle's patience is his.
extern const Temper kBrindoTemper;
/// Everybody else only ever grows tense, and silently.
extern const Temper kGrownUpTemper;

/// A short spoken line in a box over the one who speaks, for so many passes of the talking pose.
struct Talk {
    std::string code;  ///< the box's picture; "" while nobody talks
    int loops = 0;     ///< passes to play
    int played = 0;
};

/// What every party level shares: the effect names of both, the laugh before the story goes on, the
/// talks, and the level-up box with its stars, Next, Replay and Home.
class Step_Confettix : public StoryLevel {
public:
    Step_Confettix(Confettix& game, const std::string& symbol, const StoryRules& rules);

    Confettix& confettix;
    ConfettixStatics& cx;

    Talk quindleTalk;

    /// The levels of the band's track while someone on the ship makes music, and after.
    static constexpr int kBandLow = 25, kBandNormal = 70;

protected:
    /// Starts a talk: the box `box` of the pose plays, its `inner` showing the code's picture, for `loops`
    /// passes of the talking pose.
    void playTalk(Talk& talk, Clip& pose, const char* box, const char* inner, std::string code, int loops);
    /// Ends a talk and answers with its code.
    static std::string talkDone(Talk& talk);

    /// Opens a request: its bubble comes after the delay, and patience waits for the bubble.
    void open(Asker& who, const char* code) { who.askCalmly(code); }

    /// A character carried to a place: putting `copy` down on `zone` while `who`'s bubble has `request`
    /// next is the answer. The zone takes no more presses, and a right act comes before `arrived`.
    void setDown(Asker& who, std::string request, std::string_view copy, Clip& zone, Reaction arrived);
    /// After the happy pause, or after `ticks` where given, the laugh and the clap stop, and `alsoStops`
    /// where it names an effect; `calms` rests, and the story goes on.
    void laughThen(Asker& calms, std::string_view alsoStops, Reaction then, int ticks = 0);
    void laughThen(Asker& calms, Reaction then) { laughThen(calms, {}, std::move(then)); }
    /// The last answer's laugh: nothing more can be picked or lost, and after the happy pause the laugh
    /// stops, her mood rests and the box opens.
    void endWithLaugh(Asker& quindle);
    /// The level that Replay plays again.
    virtual int replayFrom() { return statics.currentLevel; }

    void boxNext() override;
    void boxReplay() override;
};

/// The frame at which a talking pose has played one pass: it goes back to `loopLabel` until the talk
/// has had its passes, and then lets the box `box` beside it close, and plays on.
template <class Owner>
Action talkLoop(Talk Owner::*talk, const char* box, Frame loopLabel, bool stopsTalk = false) {
    return [=](Clip& clip) {
        Owner* level = clip.ancestor<Owner>();
        if (!level) return;
        Talk& t = level->*talk;
        if (++t.played < t.loops) {
            clip.gotoAndPlay(loopLabel);
            return;
        }
        t.played = t.loops = 0;
        if (Clip* parent = clip.parent()) parent->child(box).play();
        if (stopsTalk) level->playEffects("stopTalk");
    };
}

/// The frame at which a looping pose has played one pass: counted in the level's `loopCnt`, it calls
/// `done` on the pass after `limit`, and the count starts again.
template <class Owner>
Action passes(int limit, void (Owner::*done)()) {
    return [=](Clip& clip) {
        Owner* level = clip.ancestor<Owner>();
        if (!level || ++level->loopCnt <= limit) return;
        level->loopCnt = 0;
        (level->*done)();
    };
}

}  // namespace merrimix::confettix
