#include "screens/hud.h"

#include "flow/game.h"

namespace merrimix {

using namespace cue;

void pauseButton(ClipScript& script) {
    script.at(1, stop, [](Clip& button) { button.childrenTakeInput = false; });
}

void levelUpBox(ClipScript& script, int restFrame) {
    const auto takesInput = [](bool on) { return [on](Clip& box) { box.takesInput = on; }; };
    script.at(1, stop, takesInput(false))
        .at(restFrame, stop, takesInput(true), call(&Game::showPointer, true));
}

}  // namespace merrimix
