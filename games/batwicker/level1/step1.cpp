/*
 * Holds the frame on which the crafts and costumes of this level run: the rules, Lorvie's moods,
 * the choice of the next craft, the hints and the handling of the pen stand. The constructor
 * registers all the handlers, and init starts the first request after a short delay. From then on,
 * an answered request starts an animation or opens the next request, and scripts on animation
 * frames call back into the level. The pointing hand is shared state: the hint methods set its
 * frame, and several taps and drops are accepted only on the right one.
 */
#include "games/batwicker/level1/step1.h"

#include "flow/game.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::batwicker {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"sob2", SOUND_LORVIESOB},
    {"stopSob2", SOUND_LORVIESOB, EffectName::Stop},
    {"laugh2", SOUND_LORVIELAUGH},
    {"stopLaugh2", SOUND_LORVIELAUGH, EffectName::Stop},
    {"tense2", SOUND_LORVIETENSE},
    {"bat", SOUND_BATSOUND},
    {"stopBat", SOUND_BATSOUND, EffectName::Stop},
    {"scissor", SOUND_SCISSORSOUND},
    {"stopScissor", SOUND_SCISSORSOUND, EffectName::Stop},
    {"peeble", SOUND_PEEBLESOUND},
};

constexpr StoryRules kRules{
    .levelTime = 300,
    .bubbleDelay = 5,
    .happyPause = 30,
    .barRise = {.length = 29, .step = 12},
    .bonusPerSecond = 10,
    .effects = kEffects,
};
constexpr int kStartDelay = 10;
constexpr int kMoodInterval = 60;

// Lorvie never only watches: she goes straight to tense.
constexpr MoodStep kLorvieWaiting[] = {
    {"normal", "tense", "tense2"},
    {"tense", "sobbing", "sob2"},
    {"sobbing", "tense", "tense2"},
    {"ExpNormal", {}, "tense2", 1, MoodStep::Within},
    {"ExpTense", {}, "sob2", 1, MoodStep::Within},
    {"ExpSobbing", {}, "tense2", -1, MoodStep::Within},
};
// Unlike the waiting table, this has no row that leads on from "sobbing" or "ExpSobbing", so
// Lorvie doesn't go back to tense from there.
constexpr MoodStep kLorvieUpset[] = {
    {"normal", "tense", "tense2"},
    {"tense", "sobbing", "sob2"},
    {"ExpNormal", {}, "tense2", 1, MoodStep::Within},
    {"ExpTense", {}, "sob2", 1, MoodStep::Within},
};
constexpr MoodSound kLorvieSounds[] = {
    {"tense", SOUND_LORVIETENSE},
    {"ExpTense", SOUND_LORVIETENSE},
    {"sobbing", SOUND_LORVIESOB},
    {"ExpSobbing", SOUND_LORVIESOB},
};
const Temper kLorvieTemper{kLorvieWaiting, kLorvieUpset, kLorvieSounds};

// The place to which a pen flies back. The pens are carried on behalf of the stand, so homeOf
// answers with this point for it.
constexpr Point kStandHome{503, 386};

}  // namespace

// The two askers are made first, because the groups registered in the body refer to quindle and
// lorvie. The body only registers handlers; nothing is asked until init.
BWStep1::BWStep1(Game& game)
    : BWStep(game, "BWStep1", kRules),
      quindle(addAsker("bubbleH", kQuindleTemper, kMoodInterval)),
      lorvie(addAsker("bubbleA", kLorvieTemper, kMoodInterval)) {
    looseItems({"bat", "tissue", "thread", "scissor", "glue", "hMC", "oMC", "bMC", "twoMC", "spider1",
                "spider2", "bothGhost", "bCard", "allPunch", "skirt", "rHand", "pumpkin2", "phone"});
    stackItem("tissue", "Dtissue");  // one sheet is taken from the box, which stays
    batGroup();
    palmGroup();
    tissueGroup();
    phoneCall();
    lorvieComes();
    pumpkinAndTshirt();
    spidersAndGhosts();
    theCard();
    // The phone in the hand rings as long as the one on the table would.
    addStep(before(Beat::Clock), [this] { child("Dphone").gotoAndStop(phone.currentFrame() == 1 ? 1 : 2); });
}

