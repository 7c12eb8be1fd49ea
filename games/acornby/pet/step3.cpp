#include "games/acornby/pet/step3.h"

#include "games/acornby/acornby.h"

namespace merrimix::acornby {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"talk", SOUND_TALK},        {"doll", SOUND_DOLL},        {"doorOpen", SOUND_DOPEN},
    {"doorOpen1", SOUND_DOPEN1}, {"doorClose", SOUND_DCLOSE}, {"tNo", SOUND_TNO},
    {"tLaugh", SOUND_TLAUGH},    {"fly", SOUND_FLY},          {"shower", SOUND_BATH},
    {"drawer", SOUND_DRAWER},    {"ring", SOUND_RING},        {"gTalk", SOUND_GTALK},
    {"scream", SOUND_SCREAM},
};

constexpr StoryRules kRules{
    .levelTime = 180,
    .ticksPerSecond = 21,
    .bubbleDelay = 3,
    .happyPause = 35,
    .barRise = {.length = 34, .step = 6},
    .bonusPerSecond = 5,
    .effects = kEffects,
};
constexpr int kFirstRequest = 7;
constexpr int kMoodInterval = 60;

// Dressing, each pose that wears one more thing has its own tense and sobbing.
constexpr MoodStep kWaiting[] = {
    {"sobbing1"},
    {"sobbing2"},
    {"sobbing3"},
    {"sobbing4"},
    {"normal", "watch", "watch"},
    {"normal", "tense", "tense"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"},
    {"crying", "sobbing", "sob"},
};
const Temper kTemper{kWaiting, kQuindleTemper.upset, kQuindleTemper.sounds};

}  // namespace

Step3_Acornby::Step3_Acornby(Acornby& game)
    : Step_Acornby(game, "Step3_Acornby", kRules), quindle(addAsker("bubble", kTemper, kMoodInterval)) {
    moveBeat(Beat::Sequence, after(Beat::Bars));
    for (Clip* later : {&baby1, &baby2, &box, &baby5}) later->hide();
    baby5.setInput(false);
    looseItems({"teddy", "teddy1", "plane", "bunny", "mobile", "band", "dress1", "dress2", "dress3", "shoes",
                "shoes1", "necklace"});
    // Taken, the necklace leaves its empty hook; the phone's copy rings if the phone does.
    stackItem("necklace", "Dnecklace");
    carriedAsItLooks("mobile", "Dmobile");
    // Where she is set down by the cupboard, and back on the rug, shows ringed while she asks to go there and
    // as she is carried; so does the towel's rail, while she asks for it and the towel is carried.
    ringWhileAsked({{quindle, "pickMe", "spotCupboard", "Dbaby"}, {quindle, "takeMe", "spotRug", "Dbaby"}});
    addStep(after(Beat::Moods), [this] {
        child("spotRail").visible =
            (quindle.bubble.opened() && quindle.bubble.shows("removeTowel")) || carrying.holds("Dtowel");
    });
    for (const char* treat : {"lolly", "biscuit"})
        onTap(treat, [this, &item = part(std::string("box.") + treat)] { pickUp(item); });
    onTap("towel", [this] {
        if (towel.currentFrame() == 2) pickUp(towel);
    });
    // The room's two doors are no request: they only open and shut, until she is dressed.
    for (const char* name : {"door1", "door2"})
        onTap(name, [this, &door = part(name)] {
            const bool open = door.currentFrame() == 1;
            door.gotoAndStop(open ? 2 : 1);
            playEffects(open ? "doorOpen" : "doorClose");
        });
    playingWithTheBunny();
    treatsForTheTurkey();
    aCallFromGranny();
    bathTime();
    dressingUp();
}

void Step3_Acornby::addScripts(Scripts& clip) {
    bubbleScript(clip("Symbol62copy_853"), 5, call(&Self::actHint));
    turkeyScripts(clip);
    bathScripts(clip);
}

void Step3_Acornby::init() {
    quindle.appearAs(baby, "normal");
    sequence.after(kFirstRequest, [this] { quindle.ask("fr_toy"); });
}

void Step3_Acornby::actHint() {
    const auto point = [this](const char* request, Hint hint, const char* carried = "",
                              Hint carrying = kNoHint) {
        if (!quindle.asks(request)) return;
        hand1.gotoAndStop(*carried && this->carrying.holds(carried) ? carrying : hint);
    };
    point("clickMe", kAtCupboard);
    point("openDoor", kAtBathroom);
    point("wantBath", kAtRug);
    point("removeTowel", kAtTowel);
    point("wantDress", kAtDress, "Ddress1");
    point("wantBand", kAtBand, "Dband");
    point("wantNecklace", kAtNecklace, "Dnecklace", kNecklaceOntoHer);
    point("wantShoes", kAtShoes, "Dshoes", kShoesOntoHer);
    // The stroke has no pointing hand: its own hint shows the finger stroking her hair.
    if (quindle.asks("moveHand")) child("strokeHint").show();
}

// The thrown bunny and the treats fly back towards where they lie, low on the floor.
Point Step3_Acornby::homeOf(Clip& item) {
    if (&item == &bunny && bunny.currentFrame() == 2) return {517, 475};
    if (item.name == "lolly") return {142.5, 489};
    if (item.name == "biscuit") return {158.5, 519.5};
    return Step_Acornby::homeOf(item);
}

// Carrying what she asks for to wear, the hand shows her; flown home, it shows the thing again.
void Step3_Acornby::carryChanged() {
    if (quindle.asks("wantDress") || quindle.asks("wantBand") || quindle.asks("wantNecklace") ||
        quindle.asks("wantShoes"))
        actHint();
}

void Step3_Acornby::answerOntoHer(std::string_view request, std::string_view copy, Reaction reaction) {
    const char* zone = copy == "Dbunny" || copy == "Dlolly" || copy == "Dbiscuit" || copy == "Dmobile"
                           ? "baby.hit"
                           : "baby2.hit1";
    answerByDrop(quindle, request, copy, zone, std::move(reaction));
}

}  // namespace merrimix::acornby
