/*
 * Runs the stall's customers one after another until nobody is left, then hands over to the
 * dinner. A customer is drawn, arrives, gets a random order and sees it in the bubble; hudCame()
 * then opens the counter and starts the clock on their patience. Serving stops that clock, and
 * checkPeople() clears the counter and calls the next one. currentCust and currentOrder are shared
 * by these steps and by the counter's recipes, and both are empty between visits.
 */
#include "games/moonhollow/party/step4.h"

#include "games/moonhollow/costume.h"

#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

// Mood names are put together at run time from a customer's letter and a step's sound: "h" and
// "Watch" give "hWatch". Renaming an entry here silently breaks that link.
constexpr EffectName kEffects[] = {
    {"hSob", SOUND_SOB},
    {"hWatch", SOUND_WATCH},
    {"hTense", SOUND_TENSED},
    {"jSob", SOUND_SOBJ},
    {"jWatch", SOUND_WATCHJ},
    {"jTense", SOUND_TENSEDJ},
    {"aSob", SOUND_SOBA},
    {"aWatch", SOUND_WATCHA},
    {"aTense", SOUND_TENSEDA},
    {"kSob", SOUND_SOBK},
    {"kWatch", SOUND_WATCHK},
    {"kTense", SOUND_TENSEDK},
    {"hThank", SOUND_QUINDLETHANKU},
    {"hYummy", SOUND_QUINDLEYUMMY},
    {"aThank", SOUND_DORRINTHANKU},
    {"aYummy", SOUND_DORRINYUMMY},
    {"kThank", SOUND_SUVETTETHANKU},
    {"kYummy", SOUND_SUVETTEYUMMY},
    {"jThank", SOUND_PAVVOTHANKU},
    {"jYummy", SOUND_PAVVOYUMMY},
    {"crowdAmbience", SOUND_CROWDAMBIENCE},
    {"crowdAmbienceStop", SOUND_CROWDAMBIENCE, EffectName::Stop},
    {"nightAmbienceSound", SOUND_NIGHTAMBIENCE},
    {"nightAmbienceSoundStop", SOUND_NIGHTAMBIENCE, EffectName::Stop},
    {"hudAppearSound", SOUND_SIDEHUD},
    {"liqDropSound", SOUND_LIQDROP},
    {"liqDropSoundStop", SOUND_LIQDROP, EffectName::Stop},
    {"appear", SOUND_CHARAPPEAR},
};

constexpr SceneRules kRules{
    .story = {.levelTime = 300,
              .bubbleDelay = 0,
              .happyPause = 0,
              .barRise = {.length = 1, .step = 1},
              .bonusPerSecond = 10,
              .effects = kEffects},
    .barStep = 9,
    .group = 3,
    .hoverSound = true,
};

constexpr int kFirstCustomer = 10;
constexpr int kNextCustomer = 20;
constexpr int kMoodInterval = 50;

/// A customer's mood, one step at a time: the label that follows, and the sound that goes with it.
struct CustomerStep {
    std::string_view from, to, sound;
};
// Tense and sobbing follow each other in turn, so a customer who is kept waiting never leaves on
// her own.
constexpr CustomerStep kWaiting[] = {{"normal", "watch", "Watch"},
                                     {"watch", "tense", "Tense"},
                                     {"tense", "sobbing", "Sob"},
                                     {"sobbing", "tense", "Tense"}};
// Has no step from "sobbing", so a further mistake doesn't change the mood of a customer already
// there.
constexpr CustomerStep kUpset[] = {
    {"normal", "tense", "Tense"}, {"watch", "tense", "Tense"}, {"tense", "sobbing", "Sob"}};

/// The mood sounds of each customer: watch, tense, sob.
struct Voice {
    std::string_view who, letter;
    int watch, tense, sob;
};
constexpr Voice kVoices[] = {
    {"quindle", "h", SOUND_WATCH, SOUND_TENSED, SOUND_SOB},
    {"pavvo", "j", SOUND_WATCHJ, SOUND_TENSEDJ, SOUND_SOBJ},
    {"dorrin", "a", SOUND_WATCHA, SOUND_TENSEDA, SOUND_SOBA},
    {"kestrin", "k", SOUND_WATCHK, SOUND_TENSEDK, SOUND_SOBK},
};

