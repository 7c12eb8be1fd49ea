/*
 * Builds a complete two-level game out of plain boxes and the fixture that drives it. The library
 * text gives the scenes, `scripts` hangs calls on their frames, and `smallTable` joins scenes,
 * classes, sounds and volumes. The fixture puts the library and the sound files into memory, and
 * `startGame` has the module create a game under the host. After that the helpers find a clip by
 * name, send pointer events to its centre and let the stage tick.
 */
#include "tests/flow/small_game.h"

#include <cmath>
#include <filesystem>

#include "screens/hud.h"
#include "screens/links.h"
#include "screens/menus.h"
#include "screens/overlays.h"
#include "screens/results.h"

namespace merrimix::small {
namespace {

// The names are what the code looks up, such as `win` and `btnPause` in `onDown` or `Runner` in
// `scripts`, so a rename here needs one there. Buttons in a scene lie at least 70 apart and a Box
// is 60 wide, so neighbours do not overlap. In Music and Effects each pose has a child of its own
// name, so a path like "soundBn.s2" also tells which way the toggle stands.
constexpr const char* kLibrary = R"(
Box: {zone: [60, 60]}
Flipping: {hit: [60, 60], input: whole, poses: [{symbol: Box}, {symbol: Box}]}
Music: {poses: [{place: [{name: s1, symbol: Box}]}, {place: [{name: s2, symbol: Box}]}]}
Effects: {poses: [{place: [{name: s3, symbol: Box}]}, {place: [{name: s4, symbol: Box}]}]}
Logo: {place: [{name: btnLogo, symbol: Box}, {name: ring, symbol: Box, at: [70, 0]}]}
More: {symbol: Box, frames: 3}
Runner: {frames: 5}
LevelUp: {frames: 20, zone: [0, 0, 800, 480]}
Stars: {frames: 18}
ShownStars: {frames: 18}
Page:
  fill: "#fff"
  place:
    - {name: soundBn, symbol: Music, at: [100, 400]}
    - {name: soundBnEffects, symbol: Effects, at: [200, 400]}
    - {name: circleLogo, symbol: Logo, at: [300, 400]}
Welcome:
  symbol: Page
  place:
    - {name: BtnPlay, symbol: Flipping, at: [100, 100]}
    - {name: BtnInstruction, symbol: Flipping, at: [200, 100]}
    - {name: BtnCredit, symbol: Box, at: [300, 100]}
    - {name: BtnSetting, symbol: Box, at: [400, 100]}
    - {name: BtnMoreGame, symbol: More, at: [500, 100]}
Instruction: {symbol: Page, place: [{name: BtnBack, symbol: Box, at: [100, 100]}]}
Credits:
  symbol: Instruction
  place:
    - {name: ourURL, symbol: Box, at: [200, 100]}
    - {name: btnQDGUrl, symbol: Box, at: [300, 100]}
    - {name: btnNVPUrl, symbol: Box, at: [400, 100]}
Setting: {place: [{name: BtnBack, symbol: Box, at: [100, 200]}, {name: BtnCredit, symbol: Box, at: [200, 200]}]}
Tutorial: {symbol: Page, poses: [{}, {fill: "#eee"}], place: [{name: btnStart, symbol: Box, at: [100, 100]}]}
Level:
  symbol: Page
  place:
    - {name: win, symbol: Box, at: [100, 100]}
    - {name: lose, symbol: Box, at: [200, 100]}
    - {name: btnPause, symbol: Box, at: [300, 100]}
    - {name: runner, symbol: Runner}
    - {name: levelUp, symbol: LevelUp}
    - {name: boxStars, symbol: Stars}
    - {name: shownStars, symbol: ShownStars}
Pause:
  place:
    - {name: btnPlay, symbol: Box, at: [400, 240]}
    - {name: btnHome, symbol: Box, at: [500, 240]}
    - {name: soundBn, symbol: Music, at: [600, 240]}
    - {name: bighand, symbol: Box}
Exit:
  place:
    - {name: blackPatch, fill: "#000"}
    - name: exitpopup
      place: [{name: btnYes, symbol: Box, at: [-60, 0]}, {name: btnNo, symbol: Box, at: [60, 0]}]
Result:
  symbol: Page
  place:
    - {name: BtnPlayAgain, symbol: Box, at: [100, 100]}
    - {name: finalScore, text: "", at: [400, 240]}
    - {name: mySmiley, poses: [{}, {}, {}, {}]}
)";

// The keys that end in "More" begin with a portal's name, so the portal decides which one is
// opened.
const Addresses kAddresses = {{"GPMore", "https://more.example"},
                              {"APPSMore", "https://apps.example"},
                              {"QDGLogo", "https://family.example"},
                              {"siteURL", "https://maker.example"}};

void scripts(Scripts& clip) {
    using namespace cue;
    // Frame 5 is the runner's last, so `laps` grows by one each time the clip comes round. It
    // shows that clips move even while the level's own ticks stand still.
    clip("Runner").at(5, call(&SmallLevel::lapDone));
    clip("More").at(1, linksTo({Link::MoreGames}));
    familyLogo(clip("Logo"));
    levelUpBox(clip("LevelUp"));
    starRow(clip("Stars"), {.sounds = {SOUND_CLICK, SOUND_CLICK, SOUND_CLICK}});
    starRow(clip("ShownStars"), {.freesBox = false});
}

// Both levels share one class, scene and script and differ only in their music, so a test tells
// them apart by what sounds. The win and the loss share the "Result" scene in the same way.
GameTable smallTable() {
    const ButtonStyle style{Pointer::Press, SOUND_CLICK};
    return {
        .folder = "small",
        .levels = {level<SmallLevel>("Level", scripts, MUSIC_INGAME1),
                   level<SmallLevel>("Level", scripts, MUSIC_INGAME2)},
        .screens = {.welcome = screen<Welcome>({"Welcome", style}),
                    .instruction = screen<Instruction>({"Instruction", style}),
                    .creditScreen = screen<CreditScreen>({"Credits", style}),
                    .setting = screen<SettingScreen>({"Setting", style}),
                    .tutorial = tutorialScreen({"Tutorial", style}),
                    .pauseScreen = screen<PauseScreen>({"Pause", style}),
                    .exitScreen = screen<ExitScreen>({"Exit", style}),
                    .youWin = screen<YouWin>({"Result", style}, Rating{meanGrade(4)}),
                    .youLose = screen<YouLose>({"Result", style})},
        .sounds = {{{MUSIC_WELCOME, "welcome", 0.4, kLoop},
                    {MUSIC_INGAME1, "level1", 0.4, kLoop},
                    {MUSIC_INGAME2, "level2", 0.4, kLoop},
                    {MUSIC_YOUWIN, "win", 0.4, kLoop},
                    {MUSIC_GAMEOVER, "lose", 0.4, kLoop}},
                   {{SOUND_CLICK, "click"}, {SOUND_HUM, "hum", 2, kLoop}, {SOUND_MOUSEOVER, "hover"}}},
        .music = {MUSIC_WELCOME, MUSIC_YOUWIN, MUSIC_GAMEOVER},
        // All different, so that a test can tell which moment set a volume.
        .volumes = {.welcome = {81, 82},
                    .levelStart = {.music = 71},
                    .resumed = {61, 62},
                    .activated = {51, 52},
                    .switchedOn = {41, 42},
                    .toggleBuilt = {31, 32}},
        .toggles = {"Music", "Effects"},
    };
}

}  // namespace

