#include <iostream>

#include "built_settings.h"
#include "hub/app_run.h"
#include "platform/mixer_audio.h"
#include "platform/shared_modules.h"
#include "platform/user_data.h"
#include "platform/window.h"

int main() try {
    using namespace merrimix;
    DiskFiles files;
    Window window(files);
    MixerAudio audio(files);
    FileStorage storage;
    FileAnalytics analytics;
    SharedModules modules;

    AppRun app({files, audio, window, storage, analytics, modules}, builtSettings());
    window.run(app.stage(), {.beforeTick = [&] { modules.deliver(); },
                             .collectGarbage = [&] { audio.collectGarbage(); },
                             .hide = [&](bool hidden) { audio.hold(hidden); }});
    return 0;
} catch (const std::exception& error) {
    std::cerr << "merrimix: " << error.what() << '\n';
    return 1;
}
