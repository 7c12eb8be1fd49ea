#include "games/snowvale/screens.h"

#include "games/snowvale/snow.h"
#include "games/snowvale/sounds.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/shared_screens.h"

namespace merrimix::snowvale {
namespace {

/// Quindle laughs in the flying cart as it goes round.
class SVWelcome : public Welcome {
public:
    using Welcome::Welcome;

    void onEnter() override {
        ++cnt;
        if (cnt == kLaughStarts) sound.playSound(SOUND_LAUGH);
        if (cnt == kLaughEnds) sound.stopSound(SOUND_LAUGH);
    }
    void leave() override { sound.stopSound(SOUND_LAUGH); }

private:
    static constexpr int kLaughStarts = 20, kLaughEnds = 95;
    int cnt = 0;
};

/// The snow falls to a sound of its own, which the game starts with the screen.
class SVCreditScreen : public CreditScreen {
public:
    using CreditScreen::CreditScreen;

    void leave() override { sound.stopSound(SOUND_SNOWFALLSOUND); }
};

/// Quindle sobs over the lost game, and not a moment longer than the screen shows.
class SVYouLose : public YouLose {
public:
    using YouLose::YouLose;

    void init() override {
        YouLose::init();
        sound.playSound(SOUND_SOB);
    }
    void leave() override { sound.stopSound(SOUND_SOB); }
};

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
    const std::vector<std::string> hovered = {"BtnPlay", "BtnInstruction", "BtnSetting", "BtnCredit",
                                              "BtnBack"};
    return sharedScreens(
        style,
        {
            .welcome = screen<SVWelcome>(
                {"Welcome_Snowvale", style, {{"BtnClose", &Game::closeGame, kNoSound}}, hovered}),
            .instruction = screen<Instruction>({"Instruction_Snowvale", style, {}, hovered}),
            .creditScreen = screen<SVCreditScreen>({"CreditScreen_Snowvale", style, {}, hovered}),
            .setting = screen<SettingScreen>({"SettingScreen_Snowvale",
                                              style,
                                              {linkButton("btnStar", {Link::Game, "QDSnowvale"})},
                                              hovered}),
            .tutorial = tutorialScreen({"Tutorial_Snowvale", style, {}, {"btnStart"}}, tutorialPage),
            .pauseScreen = screen<PauseScreen>({"PauseScreen_Snowvale", style, {}, {"btnPlay", "btnHome"}}),
            .youWin =
                screen<SVYouWin>({"YouWin_Snowvale", style}, Rating{meanGrade(4), Rating::Shown::Stars}),
            .youLose = screen<SVYouLose>({"YouLose_Snowvale", style}),
        });
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebuttoncopy_SV"));
    levelUpBoxWithStars(clip("Levelup_545"));
    const StarRow stars{.sounds = {SOUND_STAR1SOUND, SOUND_STAR2SOUND, SOUND_STAR3SOUND}};
    starRow(clip("star_appe4_01_547"), stars);
    starRow(clip("star_apper_690"), stars);
    familyLogo(clip("QDLogo_Snowvale"));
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
