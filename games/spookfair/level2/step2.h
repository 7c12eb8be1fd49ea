#pragma once

#include "games/spookfair/statics.h"
#include "play/story_level.h"

namespace merrimix::spookfair {

class Spookfair;

/// The party games. A mummy and bats send everyone into hiding, and the child fetches them back; then
/// three games at one table: apple bobbing, a candy potion picked blindfolded, and a pumpkin figure.
/// Its requests are the pictures in the bubbles, and things are put down where their boxes meet: who or
/// what may be picked up, and where it goes, depends on the game at the table.
class Step2_Spookfair : public StoryLevel {
public:
    explicit Step2_Spookfair(Spookfair& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void playEffects(std::string_view name) override;

    // What its clips call.
    void showHint(const std::string& code) { hint.askNow(code); }
    void showHHint(const std::string& code) { hhint.askNow(code); }
    void chooseGame();

    // What its clips count and move.
    int fearCount = 0, fearCount1 = 0, laughCount = 0, yeahCount = 0, clapCount = 0, mixCount = 0,
        winCount = 0;
    int responseTime = 0, girlresponseTime = 0;
    bool isClickable = false;  ///< the last game is over

private:
    using Self = Step2_Spookfair;

    /// The frame of the hint hand on which it points at nothing; the others are labelled in the scene.
    static constexpr int kNoHint = 1;

    /// How far one of the four is in being fetched back after the scare. Her marks show it: a hand
    /// over her hiding place while she may be lifted out, and one over her place while she is carried.
    struct Hider {
        enum Fetch { No, FromHiding, ToPlace };
        Clip& pickMark;
        Clip& dropMark;
        Fetch fetch = No;

        void set(Fetch now) {
            fetch = now;
            pickMark.show(now == FromHiding);
            dropMark.show(now == ToPlace);
        }
    };

    bool onGame() const;
    bool onFrame(const char* label) const { return currentLabel() == label; }
    void carry(Clip& copy, Clip* item = nullptr);
    bool shows(const Clip& clip, std::string_view label) const { return clip.visible && clip.at(label); }
    /// Hidden, or on "blank": nobody sits there.
    static bool empty(const Clip& seat) { return !seat.visible || seat.at("blank"); }
    void talk(int text);
    void cheerAll(std::initializer_list<std::string_view> who);

    // people.cpp
    void theScare();
    bool pickCharacter(const std::string& name);
    bool dropCharacter();
    static void peopleScripts(Scripts& clip);

    // games.cpp
    void clickActivity(const std::string& name);
    /// Points at the tub, and asks in the bubble over the seat for the tap that sends whoever sits there
    /// bobbing for an apple.
    void askAtTub();
    /// Points below the face of whoever sits at the table, and asks in the bubble over the seat for the
    /// tap that `picture` shows.
    void askSeated(const std::string& picture, const char* at = "tapSeated");
    bool dropItem();
    void attachDragObject(const std::string& name);
    void wrongDrop() override;
    /// Its buttons: the finish, and the two that go on to the next game.
    void onButton(const std::string& name) override;
    void itemHome();
    void candyGame();
    void sketchGame();
    static void gameScripts(Scripts& clip);

    // moods.cpp
    void BabyReaction();
    void GirlReaction();
    void BoyReaction();
    void MboyReaction();
    void countDown();
    void showLevelUp();
    /// Next sends a coin to the counter of stars, and leaves.
    void boxNext() override;

    Spookfair& spookfair;
    SpookfairStatics& own;
    RequestBubble hint{part("hint"), inPicture()}, hhint{part("hhint"), inPicture()},
        bhint{part("bhint"), inPicture()};
    Clip& bighand = bigHand;
    Clip& btnChoose = part("btnChoose");
    Clip& quindle = part("quindle");
    Clip& tablequindle = part("tablequindle");
    Clip& boy = part("boy");
    Clip& tableboy = part("tableboy");
    Clip& girl = part("girl");
    Clip& tablegirl = part("tablegirl");
    Clip& boy2 = part("boy2");
    Clip& talkhint = part("talkhint");
    Hider quindleHides{part("quindlehand"), part("droprquindlehand")},
        boyHides{part("boyhand"), part("droplbhand")}, boy2Hides{part("boy2hand"), part("droprmboyhand")},
        girlHides{part("girlhand"), part("droplghand")};

    Clip* currentBaby = nullptr;
    Clip* currentGirl = nullptr;
    Clip* currentMboy = nullptr;
    Clip* targetObject = nullptr;  ///< the item whose copy is carried
    int tryCount = 0;
    int boyresponseTime = 0, mboyresponseTime = 0;
    int happyTicks = 0;
    bool handWasShown = true;  ///< the hand cursor showed when the press came
};

}  // namespace merrimix::spookfair
