/*
 * Sets up the dressing scene and gives its dressing and story parts their common sounds, rules and
 * bubble helpers. The constructor blanks the figures, ties them to the shared costume and
 * registers the taps, drops and timed steps; init() then closes the tap zones and has Quindle ask
 * for the first tap. From there taps and the ends of animations carry the scene on. Both parts
 * speak through the one bubble, whose expected action decides which tap or drop is accepted, so a
 * helper that changes it must leave bubble, hand and flags in agreement.
 */
#include "games/moonhollow/costumes/step2.h"

#include <cmath>

#include "stage/stage.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

// One sound may stand under two names: "wrapBandedSound" starts the wrapping sound and
// "wrapBandedSoundStop" ends it, so the wrapping scripts need both.
constexpr EffectName kEffects[] = {
    {"pumkinOnoffSound", SOUND_PUMPKINONOFF},
    {"nightAmbienceSound", SOUND_NIGHTAMBIENCE},
    {"dressUpTalk", SOUND_DRESSUPTALK},
    {"CharAppearLong", SOUND_APPEARLONG},
    {"charAppearSound", SOUND_CHARAPPEAR},
    {"fourObjectAppear", SOUND_FOUROBJECTAPPEAR},
    {"fourObjectDisAppear", SOUND_FOUROBJECTDISAPPEAR},
    {"shake", SOUND_SHAKE},
    {"objectPlaceSound", SOUND_OBJECTPLACED},
    {"quindleNewLaugh", SOUND_QUINDLENEWLAUGH},
    {"wrapBandedSound", SOUND_WRAPBANDED},
    {"wrapBandedSoundStop", SOUND_WRAPBANDED, EffectName::Stop},
    {"growlMummy", SOUND_GROWELMUMMY},
    {"pavvoFlySound", SOUND_PAVVOFLY},
    {"iAmWitchTalk", SOUND_IAMWITCH},
    {"catJumpSound", SOUND_CATJUMP},
    {"quindleShockSound", SOUND_QUINDLESHOCK},
    {"catEatFish", SOUND_EATFISH},
    {"broomCatSound", SOUND_BROOMCAT},
    {"catMeowSound", SOUND_CATMEOW},
    {"broomQuindleSound", SOUND_BROOMQUINDLE},
    {"broomPlaceSound", SOUND_BROOMPLACED},
    {"pavvoVampireTalk", SOUND_PAVVOVAMPIRE},
    {"quindleRelaxSound", SOUND_QUINDLERELAX},
    {"woodTopDwnSound", SOUND_WOODGRAVE},
    {"woodenBoxSound", SOUND_WOODBOXOPEN},
    {"kestrinIsMummy", SOUND_KESTRINMUMMY},
    {"confinBoxSound", SOUND_COFFINEBOXPUSH},
    {"dorrinFrankestien", SOUND_DORRINFRANKENSTIEN},
    {"growlDorrin", SOUND_GROWELDORRIN},
    {"growlQuindle", SOUND_QUINDLEGROWL},
    {"quindleFly", SOUND_QUINDLEFLY},
    {"frndsGoTalk", SOUND_TRICKTREAT},
    {"iShouldGo", SOUND_SHOULDGO},
};

constexpr SceneRules kRules{
    .story = {.levelTime = 480,
              .bubbleDelay = 4,
              .happyPause = 20,
              .barRise = {.length = 1, .step = 1},
              .bonusPerSecond = 10,
              .effects = kEffects},
    .barStep = 2,
    .group = 1,
};
constexpr int kQuindleMoodInterval = 60;

}  // namespace

