/*
 * Runs the first scene as a chain in which taps, drops and frame scripts hand control to one
 * another. The constructor ties what the player may do to the request then showing; a right drop
 * puts Quindle in a pose, and the script of an animation later ends the wish and moves on. Once
 * two wishes are done the clock leads into the talk with Mum, Mum is carried to the kitchen, and
 * the arrow then starts step 2.
 */
#include "games/chimeborn/level1/step1.h"

#include "flow/game.h"

namespace merrimix::chimeborn {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"toy", SOUND_TOY},   {"clock", SOUND_CLOCK}, {"ok", SOUND_OK},     {"yes", SOUND_YES},
    {"comb", SOUND_COMB}, {"cat", SOUND_CAT},     {"jump", SOUND_JUMP},
};

constexpr StoryRules kRules{
    .levelTime = 240,
    .bubbleDelay = 0,
    .happyPause = 0,
    .barRise = {.length = 20, .step = 3},
    .bonusPerSecond = 5,
    .effects = kEffects,
    .knock = StoryRules::EachWorsened,
};

// With the cat in her lap she has moods of her own.
constexpr MoodStep kWithCatWaiting[] = {
    {.from = "withcatnormal", .to = "withcattense", .effect = "tense"},
    {.from = "withcattense", .to = "withcatsobbing", .effect = "sobbing"},
    {.from = "withcatsobbing", .to = "withcattense", .effect = "tense"},
};
// No row starts from withcatsobbing: being upset takes her from normal to tense to sobbing and no
// further, whereas waiting swings on between tense and sobbing.
constexpr MoodStep kWithCatUpset[] = {
    {.from = "withcatnormal", .to = "withcattense", .effect = "tense"},
    {.from = "withcattense", .to = "withcatsobbing", .effect = "sobbing"},
};
constexpr auto kWaiting = joined(kQuindleWaits, kWithCatWaiting);
constexpr auto kUpset = joined(kQuindleUpsets, kWithCatUpset);
const Temper kTemper{.waiting = kWaiting, .upset = kUpset, .restless = true};

}  // namespace

Step1_Chimeborn::Step1_Chimeborn(Game& game) : Step_Chimeborn(game, "Step1_Chimeborn", kRules, kTemper) {
    addStep(after(Beat::Display), [this] {
        runOrders();
        own.currentTime = clock.levelTime();
    });
    // The clock stands still once the arrow has left frame 1, so waiting for the player to tap it
    // costs no time.
    holdBeat(Beat::Clock, [this] { return hintArrow.currentFrame() != 1; });
    speeches = {"sayyes", "sayok"};
    looseItems({"doll", "brush"});
    onTap("cat", [this] {
        if (hint.asks("h_cat")) pickUp(child("cat"));
    });
    // The bubble is hidden as Mum is lifted, so the drop further down tests shows, which still
    // holds for a hidden bubble, where this tap tests asks.
    onTap("mom", [this] {
        if (!mhint.asks("h_kitchen")) return;
        mhint.hide();
        mom.gotoAndStop("blank");
        carrying.take(child("Dmummy"));
        point(kAtKitchen);
    });
    onTap("hintArrow", [this] { arrowTapped(); });

    answerOnto(hint, "h_doll", "Ddoll", "quindle.babyhit", [this] {
        quindle.gotoAndStop("doll");
        playEffects("toy");
    });
    // The cat is only half a wish: the brush is asked for next, and the wish is counted when the
    // combing animation ends.
    answerOnto(hint, "h_cat", "Dcaty", "quindle.babyhit", [this] {
        quindle.gotoAndStop("withcatnormal");
        restartMood();
        showHint("h_brush");
        playEffects("cat");
    });
    answerOnto(hint, "h_brush", "Dbrush", "quindle.babyhit", [this] { quindle.gotoAndStop("brushhair"); });
    // She is put down by where the pointer is, and only in the kitchen.
    onDrop(
        "Dmummy", "momhit", [this] { return mhint.shows("h_kitchen"); }, [this] { toKitchen(); });
}

void Step1_Chimeborn::init() {
    child("cat1").hide();
    child("mom1").hide();
    orders = {"h_doll", "h_cat"};
    orderTime = 3;
    lock(true);
}

void Step1_Chimeborn::getOrder() {
    Step_Chimeborn::getOrder();
    lock(false);
}

void Step1_Chimeborn::SetHand() {
    if (mhint.visible() && mhint.shows("h_kitchen")) point(kAtMum);
}

// Called through wishDone when the doll animation and the combing animation end. With the doll
// first, that call makes the count 1 and returns; the combing makes it 2, sets busy and starts the
// clock.
void Step1_Chimeborn::checkComplete() {
    if (++totalToyCount < 2) return;
    busy = true;
    child("clock").gotoAndStop(2);
    playEffects("clock");
}

