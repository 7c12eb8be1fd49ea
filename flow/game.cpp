// A game's life under its host, and its way from screen to screen.

#include "flow/game.h"

#include <utility>

#include "flow/container.h"
#include "links/url_handler.h"
#include "sound/sound_toggle.h"
#include "stage/library/leaving_question.h"
#include "stage/library/library.h"
#include "stage/log.h"
#include "stage/stage.h"

namespace merrimix {
namespace {

/// After a welcome screen or a card comes, in ticks, before what its Play opens is made ready: its own
/// first frames come first.
constexpr int kPlayAheadAfter = 5;

// Decides where the cursor becomes a hand. Besides `buttonMode`, a name prefix is enough, and so
// is lying anywhere inside a sound toggle.
bool isButton(Clip& clip) {
    return clip.buttonMode || clip.name.starts_with("btn") || clip.name.starts_with("Btn") ||
           clip.ancestor<SoundToggle>();
}

}  // namespace

// `sound` is built from `table`, so `table` has to stay declared before it in the class: members
// are initialised in the order of their declaration.
Game::Game(const GameContext& context)
    : HostedGame(context.app.stage),
      table(context.table),
      statics(context.statics),
      library(context.library),
      device(context.app.services.device),
      links(context.app.links),
      sound(context.app.services.audio, context.app.services.files, table.assetFolders(), table.sounds) {
    view = kStageRect;
    links.setPortal(table.portal);
}

void Game::setPortal(const std::string& pType) {
    links.setPortal(pType);
}

void Game::Main() {
    if (host()) host()->setOutGoingLinks();
    on(Signal::Activate, [this] { handleActive(); });
    on(Signal::Deactivate, [this] { pauseGame(); });
    on(Signal::Back, [this] {
        // Without a host, or while the host is in a state other than "play", the back key does
        // nothing here.
        if (host() && host()->GameState == "play") onBackPressed();
    });
    on(Signal::Tick, [this] {
        // Each countdown stops at 0, so its action runs once: set to 5, it fires on the fifth tick
        // and then rests until it is set again.
        if (forgetIn_ > 0 && --forgetIn_ == 0) {
            library.forgetUnused();
            device.collectGarbage();  // and what it held goes back to the system
        }
        if (cardIn_ > 0 && --cardIn_ == 0) foresee(table.screens.tutorial, statics.currentLevel);
        if (playAheadIn_ > 0 && --playAheadIn_ == 0) keepPlayAhead();
    });
    on(Pointer::Over, [this](const PointerEvent& event) {
        overButton_ = isButton(event.target);
        updateCursor();
    });
    // Off the stage the handlers above are in place, but no screen opens and no frame rate
    // changes.
    if (!onStage()) return;
    if (table.frameRate) {
        // Kept for `resetAll` to put back; 0 there means that the rate was never changed.
        stageRate_ = stage().frameRate();
        stage().setFrameRate(table.frameRate);
    }
    createWelcome();
}

void Game::clearGraphics() {
    dropPlayAhead();
    removeScreens();
    stage().foresee(nullptr);
    stage().foreseeAlso(nullptr);
    sound.stopAll();
}

void Game::resetAll() {
    // The host unloads the game so; the games that come after it keep their own clocks.
    if (stageRate_) stage().setFrameRate(std::exchange(stageRate_, 0));
    statics.currentLevel = 1;
    statics.musicOff = statics.soundOff = false;
    goingToClose = false;
}

// The volumes are set after the screen is replaced. Leaving a pause clears `Paused` and applies
// the `resumed` volumes, so set any earlier, the welcome's own would be muted or overwritten.
void Game::createWelcome() {
    goingToClose = false;
    statics.resetScore();
    replaceWith(State::Welcome, table.screens.welcome);
    setVolumes(table.volumes.welcome);
    sound.playMusic(table.music.welcome);
    // Its card is foreseen a few ticks after it shows, so that its own first frame is made sooner.
    stage().foresee(nullptr);
    cardIn_ = playAheadIn_ = kPlayAheadAfter;
}

// Laid over, the page is popped by `goBack` and the same welcome goes on. In its place, it is the
// only layer, so `goBack` builds a new welcome, which also resets the score.
void Game::createInstruction() {
    if (table.pagesOverWelcome)
        layOver(State::Instruction, table.screens.instruction);
    else
        replaceWith(State::Instruction, table.screens.instruction);
}

void Game::createCreditScreen() {
    if (table.pagesOverWelcome)
        layOver(State::Credits, table.screens.creditScreen);
    else
        replaceWith(State::Credits, table.screens.creditScreen);
}

void Game::createTutorial() {
    if (statics.currentLevel == 1) showPopup();
    cardIn_ = 0;  // it shows now
    replaceWith(State::Tutorial, table.screens.tutorial);
    decideSound();
    playAheadIn_ = kPlayAheadAfter;
}

// A level without a track of its own leaves the music as it is.
void Game::decideSound() {
    if (const LevelRow* row = currentRow(); row && row->music != kNoSound) sound.playMusic(row->music);
}

// A missing row is logged before anything is removed, so the present screen stays.
void Game::startLevel() {
    const LevelRow* row = currentRow();
    if (!row) return logError(table.folder + " has no level " + std::to_string(statics.currentLevel));
    runLevel(*row);
    foreseeAfterLevel();
    foreseeLevelUpBox();
}

void Game::foreseeLevelUpBox() {
    // The frame that brings it in need not wait for its drawings.
    const Scene* level = playing();
    const Clip* box = level ? level->find(table.names.levelUpBox) : nullptr;
    stage().foreseeAlso(box ? box->sharedSymbol() : nullptr, box ? box->totalFrames() : 1);
}

// With ten levels, level 9 foresees the card of level 10, and level 10 the win screen. A row
// beyond the last level clears what was foreseen.
void Game::foreseeAfterLevel() {
    const int level = statics.currentLevel;
    if (level < lastLevel())
        foresee(table.screens.tutorial, level + 1);
    else if (level == lastLevel())
        foresee(table.screens.youWin, level + 1);
    else
        stage().foresee(nullptr);
}

// The music comes last because `runLevel` stops the current track when it replaces another level;
// chosen earlier, it would be cut off.
void Game::replayLevel() {
    statics.clickLevelup = statics.isLevelUp = false;
    startLevel();
    decideSound();
}

void Game::endLevel(int n) {
    // `Pause` counts as playing because a level can end behind the pause screen. Once a card has
    // replaced the level, a second call does nothing; otherwise it would skip a level.
    if (GameState() != State::Level && GameState() != State::Pause) return;  // it has ended already
    if (n == 0) return createYouLose();
    // `>=` lets a row played beyond the last level end in the win screen too.
    if (statics.currentLevel >= lastLevel()) return createYouWin();
    ++statics.currentLevel;
    createTutorial();
}

void Game::createYouWin() {
    replaceWith(State::Win, table.screens.youWin);
    sound.playMusic(table.music.youWin);
}

void Game::createYouLose() {
    replaceWith(State::Lose, table.screens.youLose);
    sound.playMusic(table.music.youLose);
}

void Game::askToClose() {
    if (host()) return host()->askToLeave();
    // The answer may come after the game has gone, so `this` is used only once the weak pointer
    // shows that the game still lives.
    device.ask(leavingQuestion(library), [this, alive = weak_from_this()](bool yes) {
        if (yes && !alive.expired()) closeGame();
    });
}

void Game::closeGame() {
    // Set before quitting, so that a `Deactivate` on the way out does not lay a pause screen:
    // `pauseGame` returns at once.
    goingToClose = true;
    device.quit();
}

// No tutorial card came before this level to start its track, so the music is chosen here.
void Game::openLevel(int level) {
    statics.currentLevel = level;
    startLevel();
    decideSound();
}

Game::Opening Game::playOpens() const {
    return {currentRow()};
}

void Game::keepPlayAhead() {
    if (!device.keepsAhead()) return;
    const Opening opening = playOpens();
    // The row is null when the current level is not made, and an override may name a scene that
    // the library lacks; either way nothing is made ready.
    if (!opening.row || !library.has(opening.row->scene)) return;
    device.keepAhead(stage().paintAside(library.symbol(opening.row->scene), opening.frame), Haste::AtLeisure);
}

void Game::dropPlayAhead() {
    // The countdowns are cleared too, or a pending one would start the work again a few ticks
    // later.
    playAheadIn_ = cardIn_ = 0;
    device.dropAhead();
}

// A screen without a symbol clears whatever was foreseen before.
void Game::foresee(const ScreenMaker& screen, int level) {
    if (screen.symbol.empty()) return stage().foresee(nullptr);
    Frame page = 1;
    if (screen.page) {
        // `page` reads the level from the statics, so the asked one is lent to it and the real one
        // put back: during level 3 it sees 4, and play still stands at 3.
        const int now = std::exchange(statics.currentLevel, level);
        page = screen.page(statics);
        statics.currentLevel = now;
    }
    stage().foresee(library.symbol(screen.symbol), page, [&](Clip& clip) {
        if (screen.dress) screen.dress(clip, statics);
    });
}

ClipPtr Game::create(const std::string& symbol) {
    return library.create(stage(), symbol);
}

void Game::showPointer(bool shown) {
    pointerShown_ = shown;
    updateCursor();
}

void Game::showPopup() {
    if (host()) host()->showPopup();
}

void Game::trackScreen(const std::string& name) {
    if (host()) host()->trackScreen(name);
}

const LevelRow* Game::currentRow() const {
    // Levels count from 1 and rows from 0, so level 1 is row 0; level 0 or one past the table
    // gives null.
    const int index = statics.currentLevel - 1;
    // A row without a maker stands for a level that is still to come.
    const bool made = index >= 0 && index < std::ssize(table.levels) && table.levels[index].make;
    return made ? &table.levels[index] : nullptr;
}

void Game::updateCursor() {
    // A hidden pointer wins over a button beneath it.
    device.setCursor(!pointerShown_ ? Cursor::Hidden : overButton_ ? Cursor::Hand : Cursor::Arrow);
}

}  // namespace merrimix
