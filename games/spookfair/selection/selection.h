#pragma once

#include "games/spookfair/statics.h"
#include "play/story_level.h"

namespace merrimix::spookfair {

class Spookfair;

/// The party room. On the first visit it is dark until the child switches the light on and the
/// friends come; then Quindle wishes for a room, and the child carries her to its door. It is
/// played like a level, so that it pauses like one, but it keeps no clock, no score and no box.
class SelectionScreen_Spookfair : public StoryLevel {
public:
    explicit SelectionScreen_Spookfair(Spookfair& game);

    static void addScripts(Scripts& clip);

    void init() override;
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
    void onButton(const std::string& name) override;
    void wrongDrop() override;

    Spookfair& spookfair;
    SpookfairStatics& own;
    Clip& baby = part("baby");
    Asker& quindle;
    RequestBubble& bubble = quindle.bubble;
    Mood& mood = quindle.mood;
    Sequence& countdown = sequence;  ///< the door, the first wish or the leaving
    bool isWaiting = false;
};

}  // namespace merrimix::spookfair
