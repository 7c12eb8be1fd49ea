#include <iostream>
#include <optional>

#include "built_settings.h"
#include "hub/app_run.h"
#include "hub/game_hub.h"
#include "platform/heap.h"
#include "platform/mixer_audio.h"
#include "platform/shared_modules.h"
#include "platform/user_data.h"
#include "platform/window.h"
#include "stage/log.h"

namespace {

/// Why the hub cannot be used, in words that fit its screen: the first fault in its own files or in
/// the shared art's, without which the menu shows nothing at all.
std::optional<std::string> cannotStart(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) {
        constexpr std::string_view kNone = "there is no ";
        if (fault.starts_with(kNone))
            return fault.substr(kNone.size(), fault.find(',') - kNone.size()) + " is missing";
        if (fault.starts_with("hub/") || fault.starts_with("art/"))
            return fault.substr(0, fault.find(':')) + " is damaged";
    }
    return {};
}

}  // namespace

int main() try {
    using namespace merrimix;
    arrangeHeap();
    Window::prepareEnvironment();  // before any thread begins
    DiskFiles files;
    // The hub's library is read, and its symbols parsed, while the window opens.
    LibraryAhead library(files);
    std::optional<Window> opened;  // outlives the services, whose threads may call on it
    // The sound device is opened once the first picture shows: opened meanwhile, it holds that
    // picture back by several milliseconds, and the first tick may wait for it either way.
    MixerAudio audio(files, MixerAudio::Opening::Later);
    FileStorage storage;
    FileAnalytics analytics;
    SharedModules modules;
    // The hub is made while the window opens, too, and waits for it only where it asks for it.
    DeviceToCome device;
    AppAhead ahead(Services{files, audio, device, storage, analytics, modules}, builtSettings(), library);
    try {
        opened.emplace(files);
    } catch (...) {
        device.fail(std::current_exception());
        throw;
    }
    Window& window = *opened;
    // The window is the hub's until it is made: nothing here touches it meanwhile.
    device.arrive(window);

    std::vector<std::string> faults;
    const std::unique_ptr<AppRun> app = ahead.take(faults);
    for (const std::string& fault : faults) logError(fault);
    if (const auto why = cannotStart(faults)) {
        window.refuseToStart(*why);
        return 1;
    }
    modules.whenLoaded([&window] { window.tickSoon(); });
    // Once the menu shows, its games are opened ahead of the child's tap on one; not on the title,
    // which a child may watch for a while and which should cost no more than it draws. The hub lets
    // them go while a game is played, and they are opened again as the menu shows again.
    bool menuShowed = false;
    const auto openAhead = [&] {
        const bool shows = app->hub().menuShows();
        if (shows && !menuShowed)
            modules.openAhead({std::begin(GameHub::gamelist), std::end(GameHub::gamelist)});
        menuShowed = shows;
    };
    window.run(app->stage(), {.beforeTick =
                                  [&] {
                                      audio.open();
                                      modules.deliver();
                                      openAhead();
                                  },
                              .collectGarbage = [&] { audio.collectGarbage(); },
                              .hide = [&](bool hidden) { audio.hold(hidden); }});
    return 0;
} catch (const std::exception& error) {
    std::cerr << "merrimix: " << error.what() << '\n';
    return 1;
}
