/*
 * Builds a run of the app and takes it down in a safe order for its clips, and can do the slow
 * parts on other threads. `LibraryAhead` reads the library, `AppAhead` waits for that and makes
 * the run, and errors met on either thread are carried back with the result.
 */
#include "hub/app_run.h"

#include "art/looks.h"
#include "hub/preloader.h"
#include "stage/log.h"

namespace merrimix {

std::unique_ptr<Library> AppRun::library(const Files& files) {
    auto library = std::make_unique<Library>(files, std::vector<std::string>{"hub", "art"}, artLooks());
    library->readAhead();
    return library;
}

// Without a library given, one is read here, on the calling thread. The call is qualified because
// the parameter hides the function's name.
AppRun::AppRun(Services services, Settings settings, std::unique_ptr<Library> library)
    : services_(services),
      settings_(std::move(settings)),
      links_(services_.device, settings_.addresses),
      context_{stage_, services_, links_},
      library_(library ? std::move(library) : AppRun::library(services_.files)),
      shelf_(context_) {
    addPreloaderScripts(library_->scripts(), services_.device);
    hub_ = stage_.make<GameHub>(*library_, shelf_, services_, settings_);
    stage_.root().addChild(hub_);
}

// Clips go first, while the library and shelf still exist. The stage is declared above both, so
// left to itself it would be destroyed after them, with any clips it still held.
AppRun::~AppRun() {
    hub_.reset();
    stage_.clear();
}

void AppRun::openGame(const std::string& name) {
    removePreloader(*hub_);
    hub_->loadModule(name);
}

// Relies on the game that shows being on the shelf, as the result of `find` is used unchecked.
void AppRun::openLevel(int level) {
    if (!hub_->game()) return logError("No game shows, so there is no level to open.");
    shelf_.find(hub_->gameName())->openLevel(*hub_->game(), level);
}

std::vector<std::string> AppRun::check() {
    auto faults = library_->check();
    if (hub_->game())
        for (auto& fault : shelf_.find(hub_->gameName())->check()) faults.push_back(std::move(fault));
    return faults;
}

LibraryAhead::LibraryAhead(const Files& files)
    : reading_(std::async(std::launch::async, [&files] {
          ErrorTrap trap;  // of this thread only
          std::unique_ptr<Library> library = AppRun::library(files);
          return Read{std::move(library), trap.take()};
      })) {}

// Can be called once, since `get()` empties the future. Called from the thread of `AppAhead`, it
// logs the faults there, where that thread's own trap collects them.
std::unique_ptr<Library> LibraryAhead::take() {
    Read read = reading_.get();
    for (const std::string& fault : read.faults) logError(fault);
    return std::move(read.library);
}

AppAhead::AppAhead(Services services, Settings settings, LibraryAhead& library)
    : making_(std::async(std::launch::async, [services, settings = std::move(settings), &library]() mutable {
          ErrorTrap trap;  // of this thread only
          auto run = std::make_unique<AppRun>(services, std::move(settings), library.take());
          return Made{std::move(run), trap.take()};
      })) {}

// Replaces what `faults` held. If making the run threw, `get()` throws the same here and `faults`
// stays as it was.
std::unique_ptr<AppRun> AppAhead::take(std::vector<std::string>& faults) {
    Made made = making_.get();
    faults = std::move(made.faults);
    return std::move(made.run);
}

}  // namespace merrimix
