#include "games/snowvale/level5/selection_screen.h"

#include <algorithm>

#include "games/snowvale/sounds.h"
#include "games/snowvale/step.h"
#include "play/effects.h"
#include "stage/stage.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"snow", SOUND_SNOWFALLSOUND, EffectName::Stoppable},
    {"roomGlow", SOUND_ROOMGLOWSOUND},
    {"santaLaugh", SOUND_SANTALAUGH, EffectName::Stoppable},
    {"santaYes", SOUND_SANTAYESSOUND},
};

constexpr int kActionDelay = 10;
constexpr int kMapLevel = 5;
constexpr int kLastRoom = 9;
constexpr int kTotal = 3;  // of the game's four totals

// It shows no hint hand, score, clock or bar; its clock is the rooms', which stands on the map.
constexpr SceneNames kNames{.hintHand = {}, .cursor = {}, .clockText = {}, .bar = {}, .scoreText = {}};
constexpr StoryRules kRules{.levelTime = 0,
                            .bubbleDelay = 0,
                            .happyPause = 30,  // a held laugh
                            .barRise = {1, 1},
                            .bonusPerSecond = 10,
                            .effects = kEffects,
                            .names = &kNames};
const Glow kGlow{Colour{0, 255, 0}, 10};
constexpr double kOffStage = -300;

/// The friend in the house's badge, drawn over it.
Clip& friendIn(Clip& house) {
    return *house.child("homeNameMC").children().back();
}

/// Has the house glow round its outline. The friend in its badge lies within the house and the badge,
/// which are drawn over her halos and hide them wholly: they are told so, and not drawn.
void glowRound(Clip& house) {
    house.glow = kGlow;
    friendIn(house).haloHidden = true;
}

}  // namespace

const SelectionScreen::House SelectionScreen::kHouses[4] = {
    {"dorrinHome", &SnowvaleStatics::dorrinHomeClicked, "quindle", "dorrin"},
    {"tobrickHome", &SnowvaleStatics::tobrickHomeClicked, "santa", "tobrick"},
    {"pirelleHome", &SnowvaleStatics::pirelleHomeClicked, "quindle", "pirelle"},
    {"fennetHome", &SnowvaleStatics::fennetHomeClicked, "santa", "fennet"},
};

SelectionScreen::SelectionScreen(Snowvale& game)
    : StoryLevel(game, "SelectionScreen", kRules, {}, kLevelUpBox), snowvale(game) {
    clock.set(shared.step3Time);
    gameScore = shared.step3Score;
    canPick = false;  // until a house can be chosen
    cart.gotoAndStop("blank");
    cart2.gotoAndStop("blank").hide();
    part("bigHand").hide().setInput(false);
    refusePauseWhile([this] { return !canPick; });
    addStep(after(Beat::Sequence),
            [this] { tickHeldLaugh(isHappy, happyCnt, rules.happyPause, laughEnds_); });
    for (const House& house : kHouses)
        onTap(house.name, [this, &house] {
            if (!(shared.*house.visited)) choose(house);
        });
}

void SelectionScreen::init() {
    hideLink("circleLogo");
    playEffects("snow");
    for (const House& house : kHouses)
        if (shared.*house.visited) part(house.name).gotoAndStop(2);  // its lights are on since the visit
    if (shared.firstTimeDone) {
        for (const House& house : kHouses)
            if (!(shared.*house.visited)) lightUp(part(house.name));
        canPick = true;
        cart.gotoAndStop("standMode");
        quindle().gotoAndStop("normal");
        santa().gotoAndStop("normal");
    }
    if (allVisited())
        sequence.after(kActionDelay, [this] { decideLastAction(); });
    else
        sequence.after(kActionDelay, [this] { decideFirstAction(); });
    cart.setInput(false).childrenTakeInput = false;

    const auto inTheCart = [this](const char* who) { return [this, who] { return cart.find(who); }; };
    laughEnds_ = {
        {inTheCart("cart2.quindle"), "laugh",
         [this] {
             quindle().gotoAndStop("normal");
             santa().gotoAndStop("normal");
             playAll({"stopLaugh", "stopSantaLaugh"});
             canSelect();
         }},
        {inTheCart("cart2.santa"), "laugh2",
         [this] {
             playAll({"stopLaugh", "stopSantaLaugh"});
             showLevelUp();
         }},
    };
}

bool SelectionScreen::allVisited() const {
    return std::ranges::all_of(kHouses, [this](const House& house) { return shared.*house.visited; });
}

// Only the first map of a game sees the cart arrive.
void SelectionScreen::decideFirstAction() {
    if (shared.firstTimeDone) return;
    cart2.show().gotoAndStop("comeIn");
    foreseeLitHouses();
}

void SelectionScreen::foreseeLitHouses() {
    stage().foresee(sharedSymbol(), 1, [this](Clip& map) {
        for (const House& house : kHouses) {
            Clip& home = map.child(house.name);
            if (shared.*house.visited) {
                home.gotoAndStop(2);
                continue;
            }
            glowRound(home);
            home.child("homeNameMC").gotoAndStop(2);  // as it shows on the frame that lights it
        }
    });
}

void SelectionScreen::doSwap() {
    cart2.gotoAndStop("blank").hide();
    cart.gotoAndStop("comeIn");
    cart.child("cart").gotoAndPlay("nextAni");
    cart.show();
}

