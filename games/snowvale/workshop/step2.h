#pragma once

#include "games/snowvale/step.h"

namespace merrimix::snowvale {

/// Santa's workshop, in the dream. He packs and names the gifts for Quindle's friends; she comes in and
/// packs those for her family; all go into the cupboard and then into the big bag, and the icon that
/// lights up leads out to the cart.
class SVStep2 : public SVStep {
public:
    explicit SVStep2(Snowvale& game);

    static void addScripts(Scripts& clip);

    void init() override;

    int loopCntH = 0;  ///< the passes of Quindle's counted loops
    int loopCntS = 0;  ///< of Santa's

    Asker& quindle;
    Asker& santa;
    Clip& quindleClip = part("quindle");
    Clip& santaClip = part("santa");
    Clip& quindle2 = part("quindle2");  // by the big bag
    Clip& santa2 = part("santa2");
    Clip& stand = part("stand");  // the pens: frame 1 both in, 3 both out
    Clip& glass = part("glass");
    Clip& santaTable = part("santaTable");
    Clip& quindleTable = part("quindleTable");
    Clip& door = part("door");
    Clip& bag2 = part("bag2");
    Clip& btnIcon = part("btnIcon");

private:
    using Self = SVStep2;

    /// A drop into a zone, which the hand shows by a frame of its own once the thing is in the hand.
    struct ZoneDrop {
        bool byQuindle;
        const char* request;
        const char* copy;
        int handFrame;
        const char* zone;
        int idleFrame = 1;  ///< where the hand points meanwhile
    };
    static const ZoneDrop kZoneDrops[];

    void actHintH();
    void actHintS();
    void showHints();
    void carryChanged() override { showHints(); }
    Point homeOf(Clip& item) override;
    int totalSlot() const override { return 2; }

    /// A zone takes presses where it belongs, until it is parked off the stage again.
    void open(Clip& zone);
    void dropInto(const ZoneDrop& drop, Reaction reaction);
    const ZoneDrop& zoneDrop(const char* request) const;
    /// Gives a pen, which goes back to the stand by itself once it has been used.
    void askForPen(Asker& who, const char* request);

    // santa_alone.cpp
    void decideFirstAction();
    void santaAlone();
    void santaAskForPen11();
    void santaAskToKeepFennetGift();
    void santaAskForPen();
    void afterFennetLaugh();
    static void santaAloneScripts(Scripts& clip);

    // together.cpp
    void together();
    void quindleCame11();
    void againBothLaugh();
    void santaAskToKeepTobrickGift();
    void santaAskForDorrinPen();
    void quindleAskForPen3();
    void brindoWritingDone();
    void quindleAskToKeepBrindoGift();
    void santaAskToKeepDorrinGift();
    void quindleAskForPen();
    void writingDone();
    void quindleAskToKeepPirelleGift();
    void wowDone();
    void quindleAskForMomGift();
    void quindleAskToKeepMomGift();
    void afterGreeting();
    void afterMerry();
    void afterThumbsUp();
    void afterShoes();
    void afterDorrinLaugh();
    void afterPirelleLaugh();
    void afterSpatula();
    void afterMomGift();
    void afterWelcome();
    static void togetherScripts(Scripts& clip);

    // bag.cpp
    void intoTheBag();
    void afterBag();
    void santaAskForIcon();
    static void bagScripts(Scripts& clip);

    std::map<const Clip*, double> zoneHome_;  ///< where each zone belongs
};

}  // namespace merrimix::snowvale
