#pragma once

#include <gmock/gmock.h>

#include "flow/module.h"
#include "flow/step.h"
#include "links/url_handler.h"
#include "screens/screen.h"
#include "stage/log.h"
#include "stage/stage.h"
#include "tools/rehearse/doubles.h"

// A two-level game made of boxes, and a host for it, for the tests of flow/ and screens/.

namespace merrimix::small {

enum Music { MUSIC_WELCOME, MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_YOUWIN, MUSIC_GAMEOVER };
enum Sound { SOUND_CLICK, SOUND_HUM, SOUND_MOUSEOVER };

/// Hums from its start, ends by its buttons `win` and `lose`, and counts what reaches it.
class SmallLevel : public Step {
public:
    explicit SmallLevel(Game& game) : Step(game, "Level") {}

    int ticks = 0, presses = 0, laps = 0;

    void init() override { sound.playSound(SOUND_HUM); }
    void onEnter() override { ++ticks; }
    void onDown(const PointerEvent& event) override;
    void lapDone() { ++laps; }
};

/// Leaves the back key to its game, and notes the game's calls.
class SmallHost : public Clip, public GameHost {
public:
    explicit SmallHost(Stage& stage) : Clip(stage) { GameState = "play"; }

    std::shared_ptr<Game> game;
    bool allowsLinks = false;
    int popups = 0;

    void setOutGoingLinks() override {
        if (!allowsLinks) game->setOutGoingLinks();
    }
    void showPopup() override { ++popups; }
    void trackScreen(const std::string&) override {}
    /// Unloads the game.
    void backBtn_Press() override;
    void askToLeave() override {}
};

/// The small game is made in place, so nothing is ever loaded.
struct NoModules : Modules {
    void load(const std::string& name, std::function<void(LoadResult)>) override { ADD_FAILURE() << name; }
    void* lookUp(const std::string&) const override { return nullptr; }
};

class SmallGameTest : public testing::Test {
protected:
    using State = Game::State;

    SmallGameTest();
    ~SmallGameTest() override;

    /// A test may change them before the first `load`.
    GameTable table;
    std::vector<LookKind> looks;

    template <class Main = Game>
    void load() {
        if (!module) {
            module = std::make_unique<Module>(
                AppContext{stage, services, links}, table, looks, std::make_unique<Statics>(),
                [](const GameContext& context) { return std::make_shared<Main>(context); });
        }
        startGame();
    }
    /// Loads the game and taps its way into level 1.
    std::shared_ptr<SmallLevel> enterLevel();

    Game& game() const { return *host->game; }
    State state() const { return game().GameState(); }
    /// The topmost instance of that name or path.
    Clip& instance(const std::string& path) const;
    /// These go through the pointer and the hit test, and take a tick for each event.
    void press(const std::string& path);
    void tap(const std::string& path);
    void hover(const std::string& path);
    void tick(int ticks = 1);

    /// The names of the sounds that have a live channel.
    std::vector<std::string> sounding() const;
    /// In percent, of a sound that has a live channel.
    int volume(const std::string& name) const;

    MemoryFiles files;
    RecordingAudio audio;
    KeepingDevice device;
    MemoryStorage storage;
    RecordingAnalytics analytics;
    NoModules modules;
    Services services{.files = files,
                      .audio = audio,
                      .device = device,
                      .storage = storage,
                      .analytics = analytics,
                      .modules = modules};
    URLHandler links;
    ErrorTrap errors;
    Stage stage;
    std::unique_ptr<Module> module;
    std::shared_ptr<SmallHost> host = stage.make<SmallHost>();

private:
    void startGame();
};

}  // namespace merrimix::small