void BWStep1::addScripts(Scripts& clip) {
    bubbleScript(clip("hintquindleste01_800"), 3, call(&Self::actHintH));
    bubbleScript(clip("hintlorvste01_803"), 3, call(&Self::actHintA));
    for (const char* whole : {"Mc_Babystandingstep01_661", "Mc_Lorvie3copy2_755", "Symbol16_792"})
        clip(whole).at(1, cue::stop, asWhole);
    craftScripts(clip);
    costumeScripts(clip);
}

void BWStep1::init() {
    quindle.appearAs(baby, "normal");
    // Lorvie has no appearAs until the door opens, so her mood is given a pose to work on from the
    // start.
    lorvie.mood.pose = &lorvieAtDoor;
    sequence.after(kStartDelay, [this] { decideFirstAction(); });
}

// The three crafts come in a random order, and then the phone rings.
void BWStep1::decideFirstAction() {
    // Each craft calls this again when it is done. An empty code means that none is left to draw,
    // so with three crafts the fourth call makes the phone ring.
    if (const std::string code = drawWithoutRepeat(activityArray, stage().random()); !code.empty()) {
        askH(code);
        return;
    }
    phone.nextFrame();
    playEffects("phoneRing");
}

void BWStep1::askH(std::string code) {
    quindle.askCalmly(std::move(code));
}

void BWStep1::askA(std::string code) {
    lorvie.askCalmly(std::move(code));
}

// Called from the script of Quindle's bubble, so the hints and the input of the paper, the shirt
// cloth and the scissors come with the bubble and not with the request. carryChanged comes last,
// to correct the hint if the wanted thing is already in the hand.
void BWStep1::actHintH() {
    quindle.mood.wait();
    if (quindle.asks("fr_tissuePaper") && !carrying.holds("Dtissue")) hand1.gotoAndStop(kAtTissue);
    if (quindle.asks("fr_keepGhost")) pointAt(child("hitPlaceTakeGhost"), kAtGhostInHand);
    if (quindle.asks("fr_oPaper")) child("oMC").setInput(true);
    if (quindle.asks("fr_tshirt")) child("bMC").setInput(true);
    if (quindle.asks("fr_scissor2")) scissor.setInput(true);
    for (const char* pen : {"fr_blackPen", "fr_blackPen2", "fr_blackPen3", "fr_whitePen"})
        if (quindle.asks(pen)) hand1.gotoAndStop(kAtStand);
    carryChanged();
}

void BWStep1::actHintA() {
    lorvie.mood.wait();
    if (lorvie.asks("fr_quindle")) hand1.gotoAndStop(kAtLorvieAtDoor);
    if (lorvie.asks("fr_openCupboard")) pointAt(child("hitPlaceCupboard"), kAtCupboard);
    if (lorvie.asks("fr_cupboard")) {
        hand1.gotoAndStop(kAtLorvie);
        lorvieBeside.setInput(true);
    }
    if (lorvie.asks("fr_quindle2")) {
        hand1.gotoAndStop(kAtLorvieAtCupboard);
        lorvieAtCupboard.setInput(true);
    }
    if (lorvie.asks("fr_invert")) pointAt(child("hitPlaceSkirt"), kAtSkirt);
    carryChanged();
}

