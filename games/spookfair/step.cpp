/*
 * Gives the party's levels their star counter and their way out. Next on the level-up box starts
 * the coin's flight, then ends the level, while the flight runs on in the game and adds the star
 * when it lands. The count is kept in the shared statics, and each level shows it when it is
 * built.
 */
#include "games/spookfair/step.h"

#include "games/spookfair/spookfair.h"

namespace merrimix::spookfair {
namespace {

constexpr double kCoinSeconds = 0.4;

constexpr EffectName kShared[] = {
    {"coins", SOUND_COINS},
    {"cry", SOUND_CRY, EffectName::Stoppable},
    {"sob", SOUND_SOB, EffectName::Stoppable},
    {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED},
    {"click", SOUND_CLICK},
    {"drop", SOUND_DROP},
    {"laugh", SOUND_LAUGH, EffectName::Stoppable},
    {"clap", SOUND_CLAP},
    {"doorClose", SOUND_DOORCLOSE},
};

}  // namespace

const LevelUpBoxRow kLevelUpBox{.showsFace = true, .click = SOUND_CLICK};

const std::span<const EffectName> kCommonEffects = kShared;

Step_Spookfair::Step_Spookfair(Spookfair& game, const std::string& symbol, const StoryRules& rules,
                               std::span<const EffectName> commonEffects)
    : StoryLevel(game, symbol, rules, commonEffects, kLevelUpBox), spookfair(game), own(game.statics) {
    // The two btnHit clips only mark the ends of the coin's flight, so they take no input. The
    // coin stays hidden until it flies.
    child("starText").setText(own.taskupStar);
    child("btnHit").setInput(false);
    child("btnHit2").setInput(false);
    child("coinMc").setInput(false).hide();
    for (const char* link : {"button_FB", "nivapo"}) hideLink(link);
}

void Step_Spookfair::onButton(const std::string& name) {
    // Before the end and the fly-back are asked about, so that they answer then too.
    if (name == "button_FB") game.links.open({Link::PortalSocial});
    if (name == "nivapo") spookfair.playMoreGames();
}

void Step_Spookfair::boxNext() {
    // The flight must be set going first, while the level's clips can still be looked up; gameOver
    // leaves the level.
    flyTheCoin(*this, game, own);
    playEffects("coins");  // the level has ended, so the flight is silent
    gameOver(1);
}

void Step_Spookfair::gameOver(int n) {
    game.showPointer();
    sound.stopAllSoundEffects();
    game.endLevel(n);
}

// The clips are held by shared pointers and the two ends copied as points, so the callbacks do not
// need the level itself. The statics are held by reference and must outlive the flight.
void flyTheCoin(Clip& level, Game& game, SpookfairStatics& statics) {
    const ClipPtr coin = level.child("coinMc").shared_from_this();
    const ClipPtr star = level.child("starMc").shared_from_this();
    const ClipPtr counter = level.child("starText").shared_from_this();
    const Point from = level.child("btnHit").position(), to = level.child("btnHit2").position();
    coin->toFront().show().moveTo(from);
    game.tween(
        kCoinSeconds, Ease::RegularOut,
        [coin, from, to](double t) {
            // A straight line between the marks: from x 100 to x 300, a t of 0.5 puts the coin at
            // 200.
            coin->moveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        },
        [&statics, star, counter, to] {
            // The star is counted on landing and raised before it is shown, so 4 becomes 5 on the
            // counter. The level-up flag is cleared only then as well.
            counter->setText(++statics.taskupStar);
            star->moveTo(to).gotoAndPlay(2);
            statics.isLevelUp = false;
        });
}

}  // namespace merrimix::spookfair
