#include <algorithm>
#include <utility>

#include "games/grimspire/step.h"

#include "flow/game.h"
#include "play/draw.h"
#include "stage/stage.h"

namespace merrimix::grimspire {
namespace {

/// Half the width of a bubble's cloud, and a little room beside it.
constexpr double kBubbleHalfWidth = 86;
// From the middle of the cloud to the tip of its tail, which leans away from the side the cloud is on.
constexpr Point kTailReach{28, 81};
// The middle of a cloud that stands clear of the top bar.
constexpr double kHighestCloud = 110;

/// A talk box stands in the talking pose, or in the clip that the pose shows.
Clip* talkBoxIn(Clip& pose, const char* box) {
    if (Clip* found = pose.find(box)) return found;
    for (const ClipPtr& shown : pose.children())
        if (Clip* found = shown->find(box)) return found;
    return nullptr;
}

// Her tense sound goes on while she looks at the painter at work, too.
constexpr MoodSound kQuindleSounds[] = {
    {"crying", SOUND_CRY},   {"sobbing", SOUND_SOB},    {"ExpSobbing", SOUND_SOB},  {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED}, {"lookMan", SOUND_TENSED}, {"ExpTense", SOUND_TENSED},
};

constexpr MoodSound kQuindlePlainSounds[] = {
    {"crying", SOUND_CRY},  {"sobbing", SOUND_SOB},  {"ExpSobbing", SOUND_SOB},
    {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}, {"ExpTense", SOUND_TENSED},
};

constexpr MoodStep kCorwyWaiting[] = {
    {"normal", "watch", "watchL"},
    {"watch", "tense", "tenseL"},
    {"tense", "sobbing", "sobL"},
    {"sobbing", "tense", "tenseL"},
};
constexpr MoodStep kCorwyUpset[] = {
    {"normal", "tense", "tenseL"}, {"watch", "tense", "tenseL"}, {"tense", "sobbing", "sobL"}};
constexpr MoodSound kCorwySounds[] = {
    {"sobbing", SOUND_LSOB}, {"tense", SOUND_LTENSED}, {"watch", SOUND_LWATCH}};

constexpr MoodStep kPavvoWaiting[] = {
    {"normal", "watch", "watchJ"},
    {"watch", "tense", "tenseJ"},
    {"tense", "sobbing", "sobJ"},
    {"sobbing", "tense", "tenseJ"},
};
constexpr MoodStep kPavvoUpset[] = {
    {"normal", "tense", "tenseJ"}, {"watch", "tense", "tenseJ"}, {"tense", "sobbing", "sobJ"}};
constexpr MoodSound kPavvoSounds[] = {
    {"sobbing", SOUND_JSOB}, {"tense", SOUND_JTENSED}, {"watch", SOUND_JWATCH}};

constexpr MoodStep kCorwyHoldingWaiting[] = {
    {"normal", "watch", "watchL"},
    {"watch", "tense", "tenseL"},
    {"tense", "sobbing", "sobL"},
    {"sobbing", "tense", "tenseL"},
    {"ExpNormal", {}, "tenseL", 1, MoodStep::Within},
    {"ExpTense", {}, "sobL", 1, MoodStep::Within},
    {"ExpSobbing", {}, "tenseL", -1, MoodStep::Within},
};
constexpr MoodSound kCorwyHoldingSounds[] = {
    {"sobbing", SOUND_LSOB},     {"ExpSobbing", SOUND_LSOB}, {"tense", SOUND_LTENSED},
    {"ExpTense", SOUND_LTENSED}, {"watch", SOUND_LWATCH},
};
constexpr MoodStep kPavvoHoldingWaiting[] = {
    {"normal", "watch", "watchJ"},
    {"watch", "tense", "tenseJ"},
    {"tense", "sobbing", "sobJ"},
    {"sobbing", "tense", "tenseJ"},
    {"ExpNormal", {}, "tenseJ", 1, MoodStep::Within},
    {"ExpTense", {}, "sobJ", 1, MoodStep::Within},
    {"ExpSobbing", {}, "tenseJ", -1, MoodStep::Within},
};
constexpr MoodSound kPavvoHoldingSounds[] = {
    {"sobbing", SOUND_JSOB},     {"ExpSobbing", SOUND_JSOB}, {"tense", SOUND_JTENSED},
    {"ExpTense", SOUND_JTENSED}, {"watch", SOUND_JWATCH},
};

constexpr MoodStep kGrownUpSteps[] = {{"normal", "tense"}};

constexpr MoodStep kPirelleWaiting[] = {{"normal", "watch", "watchJS"},
                                        {"watch", "tense", "tenseJS"},
                                        {"tense", "sobbing", "sobJS"},
                                        {"sobbing", "tense", "tenseJS"}};
constexpr MoodStep kPirelleUpset[] = {
    {"normal", "tense", "tenseJS"}, {"watch", "tense", "tenseJS"}, {"tense", "sobbing", "sobJS"}};
constexpr MoodSound kPirelleSounds[] = {
    {"sobbing", SOUND_JSSOB}, {"tense", SOUND_JSTENSED}, {"watch", SOUND_JSWATCH}};

constexpr MoodStep kDorrinWaiting[] = {{"normal", "watch", "watchA"},
                                       {"watch", "tense", "tenseA"},
                                       {"tense", "sobbing", "sobA"},
                                       {"sobbing", "tense", "tenseA"}};
constexpr MoodStep kDorrinUpset[] = {
    {"normal", "tense", "tenseA"}, {"watch", "tense", "tenseA"}, {"tense", "sobbing", "sobA"}};
constexpr MoodSound kDorrinSounds[] = {
    {"sobbing", SOUND_ASOB}, {"tense", SOUND_ATENSED}, {"watch", SOUND_AWATCH}};

constexpr EffectName kCommonEffects[] = {
    {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED},
    {"sob", SOUND_SOB},
    {"stopSob", SOUND_SOB, EffectName::Stop},
    {"cry", SOUND_CRY},
    {"stopCry", SOUND_CRY, EffectName::Stop},
    {"click", SOUND_CLICK},
    {"drop", SOUND_DROP},
    {"laugh", SOUND_LAUGH},
    {"stopLaugh", SOUND_LAUGH, EffectName::Stop},
    {"watchL", SOUND_LWATCH},
    {"tenseL", SOUND_LTENSED},
    {"sobL", SOUND_LSOB},
    {"laughL", SOUND_LLAUGH},
    {"stopLaughL", SOUND_LLAUGH, EffectName::Stop},
    {"watchJ", SOUND_JWATCH},
    {"tenseJ", SOUND_JTENSED},
    {"sobJ", SOUND_JSOB},
    {"laughJ", SOUND_JLAUGH},
    {"stopLaughJ", SOUND_JLAUGH, EffectName::Stop},
};

}  // namespace

const Temper kQuindleTemper{kUsualWaiting, kUsualUpset, kQuindleSounds};
const Temper kQuindlePlainTemper{kUsualWaiting, kUsualUpset, kQuindlePlainSounds};
const Temper kCorwyTemper{kCorwyWaiting, kCorwyUpset, kCorwySounds};
const Temper kCorwyHoldingTemper{kCorwyHoldingWaiting, kCorwyUpset, kCorwyHoldingSounds};
const Temper kPavvoHoldingTemper{kPavvoHoldingWaiting, kPavvoUpset, kPavvoHoldingSounds};
const Temper kPavvoTemper{kPavvoWaiting, kPavvoUpset, kPavvoSounds};
const Temper kPirelleTemper{kPirelleWaiting, kPirelleUpset, kPirelleSounds};
const Temper kDorrinTemper{kDorrinWaiting, kDorrinUpset, kDorrinSounds};
const Temper kGrownUpTemper{kGrownUpSteps, kGrownUpSteps, {}};

Step_Grimspire::Step_Grimspire(Grimspire& game, const std::string& symbol, const StoryRules& rules, Ways ways)
    : StoryLevel(game, symbol, rules, kCommonEffects,
                 {.showsFace = true, .click = SOUND_SELECTION, .clickFirst = true, .hover = SOUND_MOUSEOVER}),
      grimspire(game),
      own(game.statics),
      ways_(ways) {
    own._back1 = false;
    // After the back key the room does nothing more, and its clips stay silent, until it has gone.
    addCheck(after(Beat::Display), [this] { return !own._back1; });
}

void Step_Grimspire::playEffects(std::string_view name) {
    if (!own._back1) StoryLevel::playEffects(name);
}

void Step_Grimspire::closeZones() {
    for (const ClipPtr& zone : children())
        if (zone->name.starts_with("hit")) zone->setInput(false);
}

void Step_Grimspire::firstAct(Asker& who, int barFrame) {
    who.answered();
    stopPointing();
    gameScore += kActScore;
    bar.set(barFrame);
}

void Step_Grimspire::become(Asker& who, Clip& pose, const Frame& frame, bool tappable) {
    if (who.mood.pose && who.mood.pose.get() != &pose) who.mood.pose->gotoAndStop("blank").setInput(false);
    who.appearAs(pose, frame);
    if (tappable)
        pose.pressableAsWhole();
    else
        pose.setInput(false);
    bubbleOver(who, pose);
}

// Up and to the side of her head, the tip of its tail just over the top of her head, so that it points
// at her and not at a friend standing close; near the right edge it turns round.
void Step_Grimspire::bubbleOver(Asker& who, const Clip& pose, BubbleSide towards) {
    const Rect body = pose.bounds();
    if (body.empty()) return;
    const bool mirrored = towards == BubbleSide::Left || body.centre().x > 560;
    who.bubble.mirror(mirrored);
    const double side = mirrored ? -1 : 1;
    // Over a child's head; beside a grown-up's, which would push it into the top bar. There the tail ends
    // at the side of the head, where a child who stands or sits close by cannot seem to be meant.
    if (body.height > 200) {
        const double headSide = body.height * 0.17 + 8;
        return void(who.bubble.clip.moveTo({body.centre().x + side * (headSide + kTailReach.x),
                                            std::max(kHighestCloud, body.y + 40 - kTailReach.y)}));
    }
    // The cloud stays whole on the screen; its tail still ends over the head of one at the edge.
    const double x =
        std::clamp(body.centre().x + side * 34, kBubbleHalfWidth, kStageRect.width - kBubbleHalfWidth);
    who.bubble.clip.moveTo({x, std::max(120.0, body.y - 56)});
}

void Step_Grimspire::carry(Asker& who, std::string_view copy, Clip& zone, const Frame& hint) {
    Clip* pose = who.mood.pose.get();
    lift(who, child(copy));
    if (pose) pose->gotoAndStop("blank").setInput(false);
    who.mood.rest();
    pointAt(zone, hint);
}

void Step_Grimspire::ringWhileAsked(std::string spot, std::vector<Asker*> who, std::vector<std::string> codes,
                                    std::vector<std::string> copies) {
    if (copies.empty()) copies.emplace_back();
    std::vector<RingRow> rows;
    for (const Asker* one : who)
        for (const std::string& code : codes)
            for (const std::string& copy : copies) rows.push_back({*one, code, spot, copy});
    StoryLevel::ringWhileAsked(rows);
}

void Step_Grimspire::pointAtGroup(Clip& zone, const Frame& hint, std::initializer_list<Asker*> group,
                                  Clip* standingBehind) {
    std::vector<Clip*> poses;
    for (Asker* who : group)
        if (who->mood.pose) poses.push_back(who->mood.pose.get());
    if (standingBehind) poses.push_back(standingBehind);
    pointAtGroup(zone, hint, poses);
}

void Step_Grimspire::playTalk(Talk& talk, Clip& pose, const Frame& label, const char* box, const char* inner,
                              std::string code, std::span<const TalkLength> lengths) {
    talk.loops = 1;
    for (const TalkLength& row : lengths)
        if (row.code == code) talk.loops = row.passes;
    talk.code = std::move(code);
    pose.gotoAndStop(label);
    Clip* talkBox = talkBoxIn(pose, box);
    if (!talkBox) return pose.child(box), void();  // logs the scene's fault
    talkBox->child(inner).gotoAndStop(talk.code);
    talkBox->gotoAndPlay(2);
}

std::string Step_Grimspire::talkDone(Talk& talk) {
    talk.loops = 0;
    return std::exchange(talk.code, {});
}

std::string Step_Grimspire::draw(std::vector<std::string>& pool) {
    return drawWithoutRepeat(pool, stage().random());
}

void Step_Grimspire::showLevelUp() {
    openLevelUpBox();
    sound.playSound(ways_.levelUpSound);
    if (ways_.marksLevelUp) own.isLevelUp = true;
}

void Step_Grimspire::onButton(const std::string& name) {
    // Where it may, the pause button pauses with something in the hand, which stays there.
    if (name == names.pauseButton && ways_.pausesCarrying && carrying.any() && !endGame && !own.Paused &&
        own.startPause) {
        bigHand.hide();
        game.pauseGame();
    }
}

void Step_Grimspire::boxNext() {
    own.isLevelUp = false;
    if (own.currentLevel == Grimspire::kPartyRoom) return grimspire.createYouWin();
    game.endLevel(1);
}

Action talkPass(int Step_Grimspire::*counter, Talk Step_Grimspire::*talk, const char* box) {
    return [=](Clip& clip) {
        auto* room = clip.ancestor<Step_Grimspire>();
        if (!room) return;
        if (++(room->*counter) < (room->*talk).loops) return void(clip.gotoAndPlay("fr_cnt"));
        room->*counter = 0;
        if (Clip* talkBox = clip.find(box)) return void(talkBox->play());
        if (Clip* pose = clip.parent())
            if (Clip* talkBox = talkBoxIn(*pose, box)) talkBox->play();
    };
}

Action countTo(int Step_Grimspire::*counter, int passes, std::vector<Action> actions) {
    return [=](Clip& clip) {
        auto* room = clip.ancestor<Step_Grimspire>();
        if (!room || ++(room->*counter) != passes) return;
        clip.stop();
        room->*counter = 0;
        for (const Action& act : actions) act(clip);
    };
}

}  // namespace merrimix::grimspire
