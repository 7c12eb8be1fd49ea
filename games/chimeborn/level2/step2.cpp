/*
 * Leads Quindle through dressing at two places, the wardrobe and the mirror, each with a figure of
 * its own: quindle and quindle1. One of them is in use while the other stands blank, and Dbaby is
 * the copy carried between them. Opening the wardrobe releases the first requests; after that a
 * drop sets a pose, and the script at the end of that pose's animation shows the next request.
 * Whoever moves her must also move quindleMood.pose, or her moods would play on the figure left
 * behind.
 */
#include "games/chimeborn/level2/step2.h"

#include "flow/game.h"
#include "stage/stage.h"

namespace merrimix::chimeborn {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"dooropen", SOUND_DOOROPEN}, {"doorclose", SOUND_DOORCLOSE}, {"yes", SOUND_YES}, {"sayno", SOUND_NO}};

constexpr StoryRules kRules{
    .levelTime = 240,
    .bubbleDelay = 0,
    .happyPause = 0,
    .barRise = {.length = 22, .step = 3},
    .bonusPerSecond = 5,
    .effects = kEffects,
    .knock = StoryRules::EachWorsened,
};
constexpr int kFirstHint = 8;
constexpr int kToTheBox = 30;

// In an outfit her five moods stand on frames in a row, from normal to crying.
constexpr MoodStep kWaiting[] = {
    {.from = "normal", .to = "watch", .effect = "watch"},
    {.from = "watch", .to = "tense", .effect = "tense"},
    {.from = "tense", .to = "sobbing", .effect = "sobbing"},
    {.from = "sobbing", .to = "tense", .effect = "tense"},
    {.from = "cry", .to = "sobbing", .effect = "sobbing"},
    {.from = "Expnormal", .effect = "watch", .frames = 1, .match = MoodStep::Within},
    {.from = "Expwatch", .effect = "tense", .frames = 1, .match = MoodStep::Within},
    {.from = "Exptense", .effect = "sobbing", .frames = 1, .match = MoodStep::Within},
    {.from = "Expsobbing", .effect = "tense", .frames = -1, .match = MoodStep::Within},
    {.from = "Expcry", .effect = "sobbing", .frames = -1, .match = MoodStep::Within},
};
// The frames value is a step from the frame she stands on. In Mc_Babystandingstep02_296 one outfit
// has normal on 20, watch on 21, tense on 22, sobbing on 23 and crying on 24, so being upset at 20
// adds 2 and lands on tense, while waiting there adds 1 and lands on watch. The last two rows
// match her but name no move and no sound.
constexpr MoodStep kOutfitUpset[] = {
    {.from = "Expnormal", .effect = "tense", .frames = 2, .match = MoodStep::Within},
    {.from = "Expwatch", .effect = "tense", .frames = 1, .match = MoodStep::Within},
    {.from = "Exptense", .effect = "sobbing", .frames = 1, .match = MoodStep::Within},
    {.from = "Expsobbing", .match = MoodStep::Within},
    {.from = "Expcry", .match = MoodStep::Within},
};
constexpr auto kUpset = joined(kQuindleUpsets, kOutfitUpset);
const Temper kTemper{.waiting = kWaiting, .upset = kUpset, .restless = true};

}  // namespace

