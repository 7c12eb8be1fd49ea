#pragma once

#include "platform/sdl.h"
#include "stage/stage.h"

namespace merrimix {

/// Tells the stage of an event of the mouse, a finger, the back key, the focus or the orientation.
/// Other events are ignored.
void tellStage(Stage& stage, const SDL_Event& event, SDL_Window& window);

}  // namespace merrimix
