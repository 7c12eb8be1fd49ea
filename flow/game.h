#pragma once

#include "flow/game_table.h"
#include "flow/statics.h"
#include "sound/sound_controller.h"
#include "stage/module.h"

namespace merrimix {

class Container;
class Library;

/// What a module hands to each main object that it makes.
struct GameContext {
    AppContext app;
    const GameTable& table;
    Library& library;
    Statics& statics;
};

/// The base of every game's main object: the way from the welcome screen through the tutorial cards
/// and the levels to the win or lose screen, and the pause. A game is a `GameTable` and overrides of
/// the steps that it takes differently; docs/adding-a-game.md shows how.
class Game : public HostedGame {
public:
    using OwnStatics = Statics;
    enum class State {
        None,
        Welcome,
        Instruction,
        Credits,
        Setting,
        Tutorial,
        Level,
        Pause,
        Exit,
        Win,
        Lose
    };

    explicit Game(const GameContext& context);

    const GameTable& table;
    Statics& statics;
    Library& library;
    Device& device;
    URLHandler& links;
    SoundController sound;

    // What the host calls.

    void setPortal(const std::string& pType) override;
    void Main() override;
    void setOutGoingLinks() override { statics.isOutGoingLinks = false; }
    /// Mutes the game and, where it `canPause`, lays the pause screen over a picture of the level.
    void pauseGame() override;
    void clearGraphics() override;
    void resetAll() override;

    // The steps from screen to screen.

    virtual void createWelcome();
    virtual void createInstruction();
    virtual void createCreditScreen();
    void createSetting() { layOver(State::Setting, table.screens.setting); }
    virtual void createTutorial();
    /// Starts the music of the current level.
    virtual void decideSound();
    /// What the tutorial card's start button does.
    virtual void startGame() { startLevel(); }
    virtual void startLevel();
    /// Plays the current level again from its start, with the music of its tutorial card.
    void replayLevel();
    /// 0 means that the level was lost; any other number that it was won.
    virtual void endLevel(int n);
    virtual void createYouWin();
    virtual void createYouLose();
    /// Takes the top screen off the one that it lies over; where it lies over none, opens the welcome.
    void goBack();
    void unpauseGame();
    /// Quits the app.
    void closeGame();
    /// A game's own close button: no single tap leaves the app, so it asks first, as the host's menu does.
    void askToClose();
    /// Starts a run in that level, for rehearsals. A game whose level needs a past sets that up first.
    virtual void openLevel(int level);

    // What screens and levels need.

    /// What is on top.
    State GameState() const { return layers_.empty() ? State::None : layers_.back().state; }
    /// The level or map that plays, beneath any screen laid over it; none while a screen has replaced it.
    const Scene* playing() const {
        return !layers_.empty() && layers_.front().container ? layers_.front().scene.get() : nullptr;
    }
    /// A new instance of one of the game's symbols.
    ClipPtr create(const std::string& symbol);
    /// Sets the volumes that are given. One that is switched off gets 0, and so do both during a pause.
    virtual void setVolumes(Volumes volumes);
    void showPointer(bool shown = true);
    /// None while the game runs by itself, and after it has been unloaded.
    GameHost* host() const { return dynamic_cast<GameHost*>(parent()); }
    /// Has the stage foresee the screen as it would open on that level, so that its drawings are
    /// ready by the time it shows.
    void foresee(const ScreenMaker& screen, int level);
    /// Has the stage foresee what shows once the current level is won: the next level's card, or the
    /// win screen after the last. Each level does so as it starts, and again once it has foreseen
    /// something of its own, such as a part of itself that shows later.
    virtual void foreseeAfterLevel();
    /// Has the stage foresee also the box that ends the current level, as it comes to rest over it.
    void foreseeLevelUpBox();
    /// What the Play of the welcome screen or of the card that shows opens, and the frame of its scene
    /// that it shows first: by default the current level.
    struct Opening {
        const LevelRow* row = nullptr;
        Frame frame = 1;
    };
    virtual Opening playOpens() const;
    /// The level after which the win screen shows. A game may play rows beyond it between two
    /// levels, which lead on by themselves.
    virtual int lastLevel() const { return static_cast<int>(std::ssize(table.levels)); }
    /// These two reach the host, if there is one.
    void showPopup();
    void trackScreen(const std::string& name);

protected:
    /// Shows a screen in place of all that shows. No effect outlasts the change. A screen that the
    /// game lacks is logged, and nothing changes.
    void replaceWith(State state, const ScreenMaker& screen);
    /// Shows a screen on top. What lies beneath lives on, but takes no presses.
    void layOver(State state, const ScreenMaker& screen);
    /// Plays a level in place of all that shows. It need not be one of the table's: a map is played so.
    void runLevel(const LevelRow& level);

    virtual bool canPause() const { return GameState() == State::Level && !statics.isLevelUp; }
    virtual void handleActive();
    /// Called only under a host that leaves the back key to the game.
    virtual void onBackPressed();

private:
    struct Layer {
        State state;
        std::shared_ptr<Scene> scene;
        std::shared_ptr<Container> container;  ///< of a level

        Clip& clip() const;
    };

    const LevelRow* currentRow() const;
    /// Has the device make ready, at leisure, the large drawings that the first frame of what the Play
    /// opens shows, as its scene places them.
    void keepPlayAhead();
    /// Stops that, for the child has gone on or left.
    void dropPlayAhead();
    /// Logs a screen without a maker.
    bool lacks(const ScreenMaker& screen) const;
    void push(Layer layer);
    void pop();
    void removeScreens();
    void updateCursor();

    std::vector<Layer> layers_;  ///< from the bottom
    bool goingToClose = false;
    int stageRate_ = 0;  ///< the stage's own, while the game runs at its own rate
    bool pointerShown_ = true;
    bool overButton_ = false;
    int playAheadIn_ = 0;  ///< ticks until `keepPlayAhead`, 0 for never
    /// Ticks until the library lets go of the symbols that only a level that has gone used, once its
    /// clips have gone, at the end of a tick; 0 for never. Each is read again where it is needed again.
    int forgetIn_ = 0;
    int cardIn_ = 0;  ///< ticks until the welcome screen foresees its card, 0 for never
};

/// The base of a game that has statics of its own.
template <std::derived_from<Statics> Own>
class GameWith : public Game {
public:
    using OwnStatics = Own;
    using Game::Game;

    Own& statics = static_cast<Own&>(Game::statics);
};

}  // namespace merrimix
