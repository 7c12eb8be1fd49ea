/*
 * Runs a dressing scene as a chain of requests. A request is opened, a tap or drop answers it, the
 * answer turns a clip to a new pose, and that pose's script calls a method that carries the story
 * on. The constructor dresses the clips and sets up the answers, init starts the chain after a
 * short wait, and actHintH points the hand at what the current request needs. Several clips stand
 * for one girl, so clothes go through dress and her moves through carryHer. Requests are matched
 * by their text and must be spelled alike wherever they're used.
 */
#include "games/confettix/level3/step3.h"

#include <utility>

namespace merrimix::confettix {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"bodyCreamSound", SOUND_BODYCREAM},   {"phonePickSound", SOUND_PHONEPICK},
    {"phoneDial", SOUND_PHONEDIAL},        {"babyHappyNewYr", SOUND_QUINDLEHNY},
    {"babyKiss", SOUND_QUINDLEKISS},       {"suitCaseSound", SOUND_SUITCASE},
    {"wowSayBaby", SOUND_WOWSAY},          {"zipUpSound", SOUND_ZIPUP},
    {"cameraSound", SOUND_CAMERA},         {"hurraySound", SOUND_HURRAY},
    {"cruiseComeSound", SOUND_CRUISECOME}, {"yesSound", SOUND_YESBABY},
    {"shiveringSound", SOUND_SHIVERING},   {"quindleSantaSound", SOUND_QUINDLESANTA},
};

// Designated initialisers have to follow the order in which StoryRules declares its members, so a
// new rule goes in at its declared position.
constexpr StoryRules kRules{
    .levelTime = 300,
    .bubbleDelay = 5,
    .happyPause = 20,
    .barRise = {.length = 27, .step = 8},
    .bonusPerSecond = 5,
    .effects = kEffects,
};
constexpr int kStartDelay = 20;
constexpr int kQuindlePatience = 60;

// The bubble's places beside her at the dressing place, at the telephone and at the window.
constexpr Point kBesideBaby{116.7, 150.7}, kBesideBaby1{283.75, 187.75}, kBesideBaby2{811, 181};

}  // namespace

// The entries of zones and spots belong together by index: a dab in hitLLotion is shown by
// bodyLotionL, both at index 0.
const Step3_Confettix::Lotion Step3_Confettix::kBody{
    "wantBodyLotion",
    "wantBodyHandRub",
    "DbodyLotion",
    "bodyBottl",
    "normalPose",
    {"hitLLotion", "hitRLotion", "hitMLotion", "hitLLLotion", "hitRLLotion"},
    {"bodyLotionL", "bodyLotionR", "bodyLotionM", "bodyLotionLL", "bodyLotionRL"},
    5,
    {333.1, 315.4}};
// With three names given for arrays of five, entries 3 and 4 are null pointers. Loops over the
// spots therefore stop at count, not at the size of the array.
const Step3_Confettix::Lotion Step3_Confettix::kFace{"wantFaceLotion",
                                                     "wantFaceHandRub",
                                                     "DfaceLotion",
                                                     "faceBottl",
                                                     "normalPose1",
                                                     {"hitFLLotion", "hitFRLotion", "hitFMLotion"},
                                                     {"faceLotionL", "faceLotionR", "faceLotionM"},
                                                     3,
                                                     {332.1, 274}};

Step3_Confettix::Step3_Confettix(Confettix& game)
    : Step_Confettix(game, "Step3_Confettix", kRules),
      quindle(addAsker("bubbleH", kQuindleTemper, kQuindlePatience)) {
    // She is shown by one pose clip at a time, so her two other places start blank and deaf to the
    // pointer; dad is blank until he comes in.
    for (Clip* pose : {&baby1, &baby2, &dad}) pose->gotoAndStop("blank").setInput(false);
    baby.gotoAndStop("normal").pressableAsWhole();
    dress("outfit", "cx-robe");
    dress("shoes", "wear-bare-foot");
    bathDressMc.hide();
    // The bag and the shoes stay deaf until actHintH reaches a request that needs them.
    redBag.setInput(false);
    shoesMc.setInput(false);
    looseItems({"camera", "shoesMc", "gloves"});

    dressing();
    theWindow();
}

void Step3_Confettix::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("Mc_Hint_Step3_1232"), 3, call(&Self::actHintH));
    clip("bigbag_1051").at(1, stop, asWhole);
    dressingScripts(clip);
    windowScripts(clip);
}

void Step3_Confettix::init() {
    quindle.appearAs(baby, "normal");
    for (Clip* zone : {&hitBaby1Place, &hitBabyPlace, &hitBaby2Place, &hitBathDressPlace})
        zone->setInput(false);
    for (const Lotion* stage : {&kBody, &kFace})
        for (int i = 0; i < stage->count; ++i) {
            child(stage->zones[i]).setInput(false);
            child(stage->spots[i]).gotoAndStop("blank").setInput(false);
        }
    sequence.after(kStartDelay, [this] { decideFirstAction(); });
}

