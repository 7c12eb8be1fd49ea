#pragma once

#include "games/maizefield/step.h"

namespace merrimix::maizefield {

/// Quindle gets ready for the parade in her room: a hat she tries and takes off, a blue dress she
/// does not like, the brown one from the wardrobe, a candy, Turvo the rat, and at her dressing table
/// her make-up, a necklace and earrings, which the scene shows close up.
class Step3_Maizefield : public Step_Maizefield {
public:
    explicit Step3_Maizefield(Maizefield& game);

    static void addScripts(Scripts& clip);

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

    int loopCntH = 0;  ///< passes of her talking clips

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

    Asker& quindle;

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
