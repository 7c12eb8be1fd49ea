#pragma once

#include "games/maizefield/step.h"

namespace merrimix::maizefield {

/// The feast at grandmother's table: her magic hat and Quindle's, a paper cap for each of the six, the
/// milk, the turkey, a prayer, soup and pie, drinks, and everybody's thanks.
class Step5_Maizefield : public Step_Maizefield {
public:
    explicit Step5_Maizefield(Maizefield& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // What the clips call back.
    void wannaCMagic();
    void babySaidYes();
    void emptyHat();
    void magicDone();
    void wowGranny();
    void IWillTell();
    void toldMagic();
    void learntMagic();
    void babyShowHat();
    void allSaidYes();
    void babyShowMagic();
    void think1Done();
    void niceHat();
    void thanx1();
    void happyDone();
    void prayerDone();
    void turkeyDone();
    void turkeyDoneD();
    void eatDoneGM();
    void eatDoneM();
    void soupDone();
    void pieDone();
    void waterDoneD();
    void juiceDoneM();
    void waterDoneH();
    void niceMeal();
    void thanxSon();
    void wellDoneGranny();
    void think2Done();
    void thanxAll();
    void thanxSweetHeart();
    void thanxEveryone();
    void actHintH();
    void actHintGM();

    int loopCntH = 0, loopCntGM = 0, loopCntD = 0, loopCntGP = 0;

private:
    using Self = Step5_Maizefield;

    void decideFirstAction();
    void randomHint();
    void theMagic();
    void theCaps();
    void theMeal();
    void theDrinks();
    void everyone(std::initializer_list<Asker*> who, const Frame& pose);
    void laughs(const char* label, Reaction then, std::initializer_list<const char*> effects);
    void giveToHer(const char* pose);
    void askJuice();
    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    void wrongDrop() override;
    void carryChanged() override;
    static void feastScripts(Scripts& clip);

    Asker& quindle;
    Asker& mom;
    Asker& brindo;
    Asker& dad;
    Asker& gp;
    Asker& gm;

    Clip& baby1 = part("baby1");
    Clip& brindo1 = part("brindo1");
    Clip& mom1 = part("mom1");
    Clip& dad1 = part("dad1");
    Clip& GP1 = part("GP1");
    Clip& GM1 = part("GM1");
    Clip& table = part("table");

    std::string nextAction;
    std::vector<std::string> randomArr = {"h_Dcapdad1", "h_DcapGP1",  "h_Dcapbrindo1",
                                          "h_DcapGM1",  "h_Dcapmom1", "h_Dcapbaby1"};
    int randomCnt = 0;
    std::string currentSTR;   ///< who the cap on the pointer is for
    bool juiceAsked = false;  ///< mum has been asked for her juice once already
};

}  // namespace merrimix::maizefield
