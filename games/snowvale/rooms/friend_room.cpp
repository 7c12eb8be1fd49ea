/*
 * Runs a visit to a friend's room from its start to the return to the map. The constructor takes
 * the clock, score and bar frame from `sv`, and `init` schedules the room's first request. When
 * the visit's last laugh is over the map icon plays up to its rest frame, whose script calls
 * `santaAskForIcon`; only then does the button take input. A press goes through `onButton` to
 * `backToMap`, which writes the same three values back to `sv` before it starts the map.
 */
#include "games/snowvale/rooms/friend_room.h"

#include <cmath>

#include "games/snowvale/sounds.h"
#include "stage/library/library.h"
#include "stage/stage.h"

namespace merrimix::snowvale {
namespace {

// The names that every room knows, beyond those of every level of the game.
constexpr EffectName kRoomEffects[] = {
    {"wow", SOUND_WOWSOUND},
    {"santaLaugh", SOUND_SANTALAUGH, EffectName::Stoppable},
    {"icon", SOUND_HIGHLIGHTSOUND, EffectName::Stoppable},
};

// A base that every room copies; the constructor fills the empty `effects` with the room's own
// names.
constexpr StoryRules kRules{
    .levelTime = 360,  // each room sets its clock to the one that the rooms share
    .bubbleDelay = 5,
    .happyPause = 30,  // a laugh lasts at least so many ticks
    .barRise = {.length = 29, .step = 12},
    .bonusPerSecond = 0,
    .effects = {},
};
constexpr int kMoodInterval = 60;
constexpr MoodStep::Match kWithin = MoodStep::Within;

// Santa and Hobbern frown, silently, and no more.
constexpr MoodStep kFrown[] = {{"normal", "tense"}, {"ExpNormal", {}, {}, 1, kWithin}};
constexpr MoodStep kSantaUpsetAtDorrins[] = {
    {"normal", "tense"}, {"tense", "sobbing"}, {"ExpNormal", {}, {}, 1, kWithin}};

// The third row leads from sobbing back to tense, so a long wait swings between the two. The upset
// table below has no such row and ends at sobbing.
constexpr MoodStep kDorrinWaiting[] = {
    {"normal", "tense", "dorrinTense"},
    {"tense", "sobbing", "dorrinSob"},
    {"sobbing", "tense", "dorrinTense"},
    {"ExpNormal", {}, "dorrinTense", 1, kWithin},
};
constexpr MoodStep kDorrinUpset[] = {{"normal", "tense", "dorrinTense"},
                                     {"tense", "sobbing", "dorrinSob"},
                                     {"ExpNormal", {}, "dorrinTense", 1, kWithin}};
constexpr MoodSound kDorrinSounds[] = {
    {"tense", SOUND_DORRINTENSESOUND},
    {"ExpTense", SOUND_DORRINTENSESOUND},
    {"sobbing", SOUND_DORRINSOBBINGSOUND},
    {"ExpSobbing", SOUND_DORRINSOBBINGSOUND},
};

// The last three rows name no target, only a step: +1 from ExpNormal, +1 from ExpTense, then -1
// from ExpSobbing, the same swing as in the rows above them.
constexpr MoodStep kTobrickWaiting[] = {
    {"normal", "tense", "tobrickTense"},
    {"tense", "sobbing", "tobrickSobbing"},
    {"sobbing", "tense", "tobrickTense"},
    {"ExpNormal", {}, "tobrickTense", 1, kWithin},
    {"ExpTense", {}, "tobrickSobbing", 1, kWithin},
    {"ExpSobbing", {}, "tobrickTense", -1, kWithin},
};
constexpr MoodStep kTobrickUpset[] = {
    {"normal", "tense", "tobrickTense"},
    {"tense", "sobbing", "tobrickSobbing"},
    {"ExpNormal", {}, "tobrickTense", 1, kWithin},
    {"ExpTense", {}, "tobrickSobbing", 1, kWithin},
};
constexpr MoodSound kTobrickSounds[] = {
    {"tense", SOUND_TOBRICKTENSESOUND},
    {"ExpTense", SOUND_TOBRICKTENSESOUND},
    {"sobbing", SOUND_TOBRICKSOBBINGSOUND},
    {"ExpSobbing", SOUND_TOBRICKSOBBINGSOUND},
};

constexpr MoodStep kFennetWaiting[] = {
    {"normal", "tense", "fennetTense"},
    {"tense", "sobbing", "fennetSobbing"},
    {"sobbing", "tense", "fennetTense"},
    {"ExpNormal", {}, {}, 1, kWithin},
};
constexpr MoodStep kFennetUpset[] = {{"normal", "tense", "fennetTense"},
                                     {"tense", "sobbing", "fennetSobbing"},
                                     {"ExpNormal", {}, {}, 1, kWithin}};
constexpr MoodSound kFennetSounds[] = {
    {"tense", SOUND_FENNETTENSE},
    {"ExpTense", SOUND_FENNETTENSE},
    {"sobbing", SOUND_FENNETSOB},
    {"ExpSobbing", SOUND_FENNETSOB},
};

}  // namespace

const Temper kSantaFrowning{kFrown, kFrown, {}};
// Only the second table differs from `kSantaFrowning`: waiting still stops at tense, while a wrong
// drop can take him on from tense to sobbing.
const Temper kSantaTemperAtDorrins{kFrown, kSantaUpsetAtDorrins, {}};
const Temper kDorrinTemper{kDorrinWaiting, kDorrinUpset, kDorrinSounds};
const Temper kTobrickTemper{kTobrickWaiting, kTobrickUpset, kTobrickSounds};
const Temper kFennetTemper{kFennetWaiting, kFennetUpset, kFennetSounds};
const Temper kHobbernTemper{kFrown, kFrown, {}};

// `room` is kept as a reference and read until `backToMap`, so the rules must outlive the room. It
// is declared before `cast_` and the askers, whose initialisers read it and push into `cast_`;
// keep that order.
FriendRoom::FriendRoom(Snowvale& game, const std::string& symbol, const RoomRules& rules)
    : SVStep(game, symbol,
             [&] {
                 StoryRules own = kRules;
                 own.effects = rules.effects;
                 return own;
             }()),
      room(rules) {
    clock.set(sv.step3Time);
    gameScore = sv.step3Score;
    // The bar is carried between map and room as a frame number, not as a value.
    part("gameBar").gotoAndStop(sv.step3Happiness);
    child("scoreText").setText(gameScore);
}

void FriendRoom::iconScript(ClipScript& script, int restFrame) {
    script.at(1, cue::stop, cue::asWhole)
        .at(
            restFrame, cue::stop, cue::asWhole, [](Clip& icon) { icon.child("icon").gotoAndStop(2); },
            cue::effect("icon"), cue::call(&FriendRoom::santaAskForIcon));
}

void FriendRoom::init() {
    btnIcon.setInput(false);
    // `decideFirstAction` belongs to the derived room, so it is called from here on a delay and
    // not from the constructor, where that part does not exist yet.
    sequence.after(kFirstRequestDelay, [this] { decideFirstAction(); });
    sound.stopCurrentMusic();
    sound.playMusic(room.music);
}

void FriendRoom::playEffects(std::string_view name) {
    // Once the visit is closed or the clock is at zero, every name is ignored, including those
    // that stop a sound.
    if (endGame || clock.levelTime() <= 0) return;
    if (!playNamed(sound, kRoomEffects, name)) SVStep::playEffects(name);
}

void FriendRoom::santaAskForIcon() {
    hand1.gotoAndStop(room.iconHint);
    btnIcon.setInput(true);
    // The icon leads back to the map, whose drawings are then ready.
    game.stage().foresee(game.library.symbol("SelectionScreen"));
}

// The order of calls matters: `actHintH` and `actHintS` take entries 0 and 1 of `cast_`. Quindle
// and Santa get these as members of the base, before a derived room can add its friends.
Asker& FriendRoom::addPerson(std::string_view bubble, const Temper& temper, Clip& figure) {
    Asker& who = addAsker(bubble, temper, kMoodInterval);
    who.mood.pose = &figure;
    cast_.push_back(&who);
    return who;
}

void FriendRoom::ask(Asker& who, std::string code) {
    who.askCalmly(std::move(code));
}

// Keeps a reference to `who`, not a copy, so the clip must last as long as the room.
void FriendRoom::onLaughEnd(Clip& who, const char* label, std::function<void()> then) {
    laughEnds.push_back({[&who] { return &who; }, label, std::move(then)});
}

void FriendRoom::actHint(Asker& who) {
    restsAt(who);
}

void FriendRoom::onButton(const std::string& name) {
    // `santaAskForIcon` puts the hand on this frame, so a press before the icon is offered does
    // nothing.
    if (name == "btnIcon" && hand1.currentFrame() == room.iconHint && btnIcon.at("end") && !endGame)
        backToMap();
}

void FriendRoom::backToMap() {
    // Comes before the bar's frame is saved below.
    updateScoreBar();
    child("scoreText").setText(gameScore);
    sv.step3Time = clock.levelTime();
    sv.step3Score = gameScore;
    sv.step3Happiness = child("gameBar").currentFrame();
    for (const std::string_view stop : room.iconStops) playEffects(stop);
    // Set only after the loop above, since `playEffects` returns at once when it is true. From
    // here a second press is ignored too.
    endGame = true;

    game.showPointer();
    sound.stopAllSoundEffects();
    sound.stopCurrentMusic();
    sv.currentLevel = kMapLevel;
    snowvale.startGame1();
    // After the change, which stops whatever plays.
    sound.playMusic(MUSIC_INGAME3);
    sound.playSound(SOUND_SELECTSOUND2);
}

}  // namespace merrimix::snowvale
