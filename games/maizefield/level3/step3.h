#pragma once

#include <optional>

#include "games/maizefield/step.h"

namespace merrimix::maizefield {

/// Quindle gets ready for the parade in her room: a hat she tries and takes off, a blue dress she
/// does not like, the brown one from the wardrobe, a candy, Turvo the rat, and at her dressing table
/// her make-up, a necklace and earrings, which the scene shows close up.
class Step3_Maizefield : public Step_Maizefield {
public:
    explicit Step3_Maizefield(Maizefield& game);

    static void addScripts(Scripts& clip);
    /// The frame on which the parade, level 4, opens.
    static constexpr const char* kParade = "s6";

    void init() override;

    // What the clips call back (room.cpp).
    void decoratedWell();
    void hatDone();
    void dntLikeDress();
    void beautifulDress();
    void candy2Done();
    void turvoCameIn();
    void babyShocked();
    void turvoJumped();
    void turvoGone();
    void actHintH();
    // At the dressing table (table.cpp).
    void zoomIn();
    void zoomOut();
    void randomHint();
    void brushDipDone();
    void blushDone();
    void actionDone();
    void saidThanx();

    // The parade (parade.cpp).
    void inParade();
    void tookPandaPic();
    void rally1Coming();
    void rally1Came();
    void tookParadePic();
    void drumDone();
    void rally1Gone();
    void letsGoGP();
    void okGP();
    void ok1GP();
    void babySaidHi();
    void pandaSaidHi();
    void singingDone();
    void rally2Came();
    void bigTurkey();
    void hiTurkey();
    void turkeySaidHi();
    void pandaSingingDone();
    void pandaGone();
    void rally2Gone();
    void lookCandyDone();
    void IWantCandy();
    void IWillBring();
    void jokerCame();
    void tookJokerPic();
    void wantMagic();
    void babySaidYes();
    void magicDone();
    void hurrayBaby4();
    void thanx4Candy();
    void tookCandyGP();
    void hurray2Candy();
    void twoCandies();
    void candyAte();
    void askedGP();
    void tookQuindlePic();
    void showedMagic();
    void niceQuindle();
    void actHintGP();
    void actHintP();
    void actHintJ();

    int loopCntH = 0;   ///< passes of her talking clips
    int loopCntGP = 0;  ///< of grandpa's, the panda's and the clown's
    int loopCntP = 0;
    int loopCntJ = 0;

private:
    using Self = Step3_Maizefield;

    void decideFirstAction();
    /// Her bubble opens on the next tick, with no wait.
    void askAtOnce() {
        quindle.bubble.askNow(nextAction);
        quindle.mood.wait();
    }
    void theRoom();
    void theDresses();
    void theRat();
    void theTable();
    void keepMirror();
    void laughThen(const char* label, const char* effect, Reaction then);
    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    void carryChanged() override;
    Clip& makeUp(std::string_view item) { return child("makeUp").child(item); }
    static void roomScripts(Scripts& clip);
    static void tableScripts(Scripts& clip);
    static void paradeScripts(Scripts& clip);

    // parade.cpp
    bool inTheParade() const { return currentLabel() == "s6"; }
    void theParade();
    void theShop();
    void theClown();
    void thePhoto();
    /// The three sounds of the parade whose volume the scene sets, kept for a resume.
    void paradeVolumes(std::optional<int> music, std::optional<int> panda, std::optional<int> drums);
    void bandVolumes();
    void laughAll(const char* label);

    Asker& quindle;
    Asker& gp;     ///< grandpa, in the parade
    Asker& joker;  ///< the clown
    Asker& panda;

    Clip& baby1 = part("baby1");    // on her bed, in her pyjamas
    Clip& baby2 = part("baby2");    // in the middle of the room, dressing
    Clip& baby3 = part("baby3");    // on the stool at her dressing table
    Clip& baby31 = part("baby31");  // her picture in its mirror
    Clip& hat = part("hat");
    Clip& hat1 = part("hat1");  // the hat back on its hook
    Clip& stand = part("stand");
    Clip& door = part("door");  // the wardrobe's
    Clip& turvo1 = part("turvo1");
    Clip& turvo2 = part("turvo2");
    Clip& Dbaby = part("Dbaby");

    std::string nextAction;  ///< the open request
    std::vector<std::string> randomArr = {"h_Dblush", "h_Dbrush",
                                          "h_Dlipstick"};  ///< make-up not yet asked for
    std::string applied;                                   ///< the make-up just put on
    int madeUp = 0;        ///< what is on her face, a bit for the blush, the powder and the lipstick
    bool posH3 = false;    ///< she sits at her dressing table
    bool hatWorn = false;  ///< she has tried the hat on
};

}  // namespace merrimix::maizefield
