/*
 * Drives the real hub against recording doubles for sound, device, storage and analytics, and
 * checks how it goes from title to menu to game and back, how it loads game modules and how it
 * asks before quitting. Input goes in as pointer presses and stage signals, time passes only as
 * stage ticks, and a module load stays pending until modules.finish() is called. That lets a test
 * look at the hub before, during and after a load. Most tests must first get past the intro,
 * because the title covers the menu. Two further groups make the library and the whole run ahead
 * of use, and check where faults and a failed device come out.
 */
#include <gmock/gmock.h>

#include "art/looks.h"
#include "hub/app_run.h"
#include "platform/shared_modules.h"
#include "stage/log.h"
#include "tests/platform/scratch_folder.h"
#include "tools/rehearse/doubles.h"

namespace merrimix {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Notes each name before the real loader sees it, so a load that is refused or fails is listed as
// well, and a game asked for twice is listed twice. The tests compare this list to prove that a
// tap asked for nothing or that a load was shared.
struct RecordingModules : SharedModules {
    using SharedModules::SharedModules;

    std::vector<std::string> asked;

    void load(const std::string& name, std::function<void(LoadResult)> done) override {
        asked.push_back(name);
        SharedModules::load(name, std::move(done));
    }
};

/// The hub with its real library and loader. A load ends only when a test lets it.
class Hub : public testing::Test {
protected:
    // The one good module in the folder. The other games have no file unless a test writes one, so
    // by default their loads fail.
    Hub() { folder.writeModule("Acornby.so", tinyGame); }

    // The count must not be negative, since the loop stops only on reaching zero.
    void wait(int ticks) {
        while (ticks--) stage.tick();
    }
    // The press goes through the stage's pointer at the clip's centre, not to the clip itself, so
    // whatever lies on top there takes it. The tests of covered thumbnails and buttons depend on
    // that. The point is worked out once, so the release lands where the press did even if the
    // press moves the clip. One tick follows, which counts in tests that measure ticks.
    void tapOn(const Clip& clip) {
        const Point at = clip.bounds().centre();
        stage.pointer().press(at);
        stage.pointer().release(at);
        wait(1);
    }
    void tap(std::string_view path) { tapOn(hub.child(path)); }
    void tapThumbnail(std::string_view game) { tapOn(hub.child("btn_Games").child(game)); }
    void passIntro() {
        wait(85);
        tap("bar.bar.start2");
    }
    // Ends whatever load is pending, which need not be that of the game named: if another is
    // already loading, the tap is ignored and the earlier game opens.
    void play(std::string_view game) {
        tapThumbnail(game);
        modules.finish();
    }
    void backKey() { stage.signal(Signal::Back); }
    /// None unless the exit panel is open and on top.
    Clip* panelButton(const std::string& name) { return hub.children().back()->find("exitpopup." + name); }
    // A failed ASSERT leaves only this helper; the test that called it goes on with the failure
    // recorded.
    void answerPanel(const std::string& button) {
        ASSERT_TRUE(panelButton(button));
        tapOn(*panelButton(button));
    }
    // Judged from the hub's clips and state rather than from hub.menuShows(), which has a test of
    // its own.
    bool menuShows() { return hub.find("btn_Games") && !hub.game() && hub.GameState == "menu"; }

    const std::string tinyGame = readFile(TINY_GAME).value();
    ScratchFolder folder;
    DiskFiles files{ASSETS};
    RecordingAudio audio;
    KeepingDevice device;
    MemoryStorage storage;
    RecordingAnalytics analytics;
    RecordingModules modules{folder.path};
    // Members are made in the order they are declared and destroyed in reverse. The run takes the
    // doubles above it, and stage and hub refer into the run, so this order must stay.
    AppRun run{{files, audio, device, storage, analytics, modules}, Settings{}};
    Stage& stage = run.stage();
    GameHub& hub = run.hub();
};

TEST(HubLibrary, ReadAheadItTellsWhatIsWrongWithItsFilesWhereItIsTaken) {
    MemoryFiles files;
    files.add("hub/library/hub.yaml", "GameHub: {frames: 1}\n");
    files.add("hub/library/broken.yaml", "not a name\n");
    ErrorTrap here;
    // The trap is already in place when reading starts, and is emptied only after take(). The good
    // file beside the broken one must still give its symbol.
    LibraryAhead ahead(files);
    const std::unique_ptr<Library> library = ahead.take();
    EXPECT_THAT(here.take(), Contains(HasSubstr("hub/library/broken.yaml:1: expected a name")));
    EXPECT_TRUE(library->has("GameHub"));
}

/// The app's files, with one of the hub's own that cannot be read.
struct WithBrokenHubFile : Files {
    static constexpr std::string_view kBroken = "hub/library/broken.yaml";
    DiskFiles disk{ASSETS};

