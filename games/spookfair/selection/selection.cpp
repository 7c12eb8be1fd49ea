/*
 * Runs the party room, where clips and code take turns: the code starts a clip, and a script on
 * one of its late frames calls the next method. On a first visit that chain leads from the door
 * through the dark, the switch and the friends' entrance to the laughter, and ends in a wish.
 * Later visits go to the wish after a short delay. From then on the bubble's current request
 * decides what can be tapped, where the hand points and which door takes Quindle. The shared
 * statics carry the remaining wishes, the light and the chosen level from one visit to the next.
 */
#include "games/spookfair/selection/selection.h"

#include "games/spookfair/moods.h"
#include "games/spookfair/sounds.h"
#include "games/spookfair/spookfair.h"
#include "play/draw.h"
#include "play/effects.h"
#include "stage/stage.h"

namespace merrimix::spookfair {

using namespace cue;

namespace {

constexpr int kDoorDelay = 10, kWishDelay = 5, kLeavingDelay = 5, kLaughTicks = 30;
constexpr int kMoodInterval = 80;

// The room shows no clock, score, bar or box.
constexpr SceneNames kNames{.clockText = {}, .bar = {}, .scoreText = {}, .levelUpBox = {}};
constexpr StoryRules kRules{.levelTime = 0,
                            .bubbleDelay = 8,
                            .happyPause = kLaughTicks,
                            .barRise = {1, 1},
                            .bonusPerSecond = 0,
                            .effects = {},
                            .names = &kNames};

// Names are looked up exactly as written, so "freind" and "halooween" must keep the spelling that
// the scripts and calls use.
constexpr EffectName kEffects[] = {
    {"sob", SOUND_SOB, EffectName::Stoppable},
    {"watch", SOUND_WATCH},
    {"click", SOUND_CLICK},
    {"laugh", SOUND_LAUGH, EffectName::Stoppable},
    {"tense", SOUND_TENSED},
    {"cry", SOUND_CRY, EffectName::Stoppable},
    {"drop", SOUND_DROP},
    {"clap", SOUND_CLAP},
    {"doorOpen", SOUND_DOOROPEN1},
    {"doorClose", SOUND_DOORCLOSE},
    {"quindle", SOUND_QUINDLEENTER},
    {"freind", SOUND_FREINDENENTER},
    {"switchOn", SOUND_SWITCHON},
    {"fear", SOUND_AFRAID},
    {"cheer", SOUND_CHEER},
    {"halooween", SOUND_HALLOWEEN},
    {"happy", SOUND_LAUGH1},
    {"bat", SOUND_BAT},
};

constexpr MoodSound kMoodSounds[] = {
    {"crying", SOUND_CRY},      {"sobbing", SOUND_SOB},  {"watch", SOUND_WATCH},
    {"hereThere", SOUND_WATCH}, {"tense", SOUND_TENSED},
};
// Her moods change as elsewhere at the fair; only the table of sounds is the room's own, with
// "hereThere" added.
constexpr Temper kTemper{kQuindleWaiting, kQuindleUpset, kMoodSounds};

constexpr const char* kFriends[] = {"boy", "girl", "mBoy"};

/// Sends the friend whose entrance this is to a pose.
Action friendTo(const char* label) {
    // An entrance is nested inside its friend, so this climbs from parent to parent and moves the
    // nearest one that has the label. If none has it, nothing happens.
    return [label](Clip& entrance) {
        for (Clip* holder = entrance.parent(); holder; holder = holder->parent())
            if (holder->hasLabel(label)) return void(holder->gotoAndStop(label));
    };
}

}  // namespace

SelectionScreen_Spookfair::SelectionScreen_Spookfair(Spookfair& game)
    : StoryLevel(game, "SelectionScreen_Spookfair", kRules),
      spookfair(game),
      own(game.statics),
      quindle(addAsker("bubble", kTemper, kMoodInterval)) {
    for (const char* link : {"button_FB", "nivapo", "btnUrl"}) hideLink(link);
    mood.pose = &baby;
    // Her wait runs on from the room's first tick, whenever the bubble opens; it stands while she laughs
    // or is carried.
    holdBeat(Beat::Moods, [this] { return isWaiting || !baby.visible; });
    // The wish is tested first, because wished() is null when the bubble asks for something other
    // than a room. What counts is the pointer's position inside the wished zone, so dropping her
    // at another room's door is refused.
    onDropIf(
        "Dbaby", [this] { return wished() && child(wished()->zone).contains(stage().pointer().position()); },
        [this] { rightDrop(*wished()); });
    // The switch works only while the bubble asks for it, so an early tap during her entrance does
    // nothing.
    onTap("hitButton", [this] {
        if (bubble.nextAction() == "fr_button") lightOn();
    });
    // While her bubble asks for the light, she wishes for no door to be carried to.
    onTap("baby", [this] {
        if (bubble.resting() && wished()) pickUp();
    });
}

void SelectionScreen_Spookfair::init() {
    child("starText").setText(own.taskupStar);
    // Frame 1 is the dark room and frame 2 the lit one. partyStart picks between them, so the
    // entrance plays once until the score is reset.
    if (!own.partyStart) {
        gotoAndStop(1);
        baby.hide();
        countdown.after(kDoorDelay, [this] {
            child("door").gotoAndPlay(2);
            // Despite its name, this flag holds her moods still. It is set from here until the
            // laughter ends, and again after a right drop.
            isWaiting = true;
        });
        return;
    }
    gotoAndStop(2);
    sendAll({"baby", "boy", "girl", "mBoy"}, "normal");
    // These are her poses at the three doors; rightDrop shows the one she was carried to.
    hideAll({"baby1", "baby2", "baby3"});
    mood.wait();
    countdown.after(kWishDelay, [this] { decideWish(); });
}

// Without a clock, it is never too late for a sound.
void SelectionScreen_Spookfair::playEffects(std::string_view name) {
    playNamed(sound, kEffects, name);
}

// The heroine comes in by the door in the dark, and is frightened.
void SelectionScreen_Spookfair::doorClosed() {
    child("door").gotoAndStop(1);
    baby.gotoAndStop("tense1");
    playEffects("tense");
}

void SelectionScreen_Spookfair::switchOn() {
    baby.gotoAndStop("fearAnim");
    playEffects("fear");
    // No room has this wish, so wished() stays null and she cannot be picked up before the light
    // is on.
    bubble.ask("fr_button");  // the switch, and the light that it brings
    hand1.gotoAndStop(kAtSwitch);
}

void SelectionScreen_Spookfair::lightOn() {
    hand1.gotoAndStop(kNoHint);
    bubble.close();
    gotoAndStop(2);
    sound.stopSound(SOUND_QUINDLEENTER);
    playEffects("switchOn");
    hideAll({"baby1", "baby2", "baby3"});
    // Set as soon as the light is on, so that later visits take the short way through init.
    own.partyStart = true;
    // Out of reach on the left, the switch can take no second tap.
    child("hitButton").moveTo({-500, child("hitButton").y});
    child("button1").gotoAndStop(2);
    for (const char* name : kFriends) child(name).gotoAndStop("appearAnim");
    for (const char* inner : {"boy.innerBoy", "girl.innerGirl", "mBoy.innerMc"}) child(inner).gotoAndPlay(2);
    playEffects("freind");
}

void SelectionScreen_Spookfair::showHalloween() {
    child("halloweenWishes").gotoAndPlay(2);
    sound.stopSound(SOUND_AFRAID);
    playEffects("cheer");
    sound.stopSound(SOUND_FREINDENENTER);
    sendAll({"boy", "girl", "mBoy"}, "yeah");
}

// Called by the banner on its frame 15. The banner is put back to frame 1, and after the pause of
// kLaughTicks everybody calms down, her moods are released and the first wish is made. The flag
// must be cleared for her moods to run again.
void SelectionScreen_Spookfair::makeHappy() {
    sound.stopSound(SOUND_CHEER);
    child("halloweenWishes").gotoAndStop(1);
    sendAll({"girl", "mBoy"}, "clap");
    child("boy").gotoAndStop("happy");
    baby.gotoAndStop("laugh");
    playAll({"laugh", "happy", "clap"});
    afterHappyPause([this] {
        for (const int id : {SOUND_LAUGH, SOUND_CLAP, SOUND_LAUGH1}) sound.stopSound(id);
        sendAll({"baby", "boy", "girl", "mBoy"}, "normal");
        isWaiting = false;
        mood.wait();
        decideWish();
    });
}

// Once her bubble rests, the hand points at what it asks for: the switch in the dark, else at her.
void SelectionScreen_Spookfair::actProp() {
    hand1.gotoAndStop(bubble.nextAction() == "fr_button" ? kAtSwitch : kAtQuindle);
}

// The list lives in the statics and shrinks from visit to visit. With "fr_games" and "fr_dinner"
// in it, the first two wishes are those in random order; the third draw comes back empty and gives
// "fr_trick".
void SelectionScreen_Spookfair::decideWish() {
    const std::string wish = drawWithoutRepeat(own.itemArray, stage().random());
    bubble.ask(wish.empty() ? "fr_trick" : wish);
}

// Each row ties a wish to all that follows from it: "fr_dinner" is dropped on hitDinner, shows
// baby2 and opens level 3. The pointer is into a static table, so it stays good after the call.
const SelectionScreen_Spookfair::Room* SelectionScreen_Spookfair::wished() const {
    static constexpr Room kRooms[] = {
        {"fr_games", "hitGames", "baby1", 2, kAtGames},
        {"fr_dinner", "hitDinner", "baby2", 3, kAtDinner},
        {"fr_trick", "hitTrick", "baby3", 4, kAtTrick},
    };
    for (const Room& room : kRooms)
        if (bubble.nextAction() == room.wish) return &room;
    return nullptr;
}

void SelectionScreen_Spookfair::onButton(const std::string& name) {
    if (name == "button_FB") game.links.open({Link::PortalSocial});
    if (name == "nivapo") spookfair.playMoreGames();
    if (name == "btnUrl") game.links.open({Link::FamilySite});
}

void SelectionScreen_Spookfair::pickUp() {
    bubble.takeDown();
    // Taking the bubble down must not lose its request, since wished() is read here and again at
    // the drop.
    hand1.gotoAndStop(wished()->hint);
    for (const int id : {SOUND_CRY, SOUND_SOB, SOUND_WATCH, SOUND_TENSED}) sound.stopSound(id);
    // The copy Dbaby is what the child carries. Hiding the real one below also holds her moods, as
    // the Moods beat checks whether she is visible.
    carrying.take(child("Dbaby"), &baby);
    playEffects("click");
    bigHand.hide();
    baby.hide();
}

// The level number must be in the statics before startLevel runs. The short delay lets her be seen
// standing at the door, and her moods are held meanwhile.
void SelectionScreen_Spookfair::rightDrop(const Room& room) {
    hand1.gotoAndStop(kNoHint);
    isWaiting = true;
    mood.rest();
    child(room.standing).show();
    own.currentLevel = room.level;
    countdown.after(kLeavingDelay, [this] {
        game.showPointer();
        game.startLevel();
    });
}

void SelectionScreen_Spookfair::wrongDrop() {
    // The hand and the bubble return only when she has flown home. The bubble goes back to its
    // label without a new request, so the same wish stands.
    carrying.sendBack(baby.bounds().centre(), [this](Clip* home) {
        home->pressableAsWhole().show();
        hand1.gotoAndStop(kAtQuindle);
        bubble.clip.gotoAndStop("canAct");
    });
    playEffects("drop");
    mood.restart();
    // She takes it badly only when her moods are not being held.
    if (!isWaiting) mood.upset();
}

void SelectionScreen_Spookfair::addScripts(Scripts& clip) {
    using cue::stop;
    using Self = SelectionScreen_Spookfair;
    // Frame 1 holds the door shut until init plays it from frame 2. She was hidden there and is
    // revealed on frame 29, before the door closes behind her.
    clip("doorset_40")
        .at(1, stop)
        .at(4, effect("doorOpen"))
        .at(13, silence(SOUND_DOOROPEN1))
        .at(18, effect("bat"))
        .at(26, effect("quindle"))
        .at(29, reveal("baby"))
        .at(32, effect("doorClose"))
        .at(39, silence(SOUND_BAT))
        .at(43, stop, call(&Self::doorClosed));
    clip("babytensewatchins2copy_178").at(19, stop, call(&Self::switchOn));
    clip("Boycomeatquindlefr_144").at(1, stop).at(5, stop, friendTo("happy"));
    clip("ch2comingatquindlefront_130").at(1, stop).at(8, stop, friendTo("happy"));
    clip("position_76").at(1, stop).at(5, stop, call(&Self::showHalloween));
    bubbleScript(clip("hintbubble2copy9_192"), 5, call(&Self::actProp));
}

}  // namespace merrimix::spookfair
