#include <iostream>

#include "platform/mixer_audio.h"
#include "platform/window.h"
#include "tools/rehearse/cli/modes.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

/// Plays the level on the rehearsal's own clock, undrawn and unheard, up to the box it ends on, or
/// on through that to the win screen; then the window takes over, in silence.
void showEnded(Window& window, DiskFiles& files, const std::string& game, int level, Shown shown) {
    Driver driver(1, {.files = &files, .device = &window});
    driver.open(game, level);
    const auto won = [&] { return driver.state() == Game::State::Win; };
    WalkOptions options;
    if (shown == Shown::LevelEnded)
        options.stopAt = [&] {
            // The box waits on its first, empty frame until a level ends.
            const Clip* box = driver.find("levelUp");
            return (box && box->shown() && box->currentFrame() > 1) || won();
        };
    Walker(driver, game, options).walkLevel();
    if (shown == Shown::Won && !driver.tickUntil(won, 25 * 30))
        throw Mishap("the game " + game + " is not won after level " + std::to_string(level));
    std::cout << "ended" << std::endl;
    window.run(driver.stage(), {[&] { driver.modules().deliver(); }, [] {}});
}

}  // namespace

void show(const std::string& game, int level, Shown shown) {
    DiskFiles files;
    Window window(files);
    if (shown != Shown::Start) return showEnded(window, files, game, level, shown);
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