    std::optional<std::string> read(const std::string& path) const override {
        return path == kBroken ? std::optional<std::string>("not a name\n") : disk.read(path);
    }
    bool exists(const std::string& path) const override { return path == kBroken || disk.exists(path); }
    // list() gives bare file names while read() and exists() take whole paths, hence the two
    // spellings of the broken file. The list is sorted again because the added name goes on at the
    // end.
    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> names = disk.list(folder);
        if (folder == "hub/library") names.emplace_back("broken.yaml");
        std::ranges::sort(names);
        return names;
    }
};

/// The run made on another thread while its device is still to come, as the app makes it while the
/// window opens.
struct HubAhead : testing::Test {
    ScratchFolder folder;
    RecordingAudio audio;
    RecordingDevice screen;
    DeviceToCome device;
    MemoryStorage storage;
    RecordingAnalytics analytics;
    SharedModules modules{folder.path};

    // Runs `meanwhile` after the run has been started and before it is taken, which is where a
    // test lets the device arrive or fail. The library and the AppAhead are destroyed on return,
    // so the run handed back has to live without them.
    std::unique_ptr<AppRun> make(Files& files, std::vector<std::string>& faults,
                                 const std::function<void()>& meanwhile) {
        LibraryAhead library(files);
        AppAhead ahead({files, audio, device, storage, analytics, modules}, Settings{}, library);
        meanwhile();
        return ahead.take(faults);
    }
};

TEST_F(HubAhead, FitsTheScreenOfTheDeviceThatComesAndGivesItsFaultsToTheTaker) {
    screen.facts = {.screenWidth = 2560, .screenHeight = 1600};
    WithBrokenHubFile files;
    ErrorTrap here;
    std::vector<std::string> faults;
    const auto run = make(files, faults, [&] { device.arrive(screen); });
    ASSERT_TRUE(run);
    // A view that was never set is compared as an empty Rect, so it shows up as a wrong width
    // instead of an exception.
    EXPECT_EQ(run->hub().view.value_or(Rect{}).width, 1440)
        << "the large screen's view, as its device tells it";
    EXPECT_THAT(faults, Contains(HasSubstr("hub/library/broken.yaml:1: expected a name")));
    EXPECT_THAT(here.take(), IsEmpty()) << "told, where the taker decides whether the app can start";
}

TEST_F(HubAhead, ThrowsWhatKeptItsDeviceFromComing) {
    DiskFiles files{ASSETS};
    std::vector<std::string> faults;
    // The exception_ptr keeps the type of the error, so the caller of make() can expect the same
    // runtime_error.
    const auto fail = [&] { device.fail(std::make_exception_ptr(std::runtime_error("no display"))); };
    EXPECT_THROW(make(files, faults, fail), std::runtime_error);
}

TEST_F(Hub, ItsLibraryHasNoFaults) {
    EXPECT_THAT(run.check(), IsEmpty());
}

// Taps the first start button, then each thumbnail and the back button while the title is up. On
// the open menu these would load games or ask about quitting; here no module may be asked for and
// no question may be pending.
TEST_F(Hub, TheIntroCoversTheMenuUntilStartIsTapped) {
    wait(40);
    tap("bar.bar.start1");
    for (const auto game : GameHub::gamelist) tapThumbnail(game);
    tap("btn_back");
    EXPECT_THAT(modules.asked, IsEmpty());
    EXPECT_FALSE(device.answer);
    ASSERT_TRUE(hub.find("mc2"));

    passIntro();
    EXPECT_FALSE(hub.find("mc2") || hub.find("bar"));
    EXPECT_THAT(modules.asked, IsEmpty()) << "the tap on start fell through to a thumbnail";
    EXPECT_EQ(device.cursor, Cursor::Arrow);
}

TEST_F(Hub, EachThumbnailAsksForItsOwnModule) {
    passIntro();
    for (const auto game : GameHub::gamelist) {
        play(game);
        // Only a game that opened has to be left. After a failed load the menu is still there for
        // the next thumbnail, and a back key would open the exit panel over it.
        if (hub.game()) backKey();
    }
    EXPECT_THAT(modules.asked, testing::ElementsAreArray(GameHub::gamelist));
}

