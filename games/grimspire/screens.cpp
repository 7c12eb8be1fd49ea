/*
 * Builds the table of the game's screens around the room play, and the timeline scripts of the
 * clips on them. The welcome screen holds the most logic: showing it starts the door clip, whose
 * frames sound the effects and bring Quindle in, and her own clips then lead from one pose to the
 * next. Those scripts find their screen through the clip's ancestors and share its pass counter.
 * The other screens are mostly described by data: a symbol name, a button style and the buttons
 * they carry.
 */
#include "games/grimspire/screens.h"

#include "games/grimspire/grimspire.h"
#include "games/grimspire/sounds.h"
#include "play/effects.h"
#include "play/level.h"
#include "screens/hud.h"
#include "screens/links.h"
#include "screens/menus.h"
#include "screens/overlays.h"
#include "screens/results.h"

namespace merrimix::grimspire {
namespace {

constexpr EffectName kWelcomeEffects[] = {
    {"appear", SOUND_APPEARS}, {"talk", SOUND_QUINDLETALK}, {"fire", SOUND_FIRE},   {"shock", SOUND_SHOCK},
    {"tense", SOUND_TENSED},   {"door", SOUND_WDOOR},       {"punch", SOUND_PDOOR},
};

/// The castle door swings open by the fire, Quindle comes in, is startled and says who she is, and
/// then waits, now calm and now a little afraid, for as long as the screen shows.
class Welcome_Grimspire : public Welcome {
public:
    using Welcome::Welcome;

    /// Passes of her idle poses, which they count themselves.
    int cnt = 0;