void Step3_Confettix::open(const char* code) {
    quindle.askCalmly(code);
}

// The pose is recognised by its address, and a clip other than baby1 or baby2 gets the dressing
// place. For baby2 the bubble goes to 811, 181 and is mirrored; for the others mirror gets false,
// which undoes a turn left from the window.
void Step3_Confettix::bubbleBeside(const Clip& pose) {
    const Point at = &pose == &baby1 ? kBesideBaby1 : &pose == &baby2 ? kBesideBaby2 : kBesideBaby;
    Clip& bubble = quindle.bubble.clip.moveTo(at);
    // At the window its tail comes from the left, or the bubble would hang over the edge of the screen.
    bubble.scaleX = bubble.scaleY = 1;
    quindle.bubble.mirror(&pose == &baby2);
}

// Traits are set clip by clip, so the blank poses, the dragged copy and the bubble's picture are
// dressed too. A clip left out here would show her in old clothes once she is moved to it.
void Step3_Confettix::dress(const char* slot, const char* thing) {
    for (Clip* her : {&baby, &baby1, &baby2, &Dbaby, &quindle.bubble.clip}) her->setTrait(slot, thing);
}

// She never grows impatient while she waits to be rubbed; the hand shows what is hard to find.
void Step3_Confettix::actHintH() {
    if (!quindle.asks(kBody.rubbing) && !quindle.asks(kFace.rubbing)) quindle.mood.wait();
    // Once the bag is open, the ring is on the very thing in it.
    static constexpr std::pair<const char*, const char*> kFromTheBag[] = {
        {"wantBagOpen", "redBagLbl"},    {"wantBodyLotion", "bodyLotionLbl"}, {"wantPant", "trousersLbl"},
        {"wantBodyWarmer", "warmerLbl"}, {"wantBlackShirt", "shirtLbl"},      {"wantHudJacket", "jacketLbl"},
        {"wantSocks", "socksLbl"},       {"wantFaceLotion", "faceCreamLbl"},  {"wantLipstic", "lipstickLbl"}};
    // A request that matches nothing here or below, such as wantCamera, leaves the hand as it was.
    for (const auto& [request, hint] : kFromTheBag)
        if (quindle.asks(request)) {
            redBag.pressableAsWhole();
            hand1.gotoAndStop(hint);
        }
    for (const char* tapHer : {"wantPhone", "removeBathrob", "wantWindow", "wantWindow1"})
        if (quindle.asks(tapHer)) hand1.gotoAndStop("babyLbl");
    // The hood goes up with a tap on her head, where her bubble's finger taps.
    if (quindle.asks("wantClkFrHud")) hand1.gotoAndStop("hoodLbl");
    if (quindle.asks("wantFirstPlace")) hand1.gotoAndStop("baby1Lbl");
    if (quindle.asks("wantFirstPlace1")) hand1.gotoAndStop("baby2Lbl");
    if (quindle.asks("wantShoes")) {
        shoesMc.pressableAsWhole();
        hand1.gotoAndStop("shoesLbl");
    }
}

// The shoes in the hand need no pointing at; the ones put back do.
void Step3_Confettix::carryChanged() {
    if (!quindle.asks("wantShoes")) return;
    hand1.gotoAndStop(carrying.holds("DshoesMc") ? Frame(kNoHint) : Frame("shoesLbl"));
}

// The tap swaps the standing girl for Dbaby at the given frame and wakes the zone. The arrived
// callback has to show her at the new place, since from stays blank. Both clips are captured by
// reference and must outlive the handlers, as the member clips do.
void Step3_Confettix::carryHer(const char* request, Clip& from, int frame, Clip& zone, const char* hint,
                               std::function<void()> arrived) {
    onTap(quindle, request, from.name, [this, &from, frame, &zone, hint] {
        lift(quindle, Dbaby.gotoAndStop(frame));
        from.gotoAndStop("blank").setInput(false);
        quindle.mood.rest();
        hand1.gotoAndStop(hint);
        zone.pressableAsWhole();
    });
    setDown(quindle, request, "Dbaby", zone, std::move(arrived));
}

void Step3_Confettix::fromTheBag(const char* request, const char* piece, const char* copy,
                                 std::function<void()> worn) {
    onTap(quindle, request, "redBag", [this, piece, copy] {
        // Deaf from the first tap on, the bag can't give a second piece for the same request;
        // actHintH wakes it for the next one.
        redBag.setInput(false);
        // Compared as text, because comparing two char pointers would compare addresses. The
        // jacket changes the bag's own picture to frame 3, while other pieces are hidden inside
        // it.
        if (std::string_view(piece) == "hudJacket")
            redBag.gotoAndStop(3);
        else
            redBag.child(piece).hide();
        hand1.gotoAndStop(kNoHint);
        carrying.take(child(copy));
    });
    answerByDrop(quindle, request, copy, "baby", std::move(worn));
}

}  // namespace merrimix::confettix