void SelectionScreen::quindleCame() {
    cart.gotoAndStop("standMode");
    quindle().gotoAndStop("letsGo");
}

void SelectionScreen::allLaugh() {
    quindle().gotoAndStop("laugh");
    santa().gotoAndStop("laugh");
    playAll({"laugh", "santaLaugh"});
    isHappy = true;
}

void SelectionScreen::allLaugh2() {
    quindle().gotoAndStop("laugh2");
    santa().gotoAndStop("laugh2");
    playEffects("laugh");
    isHappy = true;
}

void SelectionScreen::canSelect() {
    playEffects("roomGlow");
    canPick = true;
    shared.firstTimeDone = true;
    for (const House& house : kHouses) {
        if (shared.*house.visited) continue;
        lightUp(part(house.name));
        part(house.name).child("homeNameMC").gotoAndPlay(2);
    }
    game.foreseeAfterLevel();  // the houses lit are shown, and what comes after the map is foreseen again
}

void SelectionScreen::lightUp(Clip& house) {
    glowRound(house);
    house.buttonMode = true;
    house.pressableAsWhole();
}

void SelectionScreen::choose(const House& house) {
    shared.*house.visited = true;
    part(house.name).nextFrame();
    for (const House& each : kHouses) {
        Clip& home = part(each.name);
        home.child("homeNameMC").gotoAndStop(1);
        home.glow = {};
        home.buttonMode = false;
        home.setInput(false);
    }
    sound.playSound(SOUND_SELECTSOUND2);
    canPick = false;
    cart.child(std::string("cart2.") + house.figure).gotoAndStop(house.label);
}

void SelectionScreen::enterRoom(int level) {
    playEffects("stopSnow");
    shared.currentLevel = level;
    sound.stopAllSoundEffects();
    snowvale.startGame2();
}

void SelectionScreen::showLevelUp() {
    part("bigHand").x = kOffStage;
    openLevelUpBox();                                          // a map played again keeps one grade
    game.foresee(game.table.screens.tutorial, kLastRoom + 1);  // the card after the map
}

int SelectionScreen::totalSlot() const {
    return kTotal;
}

void SelectionScreen::boxNext() {
    shared.currentLevel = kLastRoom;
    sound.stopAllSoundEffects();
    game.showPointer();
    game.endLevel(1);
}

void SelectionScreen::boxReplay() {
    sound.stopAllSoundEffects();
    shared.isReplayCalled = true;
    shared.currentLevel = kMapLevel;
    game.replayLevel();
}

void SelectionScreen::boxHome() {
    sound.stopAllSoundEffects();
    shared.clickLevelup = shared.isLevelUp = false;
    game.createWelcome();
}

void SelectionScreen::addScripts(Scripts& clip) {
    using cue::stop;
    clip("pirelleHome_482").at(1, asWhole);
    clip("home-name-sign").at(1, stop).at(12, stop);

    // The cart comes in, and the one that stands takes over from the one that flew.
    clip("MC_Cartcome_528").at(14, call(&Self::doSwap)).at(18, stop, call(&Self::quindleCame));
    clip("Babystnd3_4setting_lol_01copy4_509")
        .at(5, effect("talk"))
        .at(37, effect("stopTalk"))
        .at(40, stop, call(&Self::allLaugh));

    // A house is chosen: the one who will take the present there says so, and off they fly.
    const auto flyTo = [](const char* label) {
        return call([label](Self& map) {
            map.swapingMcDone();
            map.cart.gotoAndStop(label);
        });
    };
    clip("Babystnd3_4setting_lol_01_507")
        .at(5, effect("talk"))
        .at(29, effect("stopTalk"))
        .at(35, stop, flyTo("Dorrin_Home"));
    clip("Babystnd3_4setting_lol_01copy5_505")
        .at(4, effect("talk"))
        .at(37, effect("stopTalk"))
        .at(40, stop, flyTo("Pirelle_Home"));
    clip("MC_Santa_visithomecopy_494").at(40, stop, flyTo("Tobrick_Home"));
    clip("MC_Santa_visithomecopy2_495").at(39, stop, flyTo("Fennet_Home"));

    const Action whoosh = [](Clip& flight) {
        if (auto* map = flight.ancestor<Self>()) map->sound.playSound(SOUND_CARTSTARTSOUND);
    };
    clip("MC_Cart_Fly_Dorrin_535").at(2, whoosh).at(11, whoosh).at(18, stop, call(&Self::addDorrinRoom));
    clip("MC_Cart_Fly_Tobrock_Home_534")
        .at(2, whoosh)
        .at(12, whoosh)
        .at(18, stop, call(&Self::addTobrickRoom));
    clip("MC_Cart_Fly_530")
        .at(2, whoosh)
        .at(21, call(&Self::swapingMc1Done))
        .at(26, whoosh)
        .at(36, stop, call(&Self::addPirelleRoom));
    clip("MC_Cart_Fly_Fenett_Home_533").at(2, whoosh).at(14, whoosh).at(20, stop, call(&Self::addFennetRoom));

    // All four have had their presents.
    clip("Mc_Step3_n_qiundlecanwe_1185")
        .at(4, effect("talk"))
        .at(37, effect("stopTalk"))
        .at(40, stop, call([](Self& map) { map.santa().gotoAndStop("yes"); }));
    clip("MC_Santa_visithomecopy3_496").at(7, effect("santaYes")).at(30, stop, call(&Self::allLaugh2));
}

}  // namespace merrimix::snowvale
