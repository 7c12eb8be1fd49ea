#include "flow/module.h"

#include "sound/sound_toggle.h"

namespace merrimix {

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
    for (const LevelRow& row : table_.levels) add(row.scripts);
    // While the child looks at the welcome screen, so that a level starts sooner.
    library_.readAhead();
}

std::shared_ptr<HostedGame> Module::create() {
    const std::shared_ptr<Game> game = makeGame_({app_, table_, library_, *statics_});
    game_ = game;
    return game;
}

void Module::openLevel(HostedGame& game, int level) {
    statics_->resetScore();
    dynamic_cast<Game&>(game).openLevel(level);
}

std::vector<std::string> Module::check() {
    std::vector<std::string> faults = library_.check();

    const ScreenTable& all = table_.screens;
    for (const ScreenMaker* screen :
         {&all.welcome, &all.instruction, &all.creditScreen, &all.setting, &all.tutorial, &all.pauseScreen,
          &all.exitScreen, &all.youWin, &all.youLose}) {
        if (screen->make && !library_.has(screen->symbol))
            faults.push_back("the screen \"" + screen->symbol + "\" has no symbol");
    }

    const SoundController sound(app_.services.audio, app_.services.files, table_.assetFolders(),
                                table_.sounds);
    faults.insert(faults.end(), sound.faults().begin(), sound.faults().end());
    return faults;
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
