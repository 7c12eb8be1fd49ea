/*
 * Runs one visit to a front door, whose course depends on treat() and goodbye(). The constructor
 * poses the figures for that visit and has trickOrTreat register the answers; init then starts the
 * night sounds and, shortly after, opening. On a goodbye the door is already open and the resident
 * is the one remembered in own. Otherwise the children knock, and the tap on the door leads to
 * openTheDoor, which chooses the resident and sets person3. From then on, scripts at the ends of
 * the animations call the next step, until the visit hands off or shows its box.
 */
#include "games/moonhollow/door/step3_treat.h"

#include "stage/stage.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

// The names witchBye and manBye are put together at run time from own.randPerson1 and "Bye", so a
// text search won't find their use. They must keep matching the residents' names.
constexpr EffectName kEffects[] = {
    {"nightAmbienceSound", SOUND_NIGHTAMBIENCE},
    {"nightAmbienceSoundStop", SOUND_NIGHTAMBIENCE, EffectName::Stop},
    {"knockKnockSound", SOUND_KNOCKKNOCK},
    {"trickOrTreat", SOUND_TRICKORTREAT},
    {"openDoorSound", SOUND_DOOROPENHIT},
    {"batFlySound", SOUND_BATFLYDOOR},
    {"bothScare", SOUND_BOTHSCARE},
    {"allScareSound", SOUND_ALLSCARE},
    {"witchLaughSound", SOUND_WITCHLAUGH},
    {"evilLaughSound", SOUND_EVILLAUGH},
    {"wutchTrick", SOUND_WITCHTRICK},
    {"manTrick", SOUND_MANTRICK},
    {"witchComeInside", SOUND_WITCHCOMEINSIDE},
    {"manComeInside", SOUND_MANCOMEINSIDE},
    {"okBothSay", SOUND_OKBOTH},
    {"witchTreat", SOUND_WITCHTREAT},
    {"manTreat", SOUND_MANTREAT},
    {"allLaughSound", SOUND_ALLLAUGH},
    {"allThanks", SOUND_ALLTHANKS},
    {"frndsHpyHalwnSay", SOUND_FRNDSHAPPYHALWIN},
    {"witchWishSay", SOUND_WITCHHAPPYHALLOWEEN},
    {"ManWishSay", SOUND_MANHAPPYHALLOWEEN},
    {"goFrFeast", SOUND_GOFEAST},
    {"thankuFrTrick", SOUND_THANKUFRTRICK},
    {"mixBybye", SOUND_MIXBYE},
    {"witchBye", SOUND_WITCHBYE},
    {"manBye", SOUND_MANBYE},
};

constexpr SceneRules kRules{
    .story = {.levelTime = 360,
              .bubbleDelay = 4,
              .happyPause = 20,
              .barRise = {.length = 1, .step = 1},
              .bonusPerSecond = 10,
              .effects = kEffects},
    .barStep = 5,
    .group = 2,
    .hoverSound = true,
};

// The resident only grows a little tense, and silently; with the bowl in hand, too.
constexpr MoodStep kResidentWaiting[] = {{"normal", "tense"}};
const Temper kResidentTemper{kResidentWaiting, kResidentWaiting, {}};
constexpr int kResidentMoodInterval = 70;
/// The bowl to take a lolly from glows in the hands of the one at the door while she offers it.
constexpr Glow kBowlGlow{{255, 170, 40}, 13};

}  // namespace

// currentAct is a copy, so the act stays fixed for this visit even if own.quindleAct changes.
// goodbye(), in contrast, reads own.endByeFlag afresh at each call.
Step3_Treat_Moonhollow::Step3_Treat_Moonhollow(Moonhollow& game)
    : Step_Moonhollow(game, "Step3_Treat_Moonhollow", kRules, commonEffects()),
      resident(addAsker("bubbleM", kResidentTemper, kResidentMoodInterval)),
      currentAct(own.quindleAct) {
    continueGroup(groupScore());
    resident.bubble.mirror(true);
    for (const char* name : {"quindle", "kestrin", "pavvo", "dorrin", "witch", "man"}) {
        child(name).setInput(false).gotoAndStop("blank");
        // Compared as string_view because name is a plain pointer, and == on two of those would
        // compare addresses. The residents wear no costume.
        if (std::string_view(name) != "witch" && std::string_view(name) != "man") wearsCostume(name, name);
    }
    for (const char* who : {"quindle", "kestrin"}) wearsCostume(std::string("Dall.") + who + "Fig", who);
    quindle.gotoAndStop("normal");
    kestrin.gotoAndStop("normal");
    child("bgMc").gotoAndStop(currentAct == "Trick" ? 1 : 2);
    if (treat()) {
        child("pavvo").gotoAndStop("normal");
        child("dorrin").gotoAndStop("normal");
    }
    if (goodbye()) {
        doorMc.gotoAndStop(2);
        // No door is opened on a goodbye, so getRandomPerson does not run and person3 has to be
        // found here from the name kept in own.
        person3 = find(own.randPerson1);
        if (person3) person3->gotoAndStop("normal");
    }
    trickOrTreat();
    // After the moods, which may give her the bowl anew in a tenser pose.
    addStep(after(Beat::Moods), [this] { lightBowl(); });
}