    // She stays blank until frame 37 of the door clip sends her to comeAnim. The door is played
    // from frame 2 because its script stops it on frame 1.
    void init() override {
        child("quindle").gotoAndStop("blank");
        child("door").gotoAndPlay(2);
        sound.playSound(SOUND_FIRE);
    }
    void leave() override {
        // Keeps a late idle pass from turning her pose after the screen is left: the next one
        // makes the count 11, which matches neither the 10 nor the 5 that idlePass waits for.
        cnt = 10;
        child("door").gotoAndStop(1);
        child("quindle").gotoAndStop("blank");
        for (const int id : {SOUND_APPEARS, SOUND_QUINDLETALK, SOUND_FIRE, SOUND_SHOCK, SOUND_LAUGH,
                             SOUND_TENSED, SOUND_WDOOR, SOUND_PDOOR})
            sound.stopSound(id);
    }
    void playEffects(std::string_view name) { playNamed(sound, kWelcomeEffects, name); }
};

/// An action of the welcome's clips, which do nothing on any other screen.
Action onWelcome(std::function<void(Welcome_Grimspire&)> act) {
    // The screen is looked up on each run and not captured, so the action holds no pointer to a
    // screen that may be gone.
    return [act = std::move(act)](Clip& clip) {
        if (auto* screen = clip.ancestor<Welcome_Grimspire>()) act(*screen);
    };
}
Action welcomeEffect(const char* name) {
    return onWelcome([name](Welcome_Grimspire& screen) { screen.playEffects(name); });
}
/// Each pass of an idle pose counts; on the last of them she turns to the other pose.
Action idlePass(int passes, const char* next, const char* effect) {
    // The strings are captured as bare pointers, so they must outlive the action, as literals do.
    return [=](Clip& pose) {
        auto* screen = pose.ancestor<Welcome_Grimspire>();
        if (!screen || ++screen->cnt != passes) return;
        pose.stop();
        // Both idle poses share this counter. Ten passes of normal lead to tense, and without the
        // reset the count would go on from 10 and never equal tense's 5.
        screen->cnt = 0;
        if (effect) screen->playEffects(effect);
        if (Clip* quindle = pose.parent()) quindle->gotoAndStop(next);
    };
}

/// The friends dance at the party.
class YouWin_Grimspire : public YouWin {
public:
    using YouWin::YouWin;
    void leave() override { sound.stopSound(SOUND_CLAP); }
};

}  // namespace

ScreenTable screenTable() {
    const ButtonStyle click{.event = Pointer::Click, .sound = SOUND_SELECTION, .hoverSound = SOUND_MOUSEOVER};
    const ButtonStyle press{.event = Pointer::Press, .sound = SOUND_SELECTION, .hoverSound = SOUND_MOUSEOVER};
    const Button more{"BtnMoreGame", [](Game&) {}};  // it only sounds
    const Button close{"btnClose", &Game::askToClose, kNoSound};
    // Picks the tutorial page by the current level: level 3 gives the label fr_3.
    const auto page = [](const Statics& statics) {
        return Frame("fr_" + std::to_string(statics.currentLevel));
    };
    // Designated initializers must keep the order in which ScreenTable declares its fields. The
    // play button casts the game to Grimspire, so this table may serve no other game.
    return {
        .welcome = screen<Welcome_Grimspire>(
            {"Welcome_Grimspire",
             click,
             {{"BtnPlay", [](Game& game) { static_cast<Grimspire&>(game).enterHall(); }}, more, close},
             {"BtnPlay", "BtnInstruction", "BtnCredit", "BtnMoreGame"}}),
        .instruction = screen<Instruction>({"Instruction_Grimspire", press, {}, {"BtnBack"}}),
        .creditScreen = screen<CreditScreen>({"CreditScreen_Grimspire", press, {}, {"BtnBack"}}),
        .tutorial = tutorialScreen({"Tutorial_Grimspire", press, {}, {"btnStart"}}, page),
        .pauseScreen = screen<PauseScreen>(
            {"PauseScreen_Grimspire", {.event = Pointer::Click, .sound = SOUND_CLICK}, {close}}),
        .exitScreen =
            screen<ExitScreen>({"ExitScreen_Grimspire", {.event = Pointer::Press, .sound = SOUND_CLICK}}),
        .youWin = screen<YouWin_Grimspire>(
            {"YouWin_Grimspire", press, {more, close}, {"BtnPlayAgain", "BtnMoreGame"}},
            Rating{meanGrade(6)}),
        .youLose =
            screen<YouLose>({"YouLose_Grimspire", press, {more, close}, {"BtnPlayAgain", "BtnMoreGame"}}),
    };
}

void screenScripts(Scripts& clip) {
    using namespace cue;
    pauseButton(clip("Mc_pausebutton_Grimspire"));
    familyLogo(clip("QDLogo_Grimspire"));
    // Started from frame 2 by init, the clip sounds the door at 11, brings her in at 37 and comes
    // to rest at 43.
    clip("mc_doorclose_1965")
        .at(1, stop)
        .at(11, welcomeEffect("door"))
        .at(37, welcomeEffect("appear"),
            onWelcome([](Welcome_Grimspire& screen) { screen.child("quindle").gotoAndStop("comeAnim"); }))
        .at(40, welcomeEffect("punch"))
        .at(43, stop);
    // Her entry runs as a chain: comeAnim ends in talkAnim, talkAnim in normal, and from there
    // idlePass swaps normal and tense.
    clip("quindlecomeinwellcome_2016").at(12, welcomeEffect("shock")).at(25, stop, pose("talkAnim"));
    clip("baby_ask_iamleatcopy_2034")
        .at(10, welcomeEffect("talk"))
        .at(40, silence(SOUND_QUINDLETALK))
        .at(45, stop, pose("normal"));
    clip("baby_happy_watch_welcome_2010").at(11, idlePass(10, "tense", "tense"));
    clip("baby_tense_wecme_2014").at(11, idlePass(5, "normal", nullptr));
    clip("moregames_2043").at(1, linksTo({Link::MoreGames}));
    clip("imglink1_2064").at(1, linksTo({Link::Game, "QDHueberry"}));
    clip("imglink2_2066").at(1, linksTo({Link::Game, "QDWheelwise"}));
}

}  // namespace merrimix::grimspire