// Once the thing that she wants is in the hand, the hand shows where it goes; when it flies back, where
// to find it again.
void BWStep1::carryChanged() {
    const PlaceFor places[] = {
        {quindle, "fr_keepPalm", "DhMC", "hitPlaceKeepPalm", kAtPalmPlace},
        {quindle, "fr_oPaper", "DoMC", "hitPlaceInFrontQuindle", kAtQuindlesTable},
        {quindle, "fr_finalTshirt", "DtwoMC", "hitPlaceFinal", kAtDressForShirt},
        {quindle, "fr_bCard", "DbCard", "hitPlaceInFrontQuindle", kAtTableForCard},
        {quindle, "fr_allPunch", "DallPunch", "hitPlaceInFrontQuindle", kAtTableForPunch},
        {quindle, "fr_tshirt", "DbMC", "hitPlaceInFrontQuindle", kAtTableForShirt},
        {lorvie, "fr_hang", "Dskirt", "hitPlaceFinal", kAtDressForSkirt},
    };
    pointWhileCarried(places);
    if (quindle.asks("fr_tissuePaper")) hand1.gotoAndStop(carrying.holds("Dtissue") ? kNoHint : kAtTissue);
    // The orange spider waits on the shelf among the ghosts, where it looks like the room's decoration: the
    // hand shows it as soon as she asks for it, until it is picked up.
    if (lorvie.asks("fr_spider2")) hand1.gotoAndStop(carrying.holds("Dspider2") ? kNoHint : kAtOrangeSpider);
    const bool penAsked = quindle.asks("fr_blackPen") || quindle.asks("fr_blackPen2") ||
                          quindle.asks("fr_blackPen3") || quindle.asks("fr_whitePen");
    // With something in the hand the stand is not pointed at; a pen just taken would otherwise
    // bring the hint back to where it came from.
    if (penAsked && !carrying.any()) hand1.gotoAndStop(kAtStand);
}

// The handler runs long after this call has returned, so it copies pen and standFrame. The pointer
// itself must stay valid for the level, as string literals do.
void BWStep1::penFromStand(std::initializer_list<const char*> requests, const char* pen, int standFrame) {
    for (const char* request : requests)
        onTap(quindle, request, "stand", [this, pen, standFrame] {
            if (!handAt(kAtStand)) return;
            stand.gotoAndStop(standFrame);
            // The stand is passed as the source, so on a miss putBack and homeOf receive the stand
            // and not the pen.
            carrying.take(child(pen), &stand);
            playEffects("click");
            hand1.gotoAndStop(kNoHint);
        });
}

void BWStep1::putBack(Clip& item) {
    if (&item == &stand) {
        const bool blackPen =
            quindle.asks("fr_blackPen") || quindle.asks("fr_blackPen2") || quindle.asks("fr_blackPen3");
        // The stand is refilled only while a request for that same pen is open. With frame 2 and
        // fr_blackPen2 open, a missed drop gives frame 1 and the pen can be taken again; once the
        // request is answered, the stand stays on frame 2 until the drawing ends.
        if ((stand.currentFrame() == 2 && blackPen) ||
            (stand.currentFrame() == 3 && quindle.asks("fr_whitePen")))
            stand.gotoAndStop(1);
    } else {
        BWStep::putBack(item);
    }
}

Point BWStep1::homeOf(Clip& item) {
    return &item == &stand ? kStandHome : BWStep::homeOf(item);
}

// Hides what the animation itself draws. The method called at the end of the animation has to show
// those clips again, or their later form.
void BWStep1::drawing(const char* animation, std::initializer_list<Clip*> hidden) {
    for (Clip* clip : hidden) clip->hide();
    baby.gotoAndStop(animation);
}

void BWStep1::timeOut() {
    // All four poses are blanked, since any of them may be the one in view when the time runs out.
    for (Clip* pose : {&baby, &lorvieAtDoor, &lorvieBeside, &lorvieAtCupboard}) pose->gotoAndStop("blank");
    phone.gotoAndStop(1);
    BWStep::timeOut();
}

// The last frame of Lorvie's closing words calls this. Both requests are closed only after the
// happy pause, just before the box opens.
void BWStep1::endTheLevel() {
    baby.gotoAndStop("endLaugh");
    sound.playSound(SOUND_LAUGH);
    lorvieBeside.gotoAndStop("laugh4");
    sound.playSound(SOUND_LORVIELAUGH);
    beginFinale();
    afterHappyPause([this] {
        playEffects("stopLaugh");
        sound.stopSound(SOUND_LAUGH);
        sound.stopSound(SOUND_LORVIELAUGH);
        quindle.answered();
        lorvie.answered();
        openLevelUpBox();
    });
}

}  // namespace merrimix::batwicker