// The bowl is looked up on each run because a change of pose can bring in another clip, or one
// without a bowl. Once a lolly is in the hand, carrying.any() is true and an empty Glow puts the
// light out.
void Step3_Treat_Moonhollow::lightBowl() {
    if (!person3) return;
    Clip* bowl = person3->find("mc.mc1");
    if (!bowl) return;
    const bool offered = resident.bubble.nextAction() == "giveLolly" && !carrying.any();
    bowl->glow = offered ? kBowlGlow : Glow{};
}

void Step3_Treat_Moonhollow::addScripts(Scripts& clip) {
    visitScripts(clip);
}

void Step3_Treat_Moonhollow::init() {
    for (const char* zone : {"hitLolly1", "hitLolly", "hitKid", "hitAll", "hitDoor"})
        child(zone).setInput(false);
    doorMc.setInput(false);
    playEffects("nightAmbienceSound");
    sequence.after(5, [this] { opening(); });
}

// The views point at string literals, so they stay valid after the return. On a trick, pavvo and
// dorrin are left out and sendChildren leaves them blank.
std::vector<std::string_view> Step3_Treat_Moonhollow::children() const {
    if (treat()) return {"quindle", "kestrin", "pavvo", "dorrin"};
    return {"quindle", "kestrin"};
}

void Step3_Treat_Moonhollow::sendChildren(const Frame& frame) {
    for (const std::string_view name : children()) child(name).gotoAndStop(frame);
}

void Step3_Treat_Moonhollow::opening() {
    if (goodbye()) {
        if (person3) person3->gotoAndStop("viewAnim");
        quindle.gotoAndStop("thanksAnim");
        kestrin.gotoAndStop("thanksAnim");
        return;
    }
    // The knocking script counts here: the first pass makes it 1 and jumps back for another knock,
    // the second makes it 2, resets it and goes on to the call. A leftover count would change the
    // number of knocks.
    loopCnt = 0;
    quindle.gotoAndStop("knockAnim");
    kestrin.gotoAndStop("viewAnim");
    if (treat()) {
        child("pavvo").gotoAndStop("viewAnim");
        child("dorrin").gotoAndStop("viewAnim");
    }
}

void Step3_Treat_Moonhollow::getRandomPerson() {
    // With no resident yet, a draw of 0.7 becomes 1.4, cut to 1, the witch; 0.3 becomes 0.6, cut
    // to 0, the man. Later doors simply swap the two.
    if (own.randPerson1.empty())
        own.randPerson1 = static_cast<int>(stage().random().next() * 2) == 1 ? "witch" : "man";
    else
        own.randPerson1 = witch() ? "man" : "witch";
    person3 = &child(own.randPerson1);
    resident.mood.pose = person3;
}

void Step3_Treat_Moonhollow::openTheDoor() {
    // Has to come first: the steps below use person3 and ask witch(), and both are settled here.
    getRandomPerson();
    doorMc.gotoAndStop(2);
    playEffects("openDoorSound");
    const char* coming = treat() ? "comeAnim" : "comeAnim1";
    // The witch's bats fly out first; the balloon man peeks out and waits in the doorway.
    sequence
        .after(5,
               [this, coming] {
                   if (witch()) {
                       child("batAnim").gotoAndStop(2);
                       playEffects("batFlySound");
                   } else {
                       person3->gotoAndStop(coming);
                   }
               })
        .then(15,
              [this] {
                  sendChildren("shiverAnim");
                  playEffects(treat() ? "allScareSound" : "bothScare");
              })
        .then(20,
              [this] {
                  child("batAnim").gotoAndStop(1);
                  child("shadowMc").gotoAndStop(1);
              })
        .then(5, [this, coming] {
            // The delays add up to 45. The witch starts to come only now, while the man has been
            // in his pose since 5, so his inner clip is played on from where it stopped.
            if (witch())
                person3->gotoAndStop(coming);
            else if (Clip* peek = person3->find("mc"))
                peek->play();
        });
}

void Step3_Treat_Moonhollow::endThisLevel() {
    handOff(6, MUSIC_INGAME4, groupScore());
}

// Clears the time, bar, score and turns that outlive this step. own.randPerson1 is left alone, so
// the next door still goes to the other resident.
void Step3_Treat_Moonhollow::replayGroup() {
    own.lTime = 0;
    own.barFrame = 1;
    groupScore() = 0;
    own.quindleTurnDone = own.pavvoTurnDone = false;
}

void Step3_Treat_Moonhollow::boxNext() {
    // Set before the base method runs, so that it goes on from the catch game's number, the same 6
    // that endThisLevel hands off to.
    statics.currentLevel = 6;
    Step_Moonhollow::boxNext();
}

}  // namespace merrimix::moonhollow
