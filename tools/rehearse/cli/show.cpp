#include "platform/mixer_audio.h"
#include "platform/window.h"
#include "tools/rehearse/cli/modes.h"
#include "tools/rehearse/driver.h"

namespace merrimix {

void show(const std::string& game, int level) {
    DiskFiles files;
    Window window(files);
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
