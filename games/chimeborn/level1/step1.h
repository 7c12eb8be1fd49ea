#pragma once

#include "games/chimeborn/step.h"

namespace merrimix::chimeborn {

/// The living room: Quindle wants her doll and the cat, and the cat combed, in either order; the cuckoo
/// calls, Mum comes in, and Quindle takes her to the kitchen. Step 2 follows at once.
class Step1_Chimeborn : public Step_Chimeborn {
public:
    explicit Step1_Chimeborn(Game& game);

    static void addScripts(Scripts& clip);

    void init() override;

    void SetHand() override;
    /// A wish is done. After the second the cuckoo calls.
    void checkComplete();

private:
    using Self = Step1_Chimeborn;

    enum Hint { kNoHint = 1, kAtKitchen = 2, kAtMum = 3, kAtArrow = 4 };

    void showMHint(const std::string& code) { mhint.askNow(code); }
    void getOrder() override;
    Clip& takeOut(Clip& item) override;
    void toKitchen();
    void arrowTapped();

    RequestBubble mhint{part("mhint"), inPicture()};
    Clip& mom = part("mom");
    Clip& hintArrow = part("hintArrow");
    int totalToyCount = 0;
};

}  // namespace merrimix::chimeborn