// Gives null both for no customer and for a name not in the table, and the callers rely on that.
const Voice* voiceOf(const Clip* customer) {
    if (!customer) return nullptr;
    for (const Voice& voice : kVoices)
        if (customer->name == voice.who) return &voice;
    return nullptr;
}

}  // namespace

Step4_Moonhollow::Step4_Moonhollow(Moonhollow& game)
    : Step_Moonhollow(game, "Step4_Moonhollow", kRules, commonEffects()) {
    for (const Voice& voice : kVoices) {
        child(voice.who).setInput(false).gotoAndStop("blank");
        wearsCostume(voice.who, std::string(voice.who));
    }
    eyeBallBowl.hide();
    soupBowl.hide();
    RequestBubble(bubble, {}).mirror(true);  // towards the counter, whose picture still reads
    child("raniMc").gotoAndStop("seat");
    child("rajaMc").gotoAndStop("walkAnim");
    playEffects("crowdAmbience");
    playEffects("nightAmbienceSound");
    // The customer at the counter grows impatient, and only her own mood sounds go on.
    addStep(after(Beat::Display), [this] { stopLoopSounds1(); });
    // serve() sets isWaiting and hudCame() clears it, so time spent leaving, arriving and reading
    // the recipe doesn't count against the customer.
    addStep(after(Beat::Clock), [this] {
        if (!isWaiting) custReaction();
    });
    counter();
    recipes();
}

void Step4_Moonhollow::addScripts(Scripts& clip) {
    stallScripts(clip);
}

void Step4_Moonhollow::init() {
    // Both zones stay closed until a recipe step opens them.
    hitBowl.setInput(false);
    hitPlate.setInput(false);
    sequence.after(kFirstCustomer, [this] { callRandomPerson(); });
}

bool Step4_Moonhollow::pointerIn(std::string_view zone) {
    const Clip* place = find(zone);
    return place && place->contains(stage().pointer().position());
}

std::string Step4_Moonhollow::letter() const {
    const Voice* voice = voiceOf(currentCust);
    return voice ? std::string(voice->letter) : "";
}

void Step4_Moonhollow::callRandomPerson() {
    // Drawing takes the name out of arr2, so an empty list means that everyone has had a turn.
    if (arr2.empty()) return handOffToTheDinner();
    currentCust = &child(drawWithoutRepeat(arr2, stage().random()));
    currentCust->gotoAndStop("comeAnim");
    playEffects("appear");
}

void Step4_Moonhollow::custCame() {
    if (!currentCust) return;
    currentCust->gotoAndStop("normal").setInput(true);
    // The order is drawn first, because the glow, the bubble and the step picture below depend on
    // it.
    currentOrder = drawWithoutRepeat(orderArr, stage().random());
    markAlikeTreat();
    bubble.child("hint").gotoAndStop(currentOrder);
    showOrderStep(1);
    bubble.gotoAndPlay(1);
}

// The figure sits either beside the steps or inside them, so it is looked up after the step has
// been set, then dressed in the costume chosen earlier.
void Step4_Moonhollow::showOrderStep(int step) {
    if (Clip* steps = bubble.find("hint.step")) steps->gotoAndStop(step);
    Clip* who = bubble.find("hint.who");
    if (!who) who = bubble.find("hint.step.who");
    if (who && currentCust) {  // the one at the counter, as they stand there
        who->gotoAndStop(currentCust->name);
        dress(*who, currentCust->name, own.costume);
    }
}

// Candies and fingers have no recipe and open the counter at once. For "red" the panel is played
// instead, and its frame 4 calls hudCame().
void Step4_Moonhollow::actHint() {
    if (currentOrder.find("candy") != std::string::npos || currentOrder == "finger") return hudCame();
    hudMc.child("mc").gotoAndStop(currentOrder);
    hudMc.play();
}

