#include "games/spookfair/level2/step2.h"

#include "games/spookfair/sounds.h"
#include "games/spookfair/spookfair.h"
#include "games/spookfair/step.h"
#include "play/effects.h"
#include "stage/stage.h"

namespace merrimix::spookfair {

using namespace cue;

namespace {

constexpr int kBonusPerSecond = 8;
constexpr int kScareTicks = 40;  // the mummy and the bats come

constexpr EffectName kEffects[] = {
    {"watch", SOUND_WATCH},         {"tense", SOUND_TENSED},  {"sobbing", SOUND_SOB},
    {"laugh", SOUND_LAUGH},         {"cry", SOUND_CRY},       {"clap", SOUND_CLAP},
    {"cheer", SOUND_CHEER},         {"talk", SOUND_TALK},     {"afraid", SOUND_AFRAID},
    {"afraid1", SOUND_AFRAID1},     {"bat", SOUND_BAT},       {"ghost", SOUND_GHOST1},
    {"candydrop", SOUND_CANDYDROP}, {"shock1", SOUND_SHOCK1}, {"coins", SOUND_COINS},
    {"watch1", SOUND_WATCH1},       {"tense1", SOUND_TENSE1}, {"sobbing1", SOUND_SOB1},
    {"laugh1", SOUND_LAUGH1},       {"watch2", SOUND_WATCH2}, {"tense2", SOUND_TENSE2},
    {"sobbing2", SOUND_SOB2},       {"laugh2", SOUND_LAUGH2}, {"watch3", SOUND_WATCH3},
    {"tense3", SOUND_TENSE3},       {"sobbing3", SOUND_SOB3}, {"laugh3", SOUND_LAUGH3},
    {"candymix", SOUND_CANDYMIX},   {"paint", SOUND_PAINT},   {"drop", SOUND_DROP},
};

constexpr StoryRules kRules{
    .levelTime = 250,
    .bubbleDelay = 0,
    .happyPause = 0,
    .barRise = {.length = 20, .step = 7},
    .bonusPerSecond = kBonusPerSecond,
    .effects = kEffects,
};

}  // namespace

Step2_Spookfair::Step2_Spookfair(Spookfair& game)
    : StoryLevel(game, "Step2_Spookfair", kRules, {}, kLevelUpBox), spookfair(game), own(game.statics) {
    silentWhileCarried("Dmquindle",
                       {SOUND_CRY, SOUND_WATCH, SOUND_SOB, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH});
    silentWhileCarried("Dmboy", {SOUND_WATCH1, SOUND_SOB1, SOUND_TENSE1});
    silentWhileCarried("Dmboy2", {SOUND_WATCH2, SOUND_SOB2, SOUND_TENSE2});
    silentWhileCarried("Dmgirl", {SOUND_WATCH3, SOUND_SOB3, SOUND_TENSE3});
    addCheck(before(Beat::Display), [this] {
        if (!boy2.at("yeah")) sound.stopSound(SOUND_CHEER);
        return !endGame;
    });
    addStep(after(Beat::Bars), [this] {
        bighand.toFront().moveTo(stage().pointer().position());

        if (currentBaby && currentBaby->visible) BabyReaction();
        if (!child("hideboy").visible) BoyReaction();
        if (currentGirl && currentGirl->visible) GirlReaction();
        if (currentMboy && currentMboy->visible) MboyReaction();

        // Whoever has left the table on "blank" leaves the press to whoever sits there now. A place that
        // stands empty takes presses only as the spot to put its friend back on, so that it does not take
        // them from whoever hides behind it.
        const bool carried = carrying.any();
        for (const auto& [seated, zone] :
             {std::pair{&tablequindle, "hhit"}, {&tableboy, "bhit"}, {&tablegirl, "ghit"}})
            seated->child(zone).setInput(!seated->at("blank"));
        for (const auto& [standing, zone] : {std::pair{&boy, "bbhit"}, {&girl, "gghit"}, {&boy2, "bbhit2"}})
            standing->child(zone).setInput(!standing->at("blank") || carried);
        bighand.show(!carried);
        // A lifted finger leaves no hand to be seen behind, though it counts as shown for the next press.
        bighand.alpha = stage().pointer().seen() ? 1 : 0;
        for (const char* button : {"soundBnEffects", "soundBn", "btnPause"}) child(button).setInput(!carried);
        if (carrying.holds("Dbody") && hint.visible() && hint.shows("h_body")) point("atStand");
    });
    addTimer(after(Beat::Bars), kScareTicks, [this] { theScare(); });
    refusePauseWhile([this] { return isClickable; });
    // Who or what fits where depends on the game at the table.
    answerByPlace(
        [this](Point) {
            if (dropCharacter() || dropItem()) handWasShown = false;
        },
        [this] { return !targetObject; });  // a friend stays in the hand until she is put in her place
    onAnyTap([this](const PointerEvent& event) {
        const std::string& name = event.name;
        if (name.find("instance") != std::string::npos) return;
        for (const char* ignored : {"hint", "scoreText", "txtTime", "gameBar"})
            if (name == ignored) return;
        clickActivity(name);
        if (!carrying.any() && handWasShown && !isClickable) attachDragObject(name);
    });
    addStep(after(Beat::Bars), [this] {
        if (Clip* spot = find("spotTub")) {
            const bool asked = hhint.visible() && (hhint.shows("h_girl") || hhint.shows("h_callboy"));
            spot->visible = asked || (carrying.any() && pointsAt("atSeat"));
        }
        if (tablequindle.visible && tablequindle.at("happy")) countDown();
        if (hint.resting() && hint.shows("jellysec")) {
            child("btnJelly").show();
            point("atJelly");
        }
        if (hint.resting() && hint.shows("sketchsec")) {
            child("btnSketch").show();
            point("atSketch");
        }
    });
}

void Step2_Spookfair::init() {
    child("starText").setText(own.taskupStar);
    child("btnHit").setInput(false);
    child("btnHit2").setInput(false);
    // Only a game is timed: the runs between the games and the end are not.
    clock.standStillWhile([this] { return !onGame() || btnChoose.visible; });
    child("scoreText").setText(0);
    own.isLevelUp = false;
    for (const char* hidden :
         {"btnChoose", "btnSketch",        "btnJelly",      "gapple",     "rapple",     "pens",
          "tableboy",  "tablegirl",        "tablequindle",  "hideboy",    "hidegirl",   "hidequindle",
          "hideboy1",  "droprquindlehand", "droprmboyhand", "droplbhand", "droplghand", "quindlehand",
          "boyhand",   "girlhand",         "boy2hand",      "mummy",      "coinMc"})
        child(hidden).hide();
    child("tub").gotoAndStop(1);
}

bool Step2_Spookfair::onGame() const {
    return onFrame("fr_1") || onFrame("fr_16") || onFrame("fr_31");
}

void Step2_Spookfair::onButton(const std::string& name) {
    handWasShown = bighand.visible;
    // Its buttons are nothing that a press picks up or plays with at the table.
    if (carrying.any()) return;
    if (name == "btnChoose" && btnChoose.visible) {
        point(kNoHint);
        btnChoose.hide();
        bighand.hide();
        hint.hide();
        showLevelUp();
        return sound.playSound(SOUND_CLICK);
    }
    if ((name == "btnJelly" || name == "btnSketch") && child(name).visible) {
        point(kNoHint);
        sound.stopAllSoundEffects();
        child(name).hide();
        hint.hide();
        gotoAndPlay(name == "btnJelly" ? "1To2" : "2To3");
        sound.playSound(SOUND_CLICK);
    }
}

void Step2_Spookfair::playEffects(std::string_view name) {
    if (!endGame) playNamed(sound, kEffects, name);
}

void Step2_Spookfair::boxNext() {
    playEffects("coins");  // the level has ended, so the flight is silent
    flyTheCoin(*this, game, own);
    sound.stopAllSoundEffects();
    game.endLevel(1);
}

void Step2_Spookfair::carry(Clip& copy, Clip* item) {
    bighand.hide();
    targetObject = item;
    carrying.take(copy, item);
}

void Step2_Spookfair::chooseGame() {
    sendAll({"girl", "boy", "boy2"}, "normal");
    sound.stopSound(SOUND_CHEER);
}

void Step2_Spookfair::cheerAll(std::initializer_list<std::string_view> who) {
    for (const std::string_view name : who) child(name).gotoAndStop("yeah");
    playEffects("cheer");
}

// She speaks in pictures: a talk of the bubble's frames 2 to 5.
void Step2_Spookfair::talk(int text) {
    talkhint.show().gotoAndPlay(2);
    talkhint.child("hint").gotoAndStop(text);
    quindle.gotoAndStop(text == 3 ? "sayapple" : "think");
    playEffects("talk");
}

}  // namespace merrimix::spookfair
