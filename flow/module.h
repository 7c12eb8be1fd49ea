#pragma once

#include "flow/game.h"
#include "stage/library/library.h"

namespace merrimix {

/// What stays of a game for the whole run of the app: its table, its library and its statics.
class Module final : public GameModule {
public:
    /// The module of the main object `Main`, which has a `static GameTable describe()`.
    template <std::derived_from<Game> Main>
    static std::unique_ptr<Module> of(const AppContext& app, std::vector<LookKind> looks) {
        return std::make_unique<Module>(
            app, Main::describe(), std::move(looks), std::make_unique<typename Main::OwnStatics>(),
            [](const GameContext& context) { return std::make_shared<Main>(context); });
    }

    using MakeGame = std::function<std::shared_ptr<Game>(const GameContext&)>;
    Module(const AppContext& app, GameTable table, std::vector<LookKind> looks,
           std::unique_ptr<Statics> statics, MakeGame makeGame);

    std::shared_ptr<HostedGame> create() override;
    bool showable() const override { return library_.drawingsWhole(); }
    void openLevel(HostedGame& game, int level) override;
    std::vector<std::string> check() override;

private:
    void addToggles();
    /// What the shared rooms look for in each level's scene and do not find.
    void checkScenes(std::vector<std::string>& faults);

    AppContext app_;
    GameTable table_;
    Library library_;
    std::unique_ptr<Statics> statics_;  ///< may keep clips, so it goes before the library does
    MakeGame makeGame_;
    std::weak_ptr<Game> game_;  ///< the latest main object
    std::jthread readAhead_;    // last, so that it has stopped before the library goes
};

}  // namespace merrimix
