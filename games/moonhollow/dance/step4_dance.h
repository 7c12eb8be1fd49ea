#pragma once

#include "games/moonhollow/step.h"

namespace merrimix::moonhollow {

/// The dance that ends the night: everybody dances, confetti falls, a greeting shines, and the box
/// closes the party; its Next opens the win screen.
class Step4_Dance_Moonhollow : public Step_Moonhollow {
public:
    explicit Step4_Dance_Moonhollow(Moonhollow& game);

    static void addScripts(Scripts& clip);

    void init() override;

private:
    using Self = Step4_Dance_Moonhollow;

    void textDone();
    void replayGroup() override;
    /// Next ends the night at once.
    void boxNext() override;

    Clip& quindle = part("quindle");
};

}  // namespace merrimix::moonhollow
