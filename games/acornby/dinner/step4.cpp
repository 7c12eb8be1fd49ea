#include "games/acornby/dinner/step4.h"

#include <algorithm>

#include "games/acornby/acornby.h"
#include "stage/stage.h"

namespace merrimix::acornby {

using namespace cue;

namespace {

// "sayno" and "grannytalk" are silent; "eat" is the level's own, once a bite.
constexpr EffectName kEffects[] = {
    {"sobbing", SOUND_SOB},
    {"hurray", SOUND_HURRAY},
    {"juicedrop", SOUND_JUICEDROP},
    {"drink", SOUND_DRINK},
    {"cut", SOUND_CUT},
    {"prayer", SOUND_PRAYER},
    {"yummy", SOUND_YUMMY},
    {"grannylaugh", SOUND_GLAUGH1},
    {"grandpalaugh", SOUND_GLAUGH},
    {"thanks", SOUND_THANKS},
    {"sorry", SOUND_SORRY},
    {"talk", SOUND_TALK},
};

constexpr StoryRules kRules{
    .levelTime = 240,
    .ticksPerSecond = 21,
    .bubbleDelay = 0,
    .happyPause = 0,
    .barRise = {.length = 10, .step = 7},
    .bonusPerSecond = 2,
    .effects = kEffects,
};

constexpr SceneNames kNames{.hintHand = "hand"};

// Each of her poses lets only its own sound go on.
constexpr MoodSound kPoseSounds[] = {
    {"watch", SOUND_WATCH},         {"tense", SOUND_TENSED},
    {"knifetense", SOUND_TENSED},   {"knifeforktense", SOUND_TENSED},
    {"napkintense", SOUND_TENSED},  {"sobbing", SOUND_SOB},
    {"knifesobbing", SOUND_SOB},    {"knifeforksobbing", SOUND_SOB},
    {"cutlerytense", SOUND_TENSED}, {"cutlerysobbing", SOUND_SOB},
    {"napkinsobbing", SOUND_SOB},   {"cry", SOUND_CRY},
    {"clap", SOUND_CLAP},           {"laugh", SOUND_LAUGH},
    {"smile", SOUND_LAUGH},         {"happy", SOUND_LAUGH},
};
const Temper kQuindle{{}, {}, kPoseSounds};
const Temper kGrandparent{{}, {}, {}};

constexpr int kLookAbout = 40, kFret = 55;

/// Where what is asked for goes, while it is asked for, as the bubble lights it.
constexpr Glow kPlaceLit{{255, 203, 69}, 10};

constexpr StoryRules rulesWithNames() {
    StoryRules rules = kRules;
    rules.names = &kNames;
    return rules;
}
constexpr StoryRules kDinnerRules = rulesWithNames();

}  // namespace

Step4_Acornby::Step4_Acornby(Acornby& game)
    : Step_Acornby(game, "Step4_Acornby", kDinnerRules),
      quindle(addAsker("bubble", kQuindle, 1 << 20)),
      granny(addAsker("grbubble", kGrandparent, 1 << 20)),
      grandpa(addAsker("gbubble", kGrandparent, 1 << 20)) {
    plate2.hide();
    plate3.hide();
    mustach.hide();
    addStep(after(Beat::Bars), [this] { babyReaction(); });
    addCheck(after(Beat::Moods), [this] {
        endCheck();
        return !endGame;
    });
    addStep(after(Beat::Moods), [this] { carryHints(); });
    // Each bubble lights where its thing goes: a plate, the roast, or the one who takes it in hand. So the
    // room lights it too, among the three plates and the three at the table, until it is given.
    ringWhileAsked({{granny, "h_knife", "granny"},
                    {granny, "h_fork", "granny"},
                    {grandpa, "h_knife", "grandpa"},
                    {grandpa, "h_fork", "grandpa"},
                    {quindle, "h_glass", "quindle"},
                    {quindle, "h_knife1", "quindle"},
                    {quindle, "h_napkin", "quindle"},
                    {quindle, "h_knife", "turky"},
                    {quindle, "h_fork", "turky"},
                    {quindle, "h_forkBack", "turky"},
                    {quindle, "h_pie1", "plate1"},
                    {granny, "h_pie", "plate2"},
                    {grandpa, "h_bread", "plate3"},
                    {grandpa, "h_pie", "plate3"}},
                   {.glow = kPlaceLit});
    addStep(after(Beat::Moods), [this] { eatingEnds(); });
    for (const char* item : {"bread", "pie", "juice", "napkin", "glass1", "glass2", "glass3"})
        onTap(item, [this, &home = part(item)] {
            if (!blocked && !pressDropped) pickUp(home);
        });
    // The knife and the fork are taken only when someone asks for them.
    onTap("knife1", [this] {
        if (blocked || pressDropped) return;
        for (Asker* who : {&quindle, &granny, &grandpa})
            if (shows(*who, "h_knife") || (who == &quindle && shows(quindle, "h_knife1")))
                return pickUp(knife1);
    });
    onTap("fork1", [this] {
        if (blocked || pressDropped) return;
        for (Asker* who : {&quindle, &granny, &grandpa})
            if (asksForTheFork(*who)) return pickUp(fork1);
    });
    plates();
    breadAndPie();
    juiceAndNapkin();
    theTurkey();
}

void Step4_Acornby::addScripts(Scripts& clip) {
    using cue::stop;
    bubbleScript(clip("hintstep4_1033"), 5, call(&Self::actHint));
    servingScripts(clip);
    turkeyScripts(clip);
}

void Step4_Acornby::init() {
    quindle.appearAs(heroine, "normal");
    granny.mood.pose = &grannyClip;
    grandpa.mood.pose = &grandpaClip;
    sequence.after(3, [this] { showHint("h_plate1"); });
}

// A press that puts something down picks nothing up.
void Step4_Acornby::onDown(const PointerEvent& event) {
    pressDropped = carrying.any();
    Step_Acornby::onDown(event);
    pressDropped = false;
}

void Step4_Acornby::playEffects(std::string_view name) {
    if (endGame || clock.levelTime() <= 0) return;
    // Of the names that the game's levels share, the dinner knows no click and no stops: a pick is silent.
    for (const std::string_view unknown : {"click", "sob", "stopSob", "stopCry", "stopLaugh"})
        if (name == unknown) return;
    if (name == "eat") {
        if (eatingSoundPlay) return;
        eatingSoundPlay = true;
        sound.playSound(SOUND_EAT);
        return;
    }
    Step_Acornby::playEffects(name);
}

// The sound of eating loops, and each bite's clip stops it on its last frames; a mood or a talk that
// takes her out of the clip before then would leave it sounding over the table until the next bite.
// So it lasts only while somebody at the table is eating.
void Step4_Acornby::eatingEnds() {
    if (!eatingSoundPlay) return;
    // One who has finished a bite stays on its last frame, still at the label.
    const auto eating = [](const Clip& who) {
        if (!who.currentLabel().starts_with("eat")) return false;
        return std::ranges::any_of(who.children(),
                                   [](const ClipPtr& bite) { return bite->visible && bite->playing(); });
    };
    if (eating(grannyClip) || eating(grandpaClip) || eating(heroine)) return;
    sound.stopSound(SOUND_EAT);
    eatingSoundPlay = false;
}

// Her lines of talk show as pictures and ask nothing.
void Step4_Acornby::showHint(const std::string& code) {
    quindle.bubble.think(code);
    if (code != "happydiag" && code != "quindlediag1" && code != "quindlediag3") quindle.mood.wait();
}

void Step4_Acornby::actHint() {
    if (shows(quindle, "h_plate1")) hand1.gotoAndStop(kAtPlates);
    if (shows(quindle, "h_napkin") && napkin.currentFrame() == 1) hand1.gotoAndStop(kAtNapkin);
}

void Step4_Acornby::NextAct() {
    const std::string& said = granny.bubble.label();
    if (said == "grannydiag1") {
        granny.bubble.close();
        playEffects("talk");
        heroine.gotoAndStop("talk");
        showHint("quindlediag1");
        grannyClip.gotoAndStop("normal");
        plate2.show();
    } else if (said == "grannydiag2") {
        granny.bubble.close();
        heroine.gotoAndStop("hurray");
        grannyClip.gotoAndStop("normal");
        plate2.show();
    } else if (said == "grannydiag3") {
        granny.bubble.close();
        heroine.gotoAndStop("normal");
        responseTime = 0;
        grannyClip.gotoAndStop("normal");
        grandpaClip.gotoAndStop("normal");
        showHint("h_napkin");
        plate2.show();
    } else if (said == "grannydiag4") {
        granny.bubble.close();
        grannyClip.gotoAndStop("normal");
        plate2.show().gotoAndStop("pie");
        heroine.gotoAndStop("sorry");
    }
}

void Step4_Acornby::scored() {
    updateScoreBar();
}

void Step4_Acornby::blockTable(bool on) {
    blocked = on;
    btnPause.setInput(!on);
}

void Step4_Acornby::sendClips(std::initializer_list<Clip*> clips, const Frame& frame) {
    for (Clip* clip : clips) clip->gotoAndStop(frame);
}

// Taken, a thing on the table shows it by a frame: one slice fewer, one cup less, the knife gone.
Clip& Step4_Acornby::takeOut(Clip& item) {
    Clip& copy = child("D" + item.name);
    const bool steps =
        &item == &pie || &item == &bread || &item == &knife1 || &item == &fork1 || &item == &glass1;
    if (steps)
        item.nextFrame();
    else
        item.gotoAndStop(2);
    if (&item == &glass1) copy.gotoAndStop(glass1.currentFrame() == 5 ? 2 : 1);
    if (&item == &fork1) copy.gotoAndStop(1);
    if (&item == &napkin && shows(quindle, "h_napkin")) hand1.gotoAndStop(kNoHint);
    return copy;
}

void Step4_Acornby::putBack(Clip& item) {
    const bool steps =
        &item == &pie || &item == &bread || &item == &knife1 || &item == &fork1 || &item == &glass1;
    if (steps)
        item.prevFrame();
    else
        item.gotoAndStop(1);
    item.show();
    const bool asked = (&item == &bread && shows(grandpa, "h_bread")) ||
                       (&item == &pie && shows(grandpa, "h_pie")) ||
                       (&item == &knife1 && (shows(quindle, "h_knife") || shows(quindle, "h_knife1"))) ||
                       (&item == &fork1 && asksForTheFork(quindle)) ||
                       (&item == &pie && (shows(granny, "h_pie") || shows(quindle, "h_pie1"))) ||
                       (&item == &juice && shows(quindle, "h_juice"));
    if (asked) hand1.gotoAndStop(kNoHint);
    if (&item == &napkin && shows(quindle, "h_napkin")) hand1.gotoAndStop(kAtNapkin);
}

// A wrong drop costs her a mood step and two frames of the bar if she waits, and two more if a
// grandparent does.
void Step4_Acornby::wrongDrop() {
    carrying.sendBack(homeOf(*carrying.targetObject()),
                      [this](Clip* item) { putBack(item->pressableAsWhole()); });
    playEffects("drop");
    responseTime = 0;
    if (quindle.mood.impatient()) {
        bar.fall();
        upsetQuindle();
    }
    if (granny.mood.impatient() || grandpa.mood.impatient()) bar.fall();
    if (bar.frame() < 1) bar.set(1);
}

void Step4_Acornby::upsetQuindle() {
    const std::string label = heroine.currentLabel();
    const auto to = [this](const char* pose, const char* effect) {
        heroine.gotoAndStop(pose);
        playEffects(effect);
    };
    if ((label == "normal" || label == "watch") && mustach.visible) {
        mustach.hide();
        to("napkintense", "tense");
    } else if (label == "normal" || label == "watch") {
        to("tense", "tense");
    } else if (label == "tense") {
        to("sobbing", "sobbing");
    } else if (label == "knifenormal") {
        to("knifetense", "tense");
    } else if (label == "knifetense") {
        to("knifesobbing", "sobbing");
    } else if (label == "knifeforknormal") {
        to("knifeforktense", "tense");
    } else if (label == "knifeforktense") {
        to("knifeforksobbing", "sobbing");
    } else if (label == "cutlerynormal") {
        to("cutlerytense", "tense");
    } else if (label == "cutlerytense") {
        to("cutlerysobbing", "sobbing");
    } else if (label == "napkintense") {
        to("napkinsobbing", "sobbing");
    }
}

// She looks about after a while, and with a request open she frets, then sobs and frets by turns.
void Step4_Acornby::babyReaction() {
    const std::string label = heroine.currentLabel();
    const bool waits = quindle.mood.impatient();
    const auto to = [this](const char* pose, const char* effect = nullptr) {
        heroine.gotoAndStop(pose);
        if (effect) playEffects(effect);
    };
    if (responseTime == kLookAbout) {
        bool changed = true;
        if (label == "normal" && waits && mustach.visible) {
            mustach.hide();
            to("napkintense", "tense");
        } else if (label == "normal") {
            to("watch", "watch");
        } else if (label == "knifenormal" && waits) {
            to("knifetense", "tense");
        } else if (label == "knifeforknormal" && waits) {
            to("knifeforktense", "tense");
        } else if (label == "cutlerynormal" && waits) {
            to("cutlerytense", "tense");
        } else {
            changed = false;
        }
        if (changed) responseTime = 0;
    } else if (responseTime >= kFret) {
        static constexpr std::pair<const char*, const char*> kSwings[] = {
            {"tense", "sobbing"},
            {"sobbing", "tense"},
            {"cry", "sobbing"},
            {"knifetense", "knifesobbing"},
            {"knifesobbing", "knifetense"},
            {"knifeforktense", "knifeforksobbing"},
            {"knifeforksobbing", "knifeforktense"},
            {"cutlerytense", "cutlerysobbing"},
            {"cutlerysobbing", "cutlerytense"},
            {"napkintense", "napkinsobbing"},
            {"napkinsobbing", "napkintense"},
        };
        if (label == "watch") {
            if (waits)
                to("tense", "tense");
            else
                to("normal");
        }
        for (const auto& [from, into] : kSwings)
            if (label == from)
                to(into,
                   std::string_view(into).find("sobbing") != std::string_view::npos ? "sobbing" : "tense");
        responseTime = 0;
    }
    ++responseTime;
}

void Step4_Acornby::carryHints() {
    if (!carrying.any()) return;
    const auto hint = [this](bool asked, Hint frame) {
        if (asked) hand1.gotoAndStop(frame);
    };
    hint(carrying.holds("Dknife1") && shows(quindle, "h_knife1"), kTakePie);
    hint((carrying.holds("Dbread") && shows(grandpa, "h_bread")) ||
             (carrying.holds("Dpie") && shows(grandpa, "h_pie")),
         kAtGrandpasPlate);
    hint((carrying.holds("Dknife1") && shows(quindle, "h_knife")) ||
             (carrying.holds("Dfork1") && asksForTheFork(quindle) && hand1.currentFrame() != kForkToQuindle),
         kAtTurkey);
    hint(carrying.holds("Dpie") && shows(granny, "h_pie"), kAtGrannysPlate);
    hint(carrying.holds("Dpie") && shows(quindle, "h_pie1"), kAtQuindlesPlate);
    hint(carrying.holds("Djuice") && shows(quindle, "h_juice"), kAtGlass);
}

// Once the thanks have been said and she is happy, the table is cleared and the box follows.
void Step4_Acornby::endCheck() {
    if (!thanksWishes.at("end") || !heroine.at("happy") || endGame) return;
    blockTable(true);
    endFlag = true;
    quindle.answered();
    bar.fill();
    if (carrying.any() && carrying.targetObject()) {
        Clip* home = carrying.targetObject();
        carrying.release();
        putBack(*home);
    }
    // The clock may run out on the wait's last tick as well: the box opens once.
    if (++endWait >= kEndWait || clock.levelTime() <= 0) openLevelUpBox();
}

// At dinner the family's logo makes no sound.
void Step4_Acornby::onButton(const std::string& name) {
    if (name != "btnLogo") Step_Acornby::onButton(name);
}

void Step4_Acornby::timeOut() {
    statics.totalScore.at(4) = gameScore;
    game.createYouLose();
}

// The dinner is the last level: its Next goes to the win screen.
void Step4_Acornby::boxNext() {
    statics.isLevelUp = false;
    game.createYouWin();
}

}  // namespace merrimix::acornby
