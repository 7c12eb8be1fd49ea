/*
 * Sets up the party level and steers its hints. The constructor creates the four askers, empties
 * the stage and has the chapters register their answers; init() ties each asker to a first clip,
 * closes the drop and tap zones and starts the story after a short delay. From then on an asker's
 * bubble clip calls the matching actHint method, which points the hand at what is wanted and often
 * makes it pressable. carryChanged() corrects the hand when an item is picked up or put back. The
 * chapters share the helpers for bubbles, zones, drums and music.
 */
#include "games/confettix/level2/step2.h"

#include <cmath>

namespace merrimix::confettix {

using namespace cue;

namespace {

// Maps the names used by the scripts and playEffects() to sounds. An entry marked Stop names the
// sound that it ends, so a sound that must be cut short needs two entries. "ladySaxophone" and
// "babySaxoPh" share one sound, and so do their stops.
constexpr EffectName kEffects[] = {
    {"manDrumSound", SOUND_MANDRUM},
    {"manDrumSoundStop", SOUND_MANDRUM, EffectName::Stop},
    {"wowSayBaby", SOUND_WOWSAY},
    {"drinkJuice", SOUND_DRINKJUICE},
    {"ladySaxophone", SOUND_LADYSAXOPHN},
    {"ladySaxophoneStop", SOUND_LADYSAXOPHN, EffectName::Stop},
    {"babySaxoPh", SOUND_LADYSAXOPHN},
    {"babySaxoPhStop", SOUND_LADYSAXOPHN, EffectName::Stop},
    {"saxoPhBaby", SOUND_BABYSAXOPHN},
    {"saxoPhBabyStop", SOUND_BABYSAXOPHN, EffectName::Stop},
    {"GroupClapSound", SOUND_GROUPCLAP},
    {"GroupClapSoundStop", SOUND_GROUPCLAP, EffectName::Stop},
    {"cameraSound", SOUND_CAMERA},
    {"slideSound1", SOUND_SLIDE1},
    {"slideSound2", SOUND_SLIDE2},
    {"slideSound3", SOUND_SLIDE3},
    {"thanksSay", SOUND_QUINDLETHANK},
    {"clockBell", SOUND_CLOCKBELL},
    {"babyHappyNewYr", SOUND_QUINDLEHNY},
    {"allHappyNewYr", SOUND_ALLHNY},
    {"allHappyNewYrTwo", SOUND_HNYALLTWO},
    {"seaNatureSound", SOUND_SEANATURE},
    {"seaNatureSoundStop", SOUND_SEANATURE, EffectName::Stop},
    {"awesomeSound", SOUND_AWESOME},
    {"laughSanta", SOUND_SANTALAUGH},
    {"partyNoiseSound", SOUND_PARTY},
    {"partyNoiseSoundStop", SOUND_PARTY, EffectName::Stop},
    {"cheerSound", SOUND_CHEERSALL},
    {"cheerSoundStop", SOUND_CHEERSALL, EffectName::Stop},
    {"tenCountSound", SOUND_QUINDLETEN},
    {"nineCountSound", SOUND_QUINDLENINE},
    {"eightCountSound", SOUND_QUINDLEEIGHT},
    {"sevenCountSound", SOUND_QUINDLESEVEN},
    {"sixCountSound", SOUND_QUINDLESIX},
    {"fiveCountSound", SOUND_QUINDLEFIVE},
    {"fourCountSound", SOUND_QUINDLEFOUR},
    {"threeCountSound", SOUND_QUINDLETHREE},
    {"twoCountSound", SOUND_QUINDLETWO},
    {"oneCountSound", SOUND_QUINDLEONE},
    {"crackerSound", SOUND_CRACKERCOMBO},
    {"crackerSoundStop", SOUND_CRACKERCOMBO, EffectName::Stop},
    {"dadSureSound", SOUND_DADSURE},
    {"santaSaxoPh", SOUND_SAXOSANTA},
    {"crackerMixSound", SOUND_CRACKERMIX},
    {"quindleSantaSound", SOUND_QUINDLESANTA},
};

constexpr StoryRules kRules{
    .levelTime = 240,
    .bubbleDelay = 5,
    .happyPause = 20,
    .barRise = {.length = 35, .step = 8},
    .bonusPerSecond = 5,
    .effects = kEffects,
    .knock = StoryRules::EachWaiting,
};
constexpr int kStartDelay = 30;
constexpr int kQuindlePatience = 60, kGrownUpPatience = 50;

}  // namespace

// The askers are references to what addAsker() returns, so the base has to be built first. They
// are bound in the order of their declaration in the class, whatever the order here.
Step2_Confettix::Step2_Confettix(Confettix& game)
    : Step_Confettix(game, "Step2_Confettix", kRules),
      quindle(addAsker("bubbleH", kQuindleAtTheParty, kQuindlePatience)),
      dad(addAsker("bubbleD", kGrownUpTemper, kGrownUpPatience)),
      santaAsker(addAsker("bubbleM", kGrownUpTemper, kGrownUpPatience)),
      ladyAsker(addAsker("bubbleL", kGrownUpTemper, kGrownUpPatience)) {
    // Figures not yet on stage are empty and take no taps. santa is not among them: he is there
    // from the start, and drumming(true) below gives him his pose.
    for (Clip* pose : {&baby, &baby1, &slideMc, &baby3, &dadMc, &dad1, &dad2, &santa1, &lady})
        pose->gotoAndStop("blank").setInput(false);
    // The dress and the cycle can be seen early but not used; actHintM() makes each pressable when
    // its request comes up.
    santaDress.setInput(false);
    cycleMc.setInput(false);
    crackermc.gotoAndStop("blank");
    countDownMc.gotoAndStop("blank");
    playEffects("seaNatureSound");
    drumming(true);
    countDownText.setText("");
    looseItems({"saxophoneMc", "saxophoneMc1", "santaDress", "cycleMc"});

    arriving();
    drinks();
    theSlide();
    midnight();
}

void Step2_Confettix::addScripts(Scripts& clip) {
    // The hint methods are called from the bubbles' own clips, not from open(), so a hand or a
    // zone comes in only with its bubble.
    bubbleScript(clip("Mc_Hint_Step2_752"), 3, call(&Self::actHintH));
    bubbleScript(clip("Mc_Hint_Step2fordad_755"), 3, call(&Self::actHintD));
    bubbleScript(clip("Mc_Hint_Step2forman_757"), 3, call(&Self::actHintM));
    bubbleScript(clip("Mc_Hint_Step2forlady_760"), 3, call(&Self::actHintL));
    arrivalScripts(clip);
    slideScripts(clip);
    midnightScripts(clip);
}

void Step2_Confettix::init() {
    // These are the clips that show the askers first; the chapters move an asker to another clip
    // with appearAs().
    quindle.mood.pose = &baby;
    dad.mood.pose = &dadMc;
    santaAsker.mood.pose = &santa;
    ladyAsker.mood.pose = &lady;
    // A zone stays closed until enable() opens it for its request, so that it takes no tap or drop
    // too early. A new zone belongs in this list too.
    for (Clip* zone : {&hitBothPlace, &hitBoth1Place, &hitTrayPlace, &hitBaby2Place, &hitDad2Place,
                       &hitSanta1Place, &hitDad1Place, &hitBaby2FrSlide, &hitWhistlePlace, &hitSantaPlace})
        zone->setInput(false);
    sequence.after(kStartDelay, [this] { decideFirstAction(); });
}

// A negative scale.x asks for a mirrored bubble and is never given to the clip itself. {-1, 1}
// sets scaleX to 1 and calls mirror(true); the default {1, 1} calls mirror(false), which also
// undoes an earlier mirroring.
void Step2_Confettix::placeBubble(Asker& who, Point at, Point scale) {
    Clip& bubble = who.bubble.clip.moveTo(at);
    bubble.scaleX = std::abs(scale.x);
    bubble.scaleY = scale.y;
    who.bubble.mirror(scale.x < 0);  // its tail comes from the other side; the picture reads as drawn
}

// Opens the zone and points the hand at it in one step; hint is a frame label of hand1.
void Step2_Confettix::enable(Clip& zone, const char* hint) {
    zone.pressableAsWhole();
    hand1.gotoAndStop(hint);
}

// The separate drums and their shadow are hidden while he plays and shown when he stops. Stopping
// leaves santa's pose to the caller, and doing it twice gives the same state as once.
void Step2_Confettix::drumming(bool plays) {
    for (const char* drum : {"drumMc", "shadowNewMc"}) child(drum).show(!plays);
    if (plays) santa.gotoAndStop("playWithDrum");
    playEffects(plays ? "manDrumSound" : "manDrumSoundStop");
}

void Step2_Confettix::musicLow() {
    // With the music off or paused nothing is changed, not even the flag, so a muted track is not
    // touched.
    if (statics.musicOff || statics.Paused) return;
    cx.musicFlag = true;
    cx.musicVol = kBandLow;
    sound.musics.at(MUSIC_INGAME2).setVolume(kBandLow);
}

void Step2_Confettix::musicNormal() {
    if (!statics.musicOff && !statics.Paused) sound.musics.at(MUSIC_INGAME2).setVolume(kBandNormal);
    // Cleared even when the volume was left alone, or the flag would stay set if the music was
    // turned off or paused after musicLow().
    cx.musicFlag = false;
}

// Patience runs from the moment that a bubble can be answered, but for most of Santa's requests.
void Step2_Confettix::actHintH() {
    quindle.mood.wait();
    // The two carried together are lit as one while the hand points at them.
    if (quindle.asks("pickUs")) pointAtGroup(hitBothPlace, "pickBothLbl", {&baby, &dadMc});
    if (quindle.asks("wantCurvedSlide")) hand1.gotoAndStop("baby1Lbl");
    if (quindle.asks("clickMeFrSlide")) enable(hitBaby2FrSlide, "slideTopLbl");
    // With the saxophone already in her hand there is nothing to point at; carryChanged() brings
    // the hand back if it is put down.
    if (quindle.asks("wantInstument") && !carrying.holds("DsaxophoneMc1")) hand1.gotoAndStop("babySaxPhLbl");
}

void Step2_Confettix::actHintD() {
    dad.mood.wait();
    // The label follows where he is: dad1 while he sits, dad2 while he stands by the slide.
    if (dad.asks("pickDad")) hand1.gotoAndStop("dad1Lbl");
    if (dad.asks("wantCameraClick") || dad.asks("wantChairDad")) hand1.gotoAndStop("dad2Lbl");
}

void Step2_Confettix::actHintM() {
    // The wait is started per request here, unlike in the other three hint methods: only this
    // request and the one for the clothes start it.
    if (santaAsker.asks("clkdSantaFrNoise")) santaAsker.mood.wait();
    if (santaAsker.asks("wantSantaCloths")) {
        santaAsker.mood.wait();
        santaDress.pressableAsWhole();
        hand1.gotoAndStop("santaClothsLbl");
    }
    if (santaAsker.asks("wantDrumsPlace")) hand1.gotoAndStop("santaCycleLbl");
    if (santaAsker.asks("wantWhistel")) enable(hitWhistlePlace, "whistleLbl");
    // The cycle becomes pressable, but this branch leaves the hand as it is.
    if (santaAsker.asks("wantCycle")) cycleMc.pressableAsWhole();
    if (santaAsker.asks("wantSantaPiano") && !carrying.holds("DsaxophoneMc"))
        hand1.gotoAndStop("ladySaxPhLbl");
}

void Step2_Confettix::actHintL() {
    ladyAsker.mood.wait();
    if (ladyAsker.asks("wantDrink")) enable(hitTrayPlace, "trayPlaceLbl");
    if (ladyAsker.asks("wantInstruL") && !carrying.holds("DsaxophoneMc")) hand1.gotoAndStop("ladySaxPhLbl");
}

// The asked item in the hand needs no pointing at; the one put back does.
void Step2_Confettix::carryChanged() {
    const auto point = [this](Asker& who, const char* code, const char* copy, const char* hint) {
        // Both sides are made a Frame because one is a number and the other a label, which ?:
        // could not join. With wantSantaCloths open, holding "DsantaDress" sends the hand to frame
        // 1, and anything else, or nothing, sends it to "santaClothsLbl". A request that is not
        // open leaves the hand alone.
        if (who.asks(code)) hand1.gotoAndStop(carrying.holds(copy) ? Frame(kNoHint) : Frame(hint));
    };
    point(santaAsker, "wantSantaCloths", "DsantaDress", "santaClothsLbl");
    point(ladyAsker, "wantInstruL", "DsaxophoneMc", "ladySaxPhLbl");
    // The lady's saxophone is asked for by two askers, so the same copy and label serve both
    // lines.
    point(santaAsker, "wantSantaPiano", "DsaxophoneMc", "ladySaxPhLbl");
    point(quindle, "wantInstument", "DsaxophoneMc1", "babySaxPhLbl");
}

}  // namespace merrimix::confettix
