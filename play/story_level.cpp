/*
 * Runs a level as a list of tick steps and lists of rules for presses. Each tick walks tick_ in
 * order, and a step that returns false ends that tick. A press goes to the pause button, the
 * level-up box and onButton(), then drops what is carried, and may go on to tap the next thing.
 * Right answers pass through rightAct(), wrong drops through wrongDrop(). endGame is the shared
 * switch: once it is set, the display beat cuts the tick short, presses reach no tap or drop rule,
 * and playEffects() is silent.
 */
#include "play/story_level.h"

#include <algorithm>

#include "flow/game.h"
#include "stage/stage.h"

namespace merrimix {

StoryLevel::StoryLevel(Game& game, const std::string& symbol, const StoryRules& rules,
                       std::span<const EffectName> commonEffects, const LevelUpBoxRow& box)
    : Level(game, symbol),
      rules(rules),
      names(rules.names ? *rules.names : game.table.names),
      commonEffects_(commonEffects),
      levelUpBox_(*this, statics, sound, names, box,
                  {[this] { boxNext(); }, [this] { boxReplay(); }, [this] { boxHome(); }}),
      nextHover_(sound, box.hover, {std::string(names.next)}) {
    bigHand.setInput(false).hide();
    if (Clip* logo = find("circleLogo"); logo && !statics.isOutGoingLinks) logo->hide();
    // This is the order within a tick until moveBeat() changes it. Added steps find their place by
    // these entries, so each beat must be in the list before any step is added.
    for (const Beat beat : {Beat::Display, Beat::Voices, Beat::Clock, Beat::Pauses, Beat::Sequence,
                            Beat::Bars, Beat::Bubbles, Beat::Moods})
        tick_.push_back({beat, [this, beat] { return runBeat(beat); }, {}});
    // Must follow the loop, as holdBeat() looks up the entry that the loop has made.
    if (names.clockText.empty()) holdBeat(Beat::Clock, [] { return true; });
}

// An empty name gets a fresh clip of its own, so callers can use the part without testing for it.
// standIns_ holds it by pointer, so the reference stays good when the list grows.
Clip& StoryLevel::optionalPart(std::string_view name) {
    if (!name.empty()) return part(name);
    return *standIns_.emplace_back(std::make_shared<Clip>(stage()));
}

void StoryLevel::onEnter() {
    // A held step is skipped without ending the tick. No step may add or move steps while it runs,
    // since that would shift the vector being walked.
    for (const TickStep& step : tick_)
        if (!(step.held && step.held()) && !step.run()) return;
}

void StoryLevel::whilePaused() {
    // Holds and results are ignored here: a held beat that is marked pausedToo still runs, and
    // none cuts the others short.
    for (const TickStep& step : tick_)
        if (step.pausedToo) step.run();
}

void StoryLevel::pausedToo(Beat beat) {
    std::ranges::find(tick_, std::optional(beat), &TickStep::beat)->pausedToo = true;
}

void StoryLevel::moveBeat(Beat beat, TickPlace place) {
    const auto moved = std::ranges::find(tick_, std::optional(beat), &TickStep::beat);
    // The beat is taken out before the new place is looked up, so the place must name another
    // beat. Steps added around the old place stay there.
    TickStep step = std::move(*moved);
    tick_.erase(moved);
    tick_.insert(placeOf(place), std::move(step));
}

void StoryLevel::holdBeat(Beat beat, std::function<bool()> held) {
    std::ranges::find(tick_, std::optional(beat), &TickStep::beat)->held = std::move(held);
}

void StoryLevel::addStep(TickPlace place, std::function<void()> step) {
    addCheck(place, [step = std::move(step)] {
        step();
        return true;
    });
}

void StoryLevel::addTimer(TickPlace place, int ticks, Reaction reaction) {
    // The count lives in the stored step. With ticks 3 the reaction runs on the third call, and
    // the count then stays at 3, so it runs once; with ticks 0 it does not run at all.
    addStep(place, [count = 0, ticks, reaction = std::move(reaction)]() mutable {
        if (count < ticks && ++count == ticks) reaction();
    });
}

void StoryLevel::addPausedStep(TickPlace place, std::function<void()> step) {
    const auto added = tick_.insert(placeOf(place), {{},
                                                     [step = std::move(step)] {
                                                         step();
                                                         return true;
                                                     },
                                                     {}});
    added->pausedToo = true;
}

void StoryLevel::addCheck(TickPlace place, std::function<bool()> step) {
    tick_.insert(placeOf(place), {{}, std::move(step), {}});
}

// Before a beat means right in front of it; after a beat means behind the added steps that already
// follow it, up to the next beat. Either way, steps given the same place run in the order in which
// they were added.
std::vector<StoryLevel::TickStep>::iterator StoryLevel::placeOf(TickPlace place) {
    auto at = std::ranges::find(tick_, std::optional(place.beat), &TickStep::beat);
    if (!place.after) return at;
    for (++at; at != tick_.end() && !at->beat; ++at) {
    }
    return at;
}

bool StoryLevel::runBeat(Beat beat) {
    switch (beat) {
        case Beat::Display: return refreshDisplay();
        case Beat::Voices:
            for (Asker& who : askers_) who.mood.stopLoopSounds();
            break;
        case Beat::Clock: return runClock();
        case Beat::Pauses: happyPause.tick(); break;
        case Beat::Sequence: sequence.tick(); break;
        case Beat::Bars:
            bar.tick();
            for (HappinessBar& more : moreBars_) more.tick();
            break;
        case Beat::Bubbles:
            // A bubble that opens can start its asker's mood count again, so she does not worsen
            // just as her request appears.
            for (Asker& who : askers_)
                if (who.bubble.tick() && who.bubbleCalms) who.mood.restart();
            break;
        case Beat::Moods:
            for (Asker& who : askers_) who.mood.tick();
            break;
    }
    return true;
}

void StoryLevel::onDown(const PointerEvent& event) {
    if (!names.pauseButton.empty() && event.name == names.pauseButton) pressPause();
    if (levelUpBox_.pressed(event)) return;
    onButton(event.name);
    // Tested after onButton(), so that whatever a button has just changed counts for the rest of
    // this press.
    if (!onStage() || endGame || carrying.returning()) return;
    if (carrying.any()) drop();
    // The press that has put one thing down may pick up the next.
    if (carrying.any() || !canPick) return;
    // The rule is a pointer into taps_, so a reaction must not register further taps: growth of
    // the vector could destroy the function that is running.
    if (const Rule* rule = ruleFor(taps_, event.name))
        rule->reaction();
    else if (anyTap_)
        anyTap_(event);
}

void StoryLevel::onMove(const PointerEvent& event) {
    if (levelUpBox_.row().hover != kNoSound) nextHover_.moved(event.name);
}

void StoryLevel::onOut(const PointerEvent& event) {
    if (levelUpBox_.row().hover != kNoSound) nextHover_.left(event.name);
}

void StoryLevel::playEffects(std::string_view name) {
    if (endGame || clock.levelTime() <= 0) return;
    // The level's own table wins over the common one, so a level can give a common name another
    // sound.
    if (!playNamed(sound, rules.effects, name)) playNamed(sound, commonEffects_, name);
}

// Rules and steps keep the returned reference, so askers_ must not move its elements when more are
// added. A request kept in its picture takes no notice of the bubble delay.
Asker& StoryLevel::addAsker(std::string_view bubble, const Temper& temper, int moodInterval, Asking asking) {
    Asker& who = askers_.emplace_back(
        RequestBubble(part(bubble),
                      asking.kept == Kept::InPicture
                          ? inPicture()
                          : BubbleWays{.delay = asking.bubbleDelay.value_or(rules.bubbleDelay)}),
        Mood(*this, temper, moodInterval));
    who.bubbleCalms = asking.bubbleCalms;
    return who;
}

void StoryLevel::silentWhileCarried(std::string_view copy, std::vector<int> voice) {
    // Placed after the moods, so that a voice which a mood step starts on this tick is stopped on
    // the same tick.
    addStep(after(Beat::Moods), [this, copy = std::string(copy), voice = std::move(voice)] {
        if (carrying.holds(copy))
            for (const int id : voice) sound.stopSound(id);
    });
}

void StoryLevel::ringWhileAsked(const std::vector<RingRow>& rows, RingWays ways) {
    struct Ring {
        Clip* clip;
        std::vector<RingRow> rows;
    };
    std::vector<Ring> rings;
    for (const RingRow& row : rows) {
        Clip* clip = &part(row.ring);
        // Rows are grouped by clip, so a ring with several rows is lit if any of them holds. Set
        // row by row, the last one would decide alone.
        auto at = std::ranges::find(rings, clip, &Ring::clip);
        if (at == rings.end()) at = rings.insert(at, {clip, {}});
        at->rows.push_back(row);
    }
    addStep(ways.place, [this, rings = std::move(rings), ways] {
        const auto holds = [&](const RingRow& row) {
            const RequestBubble& bubble = row.who.bubble;
            if (ways.reading == RingWays::WhileAsked) return row.who.asks(row.request);
            // In this reading the ring follows the picture. A bubble that is shut while its
            // character is carried keeps its picture, so the row's copy in hand keeps the ring
            // lit.
            return bubble.shows(row.request) &&
                   (bubble.opened() || (!row.copy.empty() && carrying.holds(row.copy)));
        };
        for (const Ring& ring : rings) {
            const bool lit = std::ranges::any_of(ring.rows, holds);
            if (ways.glow)
                ring.clip->glow = lit ? *ways.glow : Glow{};
            else
                ring.clip->visible = lit;
        }
    });
}

void StoryLevel::looseItems(std::initializer_list<std::string_view> names) {
    // The part is looked up once, at registration, and the tap keeps that reference.
    for (const std::string_view name : names) onTap(name, [this, &item = part(name)] { pickUp(item); });
}

void StoryLevel::onTap(std::string_view name, Reaction reaction) {
    taps_.push_back({std::string(name), [] { return true; }, std::move(reaction)});
}

void StoryLevel::onTap(Asker& who, std::string_view request, std::string_view name, Reaction reaction) {
    // Whether the request is open is asked at each press, not when the rule is made.
    taps_.push_back({std::string(name), [&who, code = std::string(request)] { return who.asks(code); },
                     std::move(reaction)});
}

void StoryLevel::answerByTap(Asker& who, std::string_view request, std::string_view name, Reaction reaction) {
    onTap(who, request, name, [this, &who, reaction = std::move(reaction)] {
        // rightAct() goes first because it stops the pointing; a reaction may then point at the
        // next zone and have it stay.
        rightAct(who);
        reaction();
    });
}

void StoryLevel::answerByDrop(Asker& who, std::string_view request, std::string_view copy,
                              std::string_view place, std::optional<int> hint, Reaction reaction) {
    // With a hint given, the hand must also stand on that frame at the drop, which tells apart
    // steps that share one request.
    const auto wanted = [this, &who, code = std::string(request), hint] {
        return who.asks(code) && (!hint || hand1.currentFrame() == *hint);
    };
    onDrop(copy, place, wanted, [this, &who, reaction = std::move(reaction)] {
        rightAct(who);
        reaction();
    });
}

void StoryLevel::onDrop(std::string_view copy, std::string_view place, std::function<bool()> wanted,
                        Reaction reaction) {
    // The place is looked up at the drop and tested against the pointer, whereas onDropOnto()
    // tests it against what is carried.
    const auto right = [this, place = std::string(place), wanted = std::move(wanted)] {
        return wanted() && child(place).contains(stage().pointer().position());
    };
    drops_.push_back({std::string(copy), right, std::move(reaction)});
}

void StoryLevel::onDropIf(std::string_view copy, std::function<bool()> right, Reaction reaction) {
    drops_.push_back({std::string(copy), std::move(right), std::move(reaction)});
}

void StoryLevel::onDropOnto(std::string_view copy, std::string_view place, std::function<bool()> wanted,
                            Reaction reaction) {
    onDropIf(
        copy,
        [this, place = std::string(place), wanted = std::move(wanted)] {
            return wanted() && carrying.over(child(place));
        },
        std::move(reaction));
}

// These two serve as a fallback: drop() turns to them when no drop rule applies.
void StoryLevel::answerByPlace(std::function<void(Point)> place, std::function<bool()> keeps) {
    place_ = std::move(place);
    keeps_ = std::move(keeps);
}

void StoryLevel::stackItem(std::string_view item, std::function<Clip&()> copy, bool emptyAtEnd) {
    // A later call for the same item replaces its entry, so an item can change how it is taken
    // during the level.
    takings_.insert_or_assign(
        std::string(item),
        Taking{true, [copy = std::move(copy)](Clip&) -> Clip& { return copy(); }, emptyAtEnd});
}

void StoryLevel::stackItem(std::string_view item, std::string_view copy, bool emptyAtEnd) {
    stackItem(
        item, [this, copy = std::string(copy)]() -> Clip& { return child(copy); }, emptyAtEnd);
}

void StoryLevel::carriedAs(std::string_view item, std::string_view copy) {
    takings_.insert_or_assign(
        std::string(item),
        Taking{false, [this, copy = std::string(copy)](Clip&) -> Clip& { return child(copy); }});
}

void StoryLevel::carriedAsItLooks(std::string_view item, std::string_view copy) {
    takings_.insert_or_assign(std::string(item),
                              Taking{false, [this, copy = std::string(copy)](Clip& item) -> Clip& {
                                         return child(copy).gotoAndStop(item.currentFrame());
                                     }});
}

void StoryLevel::pickUp(Clip& item) {
    // takeOut() changes the item and yields the copy to carry; the item itself goes along, so that
    // a wrong drop knows what to put back.
    carrying.take(takeOut(item), &item);
    playEffects("click");
    carryChanged();
}

void StoryLevel::lift(Asker& who, Clip& copy) {
    unlightGroup();
    who.lifted();
    carrying.take(copy);
}

void StoryLevel::carryTo(Asker& who, Clip& copy, Clip& zone, const Frame& handFrame) {
    lift(who, copy);
    pointAt(zone, handFrame);
}

void StoryLevel::pointAt(Clip& zone, const Frame& handFrame) {
    // Clears the last zone and its lit group first, so one zone at most is open through zone_.
    stopPointing();
    hand1.gotoAndStop(handFrame);
    zone_ = &zone.pressableAsWhole();
}

void StoryLevel::pointAtGroup(Clip& zone, const Frame& handFrame, const std::vector<Clip*>& group) {
    // Must come before the loop, as it empties litGroup_ and would put out the glow just set.
    pointAt(zone, handFrame);
    for (Clip* member : group) {
        member->glow = kGroupGlow;
        member->glowsWithSiblings = true;
        litGroup_.emplace_back(member);
    }
}

void StoryLevel::unlightGroup() {
    for (const ClipHandle& member : litGroup_)
        if (member) {
            // The handle is tested since a member may have gone while it was lit.
            member->glow = {};
            member->glowsWithSiblings = false;
        }
    litGroup_.clear();
}

void StoryLevel::stopPointing() {
    unlightGroup();
    hand1.gotoAndStop(1);
    if (zone_) zone_->setInput(false);
    zone_ = nullptr;
}

void StoryLevel::rightAct(Asker& who) {
    who.answered();
    stopPointing();
    updateScoreBar();
}

void StoryLevel::updateScoreBar() {
    gameScore += kActScore;
    bar.rise();
}

void StoryLevel::afterHappyPause(std::initializer_list<std::string_view> heard, Reaction then) {
    std::vector<int> ids;
    for (const std::string_view name : heard) {
        playEffects(name);
        // The tables are searched in the same order as in playEffects(), so the id noted is that
        // of the sound which a name plays. These sounds are cut when the pause ends, before the
        // reaction starts.
        for (const std::span<const EffectName> table : {rules.effects, commonEffects_})
            if (const auto row = std::ranges::find(table, name, &EffectName::name); row != table.end()) {
                ids.push_back(row->id);
                break;
            }
    }
    afterHappyPause([this, ids = std::move(ids), then = std::move(then)] {
        for (const int id : ids) sound.stopSound(id);
        then();
    });
}

void StoryLevel::beginFinale() {
    // endFlag keeps runClock() from ending the level while the finale plays. Clearing canPick
    // stops new taps, but something still in hand can be dropped.
    endFlag = true;
    canPick = false;
    btnPause.setInput(false);
    bar.fill();
}

bool StoryLevel::refreshDisplay() {
    if (!names.scoreText.empty()) child(names.scoreText).setText(shownScore());
    // Undoes the pressed frame that pressPause() sets, on the first tick after the pause.
    btnPause.gotoAndStop(1);
    // Drawn where the mouse is, or under a touching finger; never left over a face once it lifts.
    bigHand.show(!endGame && !carrying.any() && stage().pointer().seen())
        .moveTo(stage().pointer().position());
    // While something is carried, a press on the toggles' panel is a drop like any other.
    if (Clip* panel = find(names.soundPanel)) panel->setInput(carrying.any());
    // False ends the tick here once the game is over, so the clock and the moods behind this beat
    // stand still.
    return !endGame;
}

bool StoryLevel::runClock() {
    // clock.tick() comes first, so it is called whatever the flags say. Running out counts once,
    // as endGame is set below.
    if (!clock.tick() || endFlag || endGame) return true;
    carrying.release();
    endGame = true;
    sound.stopAllSoundEffects();
    game.showPointer();
    timeOut();
    return false;
}

void StoryLevel::timeOut() {
    statics.totalScore.at(static_cast<std::size_t>(totalSlot())) = gameScore;
    game.endLevel(0);
}

Clip& StoryLevel::takeOut(Clip& item) {
    const auto taking = takings_.find(item.name);
    if (taking == takings_.end()) {
        item.hide();
        // An item without an entry is carried as the child named with a D in front: "cup" is
        // carried as "Dcup".
        return child("D" + item.name);
    }
    // The second condition also does the taking: nextFrame() moves a staying item on by one. With
    // 4 frames, a stack on frame 3 goes to 4, and with emptyAtEnd it can then no longer be
    // pressed.
    if (!taking->second.stays)
        item.hide();
    else if (item.nextFrame().currentFrame() == item.totalFrames() && taking->second.emptyAtEnd)
        item.setInput(false);
    return taking->second.copy(item);
}

void StoryLevel::putBack(Clip& item) {
    // Mirrors takeOut(): a stack steps back one frame, while an item that was hidden shows again.
    const auto taking = takings_.find(item.name);
    if (taking != takings_.end() && taking->second.stays)
        item.prevFrame();
    else
        item.show();
}

void StoryLevel::wrongDrop() {
    // Needs a targetObject. The item is put back by the callback, not now, and onDown() takes no
    // taps or drops while the copy is returning.
    carrying.sendBack(homeOf(*carrying.targetObject()), [this](Clip* item) {
        putBack(item->pressableAsWhole());
        carryChanged();
    });
    playEffects("drop");
    // Here the bar falls once for each asker whose mood really took a step, so one who is already
    // at her worst costs nothing.
    if (rules.knock == StoryRules::EachWorsened) {
        for (Asker& who : askers_)
            if (who.mood.upset()) bar.fall();
        return;
    }
    const auto waits = [](const Asker& who) { return who.mood.impatient(); };
    const auto waiting = std::ranges::count_if(askers_, waits);
    // With three askers of whom two wait, EachWaiting lowers the bar twice and the remaining rule
    // once; if nobody waits it does not fall.
    for (auto falls = rules.knock == StoryRules::EachWaiting ? waiting
                                                             : std::min<decltype(waiting)>(waiting, 1);
         falls > 0; --falls)
        bar.fall();
    for (Asker& who : askers_) who.mood.upset();
}

void StoryLevel::openLevelUpBox(int slot) {
    // Set first, so that the next display beat stops the tick and the clock keeps the time from
    // which the bonus is reckoned. A levelTime of 20 with bonusPerSecond 5 gives a bonus of 100.
    endGame = true;
    carrying.release();
    bigHand.hide();
    game.showPointer();
    sound.stopAllSoundEffects();

    const LevelUpBoxRow& box = levelUpBox_.row();
    playLevelUpBox({.slot = slot,
                    .score = gameScore,
                    .bonus = clock.levelTime() * rules.bonusPerSecond,
                    .bonusText = box.bonusText,
                    .grade = box.grading(clock.levelTime())});
    if (box.showsFace)
        child(names.levelUpBox).child(names.scoreBox).child(names.face).gotoAndStop(grade(clock.levelTime()));
    // Played directly and after the other sounds are stopped, since playEffects() is silent once
    // endGame is set.
    sound.playSound(box.opens);
}

std::vector<std::string> StoryLevel::needs() const {
    const LevelUpBoxRow& box = levelUpBox_.row();
    // Paths are dotted from the level down, as box, score box and field.
    const auto inBox = [this](std::string_view field) {
        return std::string(names.levelUpBox) + "." + std::string(names.scoreBox) + "." + std::string(field);
    };
    std::vector<std::string> needed;
    for (const std::string_view optional :
         {names.pauseButton, names.clockText, names.scoreText, names.hintHand, names.cursor, names.bar})
        if (!optional.empty()) needed.emplace_back(optional);
    // Without a level-up box, none of the fields inside it are asked for.
    if (names.levelUpBox.empty()) return needed;
    for (const std::string_view field : {names.levelScore, box.bonusText, names.next})
        needed.push_back(inBox(field));
    if (box.showsFace) needed.push_back(inBox(names.face));
    return needed;
}

void StoryLevel::boxNext() {
    statics.isLevelUp = false;
    game.endLevel(1);
}

void StoryLevel::replayLevel() {
    sound.stopAllSoundEffects();
    // Input is shut before the level is left, so that a second press cannot start the change
    // again.
    setInput(false);
    game.replayLevel();
}

void StoryLevel::leaveForWelcome() {
    sound.stopAllSoundEffects();
    setInput(false);
    statics.clickLevelup = statics.isLevelUp = false;
    statics.currentLevel = 1;
    game.createWelcome();
}

void StoryLevel::pressPause() {
    // While something is carried the pause is refused, and onDown() goes on to treat the same
    // press as a drop.
    if (carrying.any() || endGame || (pauseRefused_ && pauseRefused_())) return;
    bigHand.hide();  // or it would stand in the still picture, beside the pause screen's own
    btnPause.gotoAndStop(2);
    game.pauseGame();
}

void StoryLevel::drop() {
    // The rule is looked up by the name of the carried object, so this must come before release().
    // The reaction then starts with empty hands and may take up the next thing.
    if (const Rule* rule = ruleFor(drops_, carrying.dragObject()->name)) {
        carrying.release();
        rule->reaction();
    } else if (place_) {
        // place_ is called with the object still in hand and releases it if the place is right.
        // What is still carried afterwards goes back, unless keeps_ says that it stays in hand.
        place_(stage().pointer().position());
        if (carrying.any() && !(keeps_ && keeps_())) wrongDrop();
    } else if (carrying.targetObject()) {
        wrongDrop();
    }
}

// Several rules may share a name; the first registered one that applies now wins, so a narrow rule
// must be added before a general one.
const StoryLevel::Rule* StoryLevel::ruleFor(const std::vector<Rule>& rules, const std::string& name) {
    const auto found =
        std::ranges::find_if(rules, [&](const Rule& rule) { return rule.name == name && rule.applies(); });
    return found == rules.end() ? nullptr : &*found;
}

}  // namespace merrimix
