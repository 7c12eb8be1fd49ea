/*
 * Sets up the face-painting room and holds what its two chapters share: the sound names, the talk
 * lengths, the four askers, the hints and the ending. The constructor blanks the later poses and
 * registers the handlers of both chapters, and init() then starts the story with Quindle's first
 * wish. From there wishes, drops, talks and clip scripts call one another in turn. Talks go
 * through say(), which picks the speaker's talk state, and a clip script reports their end to that
 * speaker's TalkDone method. endRoom() closes the room.
 */
#include "games/grimspire/room7/step7.h"

#include "stage/stage.h"

namespace merrimix::grimspire {
namespace {

// Names that playEffects() and the effect cues use for this room's sounds. Two names may share a
// sound, as quindleHappy and happy do. Stopping goes by the SOUND_ constant, so a changed entry
// here needs the matching stopSound() or silence() changed too.
constexpr EffectName kEffects[] = {
    {"appear", SOUND_APPEARS},
    {"clap", SOUND_CLAP},
    {"ball", SOUND_BALL},
    {"no1", SOUND_NO1},
    {"talk", SOUND_QUINDLETALK},
    {"lolli", SOUND_LOLLY},
    {"ghost", SOUND_GHOST},
    {"scare", SOUND_QUINDLESCARE},
    {"sorryL", SOUND_CORWYSORRY},
    {"sorryJ", SOUND_PAVVOSORRY},
    {"scissor", SOUND_SCISSOR},
    {"pavvoAmazing", SOUND_PAVVOAMAZING},
    {"pavvoBeauty", SOUND_PAVVOBEAUTIFUL},
    {"corwyNice", SOUND_CORWYNICE},
    {"corwyOk", SOUND_CORWYOK},
    {"ok", SOUND_QUINDLEOK},
    {"yes", SOUND_YES},
    {"quindleHappy", SOUND_HMIRRORLAUGH},
    {"happy", SOUND_HMIRRORLAUGH},
    {"wow", SOUND_HWOWSAY},
    {"chutki", SOUND_CHUTKI},
    {"yummy", SOUND_YUMMY},
    {"corwyScare", SOUND_CORWYSCARED},
    {"pavvoScare", SOUND_PAVVOSCARED},
    {"spider", SOUND_SPIDER},
    {"uHi", SOUND_UHI},
    {"uNo", SOUND_UNO},
    {"hi", SOUND_HELLO},
    {"hello1", SOUND_HELLO1},
    {"hello2", SOUND_HELLO2},
    {"welcome", SOUND_HWELCOME},
    {"thanks", SOUND_THANKS},
    {"thanks1", SOUND_THANKS1},
    {"thanks2", SOUND_THANKS2},
};

// Passes of each talk; any other lasts one.
constexpr TalkLength kQuindleTalks[] = {{"fr_where", 3}, {"fr_no", 2}};
constexpr TalkLength kPavvoTalks[] = {{"fr_play", 2}};
constexpr TalkLength kManTalks[] = {{"fr_whoWant", 2}, {"fr_come", 2}};

const StoryRules kRules = Step_Grimspire::rules(300, {.length = 24, .step = 8}, kEffects);

}  // namespace

Step7_Grimspire::Step7_Grimspire(Grimspire& game)
    : Step_Grimspire(game, "Step7_Grimspire", kRules, {.pausesCarrying = true}),
      quindle(addAsker("bubbleH", kQuindleTemper, kMoodInterval, kCalmUntilTheBubble)),
      pavvo(addAsker("bubbleJ", kPavvoTemper, kMoodInterval, kCalmUntilTheBubble)),
      corwy(addAsker("bubbleL", kCorwyTemper, kMoodInterval, kCalmUntilTheBubble)),
      man(addAsker("bubbleM", kGrownUpTemper, kMoodInterval, kCalmUntilTheBubble)) {
    // These poses are for later steps, so they start blank and without input; become() brings each
    // in when its step comes. quindle8 is not in the list because she starts in it.
    for (const char* pose :
         {"quindle1", "quindle2", "quindle3", "quindle4", "quindle5", "quindle7", "man", "man1", "pavvo2",
          "pavvo3", "pavvo4", "pavvo5", "pavvo7", "corwy2", "corwy3", "corwy4", "corwy5", "corwy6"})
        child(pose).gotoAndStop("blank").setInput(false);
    hideAll({"toy1", "toy2"});
    quindle.appearAs(child("quindle8"), "normal");
    child("quindle8").pressableAsWhole();
    looseItems({"bag", "book", "brush", "scissor", "bat", "toy1", "toy2"});
    ringWhileAsked("spotRugThree", {&man}, "pickAll", "Djodi2");
    ringWhileAsked("spotPainter", {&man}, "pickMe", "Dman");
    // One spot serves all three sitters. The wishes and the copies are listed in the same order,
    // so wantCorwy goes with Dcorwy.
    ringWhileAsked("spotStool", {&man}, std::vector<std::string>{"wantPavvo", "wantCorwy", "wantQuindle"},
                   {"Dpavvo", "Dcorwy", "Dquindle"});
    ringWhileAsked("spotChairs", {&quindle}, "pickMe1", "Djodi1");
    ringWhileAsked("spotChair1", {&pavvo}, "pickMe2", "Dpavvo");
    ringWhileAsked("spotChair3", {&corwy}, "pickMe2", "Dcorwy");
    ringWhileAsked("spotChair2", {&quindle}, "pickMe3", "Dquindle");
    alone();
    friends();
    painter();
    paintings();
}

void Step7_Grimspire::init() {
    closeZones();
    child("spider").gotoAndStop(1);
    sequence.after(5, [this] { ask(quindle, "pickQuindle"); });
}

// Each speaker has a talk state, box and length table of their own, so several can talk at once.
// who matches at most one branch, so code is moved from at most once. Corwy's empty table gives
// each of his talks one pass.
void Step7_Grimspire::say(Asker& who, Clip& pose, const Frame& label, std::string code) {
    if (&who == &quindle)
        playTalk(quindleTalk, pose, label, "quindleBox", "hBox", std::move(code), kQuindleTalks);
    if (&who == &corwy) playTalk(corwyTalk, pose, label, "corwyBox", "lBox", std::move(code), {});
    if (&who == &pavvo) playTalk(pavvoTalk, pose, label, "pavvoBox", "jBox", std::move(code), kPavvoTalks);
    if (&who == &man) playTalk(manTalk, pose, label, "manBox", "mBox", std::move(code), kManTalks);
}

// What the hint hand shows once a bubble rests. A thought asks for nothing.
void Step7_Grimspire::actHintH() {
    // A wish that is not listed leaves the hand as it is.
    const std::string& code = quindle.bubble.nextAction();
    if (code == "eatLolly") hand1.gotoAndStop(kAtQuindleBalloon);
    if (code == "wannaSee") hand1.gotoAndStop(kAtQuindleBag);
    if (code == "clickMe") hand1.gotoAndStop(kAtQuindleSpider);
    if (code == "showTatto") hand1.gotoAndStop(kAtQuindleAtTable);
    if (code == "pickMe1") pointAtGroup(child("hitQuindleCorwy"), kAtPairOnRug, {&quindle, &corwy});
}

void Step7_Grimspire::actHintJ() {
    if (pavvo.bubble.nextAction() == "wantLolly") hand1.gotoAndStop(kAtLolly);
}

void Step7_Grimspire::actHintL() {
    const std::string& code = corwy.bubble.nextAction();
    if (code == "wantLolly") hand1.gotoAndStop(kAtLolly);
    if (code == "wantBook") pointAt(child("hitBook"), kAtBook);
    // No hand here: this opens the seat zone, which Corwy's pickMe2 needs for its tap.
    if (code == "pickMe2") child("hitTable").pressableAsWhole();
}

void Step7_Grimspire::actHintM() {
    if (man.bubble.nextAction() == "pickAll")
        pointAtGroup(child("hitQuindleDoor"), kAtThreeAtTable, {&quindle, &corwy, &pavvo});
}

// Ends the laughter that pavvoTalkDone started after fr_beauty, before the level-up is shown.
void Step7_Grimspire::endRoom() {
    playAll({"stopLaugh", "stopLaughL", "stopLaughJ"});
    quindle.mood.rest();
    showLevelUp();
}

void Step7_Grimspire::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step7_Grimspire;
    bubbleScript(clip("hintbubble1_527"), 3, call(&Self::actHintH));
    bubbleScript(clip("hint_st1_corwy_533"), 3, call(&Self::actHintL));
    bubbleScript(clip("hint_st1_pavvo_531"), 3, call(&Self::actHintJ));
    bubbleScript(clip("hint_st1_man_535"), 3, call(&Self::actHintM));
    // The talk boxes open from frame 2 and rest; played on, they shut.
    clip("talk_box_room7").at(1, stop).at(6, stop).at(12, stop);
    // The close-up of a painted cheek opens, waits for the room, and shuts.
    clip("tatoozoomanime_525").at(6, stop).at(11, stop, call(&Self::zoomOut));
    // The chapters add the scripts for their own clips; those above serve the whole room.
    addArrivalScripts(clip);
    addPaintingScripts(clip);
}

}  // namespace merrimix::grimspire