void SmallLevel::onDown(const PointerEvent& event) {
    // Counted before the game is told, so the press that ends a level is included.
    ++presses;
    if (event.name == "win") game.endLevel(1);
    if (event.name == "lose") game.endLevel(0);
    if (event.name == "btnPause") game.pauseGame();
}

void SmallHost::backBtn_Press() {
    // The game is cleared and reset while it still hangs under the host, and taken off last.
    // `game` is not let go, so a test can still read its state after unloading; the next
    // `startGame` replaces it.
    game->clearGraphics();
    game->resetAll();
    game->remove();
}

SmallGameTest::SmallGameTest() : table(smallTable()), links(device, kAddresses) {
    files.add("small/library/small.yaml", kLibrary);
    files.add("small/drawings.pack");
    // Music goes into the game's own folder and effects into "art/sounds". The rows are read once,
    // here, so a sound that a test adds to the table later has no file.
    for (const SoundRow& row : table.sounds.musics)
        files.add(std::string("small/music/") + row.name + ".ogg", "");
    for (const SoundRow& row : table.sounds.sounds)
        files.add(std::string("art/sounds/") + row.name + ".ogg", "");
    stage.root().addChild(host);
}

SmallGameTest::~SmallGameTest() {
    // Makes every test also a test that nothing was logged as an error; one that expects an error
    // has to take it first.
    EXPECT_THAT(errors.take(), testing::IsEmpty());
    // Members are destroyed only after this body, so the host and the stage's clips are let go
    // while the module and the services still exist.
    host.reset();
    stage.clear();
}

void SmallGameTest::startGame() {
    // The host must have its game before `Main` runs, because its own methods call through that
    // pointer. On a later load the same module creates a fresh game.
    host->game = std::static_pointer_cast<Game>(module->create());
    host->addChild(host->game);
    game().setPortal("GP");
    game().Main();
}

std::shared_ptr<SmallLevel> SmallGameTest::enterLevel() {
    load();
    tap("BtnPlay");
    tap("btnStart");
    // `win` is a direct child of the level's scene, so its parent is the level itself. The cast is
    // unchecked: level 1 has to be a `SmallLevel` or derive from it.
    return std::static_pointer_cast<SmallLevel>(instance("win").parent()->shared_from_this());
}

Clip& SmallGameTest::instance(const std::string& path) const {
    // The last child is the one on top, so under an open pause screen this finds the pause
    // screen's clips and not the level's. The game must have at least one child.
    return game().children().back()->child(path);
}

void SmallGameTest::press(const std::string& path) {
    stage.pointer().press(instance(path).bounds().centre());
    tick();
}

void SmallGameTest::tap(const std::string& path) {
    press(path);
    // Releases where the pointer is and does not look the path up again, since the press may
    // already have replaced the screen: pressing `win` ends the level.
    stage.pointer().release(stage.pointer().position());
    tick();
}

void SmallGameTest::hover(const std::string& path) {
    stage.pointer().move(instance(path).bounds().centre());
    tick();
}

void SmallGameTest::tick(int ticks) {
    while (ticks-- > 0) stage.tick();
}

std::vector<std::string> SmallGameTest::sounding() const {
    std::vector<std::string> names;
    // The stem drops folder and ending, so "small/music/level1.ogg" becomes "level1".
    for (const auto& [path, level] : audio.sounding()) names.push_back(std::filesystem::path(path).stem());
    return names;
}

int SmallGameTest::volume(const std::string& name) const {
    // Rounds, so that a product like 70.9999 reads as 71 and not 70. If the sound has no channel,
    // the test fails but runs on, with -1 as a value that no volume has.
    for (const auto& [path, level] : audio.sounding())
        if (std::filesystem::path(path).stem() == name) return static_cast<int>(std::lround(100 * level));
    ADD_FAILURE() << name << " is not sounding";
    return -1;
}

}  // namespace merrimix::small
