#pragma once

#include "games/grimspire/step.h"

namespace merrimix::grimspire {

/// The party-games room, behind the second door. A balloon man makes a balloon butterfly; the children
/// pump and blow balloons, Quindle's first one bursts, and she paints a face on the next; the balloons
/// are hung up and she gets a balloon hat. Then each child in turn pops a balloon on the lucky-draw
/// board for a prize, Quindle's holds only a note that wins her a gift, the man hands out three toys,
/// and a photo of them all ends the room.
class Step8_Grimspire : public Step_Grimspire {
public:
    explicit Step8_Grimspire(Grimspire& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onMove(const PointerEvent& event) override;

    // What its clips call.
    void actHintH();
    void actHintJ();
    void actHintL();
    void actHintM();
    void quindleTalkDone();
    void corwyTalkDone();
    void pavvoTalkDone();
    void manTalkDone();
    void comeKids();
    void bandReady();
    void manGone();
    void blastDone();
    void playBaloon();
    void playBaloon1();
    void dropDone();
    void fillColors();
    void hurrayDone();
    void manCame();
    void showThumb();
    void thumbShown();
    void headMoveDone();
    void boardSeen();
    void boardGone();
    void pavvoBlastDone();
    void pavvoHurrayDone();
    void corwyThinkDone();
    void corwyBlastDone();
    void quindleBlastDone();
    void noFingerDone();
    void pickChit();
    void makeQuindleHappy();
    void quindleHurray();
    void quindleHurrayDone();
    void photoTaken();

private:
    /// The frames of the hint hand.
    enum Hint {
        kAtGroup = 2,
        kAtMansTable = 3,
        kAtPartyTable = 5,
        kAtMan = 6,
        kAtBalloons = 8,
        kAtHook = 9,
        kAtGroupAtTable = 10,
        kAtBoardPlace = 11,
        kAtTableCloth = 12,
        kAtManAtBoard = 13,
        kAtBoard = 14,
        kAtChildsPlace = 15,
        kAtPavvosPlace = 16,
        kAtCorwyAtBoard = 17,
        kAtCorwysPlace = 18,
        kAtQuindleAtBoard = 19,
        kAtQuindlesPlace = 20,
        kAtDoor = 22,
        kAtMansCorner = 23,
        kAtChit = 24,
        kAtGroupBehindTable = 25,
        kAtMansSpotByTheBoard = 26,
    };

    // The chapters: decoration.cpp and board.cpp.
    void decoration();
    void balloons();
    void board();
    void prizes();

    void say(Asker& who, const Frame& label, std::string code);
    void drawPump();
    void drawToy();
    void paint(const PointerEvent& event);
    void faceDone();
    void endRoom();

    static void addDecorationScripts(Scripts& clip);
    static void addBoardScripts(Scripts& clip);

    // A picked ribbon or pen leaves the rest of its stack; the ribbon goes back onto it.
    void carryChanged() override;

    Asker& quindle;
    Asker& pavvo;
    Asker& corwy;
    Asker& man;

    std::vector<std::string> rArr1;  ///< who is still to be drawn: for the pumps, and for the toys
};

}  // namespace merrimix::grimspire
