#pragma once

#include "games/spookfair/statics.h"
#include "play/carrying.h"
#include "play/level.h"
#include "play/mood.h"
#include "play/request_bubble.h"
#include "play/sequence.h"

namespace merrimix::spookfair {

class Spookfair;

/// The party room. On the first visit it is dark until the child switches the light on and the
/// friends come; then Quindle wishes for a room, and the child carries her to its door. It is
/// played like a level, so that it pauses like one, but it keeps no clock and no score.
class SelectionScreen_Spookfair : public Level {
public:
    explicit SelectionScreen_Spookfair(Spookfair& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onEnter() override;
    void onDown(const PointerEvent& event) override;
    void playEffects(std::string_view name) override;

    // What its clips call.
    void doorClosed();
    void switchOn();
    void showHalloween();
    void makeHappy();
    void actProp();

private:
    /// The frames of the hint hand.
    enum Hint { kNoHint = 1, kAtSwitch = 2, kAtGames = 3, kAtDinner = 4, kAtTrick = 5, kAtQuindle = 6 };

    struct Room {
        const char* wish;
        const char* zone;
        const char* standing;  ///< Quindle at its door
        int level;
        Hint hint;
    };
    const Room* wished() const;

    void lightOn();
    void decideWish();
    void pickUp();
    void rightDrop(const Room& room);
    void missedDrop();

    Spookfair& spookfair;
    SpookfairStatics& own;
    Clip& baby = part("baby");
    Clip& hand1 = part("hand1");
    Clip& bigHand = part("bigHand");
    Clip& btnPause = part("btnPause");
    RequestBubble bubble;
    Mood mood;
    Carrying carrying;
    Sequence countdown;  ///< the door, the first wish or the leaving
    Sequence laughing;
    bool isWaiting = false;
};

}  // namespace merrimix::spookfair
