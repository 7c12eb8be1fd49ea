/*
 * Builds a room in which four characters ask in turn for things to be pressed, carried or dropped.
 * The constructor ties each of them to a bubble, lets the chapters register their answers and adds
 * checks that light the floor spots; init then puts the clips in their first state and makes the
 * first request. An answer starts a pose, a cue at the end of that pose's clip calls a method, and
 * that method opens the next request. The bubble clips call the hint methods, which read the open
 * wish and aim the hand. What is being carried, isCookie and rAct are shared by hints and
 * chapters.
 */
#include "games/grimspire/room12/step12.h"

#include "stage/stage.h"

namespace merrimix::grimspire {
namespace {

// Clip cues and handlers look sounds up by these strings, so a renamed entry must be changed there
// too. Two names may share a sound: laughJ and laughJS both start SOUND_JSLAUGH, and either of
// their stop names ends it.
constexpr EffectName kEffects[] = {
    {"clap", SOUND_CLAP},
    {"watchA", SOUND_AWATCH},
    {"tenseA", SOUND_ATENSED},
    {"sobA", SOUND_ASOB},
    {"laughA", SOUND_ALAUGH},
    {"stopLaughA", SOUND_ALAUGH, EffectName::Stop},
    {"watchJS", SOUND_JSWATCH},
    {"tenseJS", SOUND_JSTENSED},
    {"sobJS", SOUND_JSSOB},
    {"laughJS", SOUND_JSLAUGH},
    {"laughJ", SOUND_JSLAUGH},
    {"stopLaughJS", SOUND_JSLAUGH, EffectName::Stop},
    {"stopLaughJ", SOUND_JSLAUGH, EffectName::Stop},
    {"talk", SOUND_QUINDLETALK},
    {"ok", SOUND_QUINDLEOK},
    {"corwyNice", SOUND_CORWYNICE},
    {"lolli", SOUND_LOLLY},
    {"hurray", SOUND_HURRAY},
    {"camera", SOUND_CAMERA},
    {"eat", SOUND_EAT},
    {"glue", SOUND_GLUE},
    {"allWow", SOUND_ALLWOW},
    {"prlNice", SOUND_PRLNICE},
};

constexpr TalkLength kQuindleTalks[] = {{"fr_oh", 2}, {"fr_play", 2}, {"fr_eat", 2}};
constexpr TalkLength kPirelleTalks[] = {{"fr_want", 2}, {"fr_check", 2}};

const StoryRules kRules = Step_Grimspire::rules(250, {.length = 10, .step = 8}, kEffects);

// A clip's name is one of these keys plus the number of its set, so "prl" and 4 give "prl4". The
// keys must also match the names that by() compares.
constexpr const char* kKeys[] = {"quindle", "prl", "corwy", "dorrin"};

}  // namespace

Step12_Grimspire::Step12_Grimspire(Grimspire& game)
    : Step_Grimspire(game, "Step12_Grimspire", kRules, {}),
      quindle(addAsker("bubbleH", kQuindlePlainTemper, kMoodInterval, kCalmUntilTheBubble)),
      pirelle(addAsker("bubbleJ", kPirelleTemper, kMoodInterval, kCalmUntilTheBubble)),
      corwy(addAsker("bubbleL", kCorwyTemper, kMoodInterval, kCalmUntilTheBubble)),
      dorrin(addAsker("bubbleA", kPavvoTemper, kMoodInterval, kCalmUntilTheBubble)) {
    dorrin.mood.setTemper(kDorrinTemper);
    // Set 1 is left out because init poses it. Not every character has a clip in each set, so find
    // may return null and that name is passed over.
    for (int set = 2; set <= 7; ++set)
        for (const char* who : kKeys)
            if (Clip* pose = find(std::string(who) + std::to_string(set)))
                pose->gotoAndStop("blank").setInput(false);
    looseItems(
        {"glue1", "colag", "prop1", "prop2", "prop3", "prop4", "cookies", "pop1", "pop2", "pop3", "pop4"});
    stackItem("cookies", "Dcookies", true);  // the plate keeps what is left of it
    photoBoard();
    onTheStage();
    table();
    bowGame();
    cookies();
    // A cookie handed out lets the next be taken from the press after it.
    addStep(after(Beat::Moods), [this] {
        if (isCookie) canPick = true;
    });
    // The floor at the skeleton's left shows ringed while one of the line asks to go there and is carried.
    addStep(after(Beat::Moods), [this] {
        bool asked = false;
        for (const char* who : {"prl", "corwy", "dorrin", "quindle"}) {
            const Asker& one = by(who);
            // An open bubble or her copy in the hand will do, but the bubble must show pickMe1 in
            // both cases, so someone carried for another wish leaves this floor unlit. The four
            // results are or-ed because they share one spot.
            asked |= (one.bubble.opened() || carrying.holds("D" + std::string(who))) &&
                     one.bubble.shows("pickMe1");
        }
        child("spotBow").visible = asked;
    });
    // And each star in the line while its one asks to go back to it and is carried.
    addStep(after(Beat::Moods), [this] {
        static constexpr std::pair<const char*, const char*> kStars[] = {{"prl", "ringPrlNew"},
                                                                         {"corwy", "ringCorwyNew"},
                                                                         {"dorrin", "ringDorrinNew"},
                                                                         {"quindle", "ringQuindleNew"}};
        for (const auto& [who, ring] : kStars) {
            const Asker& one = by(who);
            // Visibility is written both ways on each run, so a ring goes dark by itself once the
            // wish changes, with no cleanup in the drop handlers.
            child(ring).visible = (one.bubble.opened() || carrying.holds("D" + std::string(who))) &&
                                  one.bubble.shows("pickMe3");
        }
    });
}

void Step12_Grimspire::init() {
    closeZones();
    for (const char* hidden :
         {"cookies", "pop1", "pop2", "pop3", "pop4", "skeleton", "band", "colag1", "colag2"})
        child(hidden).hide();
    for (const char* who : kKeys) {
        Clip& pose = child(std::string(who) + "1");
        by(who).appearAs(pose, "normal");
        // Input stays off until a request needs the clip; corwy1 gets it back below, together with
        // the first request, so he can't be pressed before he asks.
        pose.setInput(false);
    }
    sequence.after(5, [this] {
        child("corwy1").pressableAsWhole();
        corwy.ask("clickCorwy");
    });
}

// A name that matches none of the three comparisons gives quindle, so a misspelt key acts on her
// instead of failing.
Asker& Step12_Grimspire::by(std::string_view name) {
    if (name == "prl") return pirelle;
    if (name == "corwy") return corwy;
    if (name == "dorrin") return dorrin;
    return quindle;
}

// The index isn't checked: it must be 0 to 3, the positions in kKeys.
std::string Step12_Grimspire::key(int index) {
    return kKeys[index];
}

// Speaks a line in the pose the asker holds now, so that pose must be set first. Quindle has her
// own box and talk state; any other asker passed here uses prlBox and pavvoTalk, so two of those
// can't talk at the same time.
void Step12_Grimspire::say(Asker& who, const Frame& label, std::string code) {
    Clip& pose = *who.mood.pose;
    if (&who == &quindle)
        return playTalk(quindleTalk, pose, label, "quindleBox", "hBox", std::move(code), kQuindleTalks);
    // On the photo board the room's own box serves her.
    if (pose.name == "prl2") {
        pose.gotoAndStop(label);
        // This branch bypasses playTalk, so the length 2 that kPirelleTalks gives is written by
        // hand and must be kept in step with it. The code is copied, not moved, because the box
        // needs it on the next line.
        pavvoTalk = {code, 2};
        child("prlBox.jBox").gotoAndStop(code);
        child("prlBox").gotoAndPlay(2);
        return;
    }
    playTalk(pavvoTalk, pose, label, "prlBox", "jBox", std::move(code), kPirelleTalks);
}

// With current set, each clip found becomes its asker's pose, and later pose calls go to it.
// Without it just the clip's frame changes: allPoses(4, "clap", false) shows quindle4, prl4,
// corwy4 and dorrin4 clapping and leaves the askers' own state alone.
void Step12_Grimspire::allPoses(int set, const Frame& label, bool current) {
    for (const char* who : kKeys) {
        Clip* pose = find(std::string(who) + std::to_string(set));
        if (!pose) continue;
        if (current)
            become(by(who), *pose, label);
        else
            pose->gotoAndStop(label);
    }
}

// All four at once, as one copy.
void Step12_Grimspire::liftGroup(Clip& zone, int hint) {
    for (const char* who : kKeys) carry(by(who), "Djodi1", zone, hint);
}

void Step12_Grimspire::actHintH() {
    const std::string& code = quindle.bubble.nextAction();
    // A thought asks for nothing to be done, so her mood rests and the hand gets no target.
    if (code.find("think") != std::string::npos) return quindle.mood.rest();
    // Inside this method the name hides the class's enum Hint, but the enum's kAt values remain
    // usable and convert to the int field.
    struct Hint {
        std::string_view wish;
        const char* zone;
        int hand;
        bool allFour = false;      // the four are carried together
        bool behindBoard = false;  // only their faces show, through the photo board's holes
    };
    static constexpr Hint kHints[] = {
        {"pickMe", "", kAtQuindle},
        {"comeAhead", "hitBoard", kAtBoard, true, true},
        {"fallCurtain", "hitCurtain", kAtCurtainZone},
        {"wannaGo", "hitBoard", kAtStage, true},
        {"openCurtain", "", kAtCurtain},
        {"pickUs", "hitTable", kAtFourByTheTable, true},
        {"pickUs1", "hitBowGame", kAtFourOnTheStage, true},
        {"dropCookies", "hitCookies", kAtTreats},
        {"stickPhotos", "", kAtQuindleAtTable},  // she sticks them on herself
    };
    for (const Hint& hint : kHints) {
        // The whole code is compared, so "pickUs1" doesn't also set off the "pickUs" row. For
        // example, "fallCurtain" makes hitCurtain pressable and sends the hand to frame 13, while
        // "pickMe" has an empty zone and just moves the hand, to frame 9.
        if (code != hint.wish) continue;
        if (hint.allFour) {
            pointAtGroup(child(hint.zone), hint.hand, {&quindle, &pirelle, &corwy, &dorrin},
                         hint.behindBoard ? &child("stand") : nullptr);
            continue;
        }
        if (*hint.zone) child(hint.zone).pressableAsWhole();
        hand1.gotoAndStop(hint.hand);
    }
    // This wish has a target only while the collage is in the hand. If it is picked up after the
    // bubble has opened, carryChanged does the pointing.
    if (code == "takeColag" && carrying.holds("Dcolag")) pointAt(child("hitColag"), kAtCollage);
}

void Step12_Grimspire::actHintJ() {
    if (pirelle.bubble.nextAction() == "pickMe") hand1.gotoAndStop(kAtPirelle);
}

void Step12_Grimspire::actHintL() {
    if (corwy.bubble.nextAction() == "pickMe") hand1.gotoAndStop(kAtCorwy);
}

void Step12_Grimspire::actHintA() {
    if (dorrin.bubble.nextAction() == "pickMe") hand1.gotoAndStop(kAtDorrin);
}

// Keeps the hand in step with what is held while a request stays open. With rAct "corwy" and the
// cookies taken up, the hand goes to frame 19; once they are put down it returns to frame 1.
void Step12_Grimspire::carryChanged() {
    if (quindle.asks("takeColag")) {
        if (carrying.holds("Dcolag"))
            pointAt(child("hitColag"), kAtCollage);
        else
            stopPointing();
    }
    if (isCookie && quindle.asks(cookieWish())) {
        static constexpr std::pair<std::string_view, int> kEaters[] = {{"prl", kAtPirellesCookie},
                                                                       {"quindle", kAtQuindlesCookie},
                                                                       {"corwy", kAtCorwysCookie},
                                                                       {"dorrin", kAtDorrinsCookie}};
        for (const auto& [eater, hint] : kEaters)
            if (eater == rAct) hand1.gotoAndStop(carrying.holds("Dcookies") ? hint : 1);
    }
}

void Step12_Grimspire::endRoom() {
    playAll({"stopLaugh", "stopLaughL", "stopLaughJS", "stopLaughA"});
    showLevelUp();
}

void Step12_Grimspire::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step12_Grimspire;
    // At frame 3 each bubble clip calls the hint method of the character it belongs to. The
    // pairing is made here by clip name, so a swapped line would give one character's hints for
    // another's wish.
    bubbleScript(clip("hint_st6_qdil_copy_1930"), 3, call(&Self::actHintH));
    bubbleScript(clip("hint_st6_pirell__1936"), 3, call(&Self::actHintJ));
    bubbleScript(clip("hint_st6_Corwy_copy_1934"), 3, call(&Self::actHintL));
    bubbleScript(clip("hint_st6_dorrin__1932"), 3, call(&Self::actHintA));
    clip("talk_box_room12").at(1, stop).at(6, stop).at(12, stop);
    addBoardScripts(clip);
    addTableScripts(clip);
    addGameScripts(clip);
}

}  // namespace merrimix::grimspire
