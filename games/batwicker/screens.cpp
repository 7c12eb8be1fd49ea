/*
 * Defines the game's own welcome, win and lose screens and puts them in one table with the shared
 * ones. The table pairs each screen class with its symbol, while screenScripts hangs actions on
 * frames of the clips inside those symbols. Such an action knows only its clip, so it looks up the
 * screen among the clip's ancestors and works on that. The win and lose scenes start after a
 * delay: the screen hides its props, a pose plays, and the pose's last frame brings them back.
 */
#include "games/batwicker/screens.h"

#include "games/batwicker/sounds.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/menus.h"
#include "screens/overlays.h"
#include "screens/results.h"

namespace merrimix::batwicker {
namespace {

/// Quindle threads her paper bats on a string, and laughs at each one.
class BWWelcome : public Welcome {
public:
    using Welcome::Welcome;

    void init() override { child("quindle").gotoAndStop("applyString"); }
    // The laugh is started by a looping clip, so leaving has to take her out of that pose and also
    // stop a laugh already sounding.
    void leave() override {
        child("quindle").gotoAndStop("normal");
        sound.stopSound(SOUND_LAUGH2);
    }
};

/// A result screen whose scene starts once, on the 30th tick after it opens.
template <class Base>
class SceneAfterAWhile : public Base {
public:
    using Base::Base;

    // Runs on each tick and counts up to kStarts: calls 1 to 29 only count, and call 30 starts the
    // scene. Then canIncrease is false, so the test fails before cntr is touched, and nothing here
    // sets it again: one start per screen object.
    void onEnter() override {
        Base::onEnter();
        if (canIncrease && ++cntr == kStarts) {
            canIncrease = false;
            cntr = 0;
            start();
        }
    }

protected:
    // Called once by onEnter, with the count already reset; each screen puts its own scene here.
    virtual void start() = 0;

    bool canIncrease = true;
    int cntr = 0;

private:
    static constexpr int kStarts = 30;
};

/// The three friends from the classroom finish their crafts, and laugh.
class BWYouWin : public SceneAfterAWhile<YouWin> {
public:
    using SceneAfterAWhile::SceneAfterAWhile;

    // The crafts begin on their unfinished frames. craftDone later moves the spider from 10 to 11,
    // the jar from 6 to 7 and newMC from 13 to 16.
    void init() override {
        YouWin::init();
        for (const char* friendly : {"quindle", "corwy", "fennet"}) child(friendly).gotoAndStop("normal");
        child("spider").gotoAndStop(10);
        child("jar").gotoAndStop(6);
        child("newMC").gotoAndStop(13);
    }
    void leave() override {
        for (const char* friendly : {"quindle", "corwy", "fennet"}) child(friendly).gotoAndStop("normal");
        // Each friend laughs with her or his own sound, and any of the three may still be sounding
        // when the screen is left.
        for (const int laugh : {SOUND_LAUGH2, SOUND_CORWYLAUGH2, SOUND_FENNETLAUGH2}) sound.stopSound(laugh);
    }

private:
    // The loose crafts and the tables go while the friends play "final"; craftDone shows each
    // friend's table and craft again when that friend is done.
    void start() override {
        for (const char* craft : {"jar", "spider", "yellow", "newMC"}) child(craft).hide();
        for (const char* friendly : {"quindle", "corwy", "fennet"}) child(friendly).gotoAndStop("final");
        for (const char* table : {"quindleTable", "corwyTable", "fennetTable"}) child(table).hide();
    }
};

/// Quindle pumps up a balloon until it bursts, and sobs.
class BWYouLose : public SceneAfterAWhile<YouLose> {
public:
    using SceneAfterAWhile::SceneAfterAWhile;