Step2_Chimeborn::Step2_Chimeborn(Game& game) : Step_Chimeborn(game, "Step2_Chimeborn", kRules, kTemper) {
    addStep(after(Beat::Display), [this] { runOrders(); });
    addCheck(after(Beat::Bars), [this] { return happyEnd(quindle, kToTheBox); });
    silentWhileCarried("Dbaby", kQuindleVoice);
    addTimer(after(Beat::Moods), kFirstHint, [this] { showHint("h_door"); });
    looseItems({"dress1", "dress2", "dress3", "shoes", "clip", "necklase"});
    onTap("shelf", [this] {
        if (hint.asks("h_door") && shelf.currentFrame() == 1) openWardrobe();
    });
    onTap("babyhit", [this] {
        if (hint.asks("h_quindle")) lift(quindle, 1, kAtMirror);
    });
    onTap("babyhit1", [this] {
        if (hint.asks("h_quindle1")) lift(quindle1, 2, kBackToWardrobe);
    });

    // Where she is to be carried shows ringed while she asks for it and as she is carried there.
    addStep(after(Beat::Moods), [this] {
        // lift hides the bubble, so the test for the carried copy is what keeps the ring up on the
        // way.
        const bool asked = hint.opened() || carrying.holds("Dbaby");
        child("spotmirror").visible = asked && hint.shows("h_quindle");
        child("spotrug").visible = asked && hint.shows("h_quindle1");
    });

    // A dress she merely tries on is set as a trait on the bubble's picture alone. The third,
    // which she keeps, goes through dress, which sets it on both figures, the carried copy and the
    // bubble.
    answerOnto(hint, "h_dress1", "Ddress1", "quindle.babyhit", [this] {
        child("dress2").gotoAndStop(1);
        quindle.gotoAndStop("nodress1");
        hint.clip.setTrait("outfit", "blue-dress");
    });
    answerOnto(hint, "h_dress2", "Ddress2", "quindle.babyhit", [this] {
        child("dress1").gotoAndStop(1);
        quindle.gotoAndStop("nodress2");
        hint.clip.setTrait("outfit", "green-dress");
    });
    answerOnto(hint, "h_dress3", "Ddress3", "quindle.babyhit", [this] {
        dress("outfit", "red-party-dress");
        for (const char* other : {"dress1", "dress2"}) child(other).gotoAndStop(1).hide();
        quindle.gotoAndStop("likedress");
        shelf.gotoAndStop(1);
        playEffects("doorclose");
    });
    answerOnto(hint, "h_shoes", "Dshoes", "quindle.babyhit", [this] {
        dress("shoes", "pink-party-shoe");
        quindle.gotoAndStop("wearshoe");
    });
    // She is set down by her box over the place, her bubble having gone when she was lifted.
    onDropOnto(
        "Dbaby", "quindle1", [this] { return hint.shows("h_quindle"); },
        [this] {
            answered(hint);
            point(kNoHint);
            quindle1.show().gotoAndStop("think");
            quindleMood.pose = &quindle1;
        });
    // The way back mirrors the drop above. The bubble is moved to the wardrobe before h_shoes is
    // shown, so that the request opens beside her and not at the mirror.
    onDropOnto(
        "Dbaby", "quindle", [this] { return hint.shows("h_quindle1"); },
        [this] {
            answered(hint);
            point(kNoHint);
            quindleMood.pose = &quindle;
            quindle.gotoAndStop("Expnormalnecklase");
            restartMood();
            hint.standAt("bubbleAtWardrobe");
            showHint("h_shoes");
        });
    answerOnto(hint, "h_clip", "Dclip", "quindle1.babyhit1", [this] {
        dress("clip", "party-bow");
        point(kNoHint);
        quindle1.gotoAndStop("Expnormalclip");
        restartMood();
        showHint("h_necklase");
    });
    answerOnto(hint, "h_necklase", "Dnecklase", "quindle1.babyhit1", [this] {
        dress("necklace", "wear-beads");
        quindle1.gotoAndStop("clapnecklase");
        playEffects("clap");
    });
}

// The clock and the bar start from values carried in own instead of from a fresh level. busy stays
// set until openWardrobe clears it.
void Step2_Chimeborn::init() {
    happyPose = &quindle;
    clock.set(own.currentTime);
    gameScore = 400;
    child("gameBar").gotoAndStop(own.currentBarFrame);
    quindle1.hide().gotoAndStop("blank");
    hideAll({"dress1", "dress2", "dress3"});
    orders = {"h_dress1", "h_dress2"};
    busy = true;
}

void Step2_Chimeborn::getOrder() {
    quindle.gotoAndStop("normal");
    restartMood();
    Step_Chimeborn::getOrder();
    // Remembers which dress was drawn first; dressRefused needs it to tell the first refusal from
    // the second.
    prevOrd = hint.label();
}

void Step2_Chimeborn::SetHand() {
    // This test has to come first, since the next line leaves as soon as anything is carried. The
    // clip thus gets its hand on the way to the mirror, and none while it still lies there.
    if (carrying.holds("Dclip") && hint.asks("h_clip")) return point(kClipToMirror);
    if (carrying.any() || !hint.resting()) return;
    if (hint.shows("h_door")) point(kAtWardrobe);
    if (hint.shows("h_quindle")) point(kAtQuindle);
    if (hint.shows("h_quindle1")) point(kAtMirror);
    if (hint.shows("h_clip")) point(kNoHint);
}

void Step2_Chimeborn::dress(const std::string& slot, const std::string& thing) {
    for (Clip* clip : {&quindle, &quindle1, &Dbaby, &hint.clip}) clip->setTrait(slot, thing);
}

void Step2_Chimeborn::openWardrobe() {
    playEffects("dooropen");
    quindle.gotoAndStop("normal");
    restartMood();
    point(kNoHint);
    answered(hint);
    shelf.gotoAndStop(2);
    showAll({"dress1", "dress2", "dress3"});
    busy = false;
    orderTime = 3;
}

