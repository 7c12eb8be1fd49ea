#include "games/snowvale/screens.h"

#include "games/snowvale/snow.h"
#include "games/snowvale/sounds.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/shared_screens.h"

namespace merrimix::snowvale {
namespace {

/// Quindle flies round in the cart, laughs three times where it rests, waves goodbye, and flies again.
class SVWelcome : public Welcome {
public:
    using Welcome::Welcome;

    int laughLoop = 0;  ///< the passes of her laugh, and then of her wave

    void init() override {
        Welcome::init();
        // The cart rests on its first frame until the screen sends it off.
        child("cart").gotoAndStop(1);
        child("cart").gotoAndPlay(2);
    }
    void leave() override {
        child("cart").stop();
        child("cart.quindle").gotoAndStop("normal");
        for (const int id :
             {SOUND_SNOWFALLSOUND, SOUND_LAUGH, SOUND_CARTSTARTSOUND, SOUND_CARTBREAKSOUND, SOUND_STARSOUND})
            sound.stopSound(id);
    }
};

/// The cart's sounds belong to the welcome screen, and play only while the cart stands in it.
Action onWelcome(std::function<void(SVWelcome&, Clip&)> action) {
    return [action = std::move(action)](Clip& clip) {
        if (auto* welcome = clip.ancestor<SVWelcome>()) action(*welcome, clip);
    };
}

Action cartSound(int id) {
    return onWelcome([id](SVWelcome& welcome, Clip&) { welcome.sound.playSound(id); });
}

void cartScripts(Scripts& clip) {
    using namespace cue;
    clip("MC_Cart_Fly_Brinndo__Welcome_641")
        .at(1, stop)
        .at(2, cartSound(SOUND_CARTSTARTSOUND))
        .at(20, cartSound(SOUND_CHRISTMASTITLESOUND))
        .at(24, cartSound(SOUND_CARTSTARTSOUND))
        .at(25, cartSound(SOUND_STARSOUND))
        .at(46, cartSound(SOUND_CARTBREAKSOUND))
        .at(51, stop, onWelcome([](SVWelcome& welcome, Clip& cart) {
                welcome.sound.playSound(SOUND_LAUGH);
                Clip& quindle = cart.child("quindle");
                quindle.gotoAndStop(quindle.currentFrame() + 1);
            }));
    clip("Babystnd3_4setting_fli_wacthcopy2_644").at(7, onWelcome([](SVWelcome& welcome, Clip&) {
                                                         if (++welcome.laughLoop < 3) return;
                                                         welcome.laughLoop = 0;
                                                         welcome.sound.stopSound(SOUND_LAUGH);
                                                         welcome.child("cart.quindle").gotoAndStop("byeBye");
                                                     }));
    clip("Babystnd3_4setting_wid_brundcopy2_645").at(15, stop, onWelcome([](SVWelcome& welcome, Clip&) {
                                                         welcome.laughLoop = 0;
                                                         welcome.child("cart").gotoAndPlay(2);
                                                         welcome.child("cart.quindle").gotoAndStop("normal");
                                                     }));
}

/// The snow falls to a sound of its own, which the game starts with the screen.
class SVCreditScreen : public CreditScreen {
public:
    using CreditScreen::CreditScreen;

    void leave() override { sound.stopSound(SOUND_SNOWFALLSOUND); }
};

/// Quindle tries to wrap her gift and sobs over it, and Santa frets, for as long as the screen shows.
class SVYouLose : public YouLose {
public:
    using YouLose::YouLose;

    int loopCnt = 0;  ///< the passes of her try, and then of her sobbing
    int loopS = 0;    ///< the passes of Santa's fretting

    void init() override {
        YouLose::init();
        child("boxMC").hide();
    }
    void leave() override {
        child("quindle").gotoAndStop("normal");
        child("boxMC").show();
        sound.stopSound(SOUND_SOB);
    }
};

/// The clips of the lose screen's scene act only while they stand in it.
Action onLose(std::function<void(SVYouLose&, Clip&)> action) {
    return [action = std::move(action)](Clip& clip) {
        if (auto* lose = clip.ancestor<SVYouLose>(); lose && clip.parent()) action(*lose, clip);
    };
}

void loseScripts(Scripts& clip) {
    using namespace cue;
    const auto step = [](Clip& clip, int by) {
        clip.parent()->gotoAndStop(clip.parent()->currentFrame() + by);
    };
    clip("MC_Santa_youlose_273").at(37, stop, onLose([step](SVYouLose&, Clip& santa) { step(santa, 1); }));
    clip("MC_Santa_youtens_297").at(26, onLose([step](SVYouLose& lose, Clip& santa) {
                                        if (++lose.loopS < 5) return;
                                        santa.stop();
                                        lose.loopS = 0;
                                        step(santa, -1);
                                    }));
    clip("Baby_try_Wrap_299").at(39, onLose([step](SVYouLose& lose, Clip& quindle) {
                                     if (++lose.loopCnt < 2) return;
                                     lose.loopCnt = 0;
                                     lose.sound.playSound(SOUND_SOB);
                                     lose.child("boxMC").show();
                                     step(quindle, 1);
                                 }));
    clip("Babystnd3_4sobingcopy_303").at(20, onLose([step](SVYouLose& lose, Clip& quindle) {
                                             if (++lose.loopCnt < 5) return;
                                             quindle.stop();
                                             lose.loopCnt = 0;
                                             lose.sound.stopSound(SOUND_SOB);
                                             lose.child("boxMC").hide();
                                             step(quindle, -1);
                                         }));
}

/// Quindle laughs in the cart, then plays with a card, then laughs again, for as long as the screen shows.
class SVYouWin : public YouWin {
public:
    using YouWin::YouWin;

