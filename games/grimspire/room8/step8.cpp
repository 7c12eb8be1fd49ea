#include "games/grimspire/room8/step8.h"

#include <tuple>
#include <utility>

#include "stage/stage.h"

namespace merrimix::grimspire {
namespace {

constexpr EffectName kEffects[] = {
    {"appear", SOUND_APPEARS},
    {"clap", SOUND_CLAP},
    {"camera", SOUND_CAMERA},
    {"talk", SOUND_QUINDLETALK},
    {"happy", SOUND_HMIRRORLAUGH},
    {"wow", SOUND_HWOWSAY},
    {"ok", SOUND_QUINDLEOK},
    {"corwyOk", SOUND_CORWYOK},
    {"blow", SOUND_BLOW},
    {"blast", SOUND_BLAST},
    {"hurray", SOUND_HURRAY},
    {"niceMan", SOUND_NICEKIDS},
    {"pop", SOUND_POP},
    {"gift", SOUND_SURPRISE},
    {"car", SOUND_CARFALL},
    {"hurrayJ", SOUND_PAVVOHURRAY},
    {"badLuck", SOUND_BADLUCK},
    {"cheer", SOUND_CHEER},
    {"congo", SOUND_CONGRATES},
    {"lucky", SOUND_LUCKYCHILD},
    {"uLaugh", SOUND_ULAUGH},
    {"doorClose", SOUND_DOORCLOSE1},
    {"swish", SOUND_SWISH1},
};

constexpr TalkLength kQuindleTalks[] = {{"fr_wow", 2}, {"fr_luck", 3}, {"fr_thanks", 2}};
constexpr TalkLength kCorwyTalks[] = {{"fr_car", 2}, {"fr_hope", 2}};

const StoryRules kRules = Step_Grimspire::rules(420, {.length = 20, .step = 8}, kEffects);

// The strokes that paint one part of the balloon's face a little more, and the frames that they add.
constexpr int kStrokes = 5, kPaintStep = 5;
constexpr int kStrokesOfTheFace = 10;

}  // namespace

Step8_Grimspire::Step8_Grimspire(Grimspire& game)
    // The box opens silently here, and the pause button waits for the hand to be empty.
    : Step_Grimspire(game, "Step8_Grimspire", kRules, {.levelUpSound = kNoSound}),
      quindle(addAsker("bubbleH", kQuindlePlainTemper, kMoodInterval, kCalmUntilTheBubble)),
      pavvo(addAsker("bubbleJ", kPavvoHoldingTemper, kMoodInterval, kCalmUntilTheBubble)),
      corwy(addAsker("bubbleL", kCorwyHoldingTemper, kMoodInterval, kCalmUntilTheBubble)),
      man(addAsker("bubbleM", kGrownUpTemper, kMoodInterval, kCalmUntilTheBubble)) {
    for (const char* pose : {"man1", "man2", "quindle2", "quindle3", "quindle4", "quindle5", "pavvo2",
                             "pavvo3", "pavvo4", "pavvo5", "corwy2", "corwy3", "corwy4", "corwy5"})
        child(pose).gotoAndStop("blank").setInput(false);
    for (const char* hidden : {"board.board1.candy", "board.board1.chit", "board.board1.car", "baloon1",
                               "baloon2", "baloon3", "band1", "allBaloon"})
        child(hidden).hide();
    looseItems({"band", "band1", "pump1", "pump2", "pump3", "baloon", "ribbon", "gift", "toy1", "toy2",
                "toy3", "camera"});
    stackItem("ribbon", "Dribbon", true);  // a roll that gives one ribbon after another, until none is left
    // Where he is set down by his table, and where the balloons are tied on the bunting, show ringed while he
    // asks for it and as what he asks for is carried.
    addStep(after(Beat::Moods), [this] {
        const bool asked = man.bubble.opened();
        child("spotMan").visible = (asked || carrying.holds("Dman")) && man.bubble.shows("pickMe1");
        child("spotBaloon").visible =
            (asked || carrying.holds("DallBaloon")) && man.bubble.shows("hangBaloon");
        // The floor below the board up close, while a friend asks to be taken there and is carried.
        bool friendAsked = false;
        for (auto [one, carried] : {std::pair{&quindle, "Dquindle"}, {&corwy, "Dcorwy"}, {&pavvo, "Dpavvo"}})
            friendAsked |= (one->bubble.opened() || carrying.holds(carried)) && one->bubble.shows("pickMe");
        child("spotBoard").visible = friendAsked;
        // Each one's spot back in the line, while that one asks to go there and is carried.
        for (auto [one, carried, spot] : {std::tuple{&quindle, "Dquindle", "spotQuindle"},
                                          {&corwy, "Dcorwy", "spotCorwy"},
                                          {&pavvo, "Dpavvo", "spotPavvo"}})
            child(spot).visible =
                (one->bubble.opened() || carrying.holds(carried)) && one->bubble.shows("pickMe1");
    });
    ringWhileAsked("spotMansTable", {&quindle}, "pickUs", "Djodi1");
    ringWhileAsked("spotPartyTable", {&quindle}, "pickUs1", "Djodi1");
    ringWhileAsked("spotRoundTable", {&man}, "pickAll", "Djodi1");
    ringWhileAsked("spotDoor", {&man}, "wannaGo", "Dman");
    ringWhileAsked("spotManAtBoard", {&man}, "pickMe", "Dman");
    decoration();
    balloons();
    board();
    prizes();
}

void Step8_Grimspire::init() {
    closeZones();
    child("table").gotoAndStop(1);
    child("table1").gotoAndStop(1);
    quindle.appearAs(child("quindle1"), "normal");
    corwy.appearAs(child("corwy1"), "normal");
    pavvo.appearAs(child("pavvo1"), "normal");
    man.appearAs(child("man"), "normal");
    for (Asker* who : {&quindle, &corwy, &pavvo, &man}) bubbleOver(*who, *who->mood.pose);
    // They look at the balloon animals, the man looks at them, and Quindle asks to be taken to him.
    sequence
        .after(20,
               [this] {
                   for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("lookAnimal");
               })
        .then(55, [this] { man.pose("lookKidAnim"); })
        .then(80, [this] {
            for (Asker* who : {&quindle, &corwy, &pavvo}) who->pose("normal");
            ask(quindle, "pickUs");
        });
}

void Step8_Grimspire::say(Asker& who, const Frame& label, std::string code) {
    Clip& pose = *who.mood.pose;
    if (&who == &quindle)
        playTalk(quindleTalk, pose, label, "quindleBox", "hBox", std::move(code), kQuindleTalks);
    if (&who == &corwy) playTalk(corwyTalk, pose, label, "corwyBox", "lBox", std::move(code), kCorwyTalks);
    if (&who == &pavvo) playTalk(pavvoTalk, pose, label, "pavvoBox", "jBox", std::move(code), {});
    if (&who == &man) playTalk(manTalk, pose, label, "manBox", "mBox", std::move(code), {});
}

void Step8_Grimspire::actHintH() {
    const std::string& code = quindle.bubble.nextAction();
    if (code == "pickUs") pointAtGroup(child("hitJodi1"), kAtGroup, {&quindle, &corwy, &pavvo});
    if (code == "pickUs1") pointAtGroup(child("hitJodi2"), kAtGroupBehindTable, {&quindle, &corwy, &pavvo});
    if (code == "wantStick") child("hitStick").pressableAsWhole();
    if (code == "moveHand") {
        quindle.mood.rest();  // she waits to be comforted without growing impatient
        child("hitFace").pressableAsWhole();
    }
}

void Step8_Grimspire::actHintJ() {
    if (pavvo.bubble.nextAction() == "wantStick") child("hitStick").pressableAsWhole();
    if (pavvo.bubble.nextAction() == "wantCandy") child("hitGift").pressableAsWhole();
}

void Step8_Grimspire::actHintL() {
    if (corwy.bubble.nextAction() == "wantStick") child("hitStick").pressableAsWhole();
    if (corwy.bubble.nextAction() == "wantCar") child("hitGift").pressableAsWhole();
}

void Step8_Grimspire::actHintM() {
    const std::string& code = man.bubble.nextAction();
    if (code == "wannaGo") hand1.gotoAndStop(kAtMan);
    if (code == "hangBaloon") pointAt(child("hitBaloon"), kAtBalloons);
    if (code == "closeTable") pointAt(child("hitTableNew"), kAtTableCloth);
    if (code == "pickAll") pointAtGroup(child("hitJodi4"), kAtGroupAtTable, {&quindle, &corwy, &pavvo});
    if (code == "zoomBoard") hand1.gotoAndStop(kAtBoard);
}

void Step8_Grimspire::onMove(const PointerEvent& event) {
    Step_Grimspire::onMove(event);
    if (endGame) return;
    // Stroking her face comforts her after her balloon has burst.
    if (event.name == "hitFace" && !carrying.any() && quindle.asks("moveHand") &&
        ++loopCnt == kStrokesOfTheFace) {
        loopCnt = 0;
        rightAct(quindle);
        child("hitFace").x = -500;
        sound.stopSound(SOUND_SOB);
        quindle.pose("ExpNormalBlast");
        rArr1 = {"corwy", "pavvo"};
        drawPump();
    }
    if (quindle.bubble.nextAction() == "fillEyeNose" && event.buttonDown) paint(event);
}

// The pen paints an eye or the nose a little more with every few strokes.
void Step8_Grimspire::paint(const PointerEvent& event) {
    struct Part {
        const char* zone;
        const char* part;
        int Step_Grimspire::*strokes;
    };
    static constexpr Part kParts[] = {{"hitEye1", "eye1", &Step_Grimspire::loopCntH},
                                      {"hitEye2", "eye2", &Step_Grimspire::loopCntL},
                                      {"hitNose", "nose", &Step_Grimspire::loopCntJ}};
    Clip& face = child("baloon2").child("mc");
    for (const Part& part : kParts) {
        if (event.name != part.zone || ++(this->*part.strokes) < kStrokes) continue;
        this->*part.strokes = 0;
        Clip& painted = face.child(part.part);
        if (!painted.at("end")) painted.gotoAndStop(painted.currentFrame() + kPaintStep);
    }
    // The hint's finger goes on to the next part still to draw.
    for (const char* part : {"eye1", "eye2", "nose"}) {
        if (face.child(part).at("end")) continue;
        face.child("rubHint").moveTo(face.child(part).position());
        return;
    }
    faceDone();
}

// While the man's wish is in the hand, the hint hand shows where it goes.
void Step8_Grimspire::carryChanged() {
    static constexpr std::pair<const char*, std::pair<const char*, int>> kWishes[] = {
        {"Dgift", {"wantGift", kAtQuindleAtBoard}},
        {"Dtoy1", {"fr_corwy", kAtCorwysPlace}},
        {"Dtoy2", {"fr_pavvo", kAtPavvosPlace}},
        {"Dtoy3", {"fr_quindle", kAtQuindlesPlace}},
    };
    for (const auto& [copy, wish] : kWishes) {
        if (!man.bubble.resting() || man.bubble.nextAction() != wish.first) continue;
        hand1.gotoAndStop(carrying.holds(copy) ? wish.second : 1);
    }
}

void Step8_Grimspire::endRoom() {
    playAll({"stopLaugh", "stopLaughL", "stopLaughJ"});
    sound.stopSound(SOUND_ULAUGH);
    own.isLevelUp = true;  // before the box opens, so that no pause can come between
    showLevelUp();
}

void Step8_Grimspire::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    using Self = Step8_Grimspire;
    bubbleScript(clip("hint_st2_qdil_864"), 3, call(&Self::actHintH));
    bubbleScript(clip("hint_st2_pavvel_870"), 3, call(&Self::actHintJ));
    bubbleScript(clip("hint_st2_corwy_872"), 3, call(&Self::actHintL));
    bubbleScript(clip("hint_st2_man_867"), 3, call(&Self::actHintM));
    clip("talk_box_room8").at(1, stop).at(6, stop).at(12, stop);
    clip("board_597")
        .at(1, stop)
        .at(4, stop, call(&Self::boardSeen))
        .at(8, stop, call(&Self::boardGone))
        .at(9, stop);
    clip("chitanime_797").at(5, stop).at(6, effect("swish")).at(8, stop, [](Clip& chit) {
        if (auto* room = chit.ancestor<Self>()) room->child("popUp").gotoAndStop(1);
    });
    clip("zoomballoon_849").at(5, stop, call(&Self::fillColors));
    for (const char* part : {"balloon_eye", "balloon_nose"}) clip(part).at(1, stop);
    addDecorationScripts(clip);
    addBoardScripts(clip);
}

}  // namespace merrimix::grimspire
