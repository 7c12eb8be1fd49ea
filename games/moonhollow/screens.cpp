#include "games/moonhollow/screens.h"

#include "games/moonhollow/costume.h"
#include "games/moonhollow/moonhollow.h"
#include "games/moonhollow/sounds.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/menus.h"
#include "screens/overlays.h"
#include "screens/results.h"

namespace merrimix::moonhollow {
namespace {

constexpr const char* kFriends[] = {"quindle", "dorrin", "pavvo", "kestrin"};

/// Dresses the friends that a screen shows in what they have put on, which on the win and lose
/// screens is every piece.
void dressFriends(Clip& screen, const CostumeFlags& costume) {
    for (const char* who : kFriends)
        if (Clip* figure = screen.find(who)) dress(*figure, who, costume);
}

/// The four friends in costume, and a parade of lanterns that starts after a moment. Play Again
/// waits for the stars.
class YouWin_Moonhollow : public YouWin {
public:
    YouWin_Moonhollow(Moonhollow& game, const ScreenRow& row, Rating rating, ResultRules rules)
        : YouWin(game, row, std::move(rating), rules), own(game.statics) {}

    void init() override {
        dressFriends(*this, own.costume);
        YouWin::init();
    }
    void onEnter() override {
        YouWin::onEnter();
        if (++cnt == kParadeStarts) child("halloweenMc").gotoAndPlay(2);
    }

private:
    void tapped(const Button& button) override {
        if (button.name == "BtnPlayAgain") {
            if (!statics.clickLevelup) return;
            statics.clickLevelup = false;
        }
        YouWin::tapped(button);
    }

    static constexpr int kParadeStarts = 10;
    MoonhollowStatics& own;
    int cnt = 0;
};

/// Quindle and Kestrin shiver in the dark as a bat flies past, and then sob.
class YouLose_Moonhollow : public YouLose {
public:
    YouLose_Moonhollow(Moonhollow& game, const ScreenRow& row, ResultRules rules)
        : YouLose(game, row, rules), own(game.statics) {}

    void init() override {
        dressFriends(*this, own.costume);
        YouLose::init();
    }
    void onEnter() override {
        YouLose::onEnter();
        switch (++cnt) {
            case 5: child("batAnim").gotoAndStop(2); break;
            case 20: sendAll("shiverAnim"); break;
            case 30: child("shadowMc").gotoAndStop(2); break;
            case 35: child("batAnim").gotoAndStop(1); break;
            case 40: child("shadowMc").gotoAndStop(1); break;
            case 50: sendAll("sobbing"); break;
            default: break;
        }
    }

private:
    void sendAll(const char* label) {
        child("quindle").gotoAndStop(label);
        child("kestrin").gotoAndStop(label);
    }

    MoonhollowStatics& own;
    int cnt = 0;
};

/// The card of the group that the current scene opens: the living room, the street, the party.
Frame tutorialPage(const Statics& statics) {
    switch (statics.currentLevel) {
        case 4: return 2;
        case 7: return 3;
        default: return 1;
    }
}

/// A result screen whose friends are foreseen in what they have put on.
ScreenMaker dressed(ScreenMaker maker) {
    maker.dress = [](Clip& screen, const Statics& statics) {
        dressFriends(screen, static_cast<const MoonhollowStatics&>(statics).costume);
    };
    return maker;
}

/// The grade of the last box, whose stars the win screen shows again.
int lastGrade(const Statics& statics) {
    return statics.star;
}

}  // namespace

ScreenTable screenTable() {
    const ButtonStyle style{.event = Pointer::Click, .sound = SOUND_SELECTION, .hoverSound = SOUND_MOUSEOVER};
    const std::vector<std::string> hovered = {"BtnPlay", "BtnInstruction", "BtnSetting", "BtnCredit",
                                              "BtnBack"};
    const ResultRules returns{.returnAfter = 80};
    return {
        .welcome = screen<Welcome>({"Welcome_Moonhollow", style, {}, hovered}),
        .instruction = screen<Instruction>({"Instruction_Moonhollow", style, {}, hovered}),
        .creditScreen = screen<CreditScreen>({"CreditScreen_Moonhollow", style, {}, hovered}),
        .setting = screen<SettingScreen>({"SettingScreen_Moonhollow",
                                          style,
                                          {linkButton("BtnRate", {Link::MoreGames}, kButtonSound)},
                                          hovered}),
        .tutorial = tutorialScreen({"Tutorial_Moonhollow", style, {}, {"btnStart"}}, tutorialPage),
        .pauseScreen = screen<PauseScreen>({"PauseScreen_Moonhollow", style, {}, {"btnPlay", "BtnHome"}}),
        .exitScreen = screen<ExitScreen>({"ExitScreen_Moonhollow", style}),
        .youWin = dressed(screen<YouWin_Moonhollow>({"YouWin_Moonhollow", style},
                                                    Rating{lastGrade, Rating::Shown::Stars}, returns)),
        .youLose = dressed(screen<YouLose_Moonhollow>({"YouLose_Moonhollow", style}, returns)),
    };
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebutton_Moonhollow"));
    familyLogo(clip("QDLogo_Moonhollow"));
    clip("moregames_Moonhollow").at(2, stop, linksTo({Link::MoreGames}));
}

}  // namespace merrimix::moonhollow