TEST_F(Hub, WhileTheMenuWaitsUntouchedTheWelcomeOfEachOfItsGamesIsMadeReady) {
    device.keeps = true;
    wait(200);
    EXPECT_THAT(device.kept, IsEmpty()) << "the title shows";
    passIntro();
    // Pressed directly and not with tapOn, which would run a tick of its own. The counts are
    // exact: nothing is kept 4 ticks after the touch, and the first picture is there on the 5th.
    stage.pointer().press({400, 460});  // a finger on the menu, off the games
    stage.pointer().release({400, 460});
    wait(4);
    EXPECT_THAT(device.kept, IsEmpty()) << "it was touched";
    wait(1);
    ASSERT_EQ(device.kept.size(), 1U);
    {
        // As its tap first shows it, one frame on: a button that pulses is as large as it is then.
        Library library(files, {"tinselby", "art"}, artLooks());
        const ClipPtr welcome = library.create(stage, "Welcome_Tinselby");
        // Compares only where each stroke is placed, not what it draws.
        const auto placed = [&](const Picture& picture) {
            std::vector<Matrix> matrices;
            for (const Stroke& stroke : picture) matrices.push_back(stroke.matrix);
            return matrices;
        };
        const auto painted = [&] {
            Picture picture;
            welcome->paint(Painter{picture, hub.stageMatrix()});
            return placed(picture);
        };
        ASSERT_EQ(GameHub::gamelist[0], "Tinselby");
        // Shows first that the picture differs before the frame is advanced. Without this, a
        // welcome that never moves would pass the next check whichever frame had been kept.
        EXPECT_NE(painted(), placed(device.kept[0])) << "as it was made";
        stage.advanceApart(*welcome);
        EXPECT_EQ(painted(), placed(device.kept[0]));
    }
    play("Acornby");
    EXPECT_EQ(device.dropped, 1) << "what was left to make is not made while the game's first screen is";
    wait(200);
    EXPECT_EQ(device.kept.size(), 1U) << "a game shows";
    backKey();
    wait(200);
    // The list is never emptied: one picture from before the game, then one for each game after
    // it, so Tinselby's is there twice.
    ASSERT_EQ(device.kept.size(), 1 + std::size(GameHub::gamelist)) << "all are asked for again";
    for (const Picture& welcome : device.kept) {
        // Its drawings as the game's library places them on the stage, the backdrop first.
        ASSERT_FALSE(welcome.empty());
        const auto* backdrop = std::get_if<DrawingPtr>(&welcome.front().what);
        ASSERT_TRUE(backdrop);
        EXPECT_TRUE(welcome.front().matrix.apply((*backdrop)->box).contains(kStageRect.centre()));
    }
    EXPECT_THAT(device.hastes, Each(Haste::Next)) << "nothing else moves on the menu";
    wait(200);
    EXPECT_EQ(device.kept.size(), 1 + std::size(GameHub::gamelist)) << "each only once while the menu shows";
}

TEST_F(Hub, AGameLoadedWhileTheMenuWaitsOpensOnTheTickOfItsTap) {
    folder.writeModule("Snowvale.so", tinyGame);  // another game's module
    device.keeps = true;
    passIntro();
    wait(30);
    // All the games are asked for before any load has ended, since finish() has not been called
    // yet.
    ASSERT_THAT(modules.asked, testing::ElementsAreArray(GameHub::gamelist));
    modules.finish();
    // Tapped without finish(), unlike play(), so the game can only open from what is already
    // loaded.
    tapThumbnail("Acornby");
    EXPECT_TRUE(hub.game()) << "it was loaded as the menu waited";
    backKey();
    wait(30);
    modules.finish();
    EXPECT_EQ(std::ranges::count(modules.asked, "Acornby"), 1) << "it stays loaded";
    // Asked once in each of the two waits on the menu, because the first load failed. Acornby
    // loaded the first time, so its count stays at 1.
    EXPECT_EQ(std::ranges::count(modules.asked, "Tinselby"), 2)
        << "one that could not be loaded is asked again";
    for (const char* game : {"Tinselby", "Snowvale"}) {
        play(game);
        EXPECT_EQ(hub.child("gtext").text(), "load failed") << game;
        EXPECT_TRUE(menuShows()) << game;
    }
}