// Shows the other dress after the first refusal and the third after the second. Say h_dress1 was
// drawn: refusing it matches prevOrd, so h_dress2 is shown and prevOrd is cleared. Refusing
// h_dress2 then finds prevOrd empty, no match, and h_dress3 follows. Drawing h_dress2 first works
// the same way round.
void Step2_Chimeborn::dressRefused(const char* worn, const char* other, const char* outfit) {
    showHint(prevOrd == worn ? other : "h_dress3");
    if (prevOrd == worn) prevOrd.clear();
    restartMood();
    quindle.gotoAndStop(outfit);
}

// carryFrame picks the look of the carried copy: 1 on the way to the mirror, 2 on the way back.
// The parameter hint hides the member of that name, hence this->hint for the bubble.
void Step2_Chimeborn::lift(Clip& from, int carryFrame, int hint) {
    carrying.take(Dbaby.gotoAndStop(carryFrame));
    from.gotoAndStop("blank");
    point(hint);
    this->hint.hide();
}

void Step2_Chimeborn::addScripts(Scripts& clip) {
    using cue::stop;

    bubbleScript(clip("hintanimationthinkingquindleste01a_348"), 4, call(&Self::actHint));
    quietPoses(
        clip("Mc_Babystandingstep02_296"), kQuindleVoice, {1, 6, 11, 12, 13, 18, 19, 20, 28},
        {{2, SOUND_CRY},    {3, SOUND_WATCH},  {4, SOUND_TENSED}, {5, SOUND_SOB},     {7, SOUND_WATCH},
         {8, SOUND_TENSED}, {9, SOUND_SOB},    {10, SOUND_CRY},   {14, SOUND_WATCH},  {15, SOUND_TENSED},
         {16, SOUND_SOB},   {17, SOUND_CRY},   {21, SOUND_WATCH}, {22, SOUND_TENSED}, {23, SOUND_SOB},
         {24, SOUND_CRY},   {25, SOUND_LAUGH}, {29, SOUND_WATCH}, {30, SOUND_TENSED}, {31, SOUND_SOB},
         {32, SOUND_CRY}});
    quietPoses(clip("Mc_Babystanding3_4_R_248"), kQuindleVoice, {1, 7, 12, 19},
               {{2, SOUND_CRY},
                {3, SOUND_LAUGH},
                {4, SOUND_WATCH},
                {5, SOUND_TENSED},
                {6, SOUND_SOB},
                {8, SOUND_WATCH},
                {9, SOUND_TENSED},
                {10, SOUND_SOB},
                {11, SOUND_CRY},
                {13, SOUND_WATCH},
                {14, SOUND_TENSED},
                {15, SOUND_SOB},
                {16, SOUND_CRY},
                {17, SOUND_CLAP}});
    clip("Mc_Babystandingstep02_296").at(1, stop);
    clip("Mc_Babystanding3_4_R_248").at(1, stop);

    // She says no from frame 26 or so onwards in both refusals, and dressRefused waits for the
    // last frame, so the next request does not cut her short.
    clip("bodyBabynormallook_309")
        .at(25, effect("sayno"))
        .at(39, silence(SOUND_NO))
        .at(48, stop, call([](Self& step) { step.dressRefused("h_dress1", "h_dress2", "Expnormaldress1"); }));
    clip("bodyBabynormallookno_317")
        .at(26, effect("sayno"))
        .at(41, silence(SOUND_NO))
        .at(49, stop, call([](Self& step) { step.dressRefused("h_dress2", "h_dress1", "Expnormaldress2"); }));
    clip("bodyBabynormalselect_330")
        .at(19, effect("yes"))
        .at(29, stop, silence(SOUND_YES), effect("laugh"), her("laugh"));
    clip("bodyBabylaughredclip_324")
        .at(9, onPass(3, sheSays("h_quindle"), call(&Self::restartMood), her("Expnormalrdclip")));
    // The bubble changes place before h_clip is said, for the same reason as on the way back: it
    // should open where she now stands.
    clip("bodyBaby3_4normal_287")
        .at(14, stop, call([](Self& step) { step.hint.standAt("bubbleAtMirror"); }), sheSays("h_clip"),
            call(&Self::restartMood), send("quindle1", "normal"));
    clip("bodyBaby3_4clapingshoe_286")
        .at(9, onPass(3, silence(SOUND_CLAP), sheSays("h_quindle1"), call(&Self::restartMood),
                      send("quindle1", "Expnormalnecklase")));
    clip("bodyBabynormalsho01ani_337").at(25, stop, effect("laugh"), her("happy"));
}

}  // namespace merrimix::chimeborn
