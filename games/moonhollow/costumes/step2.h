#pragma once

#include "games/moonhollow/step.h"

namespace merrimix::moonhollow {

/// The costume scene: the child dresses Quindle as a witch, Pavvo as a vampire, Dorrin as a
/// friendly monster and Kestrin as a mummy, piece by piece; then Quindle the witch plays out a little
/// story with the cat, the broom, a coffin and her friends, and flies off on her broom.
class Step2_Moonhollow : public Step_Moonhollow {
public:
    explicit Step2_Moonhollow(Moonhollow& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onDown(const PointerEvent& event) override {
        str = event.name;
        Step_Moonhollow::onDown(event);
    }

    int eatCnt = 0;  ///< the passes of the cat's meal
    bool quindleDone = false, pavvoDone = false, dorrinDone = false, kestrinDone = false;

private:
    using Self = Step2_Moonhollow;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtSecondHand = 2,
        kAtQuindle = 3,
        kAtPavvo = 4,
        kAtCat = 5,
        kAtCoffin = 6,
        kAtDorrin = 8,
        kAtBroom = 9,
        kAtQuindleOnTheRug = 10,  // with her friends, before they go up on the wall
    };

    void replayGroup() override { own.costume.setAll(false); }
    void actHint();
    /// A story tap that answers the request that the hand shows.
    void storyTap(std::string_view request, std::string_view name, Reaction reaction);
    /// Asks for a story tap, shown in her bubble and by the hand, which keeps her no more impatient than
    /// the hand alone did.
    void askByHand(std::string_view request, Hint hint);
    bool tapInBubble = false;  // her bubble shows a story tap
    /// Draws her bubble larger while it shows her first thought, or as large as the others again.
    void firstThoughtLarge(bool large);
    double usualBubbleScale = 0;  // while her first thought is drawn larger

    // dressing.cpp
    void dressingUp();
    void toys();
    void startDiagDone();
    void personGone();
    void iconCame();
    void iconGone();
    void personCame();
    void optCame();
    void chooseChild(const std::string& who);
    void pickPiece(std::string_view slotZone);
    void fit(const std::string& piece);
    void spclAnimDone();
    void wrapDone(const std::string& part);
    void attachSecond();
    void askForSecond();
    void checkDrops();
    void leaves();
    void kestrinDressScareDone();
    void pavvoFliedAway();
    void closePanels();
    void showNextPiece();
    void dressSitter();
    void shakeAnIcon();
    void shakeStep(Clip& icon);
    void stopShake();
    /// Lights the icon whose child the thought shows, and no other; none for none.
    void lightIcon(Clip* icon);
    Clip& slot(std::string_view slotZone);
    Point homeOf(Clip& item) override;
    void putBack(Clip& item) override;
    bool& doneFlag(std::string_view who);
    static void dressingScripts(Scripts& clip);

    // story.cpp
    void telling();
    void quindleIntroDone();
    void catCame();
    void shockDone();
    void fishDroped();
    void FishEatDone();
    void broomHit();
    void catGone();
    void broomOutNow();
    void broomCameBack();
    void pavvoIntroGiven();
    void pavvoFlyDone();
    void coffinCame();
    void kestrinIntroDone();
    void pokeDone();
    void mummyAnimDone();
    void coffinOutDone();
    void dorrinIntroDone();
    void dorrinWalkDone();
    void quindleScareDorrin();
    void goOutNow();
    void endThisLevel();
    void friendCame();
    Clip& enterTheStory(Clip& friendClip);
    void laughThen(const char* label, Reaction then);
    static void storyScripts(Scripts& clip);

    Asker& quindle;
    const Point bubbleHome = quindle.bubble.clip.position();
    /// Where her bubble stands in the story, as the witch at the left: beside her hat, its tail on her and
    /// clear of the cat, below the top bar.
    static constexpr Point kBesideHerHat{204, 214};
    Clip& quindle1 = part("quindle1");  // the witch, in the story
    Clip& iconMc = part("iconMc");
    Clip& optMc1 = part("optMc1");
    Clip& optMc2 = part("optMc2");
    Clip& Dobject = part("Dobject");
    Clip& cat = part("cat");
    Clip& broom = part("broom");
    Clip& coffin = part("coffin");

    std::string str;            // what was pressed last
    std::string randAct;        // the child being dressed or acting
    int numCnt = 0;             // pieces on the child being dressed
    int personCnt = 0;          // children dressed and gone
    bool dressFlag = false;     // the story has begun
    bool zolFlag = false;       // Kestrin's first hand is being wrapped
    Clip* hitObject = nullptr;  // where the carried piece belongs

    // The shake that hints at the icons not yet chosen.
    bool iconFlag = false;
    int iconCnt = 0;
    std::vector<std::string> tiltArr11 = {"quindle", "pavvo", "kestrin", "dorrin"};
    std::vector<std::string> tiltArr1;
    Clip* tiltHintObj = nullptr;
    int tiltHintObjCnt = 0, tiltCnt = 0;
    bool rytDir = true;
    double restAngle = 0;
};

}  // namespace merrimix::moonhollow
