#pragma once

#include "games/confettix/confettix.h"
#include "play/level.h"

namespace merrimix::confettix {

/// Between the card of level 2 and the party: the cruise ship comes in over the sea, sounds its horn,
/// and the party begins by itself. Nothing here answers the child.
class Step5_Confettix : public Level {
public:
    explicit Step5_Confettix(Confettix& game);

    static void addScripts(Scripts& clip);

    void playEffects(std::string_view) override {}

    void cruiseSoundDone();
    void cruiseAnimDone();

private:
    Confettix& confettix;
};

}  // namespace merrimix::confettix
