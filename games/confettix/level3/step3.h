#pragma once

#include <array>

#include "games/confettix/step.h"

namespace merrimix::confettix {

/// Dressing for the ice in the cabin: Quindle calls mom, takes off her bathrobe, creams herself, puts on
/// one warm thing after another from the red bag, photographs a passing ship, and runs to the window when
/// dad shows her the ice castle. Whatever she puts on stays on her to the end.
class Step3_Confettix : public Step_Confettix {
public:
    explicit Step3_Confettix(Confettix& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onMove(const PointerEvent& event) override;

    int shmpCount = 0;  ///< the spots creamed in this round of lotion

    // What the clips call, by chapter.
    void talkWithPhoneDone();
    void attachObjectDone();
    void attachObjectDone1();
    void bodyLotionDone();
    void shiveringAnimDone();
    void coldTextSayDone();

    void warmDressAnimDone();
    void lookShirtWowDone();
    void weraJacketDone();
    void thinkAbtDone();
    void chillyTextsayDone();
    void lookAtShipDone();
    void clickPhotoDone();

    void wearShoesAnimDone();
    void hudCapAnimDone();
    void lipSticsAnimDone();
    void comeIndadDone();
    void talkWthQuindleDone();
    void yesAnimDone();
    void lookIceCastleDone();
    void hurrayAnimDone();
    void reachTalkDone();

private:
    using Self = Step3_Confettix;

    /// One round of lotion: the body's five spots, or the face's three.
    struct Lotion {
        const char* request;  ///< the bottle from the bag
        const char* rubbing;  ///< the rubbing in that follows
        const char* copy;     ///< the bottle on the pointer
        const char* inBag;    ///< the bottle's picture in the bag
        const char* pose;     ///< Quindle, standing still to be creamed
        std::array<const char*, 5> zones, spots;
        int count;
        Point bottleAt;  ///< where the bottle comes back between dabs
    };
    static const Lotion kBody, kFace;

    void actHintH();
    void carryChanged() override;
    void open(const char* code);
    /// The bubble, beside the Quindle who asks.
    void bubbleBeside(const Clip& pose);
    /// Everything on her, on every clip that shows her.
    void dress(const char* slot, const char* thing);
    /// A tap on that Quindle carries her to the zone; the drop there answers.
    void carryHer(const char* request, Clip& from, int frame, Clip& zone, const char* hint,
                  std::function<void()> arrived);
    /// A tap on the bag while it asks for that piece takes it out; putting it on her answers.
    void fromTheBag(const char* request, const char* piece, const char* copy, std::function<void()> worn);

    // dressing.cpp: the call, the bathrobe, the lotion and the clothes from the bag.
    void decideFirstAction();
    void dressing();
    void lotion(const Lotion& stage);
    void dab(const Lotion& stage, std::size_t spot);
    void rub(const Lotion& stage, const std::string& under);
    void lotionSoaked(const Lotion& stage);
    /// The rub's hint on the first cream still to rub in, or gone when none is left.
    void pointRub(const Lotion& stage);
    static void dressingScripts(Scripts& clip);

    // window.cpp: the ship and its photo, the shoes, the hood, lipstick, gloves and the ice castle.
    void theWindow();
    static void windowScripts(Scripts& clip);

    Asker& quindle;

    Clip& baby = part("baby");    // at her dressing place
    Clip& baby1 = part("baby1");  // at the telephone
    Clip& baby2 = part("baby2");  // at the window
    Clip& Dbaby = part("Dbaby");
    Clip& dad = part("dad");
    Clip& redBag = part("redBag");
    Clip& phoneMc = part("PhoneMc");
    Clip& bathDressMc = part("bathDressMc");
    Clip& camera = part("camera");
    Clip& shoesMc = part("shoesMc");
    Clip& window = part("window");
    Clip& swapMc = part("swapMc");

    Clip& hitBaby1Place = part("hitBaby1Place");          // the telephone
    Clip& hitBabyPlace = part("hitBabyPlace");            // the dressing place
    Clip& hitBaby2Place = part("hitBaby2Place");          // the window
    Clip& hitBathDressPlace = part("hitBathDressPlace");  // the hook for the bathrobe

    static constexpr int kNoHint = 1;
    bool isFirstShampoo = false;  ///< the body is creamed: the next round is the face's
};

}  // namespace merrimix::confettix
