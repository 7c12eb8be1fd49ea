/*
 * Runs what the steps have in common: drawing requests, answering them, moving things and closing
 * a step. A request goes from `orders` through getOrder() into the bubble, and actHint() sets
 * Quindle waiting; a right drop goes through answered(), which hides the bubble and ends her wait.
 * `busy` and `orderTime` pace this: getOrder() sets `busy`, which holds runOrders() until
 * orderLater() clears it and sets a new pause.
 */
#include "games/chimeborn/step.h"

#include <algorithm>

#include "flow/game.h"
#include "stage/stage.h"

namespace merrimix::chimeborn {
namespace {

constexpr EffectName kCommonEffects[] = {
    {"cry", SOUND_CRY},     {"watch", SOUND_WATCH}, {"laugh", SOUND_LAUGH}, {"tense", SOUND_TENSED},
    {"sobbing", SOUND_SOB}, {"clap", SOUND_CLAP},   {"drop", SOUND_DROP},
};

/// Here a run with time to spare earns the most stars.
constexpr int starsFor(int secondsLeft) {
    return 4 - grade(secondsLeft);
}

constexpr LevelUpBoxRow kLevelUpBox{.bonusText = "bonusScore",
                                    .showsFace = true,
                                    .grading = starsFor,
                                    .click = SOUND_CLICK,
                                    .clickFirst = true};

}  // namespace

Step_Chimeborn::Step_Chimeborn(Game& game, const std::string& symbol, const StoryRules& rules,
                               const Temper& temper)
    : StoryLevel(game, symbol, rules, kCommonEffects, kLevelUpBox),
      own(static_cast<ChimebornStatics&>(statics)),
      quindleAsker(addAsker("hint", temper, kMoodInterval, {.kept = Kept::InPicture})) {
    // The member initialisers in step.h have run by now, in order of declaration, so
    // `quindleAsker` must stay declared above the references taken from it.
    quindleMood.pose = &quindle;
    statics.isLevelUp = false;
    addStep(after(Beat::Display), [this] { btnPause.setInput(!locked() && !carrying.any()); });
}

void Step_Chimeborn::actHint() {
    // Waiting decides where `watch` leads in kQuindleWaits: to `tense` if she waits, back to
    // `normal` if not.
    if (std::ranges::find(speeches, hint.label()) == speeches.end()) quindleMood.setWaiting(true);
    SetHand();
}

void Step_Chimeborn::orderLater() {
    busy = false;
    orderTime = 20 + stage().random().below(20);
}

void Step_Chimeborn::runOrders() {
    runTimer(busy, [this] { getOrder(); });
}

void Step_Chimeborn::runTimer(bool held, const std::function<void()>& draw) {
    if (held) return;
    // From 20, twenty calls count down to 0 and the 21st draws. At -1 neither branch runs.
    if (orderTime > 0) {
        --orderTime;
    } else if (orderTime == 0) {
        // Reset before the draw, since `draw` may set a new pause that a later reset would wipe
        // out.
        orderTime = -1;
        draw();
    }
}

void Step_Chimeborn::getOrder() {
    const std::string code = drawWithoutRepeat(orders, stage().random());
    if (code.empty()) return;
    busy = true;
    showHint(code);
}

void Step_Chimeborn::answered(RequestBubble& bubble) {
    bubble.hide();
    if (&bubble == &hint) quindleMood.setWaiting(false);
    updateScoreBar();
}

// The drop comes later, and by then `code` is still only a pointer and `bubble` a reference, so
// both must outlive this call.
void Step_Chimeborn::answerOnto(RequestBubble& bubble, const char* code, const char* copy, const char* place,
                                Reaction reaction) {
    onDropOnto(
        copy, place, [&bubble, code] { return bubble.asks(code); },
        [this, &bubble, reaction = std::move(reaction)] {
            // The bubble is hidden before the reaction runs, so that a reaction may ask the next
            // thing in it.
            answered(bubble);
            reaction();
        });
}

Clip& Step_Chimeborn::takeOut(Clip& item) {
    item.gotoAndStop(2);
    return child("D" + item.name);
}

void Step_Chimeborn::putBack(Clip& item) {
    item.show().gotoAndStop(1);
}

bool Step_Chimeborn::happyEnd(Clip& heroine, int ticks, bool keepsRequest) {
    if (!heroine.at("happy")) return true;
    lock(true);
    hint.hide();
    if (!keepsRequest) quindleMood.setWaiting(false);
    bar.fill();
    // The item is put back while `carrying` still names it, so release() has to come after.
    if (Clip* item = carrying.targetObject()) dropOnTheSpot(*item);
    carrying.release();
    if (++bar.ticks() >= ticks) openLevelUpBox();
    return !endGame;
}

void Step_Chimeborn::timeOut() {
    // A step that leaves `happyPose` null goes straight to the base's timeOut().
    if (happyPose && happyPose->at("happy")) return openLevelUpBox();
    StoryLevel::timeOut();
}

void Step_Chimeborn::dressForTheParty(Clip& her) {
    her.setTrait("outfit", "red-party-dress");
    her.setTrait("clip", "party-bow");
    her.setTrait("necklace", "wear-beads");
    her.setTrait("shoes", "pink-party-shoe");
}

void Step_Chimeborn::boxNext() {
    statics.isLevelUp = false;
    ++statics.currentLevel;
    moveOn();
}

Action Step_Chimeborn::her(const char* label) {
    return cue::send("quindle", label);
}

Action Step_Chimeborn::sheSays(const char* code) {
    // The lambda keeps the pointer, not the text, so `code` should be a string literal.
    return cue::call([code](Step_Chimeborn& step) { step.showHint(code); });
}

void Step_Chimeborn::sharedScripts(Scripts& clip) {
    using namespace cue;
    // A thing to pick up: in its place it answers a press as a whole; taken, it answers none.
    clip("Symbol155_483").at(1, cue::stop, tappableAsWhole).at(2, cue::stop, untappable);
    clip("bodyBabythink_481")
        .at(6, call(&Step_Chimeborn::thinking))
        .at(27, cue::stop, call(&Step_Chimeborn::thought), pose("normal"));
}

void Step_Chimeborn::moveOn() {
    game.createTutorial();
}

}  // namespace merrimix::chimeborn
