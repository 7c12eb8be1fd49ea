/*
 * Builds the table of screens the game opens and attaches frame scripts to the clips drawn on
 * them. The table pairs a symbol with a button style, extra buttons and button names, and the win
 * and lose screens get subclasses here because their characters move and make sounds. Those sounds
 * are started by a frame count or a clip's frame script and stopped in `leave()`, so a new sound
 * that can run on needs a stop there too.
 */
#include "games/confettix/screens.h"

#include "games/confettix/confettix.h"
#include "games/confettix/sounds.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/menus.h"
#include "screens/overlays.h"
#include "screens/results.h"

namespace merrimix::confettix {
namespace {

/// Quindle and Suvette rest, then laugh for a while, and rest again, for as long as the screen shows.
class YouWin_Confettix : public YouWin {
public:
    using YouWin::YouWin;

    // The count starts part of the way up, so the first laugh comes 350 - 120 = 230 calls of
    // `onEnter()` after this.
    void init() override {
        YouWin::init();
        cnt = kStart;
    }
    void onEnter() override {
        YouWin::onEnter();
        // After a laugh the count restarts at 90 and meets 150 again 60 calls later, which ends
        // the laugh; the rest then lasts 200 calls, up to 350. On the first round this test just
        // confirms the resting pose.
        if (++cnt == kRest) laugh(false);
        if (cnt == kLaugh) {
            cnt = kAgain;
            laugh(true);
        }
    }
    void leave() override { laugh(false); }

private:
    static constexpr int kStart = 120, kRest = 150, kLaugh = 350, kAgain = 90;

    void laugh(bool laughs) {
        for (const char* who : {"babyYouwin", "suvetteYouwin"})
            child(who).gotoAndStop(laughs ? "laugh" : "normal");
        for (const int id : {SOUND_LAUGH, SOUND_SUVETTELAUGH})
            laughs ? sound.playSound(id) : sound.stopSound(id);
    }

    int cnt = 0;
};

/// Quindle tries to drink her juice, spills it and sobs, and not a moment longer than the screen shows.
class YouLose_Confettix : public YouLose {
public:
    using YouLose::YouLose;

    // Called from frame 47 of the drinking clip, so the sob begins with the spill and not with the
    // screen.
    void juiceGlassLoseDone() {
        child("babyLose").gotoAndStop(2);
        sound.playSound(SOUND_SOB);
    }
    void leave() override { sound.stopSound(SOUND_SOB); }
};

void replayLostLevel(Game& game) {
    // The flag has to be set before `startLevel()`, since it is a request to the start that
    // follows. The level number is left alone, so the lost level is the one that starts.
    static_cast<Confettix&>(game).statics.isReplayCalled = true;
    game.startLevel();
}

}  // namespace

ScreenTable screenTable() {
    const ButtonStyle click{.event = Pointer::Click, .sound = SOUND_SELECTION, .hoverSound = SOUND_MOUSEOVER};
    const ButtonStyle press{.event = Pointer::Press, .sound = SOUND_SELECTION, .hoverSound = SOUND_MOUSEOVER};
    const ButtonStyle plain{.event = Pointer::Press, .sound = SOUND_CLICK};
    const Button more{"BtnMoreGame", nullptr, SOUND_CLICK};
    // `meanGrade(4)` rates the whole run, and 1 is the best grade. A star count of 5 over four
    // levels is a mean of 1.25 and rates 2, because fractions go to the worse side.
    return {
        .welcome = screen<Welcome>({"Welcome_Confettix",
                                    click,
                                    {{"BtnSetting", &Game::createSetting, SOUND_CLICK},
                                     more,
                                     {"BtnClose", &Game::askToClose, kNoSound}},
                                    {"BtnPlay", "BtnInstruction", "BtnSetting", "BtnMoreGame"}}),
        .instruction = screen<Instruction>({"Instruction_Confettix", press, {}, {"BtnBack"}}),
        .creditScreen = screen<CreditScreen>(
            {"CreditScreen_Confettix", {.event = Pointer::Click, .sound = SOUND_SELECTION}}),
        .setting = screen<SettingScreen>({"SettingScreen_Confettix",
                                          {.event = Pointer::Click, .sound = SOUND_CLICK},
                                          {linkButton("btnStar", {Link::Game, "QDConfettix"})}}),
        .tutorial = tutorialScreen({"Tutorial_Confettix", press, {}, {"btnStart"}}),
        .pauseScreen = screen<PauseScreen>({"PauseScreen_Confettix", plain}),
        .exitScreen = screen<ExitScreen>({"ExitScreen_Confettix", plain}),
        .youWin = screen<YouWin_Confettix>(
            {"YouWin_Confettix", press, {more}, {"BtnPlayAgain", "BtnMoreGame"}},
            Rating{meanGrade(4), Rating::Shown::Stars}, ResultRules{.returnAfter = 60}),
        .youLose = screen<YouLose_Confettix>(
            {"YouLose_Confettix",
             press,
             {more, {"BtnReplay", replayLostLevel, SOUND_CLICK}, {"btnClose", &Game::askToClose, kNoSound}},
             {"BtnPlayAgain", "BtnReplay", "BtnMoreGame"}},
            ResultRules{.returnAfter = 60, .resetsLevel = false}),
    };
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebuttoncopy_Confettix"));
    // The better the grade, the further the row plays: grade 3 rests on frame 10, grade 2 on 19
    // and grade 1 on 29, so the stops must stay in step with the clip's frames.
    starRow(clip("star_apper_198"), {.sounds = {SOUND_STAR1, SOUND_STAR2, SOUND_STAR3},
                                     .shines = {2, 11, 20},
                                     .stops = {10, 19, 29},
                                     .freesBox = false});
    clip("Baby_drinking_try_juice_YouLose_206").at(47, call(&YouLose_Confettix::juiceGlassLoseDone));
    familyLogo(clip("QDLogo_Confettix"));
    clip("gamemore_89").at(1, stop, linksTo({Link::MoreGames}));
    clip("Gam1Mc_191").at(1, linksTo({Link::Game, "QDVogrelle"}, "btnGame1"));
    clip("game2Mccopy_193").at(1, linksTo({Link::Game, "QDSnowvale"}, "btnGame2"));
    clip("welcoMelNivo_1013").at(1, linksTo({Link::MainSite}, "nivapo"));
    clip("Fbfrwelcome__1020").at(1, linksTo({Link::Social}, "button_FB"));
}

}  // namespace merrimix::confettix
