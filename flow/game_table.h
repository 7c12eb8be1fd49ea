#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/level_up_scripts.h"
#include "flow/scene_names.h"
#include "sound/sound_table.h"

namespace merrimix {

class Clip;
class Game;
class Scene;
class Scripts;
class Step;
struct Frame;
struct Statics;

/// Becomes a reference to the game's own class, so that a level or a screen may ask for that.
struct OwnGame {
    Game& game;

    template <std::derived_from<Game> Main>
    operator Main&() const {
        return static_cast<Main&>(game);
    }
};

using AddScripts = void (*)(Scripts&);

struct LevelRow {
    std::function<std::shared_ptr<Step>(Game&)> make;
    /// The symbol that the level plays on, so that what it shows first can be made ready before the
    /// level itself is made.
    std::string scene;
    AddScripts scripts = nullptr;
    int music = kNoSound;  ///< starts with the level's tutorial card
};

/// The row of a level of class T, which is made from its game and plays on the symbol `scene`.
template <class T>
LevelRow level(std::string scene, AddScripts scripts, int music = kNoSound) {
    return {[](Game& game) { return std::make_shared<T>(OwnGame{game}); }, std::move(scene), scripts, music};
}

/// Made by `screen`, in screens/screen.h. It stays empty for a screen that the game does without.
struct ScreenMaker {
    std::string symbol;
    std::function<std::shared_ptr<Scene>(Game&)> make;
    /// The frame that it opens on, where that differs from level to level.
    std::function<Frame(const Statics&)> page;
    /// What the screen's own code changes in its picture as it opens, where that depends on the run,
    /// so that it is foreseen as it will show.
    std::function<void(Clip&, const Statics&)> dress;
};

/// A game's screens. `sharedScreens` (screens/shared_screens.h) gives every row that a game does not.
struct ScreenTable {
    ScreenMaker welcome, instruction, creditScreen, setting, tutorial, pauseScreen, exitScreen, youWin,
        youLose;
};

/// Each row of a screen table, with the name of its screen.
struct ScreenKind {
    ScreenMaker ScreenTable::*row;
    const char* name;
};
inline constexpr ScreenKind kScreenKinds[] = {
    {&ScreenTable::welcome, "welcome screen"}, {&ScreenTable::instruction, "instructions"},
    {&ScreenTable::creditScreen, "credits"},   {&ScreenTable::setting, "settings"},
    {&ScreenTable::tutorial, "tutorial card"}, {&ScreenTable::pauseScreen, "pause screen"},
    {&ScreenTable::exitScreen, "exit screen"}, {&ScreenTable::youWin, "win screen"},
    {&ScreenTable::youLose, "lose screen"},
};

/// In percent. One that is not given stays as it is.
struct Volumes {
    std::optional<int> music, effects;
};

/// The volumes that a game sets at each moment.
struct VolumeTable {
    Volumes welcome;      ///< the welcome screen has opened
    Volumes levelStart;   ///< a level has started
    Volumes resumed;      ///< the pause is over
    Volumes activated;    ///< the app is back from the background
    Volumes switchedOn;   ///< the child has tapped a toggle
    Volumes toggleBuilt;  ///< a screen or a level with a toggle on it is being made
};

/// All that a game has to say about itself, short of overriding a step of `Game`.
struct GameTable {
    std::string folder;            ///< of its assets
    std::vector<LevelRow> levels;  ///< from level 1
    /// What else is played like a level, as a map, which the game runs itself; the module check makes
    /// these off the stage too.
    std::vector<LevelRow> steps;
    ScreenTable screens;
    bool pagesOverWelcome = false;  ///< the instructions and the credits lie over a welcome that lives on
    int frameRate = 0;              ///< ticks a second while the game runs; 0 keeps the stage's
    AddScripts scripts = nullptr;   ///< of the clips that belong to no single level
    LevelUpBoxClips levelUpBox;     ///< the clips of its levels' level-up box, whose scripts they share

    SoundTable sounds;
    std::string portal = "GP";  ///< where its links lead until a host names another
    struct {
        int welcome = kNoSound, youWin = kNoSound, youLose = kNoSound;
    } music;
    VolumeTable volumes;
    struct {
        std::string music, effects;
    } toggles;  ///< their symbols

    SceneNames names;  ///< the instances of its levels' scenes that the shared rooms look for

    /// Where a name is looked for: in the game's own assets, then in the shared ones.
    std::vector<std::string> assetFolders() const { return {folder, "art"}; }
};

}  // namespace merrimix
