/*
 * Sets up the pause button's clip on its first frame.
 */
#include "screens/hud.h"

#include "flow/game.h"

namespace merrimix {

using namespace cue;

void pauseButton(ClipScript& script) {
    script.at(1, stop, asWhole);
}

}  // namespace merrimix
