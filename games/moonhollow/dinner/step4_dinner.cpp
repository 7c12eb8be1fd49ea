/*
 * Builds the dinner scene and the helpers its steps share. The constructor blanks parents and
 * children, dresses the children, ties the three askers to the clips that act out their moods, and
 * calls comingHome and parentsCome. After that, init closes the touch zones and lets comeIn start
 * the evening after a short delay. sendKids and sendParents move a group to one frame, orderOf
 * looks up a child's order in the state kept in own, and inFrontOfTheTable decides who covers the
 * table.
 */
#include "games/moonhollow/dinner/step4_dinner.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

// A Stop row names the same sound as its starting row, so the two must keep one sound id, or the
// ambience would play on.
constexpr EffectName kEffects[] = {
    {"crowdAmbience", SOUND_CROWDAMBIENCE},
    {"crowdAmbienceStop", SOUND_CROWDAMBIENCE, EffectName::Stop},
    {"nightAmbienceSound", SOUND_NIGHTAMBIENCE},
    {"nightAmbienceSoundStop", SOUND_NIGHTAMBIENCE, EffectName::Stop},
    {"CharAppearLong", SOUND_APPEARLONG},
    {"snacksLooks", SOUND_SNACKSLOOKS},
    {"allYesSay", SOUND_ALLYES},
    {"prayerSound", SOUND_LUNCHPRAYER},
    {"batFlySound", SOUND_BATFLYDOOR},
    {"allScareSound", SOUND_ALLSCARE},
    {"charAppearSound", SOUND_CHARAPPEAR},
    {"dadKidsGift", SOUND_DADKIDSDIAL},
    {"cantAcceptGift", SOUND_CANTACCEPTGIFT},
    {"watASuprise", SOUND_WATASUPRISE},
    {"groupClapSound", SOUND_GROUPCLAP},
    {"allLaughSound", SOUND_ALLLAUGH},
    {"momLaugh", SOUND_MOMLAUGH},
    {"dadLaugh", SOUND_DADLAUGH},
    {"allThanks", SOUND_ALLTHANKS},
    {"dorrinpavvoThanks", SOUND_THANKUDORRINPAVVO},
    {"bothParentWish", SOUND_PARENSBOTHWISH},
    {"frndsHpyHalwnSay", SOUND_FRNDSHAPPYHALWIN},
    {"aLaugh", SOUND_LAUGHA},
    {"jLaugh", SOUND_LAUGHJ},
    {"kLaugh", SOUND_LAUGHK},
};

constexpr SceneRules kRules{
    .story = {.levelTime = 300,
              .bubbleDelay = 4,
              .happyPause = 20,
              .barRise = {.length = 1, .step = 1},
              .bonusPerSecond = 10,
              .effects = kEffects},
    .barStep = 9,
    .group = 3,
    .hoverSound = true,
};

// The parents only grow a little tense, and silently, with a glass in hand or without.
constexpr MoodStep kParentWaiting[] = {{"normal", "tense"}};
const Temper kParentTemper{kParentWaiting, kParentWaiting, {}};
constexpr int kParentMoodInterval = 70;
constexpr int kQuindleMoodInterval = 60;

}  // namespace

// Members are initialised in the order the header declares them. bubbleHome reads quindle.bubble,
// so the quindle asker must stay declared ahead of it.
Step4_Dinner_Moonhollow::Step4_Dinner_Moonhollow(Moonhollow& game)
    : Step_Moonhollow(game, "Step4_Dinner_Moonhollow", kRules, commonEffects()),
      dad(addAsker("bubbleD", kParentTemper, kParentMoodInterval)),
      mom(addAsker("bubbleM", kParentTemper, kParentMoodInterval)),
      quindle(addAsker("bubbleH", kQuindleTemper, kQuindleMoodInterval)) {
    continueGroup(groupScore());
    momMc.setInput(false).gotoAndStop("blank");
    dadMc.setInput(false).gotoAndStop("blank");
    for (const char* who : {"quindle", "pavvo", "kestrin", "dorrin"}) {
        // A child has two figures, for example quindle and quindle1, and both wear the costume
        // kept under the plain name.
        const std::string standing = std::string(who) + "1";
        for (const std::string& figure : {std::string(who), standing}) {
            child(figure).setInput(false).gotoAndStop("blank");
            wearsCostume(figure, who);
        }
        wearsCostume(std::string("DQuindleAll.") + who, who);
        child(std::string(who) + "Bowl").hide();
    }
    dad.mood.pose = &dadMc;
    mom.mood.pose = &momMc;
    quindle.mood.pose = &child("quindle");
    playEffects("crowdAmbience");
    playEffects("nightAmbienceSound");
    comingHome();
    parentsCome();
}

void Step4_Dinner_Moonhollow::addScripts(Scripts& clip) {
    dinnerScripts(clip);
}

void Step4_Dinner_Moonhollow::init() {
    for (const char* zone :
         {"hitDad", "hitMom", "hitQuindle", "hitPavvo", "hitAllKidsPlace", "hitChairAllPlace"})
        child(zone).setInput(false);
    sequence.after(10, [this] { comeIn(); });
}

// Matches by prefix, so both "pavvo" and "pavvo1" find the order kept for pavvo. An unknown name
// or a child without an order gives an empty string, which candy() answers with false.
std::string Step4_Dinner_Moonhollow::orderOf(std::string_view who) {
    for (const char* kid : {"quindle", "pavvo", "kestrin", "dorrin"})
        if (who.starts_with(kid))
            if (const std::string* order = own.order(kid)) return *order;
    return "";
}

void Step4_Dinner_Moonhollow::sendKids(const Frame& frame) {
    sendAll({"quindle", "pavvo", "kestrin", "dorrin"}, frame);
}

void Step4_Dinner_Moonhollow::sendParents(const Frame& frame) {
    sendAll({"mom", "dad"}, frame);
}

void Step4_Dinner_Moonhollow::inFrontOfTheTable(Clip& figure, bool front) {
    Clip& room = *table.parent();
    // One that already sits on that side stays: moved again, it would land on the other.
    if ((room.indexOf(figure) > room.indexOf(table)) == front) return;
    // With the table at index 3 and a figure at 5 that should be behind, 5 > 3 differs from front,
    // so the figure is put at 3, the table's own place. The test compares indexes within one
    // parent, so the figure must be a direct child of the room.
    room.addChildAt(figure.shared_from_this(), room.indexOf(table) + (front ? 1 : 0));
}

}  // namespace merrimix::moonhollow