Clip& Step1_Chimeborn::takeOut(Clip& item) {
    // The cat's carried copy is named Dcaty, not Dcat, so it is picked by hand here.
    if (item.name != "cat") return Step_Chimeborn::takeOut(item);
    item.gotoAndStop(2);
    return child("Dcaty");
}

void Step1_Chimeborn::toKitchen() {
    point(kNoHint);
    child("mom1").show().gotoAndPlay(2);
    updateScoreBar();
}

// currentLevel has to be 2 before startGame, which reads it: at 1 it would reset the score and
// begin the run afresh.
void Step1_Chimeborn::arrowTapped() {
    own.currentBarFrame = child("gameBar").currentFrame();
    point(kNoHint);
    lock(true);
    hintArrow.hide();
    sound.playSound(SOUND_CLICK);
    statics.totalScore[1] = 0;
    statics.currentLevel = 2;
    game.startGame();
}

void Step1_Chimeborn::addScripts(Scripts& clip) {
    using cue::stop;
    const auto mum = [](const char* label) { return send("mom", label); };
    // The action keeps the bare pointer, so code must live as long as the scripts do; the callers
    // pass string literals.
    const auto mumSays = [](const char* code) { return call([code](Self& step) { step.showMHint(code); }); };
    const auto wishDone = [](Self& step) {
        step.orderLater();
        step.checkComplete();
        step.restartMood();
    };

    bubbleScript(clip("hintanimationthinkingquindleste01_187"), 4, call(&Self::actHint));
    bubbleScript(clip("hintanimationthinkingmomste01_190"), 4, call(&Self::SetHand));
    quietPoses(clip("Mc_Babysittingstep01_87"), kQuindleVoice, {1, 8, 9, 10, 11, 14, 15, 16, 17},
               {{2, SOUND_CRY},
                {3, SOUND_LAUGH},
                {4, SOUND_WATCH},
                {5, SOUND_TENSED},
                {6, SOUND_SOB},
                {7, SOUND_CLAP},
                {12, SOUND_TENSED},
                {13, SOUND_SOB}});
    clip("Mc_Babysittingstep01_87").at(1, stop);

    clip("bodyBabylaughdoll_111").at(10, onPass(5, her("placedoll")));
    clip("bodyBabylaughdollde_115")
        .at(3, silence(SOUND_TOY))
        .at(5, silence(SOUND_TOY), send("doll", 1))
        .at(10, stop, call(wishDone), her("normal"));
    clip("bodyBabynormalsitcatcomb_124")
        .at(9, effect("comb"))
        .at(74, silence(SOUND_COMB))
        .at(78, stop, call(wishDone), send("brush", 1), reveal("cat1"),
            call([](Self& step) { step.child("cat1").gotoAndPlay(2); }), her("normal"));
    // The sounds pair up by frame, not by the order of these lines: 6 to 14, 22 to 28 and 35 to
    // 38.
    clip("catjump_175")
        .at(1, stop)
        .at(6, effect("jump"))
        .at(22, effect("jump"))
        .at(35, effect("jump"))
        .at(14, silence(SOUND_JUMP))
        .at(28, silence(SOUND_JUMP))
        .at(38, silence(SOUND_JUMP))
        .at(42, stop);

    // From here Mum and Quindle take turns, the end of one clip setting the other's pose: talk1,
    // think, talk2, ok, turn. Without one of these sends the scene would stop before h_kitchen is
    // asked.
    clip("Symbol18_142").at(21, onPass(2, silence(SOUND_CLOCK), mum("talk1"), send("clock", 1)));
    clip("momcomehandoverseesthetime_167")
        .at(12, mumSays("momdiag1"), her("lookmom"))
        .at(52, stop, send("clock", 1), conceal("mhint"), her("think"));
    clip("bodyBabynormalyes_132")
        .at(30, sheSays("sayyes"), effect("yes"))
        .at(51, stop, silence(SOUND_YES), call([](Self& step) { step.quindleMood.setWaiting(false); }),
            conceal("hint"), mumSays("momdiag2"), mum("talk2"), her("lookmom"));
    clip("momsayloop_168").at(25, stop, conceal("mhint"), her("ok"));
    clip("bodyBabynormalOK_134")
        .at(13, sheSays("sayok"), effect("ok"))
        .at(30, stop, silence(SOUND_OK), call([](Self& step) { step.quindleMood.setWaiting(false); }),
            conceal("hint"), call(&Self::restartMood), mum("turn"), her("normal"));
    clip("momsayturn_169").at(9, stop, mumSays("h_kitchen"), mum("normal"));
    clip("Symbol157_154").at(1, stop).at(6, stop, call([](Self& step) { step.hintArrow.gotoAndPlay(2); }));
    // The arrow refuses input until its frame 16, when the hand also points at it.
    clip("bathroombtn_194")
        .at(1, stop, [](Clip& arrow) { arrow.setInput(false); })
        .at(
            16, stop, [](Clip& arrow) { arrow.pressableAsWhole(); },
            call([](Self& step) { step.point(kAtArrow); }));
}

}  // namespace merrimix::chimeborn
