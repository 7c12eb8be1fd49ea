#include "flow/module.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "flow/step.h"
#include "sound/sound_toggle.h"
#include "stage/log.h"

namespace merrimix {
namespace {

/// From a game's first main object on, the while before its library is parsed ahead.
constexpr auto kReadAheadAfter = std::chrono::milliseconds(200);

}  // namespace

Module::Module(const AppContext& app, GameTable table, std::vector<LookKind> looks,
               std::unique_ptr<Statics> statics, MakeGame makeGame)
    : app_(app),
      table_(std::move(table)),
      library_(app.services.files, table_.assetFolders(), std::move(looks)),
      statics_(std::move(statics)),
      makeGame_(std::move(makeGame)) {
    addToggles();
    // Levels may share their scripts, which must then be added only once.
    std::set<AddScripts> added = {nullptr};
    const auto add = [&](AddScripts scripts) {
        if (added.insert(scripts).second) scripts(library_.scripts());
    };
    add(table_.scripts);
    table_.levelUpBox.addScripts(library_.scripts());
    for (const LevelRow& row : table_.levels) add(row.scripts);
}

std::shared_ptr<HostedGame> Module::create() {
    // The library is parsed while the child looks at the welcome screen, so that a level starts
    // sooner: from a moment after it shows, on a thread that gives way to the app's others, as the
    // welcome's own symbols would otherwise be parsed beside it, and wait the longer.
    if (!readAhead_.joinable())
        readAhead_ = std::jthread([this](const std::stop_token& stop) {
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);  // of this thread alone, on Linux
            std::mutex mutex;
            std::condition_variable_any unused;
            std::unique_lock lock(mutex);
            if (unused.wait_for(lock, stop, kReadAheadAfter, [] { return false; }) || stop.stop_requested())
                return;
            lock.unlock();
            for (const std::string& name : library_.names()) {
                if (stop.stop_requested()) return;
                try {
                    library_.definition(name);
                } catch (...) {  // told when the name is asked for
                }
            }
        });
    const std::shared_ptr<Game> game = makeGame_({app_, table_, library_, *statics_});
    game_ = game;
    return game;
}

void Module::openLevel(HostedGame& game, int level) {
    statics_->resetScore();
    dynamic_cast<Game&>(game).openLevel(level);
}

namespace {

/// Whether the symbol places an instance of that name, at any depth.
bool places(const Symbol& symbol, const std::string& name, std::set<const Symbol*>& seen) {
    if (!seen.insert(&symbol).second) return false;
    return std::ranges::any_of(symbol.children, [&](const Placement& child) {
        return child.name == name || (child.symbol && places(*child.symbol, name, seen));
    });
}

}  // namespace

std::vector<std::string> Module::check() {
    std::vector<std::string> faults = library_.check();
    const std::string& game = table_.folder;
    const ScreenTable& all = table_.screens;

    // The buttons of the screens that the game shows lead to the pages beside the welcome.
    std::set<const Symbol*> seen;
    const auto placed = [&](const std::string& button) {
        seen.clear();
        return std::ranges::any_of(kScreenKinds, [&](const ScreenKind& kind) {
            const ScreenMaker& screen = all.*kind.row;
            return screen.make && library_.has(screen.symbol) &&
                   places(*library_.symbol(screen.symbol), button, seen);
        });
    };
    const auto reachable = [&](ScreenMaker ScreenTable::*row) {
        if (row == &ScreenTable::instruction) return placed("BtnInstruction");
        if (row == &ScreenTable::creditScreen) return placed("BtnCredit");
        if (row == &ScreenTable::setting) return placed("BtnSetting");
        // The back key on the welcome screen asks whether to quit; the rest come with the levels.
        return row == &ScreenTable::welcome || row == &ScreenTable::exitScreen || !table_.levels.empty();
    };
    for (const ScreenKind& kind : kScreenKinds) {
        const ScreenMaker& screen = all.*kind.row;
        if (!screen.make && reachable(kind.row))
            faults.push_back(game + " can reach its " + kind.name + " but has none");
        else if (screen.make && !library_.has(screen.symbol))
            faults.push_back(game + "'s " + kind.name + " \"" + screen.symbol + "\" has no symbol");
    }

    checkScenes(faults);

    const SoundController sound(app_.services.audio, app_.services.files, table_.assetFolders(),
                                table_.sounds);
    faults.insert(faults.end(), sound.faults().begin(), sound.faults().end());
    return faults;
}

void Module::checkScenes(std::vector<std::string>& faults) {
    // Each level is made off the stage, on the page of its own number, and asked what its scene lacks;
    // so is each step that is played like one.
    const std::shared_ptr<Game> game = makeGame_({app_, table_, library_, *statics_});
    const auto check = [&](const std::string& what, const LevelRow& row) {
        ErrorTrap logged;
        const std::shared_ptr<Step> step = row.make(*game);
        for (const std::string& name : step->needs())
            if (!step->find(name))
                faults.push_back(what + ": its scene \"" + step->symbol().name + "\" has no \"" + name +
                                 "\"");
        for (const std::string& error : logged.take()) faults.push_back(what + ": " + error);
    };
    const int current = statics_->currentLevel;
    for (std::size_t index = 0; index < table_.levels.size(); ++index) {
        if (!table_.levels[index].make) continue;
        statics_->currentLevel = static_cast<int>(index) + 1;
        check(table_.folder + "'s level " + std::to_string(index + 1), table_.levels[index]);
    }
    statics_->currentLevel = current;
    for (std::size_t index = 0; index < table_.steps.size(); ++index)
        check(table_.folder + "'s step " + std::to_string(index + 1) + " beside the levels",
              table_.steps[index]);
}

void Module::addToggles() {
    const auto setting = [this](Volumes volumes) {
        return [this, volumes] {
            if (const auto game = game_.lock()) game->setVolumes(volumes);
        };
    };
    const Volumes& built = table_.volumes.toggleBuilt;
    const Volumes& switched = table_.volumes.switchedOn;
    Scripts& clip = library_.scripts();
    clip(table_.toggles.music)
        .as<SoundToggle>(SoundToggle::Wiring{"s1", "s2", statics_->musicOff, setting({.music = built.music}),
                                             setting({.music = switched.music})});
    clip(table_.toggles.effects)
        .as<SoundToggle>(SoundToggle::Wiring{"s3", "s4", statics_->soundOff,
                                             setting({.effects = built.effects}),
                                             setting({.effects = switched.effects})});
}

}  // namespace merrimix