void Step4_Moonhollow::hudCame() {
    canPick = canServe = true;
    isWaiting = false;
    waitingTime = 0;
    // The first step: a bowl from the pile, or the eyeball of the order's colour.
    if (soupOrder()) setHand("bowls");
    if (currentOrder == "green") setHand("eyeGreen");
    if (currentOrder == "red") setHand("eyeRed");
    if (currentOrder == "blue") setHand("eyeBlue");
}

void Step4_Moonhollow::hudGone() {
    hudMc.gotoAndStop(1);
}

void Step4_Moonhollow::loookDwnObjectDone() {
    waitingTime = 0;
    if (currentCust) currentCust->gotoAndStop("normal");
}

void Step4_Moonhollow::custReaction() {
    // Counts calls up to 50, then moves the mood one step and starts again from zero.
    if (!currentCust || ++waitingTime < kMoodInterval) return;
    waitingTime = 0;
    for (const CustomerStep& step : kWaiting)
        if (currentCust->at(step.from)) {
            currentCust->gotoAndStop(std::string(step.to));
            // Leaving after the first match matters: going on, a customer just moved from "normal"
            // to "watch" would match the next row and be tense at once.
            return playEffects(letter() + std::string(step.sound));
        }
}

// Runs along with the display and silences the mood sounds that no longer match the customer's
// label, so a change of pose from anywhere ends the old sound.
void Step4_Moonhollow::stopLoopSounds1() {
    const Voice* voice = voiceOf(currentCust);
    if (!voice) return;
    if (currentCust->currentLabel() != "watch") sound.stopSound(voice->watch);
    if (currentCust->currentLabel() != "tense") sound.stopSound(voice->tense);
    if (currentCust->currentLabel() != "sobbing") sound.stopSound(voice->sob);
}

void Step4_Moonhollow::wrongDrop() {
    // The item reappears on the counter when its flight back ends, not at the drop, and the hand
    // is updated after that.
    carrying.sendBack(homeOf(*carrying.targetObject()), [this](Clip* item) {
        putBack(item->pressableAsWhole());
        carryChanged();
    });
    playEffects("drop");
    if (!currentCust) return;
    for (const CustomerStep& step : kUpset)
        if (currentCust->at(step.from)) {
            currentCust->gotoAndStop(std::string(step.to));
            playEffects(letter() + std::string(step.sound));
            break;
        }
    waitingTime = 0;
}

// Runs when the customer has gone and returns the counter to its starting state, whether or not a
// dish was left half made.
void Step4_Moonhollow::checkPeople() {
    eyeBallBowl.gotoAndStop(1).hide();
    soupBowl.gotoAndStop(1).hide();
    // A thing still in the hand is put back here; one already flying home is left to the callback
    // given in wrongDrop(), or it would be put back twice.
    if (carrying.any() && !carrying.returning()) {
        if (Clip* item = carrying.targetObject()) putBack(item->pressableAsWhole());
        carrying.release();
    }
    hand1.gotoAndStop(1);
    handFrame.clear();
    child("greenSoup").gotoAndStop(1);
    child("orangeSoup").gotoAndStop(1);
    child("soup1.spoon1").show();
    child("soup2.spoon2").show();
    // Recorded before currentCust and currentOrder are cleared below, and only for a treat really
    // handed over.
    if (isServed && currentCust)
        if (std::string* order = own.order(currentCust->name)) *order = currentOrder;
    if (currentCust) currentCust->setInput(false).gotoAndStop("blank");
    currentCust = nullptr;
    currentOrder.clear();
    isServed = false;
    sequence.after(kNextCustomer, [this] { callRandomPerson(); });
}

void Step4_Moonhollow::handOffToTheDinner() {
    for (const Voice& voice : kVoices) child(voice.who).gotoAndStop("blank");
    btnPause.setInput(false);
    // Level 8 is the dinner's place in the level table.
    handOff(8, MUSIC_INGAME5, groupScore());
}

}  // namespace merrimix::moonhollow
