#pragma once

#include "games/maizefield/step.h"

namespace merrimix::maizefield {

/// At home: Quindle and Brindo play with their cars and watch TV, Quindle phones, mum goes out, and
/// the tray of paper comes out of the cupboard for a turkey hat, which Quindle makes and puts on.
class Step1_Maizefield : public Step_Maizefield {
public:
    explicit Step1_Maizefield(Maizefield& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onDown(const PointerEvent& event) override {
        str = event.name;
        Step_Maizefield::onDown(event);
    }

    // What the reaction clips call back.
    void TVOn();
    void TVOff();
    void TVLoopDone();
    void lookTV1();
    void shallVGo();
    void dadIsBusy();
    void okMom();
    void actionDone();
    void phoneTalk();
    void hurrayDone();
    void IWillPackBag();
    void yesMom();
    void momGone();
    void thinkDone2();
    void lookBabyDone();
    void letsMakeCraft();
    void wellDone1();
    void glueDone();
    void capDone();
    void actHintH();
    void actHintN();
    void actHintM();

    // The craft's (craft.cpp).
    void transitionDone();
    void cuttingDone();
    void glueDone1();
    void glueDone2();
    void paperInverted();
    void rightActDone();
    void wrongActDone();

private:
    using Self = Step1_Maizefield;

    bool onHome() const { return currentLabel() == "screen1"; }
    bool onCraft() const { return currentLabel() == "screen3"; }
    void decideFirstAction();
    void toysAndTv();
    void thePhone();
    void mumGoesOut();
    void theTray();
    void theCap();
    void brindoSounds();
    /// Quindle's place by the table and on the sofa, with her bubble beside her.
    void sitByTheTable(const char* label);
    void sitOnTheSofa(const char* label);
    void liftQuindle(Clip& to, const char* hint);
    void laughThen(Asker& who, const char* label, const char* effect, Reaction then);
    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    void carryChanged() override;
    static void homeScripts(Scripts& clip);

    // craft.cpp
    void craft();
    void enterCraft();
    void randomHint();
    void showRequest(const std::string& shown);
    void askAfterBubbleDelay(const std::string& request);
    void takeMaterial(Clip& button);
    void rightAction();
    void wrongAction();
    void scissorDone1(bool glue);
    void paperDone();
    void pointArrowAlongCut();
    void handBack(Clip& copy);
    void turnOver();
    void gotoOriginal();
    Clip& boardPart(const std::string& name) { return child("board").child(name); }
    void showBoard(const Frame& label);
    static void craftScripts(Scripts& clip);

    Asker& quindle;
    Asker& brindo;
    Asker& mom;

    Clip& baby1 = part("baby1");  // on the rug by the table
    Clip& baby2 = part("baby2");  // on the sofa
    Clip& mom1 = part("mom1");    // by the TV
    Clip& mom2 = part("mom2");    // at the door, going out
    Clip& brindo1 = part("brindo1");
    Clip& table = part("table");
    Clip& shelf = part("shelf");  // the cupboard
    Clip& tray = part("tray");    // in the open cupboard
    Clip& door = part("door");
    Clip& tv = part("tv");
    Clip& tray2 = part("tray2");  // the craft tray on the table
    Clip& tray3 = part("tray3");  // the glue, once the hat is made
    Clip& cap = part("cap");
    Clip& carH = part("carH");  // Quindle's car
    Clip& carM = part("carM");  // Brindo's
    Clip& remote = part("remote");
    Clip& mobile = part("mobile");
    Clip& Dbaby = part("Dbaby");
    Clip& Dmom = part("Dmom");

    std::string str;  ///< the instance under the last press
    // The craft's state.
    std::string nextAction;                                            ///< the material wanted at the table
    int randomCnt = 0;                                                 ///< the craft's step, from 1 to 11
    std::vector<std::string> randomArr = {"red", "orange", "yellow"};  ///< colours not yet asked for
    std::vector<std::string> rightExpArr, wrongExpArr;                 ///< praise and dismay not yet shown
    std::vector<std::string> scissorArr;  ///< the dots still to cut, the first where the next cut begins
    int nodeCount = 1;                    ///< the segment to cut next
    bool posH3 = false;                   ///< Quindle sits at the craft table
    bool isCraftDone = false;             ///< the hat is made, and the toys are put away
    int loopCntT = 0;                     ///< ticks of Brindo's play, for his sounds
};

}  // namespace merrimix::maizefield
