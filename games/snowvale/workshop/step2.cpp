/*
 * Runs the workshop as a chain of requests: a figure asks through a bubble, a drop answers, the
 * reaction changes poses and clips, and an animation script or the end of a laugh raises the next
 * request. The constructor restores time, score and happiness, parks the drop zones and registers
 * the handlers; init then sets the scene and schedules the first request. The frame of hand1 is
 * shared between the hints, which set it from a table, and the tap and drop handlers, some of
 * which test it to know what is being carried.
 */
#include "games/snowvale/workshop/step2.h"

#include "games/snowvale/workshop/cues.h"

namespace merrimix::snowvale {

using namespace cue;

namespace {

// The names that playEffects and playAll look for. A Stoppable row also answers to its name with
// "stop" in front: "fire" is ended by "stopFire", "santaLaugh" by "stopSantaLaugh". Names such as
// "laugh", "talk" and "click" are used by the step but have no row here.
constexpr EffectName kEffects[] = {
    {"stopClap", SOUND_CLAP, EffectName::Stop},
    {"santaLaugh", SOUND_SANTALAUGH, EffectName::Stoppable},
    {"fire", SOUND_FIRESOUND, EffectName::Stoppable},
    {"icon", SOUND_HIGHLIGHTSOUND, EffectName::Stoppable},
    {"doorClose", SOUND_DOORCLOSESOUND},
    {"appear", SOUND_APPEARSOUND},
    {"wow", SOUND_WOWSOUND},
    {"hurray", SOUND_HURRAYSOUND},
    {"yes", SOUND_YESSOUND},
    {"write", SOUND_WRITEPIRELLESOUND},
    {"quindleYea", SOUND_QUINDLEYEASOUND},
    {"quindleDone", SOUND_QUINDLEDONESOUND},
    {"quindleWelcome", SOUND_QUINDLEWELCOMESOUND},
    {"quindleMerryChristmas", SOUND_QUINDLEMERRYCHRISTMASSOUND},
    {"santaMerryChristmas", SOUND_SANTAMERRYCHRISTMASSOUND},
    {"santaOk", SOUND_SANTAOKSOUND},
    {"santaSure", SOUND_SANTASURESOUND},
    {"santaThanku", SOUND_SANTATHANKYOUSOUND},
};

constexpr StoryRules kRules{
    .levelTime = 300,
    .ticksPerSecond = 31,
    .bubbleDelay = 5,
    .happyPause = 30,
    .barRise = {.length = 29, .step = 12},
    .bonusPerSecond = 0,
    .effects = kEffects,
};
constexpr int kFirstRequestDelay = 10;
constexpr int kMoodInterval = 60;

// At the door she has moods of her own; "lookAtFront" is her "normal".
constexpr MoodStep kQuindleWaiting[] = {
    {"normal", "watch", "watch"},          {"lookAtFront", "watch", "watch"},
    {"watch", "tense", "tense"},           {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"},         {"crying", "sobbing", "sob"},
    {"doorNormal", "doorTense", "tense"},  {"doorTense", "doorSobbing", "sob"},
    {"doorSobbing", "doorTense", "tense"}, {"doorCrying", "doorSobbing", "sob"},
    {"ExpNormal", "ExpTense", "tense"},    {"ExpTense", "ExpSobbing", "sob"},
    {"ExpSobbing", "ExpTense", "tense"},
};
// Shorter than the waiting table. There she goes from "normal" through "watch" and "tense" to
// "sobbing", and then back and forth between the last two; here she skips "watch", and no row
// leads out of "sobbing".
constexpr MoodStep kQuindleUpset[] = {
    {"normal", "tense", "tense"},         {"lookAtFront", "tense", "tense"},
    {"watch", "tense", "tense"},          {"tense", "sobbing", "sob"},
    {"doorNormal", "doorTense", "tense"}, {"doorTense", "doorSobbing", "sob"},
    {"ExpNormal", "ExpTense", "tense"},   {"ExpTense", "ExpSobbing", "sob"},
};
constexpr MoodSound kQuindleSounds[] = {
    {"crying", SOUND_CRY},      {"doorCrying", SOUND_CRY},   {"sobbing", SOUND_SOB},
    {"doorSobbing", SOUND_SOB}, {"ExpSobbing", SOUND_SOB},   {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED},    {"doorTense", SOUND_TENSED}, {"ExpTense", SOUND_TENSED},
};

const Temper kQuindleAtWork{kQuindleWaiting, kQuindleUpset, kQuindleSounds};

// Every zone that open() is given has to be listed here, because the constructor records home
// positions from this list and open() throws for a zone without one.
constexpr const char* kZones[] = {
    "hitPlaceKeepFennetGift", "hitPlaceKeepTobrickGift", "hitPlaceKeepTobrickGift2", "hitPlaceKeepDorrinGift",
    "hitPlaceKeepQuindle",    "hitPlaceKeepPirelleGift", "hitPlacePutPirelleGift",   "hitPlacePutBrindoGift",
    "hitPlacePutMomGift",     "hitPlaceKeepSpoon1",      "hitPlacePickBoth",         "hitPlaceKeepBoth",
    "hitPlacePickAll",
};

}  // namespace

// Which frame of the hand shows the way for what is in the hand.
const SVStep2::ZoneDrop SVStep2::kZoneDrops[] = {
    {false, "fr_keepFennetGift", "DfennetGift", 27, "hitPlaceKeepFennetGift"},
    {false, "fr_tobrickGift", "DaGift", 2, "hitPlaceKeepTobrickGift", 32},
    {false, "fr_keepTobrickGift", "DtobrickGift", 30, "hitPlaceKeepTobrickGift2"},
    {false, "fr_dorvGift", "DdorvGift", 26, "hitPlaceKeepTobrickGift", 40},
    {false, "fr_keepDorrinGift", "DdorrinGift", 34, "hitPlaceKeepDorrinGift"},
    {false, "fr_spoon", "Dspoon", 31, "hitPlaceKeepSpoon1"},
    {true, "fr_pirelleGift", "DjGift", 3, "hitPlaceKeepPirelleGift"},
    {true, "fr_brindoGift", "DmGift", 6, "hitPlaceKeepPirelleGift"},
    {true, "fr_momGift", "Dm2Gift", 8, "hitPlaceKeepPirelleGift"},
    {true, "fr_putPirelleGift", "DpirelleGift", 4, "hitPlacePutPirelleGift"},
    {true, "fr_putBrindoGift", "DbrindoGift", 12, "hitPlacePutBrindoGift"},
    {true, "fr_momGift3", "DmomGift", 9, "hitPlacePutMomGift"},
};

SVStep2::SVStep2(Snowvale& game)
    : SVStep(game, "SVStep2", kRules),
      quindle(addAsker("bubbleH", kQuindleAtWork, kMoodInterval)),
      santa(addAsker("bubbleS", kSantaTemper, kMoodInterval)) {
    clock.set(sv.step2Time);
    gameScore = sv.step2Score;
    child("scoreText").setText(gameScore);
    bar.set(sv.step2Happiness);
    for (Clip* clip : {&santa2, &quindleClip, &quindle2}) clip->gotoAndStop("blank").setInput(false);
    for (const char* name : {"dorrinGift", "pirelleGiftCupboard", "spoon2", "shoes2", "tobrickGiftCupboard",
                             "brindoGiftCupboard", "dorrinGiftCupboard", "fennetGiftCupboard", "momGift",
                             "brindoGift", "pirelleGift", "tobrickGift", "m2GiftCupboard"})
        child(name).hide().setInput(false);
    glass.setInput(false);
    child("fennetGift").setInput(false);
    sendAll({"aGift", "jGift", "mGift", "m2Gift", "dorvGift"}, 2);
    for (const char* name : kZones) {
        Clip& zone = part(name);
        // The position must be noted before park() moves the zone off the stage, or open() would
        // bring it back to the parked place.
        zoneHome_[&zone] = zone.x;
        park(zone);
    }

    looseItems({"shoes", "robot", "bag", "glass", "spoon", "aGift", "jGift", "mGift", "m2Gift", "tobrickGift",
                "fennetGift", "dorvGift", "piano", "dorrinGift", "pShoes"});
    // The drop that answers "fr_glass" waits for Dglass2, so the glass has to be carried as that
    // copy.
    carriedAs("glass", "Dglass2");
    // The pen that comes out is the one that the cup no longer shows: the red one first, then the green.
    stackItem("stand", [this]() -> Clip& { return child("Dpen").gotoAndStop(stand.currentFrame() - 1); });
    onTap("stand", [this] {
        // With one pen out the stand is on frame 2 and Dpen shows frame 1; with both out they are
        // on 3 and 2. At 3 there is nothing left to take, so the tap is ignored.
        if (stand.currentFrame() < 3) pickUp(stand);
    });
    for (const char* name : {"brindoGift", "momGift", "pirelleGift"}) {
        onTap(name, [this, &gift = part(name)] {
            constexpr int kNamed = 3;
            // These gifts go through frames 1 and 2 while they are packed, and can be lifted only
            // once the name is on them.
            if (gift.currentFrame() == kNamed) pickUp(gift);
        });
    }
    santaAlone();
    together();
    intoTheBag();

    const auto row = [this](Clip& who, const char* label, void (Self::*then)()) {
        // The parameter is a reference to a member clip, so the captured reference stays good
        // after row() returns, for as long as the step lives.
        return HoldEnd{[&who] { return &who; }, label, [this, then] { (this->*then)(); }};
    };
    // What follows each held laugh or clap, found by the clip and the pose it stands on. "laugh11"
    // occurs twice: on santaClip it leads to afterFennetLaugh, on quindleClip to afterGreeting. A
    // new laugh needs a row here, or nothing carries the story on.
    laughEnds = {
        row(santaClip, "laugh11", &Self::afterFennetLaugh),
        row(quindleClip, "laugh123", &Self::afterWelcome),
        row(santaClip, "laugh55", &Self::afterDorrinLaugh),
        row(quindleClip, "laugh11", &Self::afterGreeting),
        row(quindleClip, "laugh33", &Self::afterMerry),
        row(quindleClip, "laugh", &Self::afterPirelleLaugh),
        row(quindleClip, "clap5", &Self::afterThumbsUp),
        row(quindleClip, "laughWithShoes", &Self::afterShoes),
        row(quindleClip, "clapSpatula", &Self::afterSpatula),
        row(quindleClip, "laugh2", &Self::afterMomGift),
        row(quindle2, "laugh3", &Self::afterBag),
    };
}

void SVStep2::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint_step2_990"), 3, call(&Self::actHintH));
    bubbleScript(clip("Mc_Hint_step2Santa_995"), 3, call(&Self::actHintS));
    // A press anywhere on either of them names the character.
    for (const char* figure : {"Mc_Babystnd3_4_Lcopy_889", "MC_Santa_Exp_944"}) clip(figure).at(1, asWhole);
    clip("Mc_Babystnd3_4_Lcopy_889").at("clap5", [](Clip& quindle) {
        quindle.child("baby.bubble").gotoAndStop(4);
    });
    santaAloneScripts(clip);
    togetherScripts(clip);
    bagScripts(clip);
}

void SVStep2::init() {
    quindle.mood.pose = &quindleClip;
    santa.appearAs(santaClip, "normal");
    sequence.after(kFirstRequestDelay, [this] { decideFirstAction(); });
    playEffects("fire");
    // The stand stays closed until askForPen opens it for a request.
    stand.setInput(false);
    child("fennetGift").show().gotoAndStop(2);
    santaTable.show();
    // Opened for her entrance; quindleCame11 steps it back.
    door.nextFrame().setInput(false);
    sound.playMusic(MUSIC_INGAME2);
}

void SVStep2::actHintH() {
    restsAt(quindle);
    if (quindle.asks("fr_glass")) glass.pressableAsWhole();
    if (quindle.asks("fr_floor")) {
        constexpr int kOnQuindle = 14;  // she is the one to take, and Santa comes along with her
        open(child("hitPlacePickBoth"));
        // "fr_floor" has no row in kZoneDrops, so showHints() below leaves this frame alone.
        hand1.gotoAndStop(kOnQuindle);
    }
    showHints();
}

void SVStep2::actHintS() {
    restsAt(santa);
    showHints();
}

// Runs when a bubble appears and again whenever the carried thing changes. For "fr_tobrickGift"
// the hand stands on 32 with the zone parked; once DaGift is in the hand it goes to 2 and the zone
// opens; if the gift is let go elsewhere, both go back.
void SVStep2::showHints() {
    for (const ZoneDrop& drop : kZoneDrops) {
        // Rows share zones: three of Quindle's requests use hitPlaceKeepPirelleGift. Without this
        // test a row that is not being asked for would park the zone the current one has just
        // opened.
        if (!(drop.byQuindle ? quindle : santa).asks(drop.request)) continue;
        const bool held = carrying.holds(drop.copy);
        hand1.gotoAndStop(held ? drop.handFrame : drop.idleFrame);
        Clip& zone = child(drop.zone);
        held ? open(zone) : park(zone);
    }
}

void SVStep2::open(Clip& zone) {
    zone.x = zoneHome_.at(&zone);
    zone.pressableAsWhole();
}

// Returns a reference into the static table, which dropInto may keep. An unknown request throws,
// and since the calls are made while the constructor registers handlers, a misspelt name shows up
// as soon as the step is built.
const SVStep2::ZoneDrop& SVStep2::zoneDrop(const char* request) const {
    for (const ZoneDrop& drop : kZoneDrops)
        if (std::string_view(drop.request) == request) return drop;
    throw std::logic_error(std::string("no zone for ") + request);
}

// Parks the zone before the reaction runs, so a reaction may ask for the next thing without the
// old zone still taking drops. The handler keeps a reference to the row, so it must come from
// kZoneDrops and not from a temporary.
void SVStep2::dropInto(const ZoneDrop& drop, Reaction reaction) {
    answerByDrop(drop.byQuindle ? quindle : santa, drop.request, drop.copy, drop.zone, drop.handFrame,
                 [this, &drop, reaction = std::move(reaction)] {
                     park(child(drop.zone));
                     reaction();
                 });
}

// Each drop that answers a pen request closes the stand again. The asker is part of the request:
// "fr_pen" and "fr_pen2" are both used by Santa and by Quindle, with different reactions.
void SVStep2::askForPen(Asker& who, const char* request) {
    who.ask(request);
    stand.pressableAsWhole();
}

Point SVStep2::homeOf(Clip& item) {
    // A pen belongs 30 units off the stand's own y: with the stand at y 400, home is 370.
    return &item == &stand ? Point{stand.x, stand.y - 30} : SVStep::homeOf(item);
}

}  // namespace merrimix::snowvale
