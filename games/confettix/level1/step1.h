#pragma once

#include "games/confettix/step.h"

namespace merrimix::confettix {

/// At home on the last day of the year: Brindo's xylophone, fishing in the tub, Brindo to mom, dad's
/// parcel with a disc, Tamsel on the television, the tickets for a cruise, and dad talked round.
class Step1_Confettix : public Step_Confettix {
public:
    explicit Step1_Confettix(Confettix& game);

    static void addScripts(Scripts& clip);

    void init() override;

    Talk momTalk, dadTalk;
    bool ntPlaySound = false;   ///< Brindo's xylophone has fallen silent
    bool isBrindoDrop = false;  ///< the third cast is over: Brindo may stop playing and cry

    // What the clips call, by chapter.
    void fishStickAnimDone();
    void nearStickDone();
    void fishUpAnimDone();
    void dropBackFishDone();
    void dropBackFish1Done();
    void nearStick1Done();
    void goInOutOne1Done();
    void rollingAnimDone();
    void brindoPlayAnimDone();
    void pamparingAnimDone();
    void momHandDwnDone();
    void comeInDadDone();

    void sentTalkDone();
    void yipeeAnimDone();
    void wowAnimDone();
    void oepnPostCardAnimDone();
    void cdInsideAnimDone();

    void onTvByRemoteDone();
    void talkHiDone();
    void zoomInDone();
    void wigOpenAnimDone();
    void kidsTalkingDone();
    void zoomOutDone();
    void openTicketAnimDone();
    void uncleMsgTxtDone();
    void talkWithDadDone();
    void momTalkToDadDone();
    void talkquindleDone();
    void yesAnimDone();
    void smileWatchAnimDone();

    void quindleTalkDone();
    void momTalkDone();
    void dadTalkDone();

private:
    using Self = Step1_Confettix;

    void actHintH();
    void actHintM();
    void actHintD();
    void carryChanged() override;
    void placeBubble(Asker& who, Point at, bool mirrored = false);
    void stopTheLaugh(bool andTheClap = true);

    // fishing.cpp: the stick for Brindo, the fish, Brindo to mom.
    void decideFirstAction();
    void fishing();
    void brindoPlays();
    void brindoClaps();
    static void fishingScripts(Scripts& clip);

    // parcel.cpp: dad, the parcel and the disc.
    void theParcel();
    static void parcelScripts(Scripts& clip);

    // television.cpp: Tamsel, the tickets, and dad.
    void theTickets();
    void laughTogether(const char* quindleLaughs, std::function<void()> then);
    static void televisionScripts(Scripts& clip);

    Asker& quindle;
    Asker& mom;
    Asker& dad;

    Clip& baby = part("baby");    // on the sofa
    Clip& baby1 = part("baby1");  // at the disc player
    Clip& baby2 = part("baby2");  // beside dad
    Clip& Dbaby = part("Dbaby");
    Clip& momMc = part("mom");
    Clip& dadMc = part("dad");        // coming in, with the parcel; later by the door
    Clip& dad1 = part("dad1");        // seated by Quindle at the end
    Clip& brindo = part("brindo");    // at his xylophone
    Clip& brindo1 = part("brindo1");  // rolling over
    Clip& brindo2 = part("brindo2");  // standing and playing, then crying
    Clip& drumStick = part("drumStick");
    Clip& fishStick = part("fishStick");
    Clip& remoteMc = part("remoteMc");
    Clip& poscardMc = part("poscardMc");
    Clip& fishTubeMc = part("fishTubeMc");
    Clip& cdPlayer = part("cdPlayer");
    Clip& tvMc = part("tvMc");

    Clip& hitPostCard = part("hitPostCard");      // the parcel in dad's hands
    Clip& hitPostCard1 = part("hitPostCard1");    // the post card in the room
    Clip& hitBabyPlace = part("hitBabyPlace");    // the sofa
    Clip& hitBaby1Place = part("hitBaby1Place");  // by the disc player
    Clip& hitBaby2Place = part("hitBaby2Place");  // beside dad
    Clip& hitdad1Place = part("hitdad1Place");    // dad's seat by Quindle

    static constexpr int kNoHint = 1;  ///< the hint hand points at nothing
    bool isBrindoCome = false;         ///< Brindo has rolled over to the tub
};

}  // namespace merrimix::confettix
