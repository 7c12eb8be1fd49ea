/*
 * Supplies the menu screens and the scripts of their clips. Three screens extend shared ones: the
 * welcome times its sounds by a counter, the win screen sums the stored totals, and the lose
 * screen resets its smiley. Both Play Again buttons lead back to the welcome screen, but the one
 * after a win also clears the scores in memory.
 */
#include "games/maizefield/screens.h"

#include <cmath>

#include "games/maizefield/maizefield.h"
#include "games/maizefield/sounds.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/menus.h"
#include "screens/overlays.h"
#include "screens/results.h"

namespace merrimix::maizefield {
namespace {

/// Quindle laughs in the busy town square while her mother takes her picture.
class Welcome_Maizefield : public Welcome {
public:
    using Welcome::Welcome;

    void init() override { sound.playSound(SOUND_CITY); }

    void onEnter() override {
        // Comparing for equality fires each cue once in the life of the screen: the laugh runs
        // from call 12 to call 110, with the camera at 60 in the midst of it.
        ++cnt;
        if (cnt == kLaughStarts) sound.playSound(SOUND_LAUGH);
        if (cnt == kPhoto) sound.playSound(SOUND_CAMERA);
        if (cnt == kLaughEnds) sound.stopSound(SOUND_LAUGH);
    }
    void leave() override {
        // The laugh is stopped here too, since the player may leave before call 110 would end it.
        sound.stopSound(SOUND_LAUGH);
        sound.stopSound(SOUND_CITY);
        sound.stopSound(SOUND_CAMERA);
    }

private:
    static constexpr int kLaughStarts = 12, kPhoto = 60, kLaughEnds = 110;
    int cnt = 0;
};

/// Its score is what the record holds for the six levels, which may come from earlier runs.
class YouWin_Maizefield : public YouWin {
public:
    YouWin_Maizefield(Maizefield& game, const ScreenRow& row, Rating rating, ResultRules rules)
        : YouWin(game, row, std::move(rating), rules), main_(game) {}

    void init() override {
        YouWin::init();
        double total = 0;
        // The sum is rounded once, at the end: 2800.4 and 3000.4 give 5801, where rounding each
        // would give 5800. Slots that openLevel filled with faultless scores count as well, so six
        // of those alone come to 15300.
        for (std::size_t k = 1; k <= 6; ++k) total += main_.statics.levelInfo[k];
        child("finalScore").setText(std::to_string(std::llround(total)));
    }

private:
    Maizefield& main_;
};

/// No star shows for a lost game.
class YouLose_Maizefield : public YouLose {
public:
    using YouLose::YouLose;

    void init() override {
        YouLose::init();
        // Set after the base has run, so that frame 1 stands whatever face the base chose.
        child("mySmiley").gotoAndStop(1);
    }
};

/// The ceiling of the mean of six grades, whichever levels gave them.
int ratingOfSix(const Statics& statics) {
    // Adding 5 before the integer division rounds up: 12 stars give 17 / 6 = 2, and 13 give 18 / 6
    // = 3. No stars give 0.
    return (statics.starCount + 5) / 6;
}

void playAgain(Game& game) {
    // The cast holds because this function is bound only in this game's own screen table.
    static_cast<Maizefield&>(game).resetScore1();
    game.createWelcome();
    game.sound.stopSound(SOUND_MOUSEOVER);
}

void playAgainFromLevel1(Game& game) {
    // Unlike playAgain, this leaves the stored scores as they are, so levels won earlier still
    // count after a defeat.
    game.statics.currentLevel = 1;
    game.createWelcome();
    game.sound.stopSound(SOUND_MOUSEOVER);
}

}  // namespace

ScreenTable screenTable() {
    const ButtonStyle style{.event = Pointer::Click, .sound = SOUND_SELECTION};
    // These rules go to the lose screen. The win screen builds its own with the same 60 and leaves
    // resetsLevel at its default.
    const ResultRules rules{.returnAfter = 60, .resetsLevel = false};
    return {
        .welcome = screen<Welcome_Maizefield>({"Welcome_Maizefield", style}),
        .instruction = screen<Instruction>({"Instruction_Maizefield", style}),
        .creditScreen = screen<CreditScreen>({"CreditScreen_Maizefield", style}),
        .setting = screen<SettingScreen>(
            {"SettingScreen_Maizefield", style, {linkButton("btnStar", {Link::Game, "QDMaizefield"})}}),
        .tutorial = tutorialScreen({"Tutorial_Maizefield", style}),
        .pauseScreen = screen<PauseScreen>({"PauseScreen_Maizefield", style}),
        .exitScreen = screen<ExitScreen>({"ExitScreen_Maizefield", style}),
        .youWin = screen<YouWin_Maizefield>({"YouWin_Maizefield", style, {{"BtnPlayAgain", playAgain}}},
                                            Rating{ratingOfSix, Rating::Shown::Stars},
                                            ResultRules{.returnAfter = 60}),
        .youLose = screen<YouLose_Maizefield>(
            {"YouLose_Maizefield", style, {{"BtnPlayAgain", playAgainFromLevel1}}}, rules),
    };
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    starRow(clip("star_apper_388"), {.sounds = {SOUND_STAR1, SOUND_STAR2, SOUND_STAR3}, .freesBox = false});
    // The more-games and store clips halt on frame 2 and get their link there; the picture links
    // below are wired on frame 1, without a stop.
    clip("moregames_Maizefield").at(2, stop, linksTo({Link::MoreGames}));
    clip("gp_33").at(2, stop, linksTo({Link::GooglePlay, "QDMaizefield"}));
    clip("applebtn_35").at(2, stop, linksTo({Link::AppStore, "QDMaizefield"}));
    clip("imglink_33_407").at(1, linksTo({Link::Game, "QDAcornby"}));
    clip("imglink_2_409").at(1, linksTo({Link::Game, "QDTinselby"}));
    clip("mc_imagelink_btn2_497").at(1, linksTo({Link::Game, "QDTinselby"}));
    clip("mc_imagelink_btn3_499").at(1, linksTo({Link::Game, "QDTulipton"}));
}

}  // namespace merrimix::maizefield