Step2_Moonhollow::Step2_Moonhollow(Moonhollow& game)
    : Step_Moonhollow(game, "Step2_Moonhollow", kRules, commonEffects()),
      quindle(addAsker("bubbleH", kQuindleTemper, kQuindleMoodInterval)) {
    withoutPauseButton();
    continueGroup(own.totalScore1);
    for (const char* name : {"quindle", "quindle1", "kestrin", "dorrin", "pavvo", "cat"})
        child(name).setInput(false).gotoAndStop("blank");
    child("fish").hide();
    // Quindle is drawn by three clips in different parts of the scene. They are tied to the same
    // costume, so a change of clip does not change what she wears.
    for (const char* name : {"quindle", "quindle1", "quindle2"}) wearsCostume(name, "quindle");
    wearsCostume("coffin", "kestrin");  // the mummy in the coffin
    for (const char* who : {"pavvo", "dorrin", "kestrin"}) {
        wearsCostume(who, who);
        wearsCostume(std::string(who) + "2", who);
    }
    dressingUp();
    telling();
    toys();
    // The clock goes on counting under the box, where it can lose nothing.
    addStep(before(Beat::Display), [this] {
        if (endGame) clock.tick();
    });
    addStep(before(Beat::Clock), [this] {
        // The count advances only while iconFlag is set. On the twentieth beat both are reset
        // before the shake starts, so no second hint is due until shakeStep() has finished this
        // one and set the flag again.
        if (iconFlag && ++iconCnt == 20) {
            iconFlag = false;
            iconCnt = 0;
            shakeAnIcon();
        }
    });
}

void Step2_Moonhollow::addScripts(Scripts& clip) {
    dressingScripts(clip);
    storyScripts(clip);
}

void Step2_Moonhollow::init() {
    // The zones start closed and are opened by the step that needs them, so a tap cannot run ahead
    // of the scene.
    for (const ClipPtr& clip : children())
        if (clip->name.starts_with("hit")) clip->setInput(false);
    quindle.mood.pose = &child("quindle2");
    // The portraits on the wall are pictures of the four, awake: their eyes never shut.
    iconMc.setTrait("eyes", "open");
    sequence.after(5, [this] {
        firstThoughtLarge(true);
        quindle.bubble.ask("clickMe");
        hand1.gotoAndStop(kAtQuindleOnTheRug);
    });
}

void Step2_Moonhollow::firstThoughtLarge(bool large) {
    // Her first thought holds her under the finger, the arrow and the row of four portraits side by side.
    constexpr double kFirstThoughtScale = 1.45;
    Clip& bubble = quindle.bubble.clip;
    // usualBubbleScale is 0 while the bubble has its usual size and otherwise holds the size to go
    // back to. A repeated call with the same argument therefore returns here, and 1.45 is not
    // saved as the usual size.
    if (large == (usualBubbleScale != 0)) return;
    const double scale = large ? kFirstThoughtScale : usualBubbleScale;
    usualBubbleScale = large ? bubble.scaleY : 0;
    // A mirrored bubble has a negative scaleX. From -1 it becomes -1.45, and the sign is kept on
    // the way back too. scale is worked out before usualBubbleScale is overwritten, as the way
    // back reads it.
    bubble.scaleX = std::copysign(scale, bubble.scaleX);
    bubble.scaleY = scale;
}

void Step2_Moonhollow::actHint() {
    // A thought keeps nobody waiting, and nor does a story tap
    if (!quindle.bubble.nextAction().empty() && !tapInBubble) quindle.mood.wait();
}

// actHint() would take the expected action for a spoken request and make Quindle wait; tapInBubble
// prevents that until storyTap() clears it.
void Step2_Moonhollow::askByHand(std::string_view request, Hint hint) {
    // The bubble shows the tap and what it makes; the tap counts at once, as the hand shows it.
    quindle.bubble.think(std::string(request));
    quindle.bubble.expect(std::string(request));
    tapInBubble = true;
    hand1.gotoAndStop(hint);
}

void Step2_Moonhollow::storyTap(std::string_view request, std::string_view name, Reaction reaction) {
    onTap(quindle, request, name, [this, reaction = std::move(reaction)] {
        // The bubble, the flag and the hand are cleared before the reaction runs, so a reaction
        // may ask for the next tap without having its request wiped out.
        quindle.bubble.close();
        tapInBubble = false;
        hand1.gotoAndStop(kNoHint);
        updateScoreBar();
        reaction();
    });
}

}  // namespace merrimix::moonhollow
