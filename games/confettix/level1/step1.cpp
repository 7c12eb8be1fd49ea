/*
 * Sets the stage for the first step: three askers with their bubbles, the clips they appear in,
 * and the hints for their requests. The constructor blanks the poses not yet in use and calls the
 * set-up of the chapters; init then ties the askers to clips, closes the tap and drop zones and,
 * after a delay, starts the story. A bubble's frame script calls the matching actHint method,
 * which starts that asker's patience, opens the zone a request needs and moves the hint hand. The
 * chapters share these askers, clips and the hand.
 */
#include "games/confettix/level1/step1.h"

namespace merrimix::confettix {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"sobBrindo", SOUND_BRINDOSOB},
    {"cryBrindo", SOUND_BRINDOCRY},
    {"cryBrindo1", SOUND_BRINDOCRY},
    {"laughBrindo", SOUND_BRINDOLAUGH},
    {"laughMom", SOUND_MOMLAUGH},
    {"remoteBeep", SOUND_REMOTEBEEP},
    {"cdPlayerOpen", SOUND_CDPLAYEROPEN},
    {"cdPlayerOpenStop", SOUND_CDPLAYEROPEN, EffectName::Stop},
    {"dadHi", SOUND_DADHI},
    {"quindleHi", SOUND_QUINDLEHI},
    {"fireLoop", SOUND_FIRELOOP},
    {"fireLoopStop", SOUND_FIRELOOP, EffectName::Stop},
    {"yesSound", SOUND_YESBABY},
    {"zoomSound", SOUND_ZOOMTV},
    {"yippeeSound", SOUND_QUINDLEYIPEE},
    {"quindleTickets", SOUND_QUINDLETICKETS},
    {"dadNoSay", SOUND_DADNO},
    {"xylophon1Sound", SOUND_XYLOPH},
    {"xylophon2Sound", SOUND_XYLOPH2},
    {"fishRailInSound", SOUND_FISHRAIL},
    {"fishRailInSoundStop", SOUND_FISHRAIL, EffectName::Stop},
    {"brindoShortLaugh", SOUND_BRINDOSHORTLAUGH},
    {"quindleSorry", SOUND_QUINDLESORRY},
    {"dadOkSound", SOUND_DADOK},
    {"momWowSound", SOUND_MOMWOW},
};

constexpr StoryRules kRules{
    .levelTime = 180,
    .bubbleDelay = 5,
    .happyPause = 20,
    .barRise = {.length = 40, .step = 8},
    .bonusPerSecond = 6,
    .effects = kEffects,
    .knock = StoryRules::EachWaiting,
};
constexpr int kStartDelay = 20;
constexpr int kQuindlePatience = 60, kGrownUpPatience = 50;

}  // namespace

Step1_Confettix::Step1_Confettix(Confettix& game)
    : Step_Confettix(game, "Step1_Confettix", kRules),
      quindle(addAsker("bubbleH", kQuindleTemper, kQuindlePatience)),
      mom(addAsker("bubbleM", kGrownUpTemper, kGrownUpPatience)),
      dad(addAsker("bubbleD", kGrownUpTemper, kGrownUpPatience)) {
    // A character has one clip per place, such as baby, baby1 and baby2 for Quindle. Those waiting
    // their turn sit on "blank" with input off, so that they catch no tap before the story moves
    // the character there.
    for (Clip* pose : {&baby1, &baby2, &dadMc, &dad1, &brindo1, &brindo2})
        pose->gotoAndStop("blank").setInput(false);
    baby.gotoAndStop("normal");
    momMc.gotoAndStop("mLookAtBrindo");
    brindo.gotoAndStop("normal");
    drumStick.setInput(false);
    poscardMc.hide();
    looseItems({"drumStick", "fishStick", "remoteMc"});

    fishing();
    theParcel();
    theTickets();
}

void Step1_Confettix::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint0ForQuindle_476"), 3, call(&Self::actHintH));
    bubbleScript(clip("Mc_Hint0_480"), 3, call(&Self::actHintM));
    bubbleScript(clip("Mc_Hint0fordad_482"), 3, call(&Self::actHintD));
    clip("momstep02_230").at(1, stop, asWhole);
    clip("mc_cdplayer_220").at(1, stop, asWhole);
    fishingScripts(clip);
    parcelScripts(clip);
    televisionScripts(clip);
}

void Step1_Confettix::init() {
    quindle.appearAs(baby, "normal");
    mom.appearAs(momMc, "mLookAtBrindo");
    // Dad is still on the blank frame from the constructor, so just his mood is tied to a clip;
    // the other two are given a pose to appear in.
    dad.mood.pose = &dadMc;
    for (Clip* zone :
         {&hitPostCard, &hitPostCard1, &hitBabyPlace, &hitBaby1Place, &hitBaby2Place, &hitdad1Place})
        zone->setInput(false);
    sequence.after(kStartDelay, [this] { decideFirstAction(); });
}

void Step1_Confettix::placeBubble(Asker& who, Point at, bool mirrored) {
    Clip& bubble = who.bubble.clip.moveTo(at);
    // The scale goes back to 1 before mirroring, so a bubble flipped for its last request starts
    // the next one from the same state.
    bubble.scaleX = bubble.scaleY = 1;
    who.bubble.mirror(mirrored);  // its tail comes from the other side; the picture reads as drawn
}

// Patience runs from the moment that a bubble can be answered; the hand shows what is hard to find.
void Step1_Confettix::actHintH() {
    quindle.mood.wait();
    const auto enable = [this](Clip& zone, const char* hint) {
        zone.pressableAsWhole();
        hand1.gotoAndStop(hint);
    };
    if (quindle.asks("wantStick")) enable(drumStick, "stickLbl");
    if (quindle.asks("wantPostCard")) enable(hitPostCard, "cardLbl");
    if (quindle.asks("wantPostCard1")) enable(hitPostCard1, "card1Lbl");
    if (quindle.asks("clkMeFrFish") || quindle.asks("clkMeFrFish1") || quindle.asks("clkMeFrFish1N"))
        hand1.gotoAndStop("fishLbl");
    if (quindle.asks("wantCdPlayer") || quindle.asks("wantDad")) hand1.gotoAndStop("babyLbl");
    // To the sofa, the hand lies on her where she stands, not on the player or on Dad beside her.
    if (quindle.asks("wantSofa")) hand1.gotoAndStop("baby1PickLbl");
    if (quindle.asks("wantSofa1")) hand1.gotoAndStop("baby2PickLbl");
}

// Mom waits for Brindo as long as it takes.
void Step1_Confettix::actHintM() {}

void Step1_Confettix::actHintD() {
    dad.mood.wait();
    if (dad.asks("wantQuindle")) hand1.gotoAndStop("dadLbl");
}

// The stick in the hand needs no pointing at; the one put back does.
void Step1_Confettix::carryChanged() {
    if (!quindle.asks("wantStick")) return;
    // Both arms are made a Frame because the number kNoHint and a label have no common type for
    // the conditional operator.
    hand1.gotoAndStop(carrying.holds("DdrumStick") ? Frame(kNoHint) : Frame("stickLbl"));
}

// Passing false leaves the clapping on while the laugh ends. Quindle's mood is put to rest either
// way.
void Step1_Confettix::stopTheLaugh(bool andTheClap) {
    playEffects("stopLaugh");
    if (andTheClap) sound.stopSound(SOUND_CLAP);
    quindle.mood.rest();
}

}  // namespace merrimix::confettix
