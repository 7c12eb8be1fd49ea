#pragma once

#include "games/acornby/step.h"

namespace merrimix::acornby {

/// Level 3, the pet turkey and the bath: Quindle plays with her bunny until a pet turkey flies in and
/// frightens her; comforted, she fetches the treat box from the cupboard and offers the turkey a lollipop
/// and a biscuit, which it refuses, until it ties on a napkin. Granny rings; then Quindle has her bath,
/// comes out in a towel and is dressed: the dress, the hair band, the necklace and the shoes.
class Step3_Acornby : public Step_Acornby {
public:
    explicit Step3_Acornby(Acornby& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onMove(const PointerEvent& event) override;

    // Called by the scene's clips.
    void actHint();
    void comeTurkey();
    void quindleShocked();
    void toyThrowed();
    void lollyTaken();
    void quindleAsk();
    void makeTurkeyReady();
    void makeQuindleLaugh();
    void startConvo();
    void convoDone();
    void turkeyGone();
    void thinkDone();
    void babyCame();
    void shoesDone();

    int loopCnt1 = 0;  ///< the turkey's refusals
    int ringCnt = 0;   ///< the phone's rings

private:
    using Self = Step3_Acornby;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtTable = 2,
        kAtRug = 3,
        kAtCupboard = 4,
        kAtTurkey = 5,
        kAtBathroom = 6,
        kAtTowel = 7,
        kAtHook = 8,
        kAtDress = 9,
        kAtBand = 10,
        kAtNecklace = 11,
        kAtShoes = 12,
        kShoesOntoHer = 13,
        kNecklaceOntoHer = 14,
    };

    /// Strokes that calm her after the fright.
    static constexpr int kStrokes = 35;
    /// Ticks of her tense look after the first refusal, and of the bath.
    static constexpr int kRefusal = 18, kBath = 60;

    Point homeOf(Clip& item) override;
    void carryChanged() override;
    /// Something she asks for is put into her hands, or onto her as she dresses.
    void answerOntoHer(std::string_view request, std::string_view copy, Reaction reaction);
    /// The next thing she puts on, with the pose that wears it.
    void dress(const char* request, const char* copy, const char* wearing, const char* next);

    // turkey.cpp: the bunny, the turkey, the treats and the phone.
    void playingWithTheBunny();
    void treatsForTheTurkey();
    void aCallFromGranny();
    static void turkeyScripts(Scripts& clip);

    // bath.cpp: the bath and the dressing.
    void bathTime();
    void dressingUp();
    static void bathScripts(Scripts& clip);

    Asker& quindle;
    Clip& baby = part("baby");    // on the rug with her toys
    Clip& baby1 = part("baby1");  // at the cupboard
    Clip& baby2 = part("baby2");  // out of the bath
    Clip& baby5 = part("baby5");  // on the phone
    Clip& Dbaby = part("Dbaby");
    Clip& turkey = part("turkey");
    Clip& bunny = part("bunny");
    Clip& mobile = part("mobile");
    Clip& box = part("box");
    Clip& table = part("table");
    Clip& door3 = part("door3");
    Clip& tub = part("tub");
    Clip& towel = part("towel");
    Clip& necklace = part("necklace");
};

}  // namespace merrimix::acornby