    void init() override {
        YouLose::init();
        child("brokenBalloon").hide();
        child("quindle").gotoAndStop("normal");
        child("quindle").gotoAndStop("blast");
        child("tableMC").hide();
    }
    void leave() override {
        child("quindle").gotoAndStop("normal");
        // The screen can be left at any point of the scene, so all three of its sounds are
        // stopped, whichever has started.
        for (const int id : {SOUND_SOB, SOUND_PUMPSOUND, SOUND_BLASTSOUND}) sound.stopSound(id);
    }

private:
    void start() override {
        // These three stay away while she pumps and come back together on frame 47 of the pumping
        // clip.
        for (const char* thing : {"brokenBalloon", "tableMC", "pump"}) child(thing).hide();
        child("quindle").gotoAndStop("blast");
    }
};

/// The craft that a friend finishes on the win screen: it comes back finished, with her table and laugh.
Action craftDone(const char* craft, int finished, const char* table, int laugh) {
    // The captures are copies, but the names are copied as pointers, so pass string literals.
    // Outside a BWYouWin the action does nothing.
    return [=](Clip& clip) {
        auto* screen = clip.ancestor<BWYouWin>();
        if (!screen) return;
        screen->child(craft).show().gotoAndStop(finished);
        screen->child(table).show();
        screen->sound.playSound(laugh);
        // The laugh is a frame of the friend, the parent, and not of the finishing clip that runs
        // this action.
        clip.parent()->gotoAndStop("laugh");
    };
}

/// Each pump stroke of the balloon on the lose screen, and the burst.
Action onLoseScreen(std::function<void(BWYouLose&)> act) {
    // The returned action keeps its own copy of act, so a temporary lambda can be passed in. It
    // does nothing when the clip is not on a BWYouLose.
    return [=](Clip& clip) {
        if (auto* screen = clip.ancestor<BWYouLose>()) act(*screen);
    };
}

}  // namespace

ScreenTable screenTable() {
    // Most screens share this style. The pause screen has its own click sound, and the exit screen
    // answers to the press and not to the click.
    const ButtonStyle style{Pointer::Click, SOUND_SELECTION};
    const Button onlySound{"BtnMoreGame", [](Game&) {}};  // it only sounds
    return {
        .welcome = screen<BWWelcome>({"Welcome_Batwicker", style, {onlySound}}),
        .instruction = screen<Instruction>({"Instruction_Batwicker", style}),
        .creditScreen = screen<CreditScreen>({"CreditScreen_Batwicker", style}),
        .tutorial = tutorialScreen({"Tutorial_Batwicker", style}),
        .pauseScreen = screen<PauseScreen>({"PauseScreen_Batwicker", {Pointer::Click, SOUND_CLICK}}),
        .exitScreen = screen<ExitScreen>({"ExitScreen_Batwicker", {Pointer::Press, SOUND_SELECTION}}),
        .youWin = screen<BWYouWin>({"YouWin_Batwicker", style}, Rating{meanGrade(4)}),
        .youLose = screen<BWYouLose>({"YouLose_Batwicker", style}),
    };
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebutton_Batwicker"));
    familyLogo(clip("QDLogo_Batwicker"));
    clip("bodyBabynormalwel_80")
        .at(36, call([](BWWelcome& screen) { screen.sound.playSound(SOUND_LAUGH2); }))
        .at(41, playFrom("again"));
    clip("bodyBabynormalgolfteescopy_133").at(24, stop, craftDone("newMC", 16, "quindleTable", SOUND_LAUGH2));
    clip("Mc_Corwynomalledlightcopy_158").at(19, stop, craftDone("jar", 7, "corwyTable", SOUND_CORWYLAUGH2));
    clip("lunetnormalgluecopy3_181").at(19, stop, craftDone("spider", 11, "fennetTable", SOUND_FENNETLAUGH2));
    // The pump sounds in three strokes, frames 16 to 20, 24 to 28 and 32 to 36. The burst comes on
    // frame 35, one frame before the last stroke is silenced, so the two overlap.
    const auto pump = onLoseScreen([](BWYouLose& screen) { screen.sound.playSound(SOUND_PUMPSOUND); });
    const auto rest = onLoseScreen([](BWYouLose& screen) { screen.sound.stopSound(SOUND_PUMPSOUND); });
    clip("bodyBabyplaceballooncopy_234")
        .at(16, pump)
        .at(20, rest)
        .at(24, pump)
        .at(28, rest)
        .at(32, pump)
        .at(35, onLoseScreen([](BWYouLose& screen) { screen.sound.playSound(SOUND_BLASTSOUND); }))
        .at(36, rest)
        .at(47, stop, onLoseScreen([](BWYouLose& screen) {
                // What start hid comes back here, and she turns to sobbing; the sob sounds until
                // it ends or leave stops it.
                for (const char* thing : {"brokenBalloon", "pump", "tableMC"}) screen.child(thing).show();
                screen.sound.playSound(SOUND_SOB);
                screen.child("quindle").gotoAndStop("sobbing");
            }));
}

}  // namespace merrimix::batwicker
