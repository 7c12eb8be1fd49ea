#pragma once

#include <vector>

#include "games/snowvale/step.h"

namespace merrimix::snowvale {

/// How each of the people in the rooms grows impatient; Quindle as everywhere else.
extern const Temper kSantaFrowning;
extern const Temper kSantaTemperAtDorrins;  ///< a wrong drop makes him sob here
extern const Temper kDorrinTemper;
extern const Temper kTobrickTemper;
extern const Temper kFennetTemper;
extern const Temper kHobbernTemper;

/// What sets one friend's room apart from the others.
struct RoomRules {
    std::span<const EffectName> effects;  ///< the room's own names
    int music;
    int iconHint;  ///< the frame of `hand1` that shows the way back to the map
    std::initializer_list<std::string_view> iconStops;
    const Temper* santaTemper = &kSantaFrowning;
    /// The figures that show the two visitors as they ask.
    std::string_view quindleAsks = "quindle", santaAsks = "santa";
};

/// A friend's room, which Quindle and Santa visit from the map. The clock, the score and the bar come
/// from the map and go back to it through the map icon; the clock running out loses the game.
///
/// Quindle and Santa ask first, in that order; a room adds its friends after them, lists the answers to
/// their requests and the ends of its laughs, and opens its first request in `decideFirstAction`.
class FriendRoom : public SVStep {
public:
    FriendRoom(Snowvale& game, const std::string& symbol, const RoomRules& rules);

    void init() override;
    void playEffects(std::string_view name) override;

    // What the clips call.
    void santaAskForIcon();
    void actHintH() { actHint(*cast_.at(0)); }
    void actHintS() { actHint(*cast_.at(1)); }

    int loopCnt1 = 0;  ///< a second pass counter, for a clip that loops beside another

protected:
    static constexpr int kFirstRequestDelay = 10;

    static constexpr int kMapLevel = 5;

    const RoomRules& room;
    Clip& btnIcon = part("btnIcon");

    Asker& addPerson(std::string_view bubble, const Temper& temper, Clip& figure);
    /// Opens a request. The asker grows impatient only once its bubble is open.
    void ask(Asker& who, std::string code);
    /// A laugh of the room ends once that clip shows that label, and the story goes on with `then`.
    void onLaughEnd(Clip& who, const char* label, std::function<void()> then);
    /// The asker's bubble is open: from now on it waits.
    virtual void actHint(Asker& who);
    /// The laugh that ends the visit is over: the icon comes up.
    void lightTheIcon() { btnIcon.gotoAndPlay(2); }

    virtual void decideFirstAction() = 0;

    /// The map icon rests on frame 1, and on `restFrame` once it has come up.
    static void iconScript(ClipScript& script, int restFrame);

private:
    void onButton(const std::string& name) override;
    int totalSlot() const override { return 3; }
    void backToMap();

    std::vector<Asker*> cast_;  ///< in the order in which their bubbles and moods tick

protected:
    Clip& quindle = part("quindle");
    Clip& santa = part("santa");
    Asker& quindleAsks = addPerson("bubbleH", kQuindleTemper, part(room.quindleAsks));
    Asker& santaAsks = addPerson("bubbleS", *room.santaTemper, part(room.santaAsks));
};

}  // namespace merrimix::snowvale