// Follows Snowvale's file through the process's mappings. With the tick inside the tap, it is
// still mapped 41 ticks after the game was opened and gone by 61. Back on the menu it is loaded
// anew, which makes its count 2, while the game that was played is never let go.
TEST_F(Hub, AGamePlayedAWhileLetsTheOtherGamesModulesGoUntilTheMenuShowsAgain) {
    folder.writeModule("Snowvale.so", tinyGame);  // another game's module
    device.keeps = true;
    passIntro();
    wait(30);
    modules.finish();
    ASSERT_TRUE(folder.mapped("Snowvale.so"));
    tapThumbnail("Acornby");
    ASSERT_TRUE(hub.game());
    wait(40);
    modules.finish();
    EXPECT_TRUE(folder.mapped("Snowvale.so")) << "the game's first screen is still being made";
    wait(20);
    modules.finish();
    EXPECT_FALSE(folder.mapped("Snowvale.so"));
    EXPECT_TRUE(folder.mapped("Acornby.so")) << "it is played";

    backKey();
    wait(30);
    modules.finish();
    EXPECT_TRUE(folder.mapped("Snowvale.so"));
    EXPECT_EQ(std::ranges::count(modules.asked, "Snowvale"), 2);
    EXPECT_EQ(std::ranges::count(modules.asked, "Acornby"), 1) << "it stays loaded";
    play("Acornby");
    EXPECT_TRUE(hub.game());
}

TEST_F(Hub, ATapOnAGameThatLoadsAheadTakesThatLoad) {
    device.keeps = true;
    passIntro();
    wait(30);
    tapThumbnail("Acornby");
    // The load begun ahead is still pending, so the tap can only wait for it. The list of names
    // checked at the end shows that the tap added no request.
    EXPECT_FALSE(hub.game());
    tapThumbnail("Snowvale");  // too late: a game is loading
    modules.finish();
    ASSERT_TRUE(hub.game());
    EXPECT_EQ(hub.game()->text(), "setPortal(GP);Main;setOutGoingLinks;");
    EXPECT_THAT(modules.asked, testing::ElementsAreArray(GameHub::gamelist)) << "nothing is loaded twice";
}

TEST_F(Hub, AGameIsReadOnceAndStartedAfreshEachTime) {
    passIntro();
    tapThumbnail("Acornby");
    play("Snowvale");  // too late: a game is loading
    ASSERT_TRUE(hub.game());
    // Holding the clip keeps it alive after the hub drops it, so that the calls made on it while
    // closing can still be read.
    const ClipPtr first = hub.game()->shared_from_this();
    EXPECT_FALSE(hub.find("btn_Games"));
    EXPECT_EQ(hub.children().back()->name, "btn_back");

    stage.signal(Signal::Deactivate);
    backKey();
    // The tiny game's text lists the calls it got, in order. Being sent to the background and then
    // left adds the last three to those of its start.
    EXPECT_EQ(first->text(), "setPortal(GP);Main;setOutGoingLinks;pauseGame;clearGraphics;resetAll;");
    EXPECT_FALSE(first->onStage());
    ASSERT_TRUE(menuShows());

    play("Acornby");
    ASSERT_TRUE(hub.game());
    // The text begins again from the start calls, so this is a new instance, though the module was
    // asked for only once.
    EXPECT_EQ(hub.game()->text(), "setPortal(GP);Main;setOutGoingLinks;");
    EXPECT_THAT(modules.asked, ElementsAre("Acornby"));

    tap("btn_back");
    EXPECT_TRUE(menuShows());
    EXPECT_FALSE(device.answer);
}

TEST_F(Hub, AnInstanceOfAGameThatBearsTheNameOfAThumbnailOrOfTheBackButtonIsTheGamesAlone) {
    passIntro();
    // Taken before the game opens, because the menu's clips leave the hub then; the shared pointer
    // keeps this one alive. Inside the game it is given each of the names in turn and tapped. A
    // hub that went by the name alone would leave the game or load another.
    const ClipPtr lookalike = hub.child("btn_Games").child("Chimeborn").shared_from_this();
    play("Acornby");
    HostedGame* const game = hub.game();
    ASSERT_TRUE(game);
    game->addChild(lookalike);
    for (const char* name : {"Chimeborn", "btn_back", "btnYes"}) {
        lookalike->name = name;
        tapOn(*lookalike);
        EXPECT_EQ(hub.game(), game) << name;
    }
    EXPECT_THAT(modules.asked, ElementsAre("Acornby"));
}

TEST_F(Hub, ABadModuleGivesItsMessageAndLeavesTheMenuWorking) {
    folder.write("Chimeborn.so", tinyGame.substr(0, tinyGame.size() / 2));
    folder.writeModule("Snowvale.so", tinyGame);
    passIntro();
    const Clip& gtext = hub.child("gtext");
    for (const char* game : {"Tinselby", "Chimeborn", "Snowvale"}) {  // missing, truncated, another game
        SCOPED_TRACE(game);
        play(game);
        EXPECT_EQ(gtext.text(), "load failed");
        EXPECT_TRUE(gtext.shown());
        ASSERT_TRUE(menuShows());

        // A good game after each bad one shows that the failure left nothing pending, and that
        // opening a game hides the message.
        play("Acornby");
        EXPECT_TRUE(hub.game());
        EXPECT_FALSE(gtext.shown());
        backKey();
    }

    play("Tinselby");
    // Five seconds' worth of ticks, after which the message has gone by itself with no game
    // opened.
    wait(5 * stage.frameRate());
    EXPECT_FALSE(gtext.shown());
}

