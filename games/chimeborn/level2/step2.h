#pragma once

#include "games/chimeborn/step.h"

namespace merrimix::chimeborn {

/// By the wardrobe: Quindle tries on two dresses and keeps the third, is carried to the mirror for
/// her hair clip and necklace, and back for her party shoes. What she puts on stays on.
class Step2_Chimeborn : public Step_Chimeborn {
public:
    explicit Step2_Chimeborn(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

    void SetHand() override;

private:
    using Self = Step2_Chimeborn;

    enum Hint {
        kNoHint = 1,
        kAtWardrobe = 2,
        kAtQuindle = 3,
        kAtMirror = 4,
        kBackToWardrobe = 5,
        kClipToMirror = 7
    };

    void getOrder() override;
    /// Dresses her at both places, and as she is carried, from now on.
    void dress(const std::string& slot, const std::string& thing);
    void openWardrobe();
    void dressRefused(const char* worn, const char* other, const char* outfit);
    void lift(Clip& from, int carryFrame, int hint);

    Clip& quindle1 = part("quindle1");
    Clip& shelf = part("shelf");
    Clip& Dbaby = part("Dbaby");
    std::string prevOrd;  ///< the dress drawn, until she has tried it on
};

}  // namespace merrimix::chimeborn
