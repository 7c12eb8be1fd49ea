#pragma once

#include "games/acornby/step.h"

namespace merrimix::acornby {

/// The second scene of level 1, played as level 5: at the farm Quindle cuts the wheat, touches a
/// pumpkin, chases the crow off with a stick and loads the cart with the harvest. It goes on from the
/// bedroom's clock, score and bar, and its box is the whole level's.
class Step5_Acornby : public Step_Acornby {
public:
    explicit Step5_Acornby(Acornby& game);

    static void addScripts(Scripts& clip);

    void init() override;

    // Called by the scene's clips.
    void actHint();
    void wheatDone();
    void touchDone();
    void crowCame();
    void askStick();
    void crowGone();
    void askCart();
    void broughtCart();
    void thinkDone();

private:
    using Self = Step5_Acornby;

    /// The frames of the hint hand.
    enum Hint {
        kNoHint = 1,
        kAtField = 2,
        kAtWheat = 3,
        kAtPatch = 4,
        kAtPumpkin = 5,
        kAtCrow = 6,
        kAtCartPlace = 7,
        kAtCart = 8,
        kIntoCart = 9,
        kAtQuindle = 10,
    };

    /// So many of each go on the cart.
    static constexpr int kLoads = 3;
    static constexpr std::string_view kPumpkins[] = {"p1", "p2", "p3", "p4", "p5", "p6"};
    static constexpr std::string_view kCobs[] = {"c1", "c2", "c3", "c4"};

    void boxNext() override;
    void carryChanged() override { actHint(); }
    void putBack(Clip& item) override;
    /// A tap that answers only while the hint hand shows that frame, and `also` holds.
    void answerByTapWhile(std::string_view request, std::string_view name, Hint hint,
                          std::function<bool()> also, Reaction reaction);
    void liftQuindle(Clip& towards, Hint hint);

    // field.cpp: the wheat, the pumpkin and the crow.
    void inTheField();
    void chaseTheCrow();
    static void fieldScripts(Scripts& clip);

    // cart.cpp: to the cart, and the harvest onto it.
    void toTheCart();
    void loadingTheCart();
    void pickBundle();
    /// Lights the pumpkins or the cobs that can still go on the cart.
    void light(std::span<const std::string_view> crops, bool lit);
    void load(int& count, Reaction done);
    void endLevel();
    static void cartScripts(Scripts& clip);

    Asker& quindle;
    Clip& baby = part("baby");    // where she stands at first
    Clip& baby1 = part("baby1");  // at the wheat field, and beside the loaded cart
    Clip& baby2 = part("baby2");  // at the pumpkin patch
    Clip& baby3 = part("baby3");  // beside the cart where it stood
    Clip& Dbaby = part("Dbaby");
    Clip& wheat = part("wheat");    // standing, then cut
    Clip& wheat1 = part("wheat1");  // the cut bundles, one frame fewer each
    Clip& crow = part("crow");
    Clip& cart = part("cart");
    Clip& hitCart = part("hitCart");

    int itemCntW = 0, itemCntP = 0, itemCntC = 0;  ///< bundles, pumpkins and cobs loaded
    std::string afterThinking;                     ///< what she asks for once she has thought
};

}  // namespace merrimix::acornby