TEST_F(Hub, ARefusedModuleGivesItsOwnMessage) {
    passIntro();
    // Called directly because no thumbnail has such a name. A path that climbs out of the modules
    // folder is refused with another message than a load that fails.
    hub.loadModule("../Acornby");
    modules.finish();
    EXPECT_EQ(hub.child("gtext").text(), "secrity load failed");
    play("Acornby");
    EXPECT_TRUE(hub.game());
}

// What waits for the menu, such as opening its games ahead, must not start on the title.
TEST_F(Hub, TellsWhenTheMenuIsWhatShows) {
    // The wait stands in the loop's step, so the hub is asked at ticks 0, 20 and so on up to 180,
    // and 200 ticks have passed on the title by the end.
    for (int tick = 0; tick < 200; tick += 20, wait(20)) EXPECT_FALSE(hub.menuShows()) << "the title shows";
    passIntro();
    EXPECT_TRUE(hub.menuShows());
    backKey();
    wait(20);
    EXPECT_FALSE(hub.menuShows()) << "the exit panel is up";
    answerPanel("btnNo");
    EXPECT_TRUE(hub.menuShows());
    tapThumbnail("Acornby");
    EXPECT_FALSE(hub.menuShows()) << "a game loads";
    modules.finish();
    EXPECT_FALSE(hub.menuShows()) << "a game shows";
    backKey();
    EXPECT_TRUE(hub.menuShows());
}

TEST_F(Hub, TheExitPanelCoversTheMenuAndAnswersOnceItHasSlidIn) {
    passIntro();
    backKey();
    backKey();  // opens no second panel
    wait(10);
    // The button is already there to be found but must not answer yet, 10 ticks after the panel
    // was opened. After the tap's own tick and 10 more, the panel takes answers and covers the
    // thumbnails.
    answerPanel("btnYes");
    EXPECT_FALSE(device.hasQuit);

    wait(10);
    tapThumbnail("Tinselby");
    tapThumbnail("Chimeborn");
    EXPECT_THAT(modules.asked, IsEmpty());
    answerPanel("btnNo");
    EXPECT_FALSE(panelButton("btnNo"));
    EXPECT_FALSE(device.hasQuit);
    // The list is exact and covers the whole test so far, so the second back key must not have
    // added a view.
    EXPECT_THAT(analytics.views, ElementsAre("Primpery", "Primpery1"));

    backKey();
    wait(20);
    answerPanel("btnYes");
    EXPECT_TRUE(device.hasQuit);
}

TEST_F(Hub, ALoadThatEndsClosesTheExitPanel) {
    passIntro();
    tapThumbnail("Acornby");
    backKey();
    wait(20);
    ASSERT_TRUE(panelButton("btnYes"));
    modules.finish();
    // With the panel gone, this key leaves the game. The panel opened afterwards must still slide
    // in and quit, so closing the first one early left nothing behind.
    backKey();
    ASSERT_TRUE(menuShows());

    backKey();
    wait(20);
    answerPanel("btnYes");
    EXPECT_TRUE(device.hasQuit);
}

TEST_F(Hub, OnTheMenuBothCornerButtonsAskBeforeQuitting) {
    passIntro();
    for (const char* button : {"btn_Games.btn_exit", "btn_back"}) {
        SCOPED_TRACE(button);
        // Cleared so that the answer left from the first button cannot pass for a question asked
        // by the second.
        device.answer = nullptr;
        tap(button);
        ASSERT_TRUE(device.answer);
        // In the app's own looks: a sheet, and a picture for each answer beside its word.
        EXPECT_EQ(device.asked.title, "Do you realy want to exit?");
        EXPECT_TRUE(device.asked.sheet);
        EXPECT_THAT(device.asked.yesLook, ElementsAre(testing::NotNull()));
        EXPECT_THAT(device.asked.noLook, ElementsAre(testing::NotNull()));
        device.answer(false);
        EXPECT_FALSE(device.hasQuit);
    }
    // Still the question asked by btn_back, the last button of the loop, this time answered with
    // yes.
    device.answer(true);
    EXPECT_TRUE(device.hasQuit);
}

}  // namespace
}  // namespace merrimix
