#include <cmath>
#include <iostream>

#include "platform/heap.h"
#include "platform/mixer_audio.h"
#include "platform/window.h"
#include "tools/rehearse/cli/modes.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

/// Plays the level on the rehearsal's own clock, undrawn and unheard, until the box that it ends on
/// rests, waiting for its button; then says where that button is on the stage, and the
/// window takes over, in silence.
void showEnded(Window& window, DiskFiles& files, const std::string& game, int level) {
    Driver driver(1, {.files = &files, .device = &window});
    driver.open(game, level);
    Walker* walking = nullptr;
    std::string button;
    WalkOptions options;
    options.stopAt = [&] {
        // The box waits on its first, empty frame until a level ends.
        const Clip* box = driver.find("levelUp");
        if (!box || !box->shown() || box->currentFrame() == 1) return false;
        button = walking->wayOn();
        return !button.empty();
    };
    Walker walker(driver, game, options);
    walking = &walker;
    walker.walkLevel();
    if (button.empty()) throw Mishap("level " + std::to_string(level) + " of " + game + " ends on no box");
    const Point at = driver.reach(driver.get(button));
    std::cout << "ended " << std::lround(at.x) << ' ' << std::lround(at.y) << std::endl;
    window.run(driver.stage(), {[&] { driver.modules().deliver(); }, [] {}});
}

}  // namespace

void show(const std::string& game, int level, bool ended) {
    arrangeHeap();  // as the app does, whose memory this shows
    DiskFiles files;
    Window window(files);
    if (ended) return showEnded(window, files, game, level);
    MixerAudio audio(files);
    MemoryStorage storage;
    RecordingAnalytics analytics;
    SharedModules modules;

    AppRun app({files, audio, window, storage, analytics, modules}, Settings{});
    app.openGame(game);
    modules.finish();
    if (!app.hub().game()) throw Mishap("the game " + game + " does not load");
    if (level > 0) app.openLevel(level);
    window.run(app.stage(), {[&] { modules.deliver(); }, [&] { audio.collectGarbage(); }});
}

}  // namespace merrimix
