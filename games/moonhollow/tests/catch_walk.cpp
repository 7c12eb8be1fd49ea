#include "stage/clip.h"
#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix {
namespace {

/// A monster that walks with a treat for which the box still has room, and that will be in reach of
/// the line when she has made up her mind: she taps as it passes below the landing.
std::function<bool(Driver&)> worthCatching(const std::string& monster) {
    return [monster](Driver& driver) {
        const Clip* alien = driver.find(monster);
        const Clip* treat = driver.find(monster + ".mc.mc1");
        if (!alien || !treat || alien->currentFrame() != 1) return false;
        // A monster strides 20 points every second tick, so in the 35 ticks she thinks it goes 340 or
        // 360: one coming up is below the landing by then, whichever tick she first saw it on.
        const bool comingUp = alien->x >= -60 && alien->x <= 100;
        const bool below = alien->x >= 270 && alien->x <= 460;
        if (!comingUp && !below) return false;
        for (int slot = 1; slot <= 6; ++slot) {
            const Clip* place = driver.find("cake" + std::to_string(slot));
            if (place && place->shown() && place->alpha < 1 && place->at(treat->currentLabel())) return true;
        }
        return false;
    };
}

// The hint hand shows the first monster; the box shows which treats are still missing.
const std::vector<Answer> kAnswers = {
    {.when = worthCatching("alien1"), .tap = "alien1"},
    {.when = worthCatching("alien2"), .tap = "alien2"},
    {.when = worthCatching("alien3"), .tap = "alien3"},
};

// Six treats on top of the street's first visit and the trick.
const KnownWalkthrough kCatch({.game = "Moonhollow",
                               .level = 6,
                               .scene = "Step3_Trick_Moonhollow",
                               .score = 1200,
                               .answers = kAnswers,
                               .handsOn = true});

}  // namespace
}  // namespace merrimix
