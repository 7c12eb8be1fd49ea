#pragma once

#include "flow/game.h"
#include "games/acornby/statics.h"
#include "links/url_handler.h"

namespace merrimix::acornby {

/// A harvest day at the grandparents' farm. Level 1 is two scenes, the bedroom and then the farm,
/// which is played as level 5 and hands on to level 2's card: the levels run 1, 5, 2, 3, 4.
class Acornby : public GameWith<AcornbyStatics> {
public:
    using GameWith::GameWith;

    static GameTable describe();

    void startLevel() override;
    void endLevel(int n) override;
    /// The farm's Next: level 2's card.
    void afterTheFarm();
    /// The dinner leads to the win screen, and the farm to level 2's card.
    int lastLevel() const override { return kFarm - 1; }
    void foreseeAfterLevel() override;
    void playMoreGames() { links.openAPKMoreGames(); }
    void addMoreGames() { links.openAddMoreGames(); }
    /// The farm starts from what the bedroom hands on, as after a faultless morning.
    void openLevel(int level) override;

    static constexpr int kFarm = 5;
};

}  // namespace merrimix::acornby
