#pragma once

#include <vector>

#include "games/batwicker/sounds.h"
#include "play/story_level.h"

namespace merrimix::batwicker {

/// How Quindle's moods go at home: a plain pose steps through the moods by label, and a pose whose
/// moods stand on three frames in a row ("ExpNormalPen", then its tense and its sobbing frame) by frame.
extern const Temper kQuindleTemper;
/// The same in the craft lesson, where a wrong drop takes a held thing two frames on.
extern const Temper kQuindleLessonTemper;

/// What every level of the game shares: its effect names, the Next button of its level-up box, the
/// hover sound of that button, and a pause button that also pauses while something is carried.
class BWStep : public StoryLevel {
public:
    BWStep(Game& game, const std::string& symbol, const StoryRules& rules);

    void onOver(const PointerEvent& event) override { onOut(event); }

protected:
    /// Where a place that has taken what it asked for goes, out of the way of presses.
    static constexpr Point kOffStage{-500, 0};

    /// Where a copy that a request wants goes, and the frame of the hint hand that points there.
    struct PlaceFor {
        const Asker& who;
        const char* request;
        const char* copy;
        const char* place;
        int hint;
    };
    /// Once the copy that an open request wants is in the hand, the hand points at its place, which takes
    /// it; when nothing is carried any more, the hand goes: at once, or with `ownHintOnly` only if it
    /// still points at that place.
    void pointWhileCarried(std::span<const PlaceFor> places, bool ownHintOnly = false);

    /// A place in the room ringed in orange, as her bubble rings it, while she asks to be carried there and
    /// while she is carried. One ring may serve several requests, all given in the same call.
    void ringWhileAsked(const std::vector<RingRow>& rings) {
        StoryLevel::ringWhileAsked(rings, {.reading = RingWays::WhileAsked, .place = after(Beat::Bars)});
    }

    /// Opens a request; her mood waits for her bubble.
    void ask(Asker& who, std::string code) { who.askCalmly(std::move(code)); }
    /// The hint hand shows that frame.
    bool handAt(int hint) const { return hand1.currentFrame() == hint; }
    /// A character carried to a place for a request: a drop of `copy` on `place` while `who` still asks
    /// with `request` and the hand points there is the right act. The place goes, and `then` follows.
    void putDownAt(Asker& who, const char* request, const char* copy, const char* place, int hint,
                   Reaction then);
    /// She stands as that pose from now on, and takes presses again.
    void setDown(Asker& who, Clip& pose, const Frame& frame = "normal");

private:
    void onButton(const std::string& name) override;
};

}  // namespace merrimix::batwicker
