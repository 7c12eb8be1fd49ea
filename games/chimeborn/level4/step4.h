#pragma once

#include "games/chimeborn/step.h"

namespace merrimix::chimeborn {

/// The party: Quindle phones her friends and lights the candle, the friends come in costume and are
/// seated, and dinner, resolutions, cake pops, caps, the cracker, a countdown to midnight and the
/// fireworks follow.
class Step4_Chimeborn : public Step_Chimeborn {
public:
    explicit Step4_Chimeborn(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onMove(const PointerEvent& event) override;

    void SetHand() override;
    /// She thinks of her friends, and wants the phone.
    void thinking() override { showHint("friend"); }
    void thought() override;

    void showBHint(const std::string& code) { bhint.askNow(code); }
    void showGHint(const std::string& code) { ghint.askNow(code); }
    void showMHint(const std::string& code) { mhint.askNow(code); }

private:
    using Self = Step4_Chimeborn;

    /// The frames of the hint hand that the script sets, and that gate some acts.
    enum Hint {
        kNoHint = 1,
        kAtDoor = 2,
        kAtQuindle = 3,
        kAtGirlAtDoor = 4,
        kGirlToHerSeat = 5,
        kAtBoyAtDoor = 6,
        kBoyToHisSeat = 7,
        kAtGirl = 9,
        kAtBoy = 11,
        kSpoonToHerPlate = 18,
        kAtMumsPops = 23,
        kAtCracker = 24,
        kCrackerToGirl = 25,
    };

    // step4.cpp
    RequestBubble& bubbleOf(char who);
    /// The hand's frame on the first sweet left of the colour that `code` asks for.
    Frame firstSweet(std::string_view code);
    /// The sweet that the hand would give glows while a bubble asks for its colour, for there are more
    /// than one of that colour on the table.
    void glowNextSweet();
    /// Quindle, the boy or the girl.
    Asker& askerOf(char who) { return who == 'g' ? girlAsks : who == 'b' ? boyAsks : quindleAsker; }
    Clip& takeOut(Clip& item) override;
    /// The stack of caps is shown empty.
    void dropOnTheSpot(Clip& item) override { item.name == "cap" ? item.gotoAndStop(4) : item.prevFrame(); }
    void putBack(Clip& item) override;
    void moveOn() override;
    void runWishes();
    void getOrder() override;
    void getOrder1();
    void wish(const std::string& code);
    void checkComplete();
    /// A wish from the lists is served.
    void served(bool candy);
    /// Everyone's count towards the next mood starts again.
    void restartMoods();
    void resetMoods();
    /// Each friend from the door is seated at the table.
    void seat(Clip& seated, Mood& mood, Clip*& current);

    // The cues of the party's scripts: what each one's bubble shows, and a calmed mood.
    static Action mumSays(const char* code);
    static Action heSays(const char* code);
    static Action sheAsks(const char* code);
    static Action calm(char who);

    // guests.cpp
    void theGuests();
    void attachSpoon();
    void afterDinner();
    void momSpoke();
    static void guestScripts(Scripts& clip);

    // midnight.cpp
    void midnight();
    void showCandy();
    void timeCount();
    static void midnightScripts(Scripts& clip);

    Asker& boyAsks;  ///< through `bhint`; his mood ticks after Quindle's
    Asker& girlAsks;
    RequestBubble &bhint = boyAsks.bubble, &ghint = girlAsks.bubble;
    RequestBubble mhint{part("mhint"), inPicture()};
    Clip& boy = part("boy");
    Clip& girl = part("girl");
    Clip& boy1 = part("boy1");
    Clip& girl1 = part("girl1");
    Clip& mom = part("mom");
    Clip& timer = part("timer");
    Mood &boyMood = boyAsks.mood, &girlMood = girlAsks.mood;
    Clip* currentBoy = &boy1;
    Clip* currentGirl = &girl1;
    Clip* napkinFrom = nullptr;  ///< whose napkin is carried
    std::vector<std::string> candyArray;
    bool busy1 = true;
    bool candyServed = false;
    bool startEat = false;
    int totalToyCount = 0;
    int hintCount = 0;
    int bellCount = 0;
    int timeCounter2 = 5, timeCounter3 = 0;  ///< the number shown, and ticks towards the next
};

}  // namespace merrimix::chimeborn
