#pragma once

#include "games/grimspire/step.h"

namespace merrimix::grimspire {

/// The costume room, behind the third door. Quindle and Corwy come in, try the dresses on the four racks
/// and look at Quindle in the mirror; Corwy puts on fake nails, Quindle frightens him as a skeleton, and
/// he frightens her back with a mask and says sorry. At the make-up table Corwy gets his bat, ears, a
/// moustache and an eye mask, and Quindle eyelashes, a lip colour, a wig, a hair band, fake teeth and an
/// eye mask of her own.
class Step9_Grimspire : public Step_Grimspire {
public:
    explicit Step9_Grimspire(Grimspire& game);

    static void addScripts(Scripts& clip);

    void init() override;
    void onMove(const PointerEvent& event) override;

    /// What Quindle wears, one label for each part of her figure, and Corwy's head.
    struct Costume {
        std::string head = "fr_normal", wig = "fr_blank", mouth = "fr_normal";
        std::string leftHand = "fr_normal", rightHand = "fr_normal", leftUpHand = "fr_normal",
                    rightUpHand = "fr_normal", dress = "fr_normal", rightLeg = "fr_normal",
                    leftLeg = "fr_normal";
        std::string mummyHand = "blank", mummyHand1 = "blank";
        std::string wing = "fr_angelDevil";
        std::string headCorwy = "fr_normal";
    };
    /// One of her costumes: the same label goes to the hands, arms, dress and legs.
    struct CostumeSet {
        const char* head;
        const char* wig;
        const char* mouth;
        const char* body;
        const char* mummyHands;
    };
    static const CostumeSet kAngelDevil, kPlain, kBoo, kSkeleton, kBackWig, kBareHead;

    Costume costume;
    bool isIgnore = false;       ///< while she laughs after the eye zoom, her figure keeps what it shows
    bool thirdActivity = false;  ///< the boo dress was drawn first
    bool isBatBall = false;      ///< Corwy has his bat
    std::string finalLipStr;     ///< the last lip colour tapped
    bool changeLip = false;      ///< a colour has been tapped and waits for the tick

    /// Records a costume; no pose changes until it next shows her.
    void changeQuindleAction(const CostumeSet& set);
    /// Shows the recorded costume on her current pose, and on its twin in the mirror.
    void changeBabyAnim();
    /// Dresses that pose of hers as the costume says, as each of her drawings does when it comes on.
    void dress(Clip& pose) { dress(pose, costume); }
    void dress(Clip& pose, const Costume& worn);
    static void apply(Costume& worn, const CostumeSet& set);
    /// Puts something on each of Corwy's poses, and on him in every bubble.
    void dressCorwy(const char* slot, const char* item);

    // What its clips call.
    void actHintH();
    void actHintL();
    void newDoorDone();
    void doorConeInDone();
    void lookAtDressDone();
    void smileinAglDevilDone();
    void devilExpDone();
    void thumUpDone();
    void lookFingernailsDone();
    void thinkNailDone();
    void wearingNailsDone();
    void skelScrryCorwyDone();
    void thumbUpAnimDone();
    void lookAtTableDone();
    void goNearMaskDone();
    void lookAtMaskDone();
    void wearingMaskDone();
    void booDressAnimDone();
    void backWithMaskDone();
    void scraeWithMaskDone();
    void maskDownDone();
    void lookTableEyesDone();
    void wowSayDone();
    void scissorAnimDone();
    /// Has the renderer make the close-up of her eye ready at the sizes it grows through.
    void foreseeEyeZoom();
    void faceZoomDone();
    void whiteWraperDone();
    void zoomOutEyesDone();
    void lipsComeInDone();
    void lipsOutDone();
    void noFrLipsDone();
    void wetWipesAnimDone();
    void earsAnimDone();
    void mustachAnimDone();
    void quindleThinkDone();
    void waerTeethDone();
    void scaryWithTeethDone();
    void sryCorwyWithTeethDone();
    void wearingMaskLastDone();
    void quindleTalkDone();
    void corwyTalkDone();

    static constexpr int kStrokesOfTheFace = 20, kThumbsUpTicks = 20, kEyeZoomTicks = 30;

private:
    // The chapters: dressing.cpp and table.cpp.
    void dressing();
    void table();

    /// Her pose shows that label, dressed as she is; the mirror's twin follows the mirror pose.
    void showQuindle(Clip& pose, const Frame& label);
    void quindleAt(const Frame& label);
    /// From now on she is that pose, dressed as she is.
    void becomeQuindle(Clip& pose, const Frame& label, bool tappable = true);
    /// Both children, lifted together.
    void liftPair(int frame, const char* zone, const Frame& hint);
    /// A request of hers or his after the laugh, with the laughs and the clap stopped.
    void stopLaughs(bool clapToo = true);
    void sayQuindle(const Frame& label, std::string code);
    void sayCorwy(const Frame& label, std::string code);
    void randomOrder2();
    void randomOrder3();
    void endRoom();
    /// Takes an item through its zone: it stays in the hand until it is put where it goes.
    void takeThrough(const char* zone, const char* copy);

    Clip& takeOut(Clip& item) override;
    void putBack(Clip& item) override;
    void carryChanged() override;

    static void addDressingScripts(Scripts& clip);
    static void addTableScripts(Scripts& clip);

    Asker& quindle;
    Asker& corwy;

    int loopCnt = 0;         ///< strokes of her face
    bool isMirror = false;   ///< the twin in the mirror follows her mirror pose
    bool wornDevil = false;  ///< from the devil dress on, it is what she wears under everything
    bool eyesOpen = false;   ///< the eye close-up has opened and takes the eyelashes
    std::vector<std::string> itemArray1, itemArray3;
    std::string nextOrder;
};

}  // namespace merrimix::grimspire
