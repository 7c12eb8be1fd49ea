/*
 * Builds a small scene, moves the levelUp clip to a frame by hand and hands presses straight to a
 * LevelUpBox, so hit testing plays no part in the results. The box reads the clip's position and
 * the clickLevelup flag in the shared Statics, and the tests watch its return value, the step
 * callbacks and the click count of the recording audio.
 */
#include "play/level_up_box.h"

#include "flow/statics.h"
#include "sound/sound_controller.h"
#include "tests/stage/bench.h"

namespace merrimix {
namespace {

constexpr int kClick = 1;

class Box : public StageBench {
protected:
    void SetUp() override {
        load(R"(
Scene:
  place:
    - name: levelUp
      frames: 5
      plays: false
      labels: {end: 5}
      place:
        - {name: btnNext, zone: [100, 100, 40, 40]}
        - {name: btnHome, zone: [200, 100, 40, 40]}
    - {name: btnReplay, zone: [300, 100, 40, 40]}
)");
        scene = show();
    }

    /// Presses that instance, and answers whether the box took the press as its own.
    bool press(LevelUpBox& box, const std::string& path) {
        Clip& button = scene->child(path);
        return box.pressed({Pointer::Press, button, button.name, button.bounds().centre()});
    }
    int clicks() const { return audio.timesPlayed("game/sounds/click.ogg"); }

    ClipPtr scene;
    Statics statics;
    SceneNames names;
    RecordingAudio audio;
    // Members are initialised in order of declaration, so the click file is in the library's files
    // before the sound controller below is built from them.
    const bool clickAdded_ = (files.add("game/sounds/click.ogg"), true);
    SoundController sound{audio, files, {"game"}, {.sounds = {{kClick, "click"}}}};
};

TEST_F(Box, ItAnswersOnceWithItsOwnButtonsOnlyWhileItRestsAndItsStarsAreShown) {
    for (const bool clickFirst : {false, true}) {
        SCOPED_TRACE(clickFirst);
        std::vector<std::string> steps;
        const auto step = [&](const char* name) {
            // The click count is read at the moment the step runs, so the recorded word shows
            // whether the click came before the step or after it.
            return [&, name] { steps.push_back(name + std::to_string(clicks())); };
        };
        // The audio lives through both rounds: the first starts at 0 and expects "home0", the
        // second starts at 1 and, clicking first, expects "home2".
        const int before = clicks();
        LevelUpBox box(*scene, statics, sound, names,
                       {.waitsForStars = true, .click = kClick, .clickFirst = clickFirst},
                       {.next = step("next"), .replay = step("replay"), .home = step("home")});
        scene->child("levelUp").gotoAndStop(1);
        statics.clickLevelup = false;

        EXPECT_TRUE(press(box, "levelUp.btnNext"));  // its own, but too soon
        EXPECT_FALSE(press(box, "btnReplay"));       // the level's, not the box's
        scene->child("levelUp").gotoAndStop("end");
        EXPECT_FALSE(box.answers());
        press(box, "levelUp.btnHome");
        statics.clickLevelup = true;
        EXPECT_TRUE(box.answers());
        press(box, "levelUp.btnHome");
        // The box has already answered with home, so this press adds neither a step nor a click.
        press(box, "levelUp.btnNext");
        EXPECT_EQ(steps, std::vector<std::string>{"home" + std::to_string(before + (clickFirst ? 1 : 0))});
        EXPECT_EQ(clicks(), before + 1);
    }
}

TEST_F(Box, WithoutStarsToWaitForItAnswersOnItsLabelAndAButtonWithoutAStepIsNoneOfItsOwn) {
    int nexts = 0;
    // With empty options no click is set, which is why the count stays at 0 although the next step
    // runs.
    LevelUpBox box(*scene, statics, sound, names, {}, {.next = [&] { ++nexts; }});
    scene->child("levelUp").gotoAndStop("end");
    EXPECT_FALSE(press(box, "levelUp.btnHome"));
    EXPECT_TRUE(press(box, "levelUp.btnNext"));
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(clicks(), 0);
}

}  // namespace
}  // namespace merrimix
