#pragma once

#include "games/confettix/step.h"

namespace merrimix::confettix {

/// The party on the ship: Quindle and dad come aboard, the lady serves drinks and plays the saxophone,
/// Quindle plays too, goes on the slide for dad's photo, the drummer becomes Santa and rides a cycle,
/// everyone dances and prays, and Quindle counts down to the new year.
class Step2_Confettix : public Step_Confettix {
public:
    explicit Step2_Confettix(Confettix& game);

    static void addScripts(Scripts& clip);

    void init() override;

    bool stopCrackerSound = false;  ///< the crackers go on in silence after the last laugh
    int trayCount = 1;              ///< one more than the glasses taken from the lady's tray

    // What the clips call, by chapter.
    void comeInCruiseDone();
    void lookAtMusicianDone();
    void wowSayDone();
    void comeinLcruiseDone();
    void PlaySaxophoneDone();
    void playMusicTalkDone();
    void playMusicsDone();

    void thinkingCameraDone();
    void clickMyPicTalkDone();
    void okSayDone();
    void clickByCameraDone();
    void slidingAnimDone();
    void supriseTalkDone();
    void celebrateTalkDone();

    void whistelRemAnimDone();
    void playWhistleAnimDone();
    void rideCycleAnimDone();
    void rideBackCycleAnimDone();
    void rideWithInstrumentsDone();
    void dadLetsDanceDone();
    void lookAtClockFirstDone();
    void makeResolutionDone();
    void lookAtClockDone();
    void countNumberDone();
    void countNumber1Done();
    void digiClockDone();
    void santaHappNSayDone();
    void happyNwToAllDone();
    void quindleTalkDone();

private:
    using Self = Step2_Confettix;

    void actHintH();
    void actHintD();
    void actHintM();
    void actHintL();
    void carryChanged() override;
    int replayFrom() override { return Confettix::kInterlude; }

    void placeBubble(Asker& who, Point at, Point scale = {1, 1});
    void drumming(bool plays);
    /// The band's track falls back while someone on the ship makes music, and comes up again after.
    void musicLow();
    void musicNormal();
    void enable(Clip& zone, const char* hint);

    // arrival.cpp: aboard, the drinks, the saxophones and the drummer.
    void decideFirstAction();
    void arriving();
    void drinks();
    void askForDrink();
    static void arrivalScripts(Scripts& clip);

    // slide.cpp: the slide, the photo and Santa.
    void theSlide();
    static void slideScripts(Scripts& clip);

    // midnight.cpp: the whistle, the cycle, the dance, the prayer and the count-down.
    void midnight();
    static void midnightScripts(Scripts& clip);

    Asker& quindle;
    Asker& dad;
    Asker& santaAsker;
    Asker& ladyAsker;

    Clip& baby = part("baby");    // coming aboard beside dad
    Clip& baby1 = part("baby1");  // seated at the party
    Clip& slideMc = part("slideMc");
    /// On the curved slide, where the slide shows her.
    Clip& baby2() { return child("slideMc.baby2"); }
    Clip& baby3 = part("baby3");  // standing on the floor
    Clip& Dbaby = part("Dbaby");
    Clip& dadMc = part("dad");  // coming aboard
    Clip& dad1 = part("dad1");  // seated
    Clip& dad2 = part("dad2");  // by the slide with his camera
    Clip& Ddad = part("Ddad");
    Clip& santa = part("santa");    // at his drums
    Clip& santa1 = part("santa1");  // on the open floor
    Clip& Dman = part("Dman");
    Clip& lady = part("lady");
    Clip& doc = part("doc");  // a guest at the party
    Clip& saxophoneMc = part("saxophoneMc");
    Clip& saxophoneMc1 = part("saxophoneMc1");
    Clip& santaDress = part("santaDress");
    Clip& cycleMc = part("cycleMc");
    Clip& clockMc = part("clockMc");
    Clip& countDownMc = part("countDownMc");
    Clip& countDownText = part("countDownText");
    Clip& crackermc = part("crackermc");

    Clip& hitBothPlace = part("hitBothPlace");
    Clip& hitBoth1Place = part("hitBoth1Place");
    Clip& hitTrayPlace = part("hitTrayPlace");
    Clip& hitBaby2Place = part("hitBaby2Place");
    Clip& hitDad2Place = part("hitDad2Place");
    Clip& hitSanta1Place = part("hitSanta1Place");
    Clip& hitDad1Place = part("hitDad1Place");
    Clip& hitBaby2FrSlide = part("hitBaby2FrSlide");
    Clip& hitWhistlePlace = part("hitWhistlePlace");
    Clip& hitSantaPlace = part("hitSantaPlace");

    static constexpr int kNoHint = 1;
    int drinkCount = 0;
    std::vector<std::string> itemArray1 = {"doc", "dad1", "baby1"};  ///< the guests still to be served
    std::string nextOrder;                                           ///< the guest whose glass is carried
    int countCnt = 0;                                                ///< the count-down's frame
    int countCnt1 = 0;                                               ///< the number that it shows
};

}  // namespace merrimix::confettix