    int loopCnt = 0;  ///< the passes of the laugh or of the card play

    void init() override {
        YouWin::init();
        child("cart").gotoAndStop("playing");
    }
    void leave() override {
        child("cart").gotoAndStop("normal");
        sound.stopSound(SOUND_LAUGH);
    }
};

/// After `passes` passes of one of her two loops she goes to the other.
Action winLoop(int passes, int step, bool laughs) {
    return [=](Clip& loop) {
        auto* screen = loop.ancestor<SVYouWin>();
        if (!screen || ++screen->loopCnt < passes) return;
        screen->loopCnt = 0;
        laughs ? screen->sound.playSound(SOUND_LAUGH) : screen->sound.stopSound(SOUND_LAUGH);
        if (Clip* both = loop.parent()) both->gotoAndStop(both->currentFrame() + step);
    };
}

/// The card of each level that has one.
Frame tutorialPage(const Statics& statics) {
    switch (statics.currentLevel) {
        case 2: return 2;
        case 5: return 3;
        case 10: return 4;
        default: return 1;
    }
}

}  // namespace

ScreenTable screenTable() {
    const ButtonStyle style{.event = Pointer::Click, .sound = SOUND_SELECTION, .hoverSound = SOUND_MOUSEOVER};
    // The buttons over which each screen sounds; the settings and pause screens have none.
    const std::vector<std::string> welcomeHover = {"BtnPlay",     "BtnInstruction", "BtnCredit",
                                                   "BtnMoreGame", "BtnAddGame",     "googlePlayBtn",
                                                   "applePlayBtn"};
    const std::vector<std::string> backHover = {"BtnBack"};
    const std::vector<std::string> resultHover = {"BtnPlayAgain", "BtnMoreGame", "BtnAddGame"};
    return sharedScreens(
        style,
        {
            .welcome = screen<SVWelcome>(
                {"Welcome_Snowvale", style, {{"BtnClose", &Game::askToClose, kNoSound}}, welcomeHover}),
            // Back from the instructions is a welcome of its own, with its levels; the others are pages.
            .instruction = screen<Instruction>(
                {"Instruction_Snowvale", style, {{"BtnBack", &Game::createWelcome}}, backHover}),
            .creditScreen = screen<SVCreditScreen>({"CreditScreen_Snowvale", style, {}, backHover}),
            .setting = screen<SettingScreen>(
                {"SettingScreen_Snowvale", style, {linkButton("btnStar", {Link::Game, "QDSnowvale"})}}),
            .tutorial = tutorialScreen({"Tutorial_Snowvale", style, {}, {"btnStart"}}, tutorialPage),
            .pauseScreen = screen<PauseScreen>({"PauseScreen_Snowvale", style}),
            .youWin = screen<SVYouWin>({"YouWin_Snowvale", style, {}, resultHover},
                                       Rating{meanGrade(4), Rating::Shown::Stars}),
            .youLose = screen<SVYouLose>({"YouLose_Snowvale", style, {}, resultHover}),
        });
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebutton_225"));
    starRow(clip("star_apper_690"), kStars);
    familyLogo(clip("QDLogo_Snowvale"));
    cartScripts(clip);
    loseScripts(clip);
    clip("Snow").as<Snow>(2, 40);
    clip("Babystnd3_4_Laf_677").at(13, winLoop(4, 1, false));
    clip("Mc_Wid_card_play_682").at(30, winLoop(3, -1, true));
    clip("Symbol34_306").at(2, stop, linksTo({Link::Category, "baby-quindle"}));
    clip("moregames_308").at(1, stop, linksTo({Link::MoreGames}));
    clip("gp_logo_254").at(2, stop, linksTo({Link::GooglePlay, "QDSnowvale"}));
    clip("applebtn_logo_256").at(2, stop, linksTo({Link::AppStore, "QDSnowvale"}));
    clip("Symbol8_322").at(2, stop, linksTo({Link::Game, "QDMaizefield"}));
    clip("Symbol9_324").at(1, stop, linksTo({Link::Game, "QDTinselby"}));
    clip("Symbol36_240").at(2, stop, linksTo({Link::Social}));
    clip("Symbol37_247").at(2, stop, linksTo({Link::MainSite}));
    clip("Symbol40_867").at(1, linksTo({Link::Game, "QDSpookfair"}));
    clip("Symbol2logoCircle_228")
        .at(1, stop, cue::playFrom(2))
        .at(2, stop, linksTo({Link::Category, "baby-quindle"}, "btnLogo"));
}

}  // namespace merrimix::snowvale
