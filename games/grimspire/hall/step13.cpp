#include "games/grimspire/hall/step13.h"

#include "games/grimspire/sounds.h"
#include "play/effects.h"
#include "stage/stage.h"

namespace merrimix::grimspire {

using namespace cue;

namespace {

constexpr EffectName kEffects[] = {
    {"watch", SOUND_WATCH},
    {"tense", SOUND_TENSED},
    {"sob", SOUND_SOB},
    {"stopSob", SOUND_SOB, EffectName::Stop},
    {"stopCry", SOUND_CRY, EffectName::Stop},
    {"knock", SOUND_KNOCK},
    {"appear", SOUND_APPEARS},
    {"talk", SOUND_QUINDLETALK},
    {"ok", SOUND_QUINDLEOK},
    {"door1", SOUND_DOOR1},
    {"doorClose", SOUND_DOORCLOSE},
};

// She waits in the hall, and after sobbing swings between sobbing and tense.
constexpr MoodStep kWaiting[] = {
    {"normal", "watch", "watch"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},
    {"sobbing", "tense", "tense"},
};
// The hall never shows her crying, so that sound always stops.
constexpr MoodSound kMoodSounds[] = {{"sobbing", SOUND_SOB}, {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}};
constexpr Temper kTemper{kWaiting, {}, kMoodSounds};

// The opening, in ticks from its start.
constexpr int kWatch = 25, kNoOne = 95, kKnock = 115;

const char* const kAllDoors[] = {"door1", "door2", "door3", "door4", "door5", "door6"};

}  // namespace

Step13_Grimspire::Step13_Grimspire(Grimspire& game)
    : Level(game, "Step13_Grimspire"),
      grimspire(game),
      own(game.statics),
      bubble(part("bubble"), {.delay = kBubbleDelay}),
      teacherBubble(part("bubbleM"), {.delay = kBubbleDelay}),
      mood(*this, kTemper, kMoodInterval) {
    for (const char* pose :
         {"mam1", "mam2", "quindle1", "quindle2", "quindle3", "quindle4", "quindle5", "quindle6"})
        child(pose).gotoAndStop("blank").setInput(false);
    hitDoor1.setInput(false);
    bigHand.setInput(false);
    for (const char* door : kAllDoors) sills.push_back(&part(std::string("spotDoor") + door[4]));
    mood.pose = &quindle;
}

void Step13_Grimspire::init() {
    own._back1 = false;
    for (const std::string& door : own.doorArr1) child(door).gotoAndStop(1);
    if (own.openDoor) {
        quindle.gotoAndStop("normal");
        return decideOrder();
    }
    for (const char* door : kAllDoors) child(door).gotoAndStop(1);
    quindle.gotoAndStop("normal");
    playIntro();
}

// Quindle waits for her teacher, looks at her watch, nobody comes, and then somebody knocks at the
// great door. From the first knock the door opens to a tap, and the hand points at it at once; her
// bubble follows as she turns to look.
void Step13_Grimspire::playIntro() {
    scenes
        .after(kWatch,
               [this] {
                   quindle.gotoAndStop("watch");
                   playEffects("watch");
               })
        .then(kNoOne, [this] { quindle.gotoAndStop("noOneAnim"); })
        .then(kKnock, [this] {
            child("knockMc").gotoAndStop(2);
            quindle.gotoAndStop("fr_view1").pressableAsWhole();
            child("door5").pressableAsWhole();
            nextAction = "fr_openDoor";
            hand1.gotoAndStop(kAtKnock);
            askQuindle();
        });
}

void Step13_Grimspire::onEnter() {
    if (own.isLevelUp || own.Paused) return;
    bigHand.show();
    if (own._back1) return;
    if (carrying.any()) {
        bigHand.hide();
        showHand = false;
    }
    child("soundPannel").setInput(carrying.any());
    attachHand();
    mood.stopLoopSounds();
    scenes.tick();
    if (bubble.tick()) mood.restart();
    teacherBubble.tick();
    if (bubble.shows("pickMe"))
        if (Clip* open = bubble.clip.child("hint").find("openDoorMc")) open->gotoAndStop(doorStr);
    ringSills();
    if (mood.impatient()) mood.tick();
}

// The sill of the door that Quindle or the teacher is to be carried to shows ringed while she asks and while
// she is carried.
void Step13_Grimspire::ringSills() {
    const bool quindleAsks = (bubble.opened() && bubble.shows("pickMe")) || carrying.holds("Dquindle");
    const bool teacherAsks =
        (teacherBubble.opened() && teacherBubble.shows("pickMe")) || carrying.holds("Dmam");
    for (const std::string_view door : kAllDoors)
        sillOf(door).visible = (quindleAsks && door == doorStr) || (teacherAsks && door == "door5");
}

Clip& Step13_Grimspire::sillOf(std::string_view door) {
    return *sills[door.back() - '1'];
}

void Step13_Grimspire::setDown() {
    carrying.release();
    showHand = true;
    attachHand();
    hand1.gotoAndStop(kNoHint);
    bubble.close();
    mood.rest();
}

void Step13_Grimspire::attachHand() {
    if (!showHand) return;
    bigHand.moveTo(stage().pointer().position()).setInput(false).show(stage().pointer().seen());
}

void Step13_Grimspire::playEffects(std::string_view name) {
    if (!own._back1) playNamed(sound, kEffects, name);
}

void Step13_Grimspire::onDown(const PointerEvent& event) {
    const std::string& str = event.name;
    if (str == "btnPause") {
        bigHand.hide().x = -500;
        showHand = false;
        if (!own.Paused && own.startPause) game.pauseGame();
        showHand = true;
    }
    const Point pointer = stage().pointer().position();
    if (carrying.holds("Dmam")) {
        if (nextAction1 == "pickMe" && (hitDoor1.contains(pointer) || sillOf("door5").contains(pointer)))
            dropTeacher();
        return;  // she stays in the hand until she is at the door
    }
    if (carrying.holds("Dquindle")) {
        if (nextAction == "pickMe" && (child(doorStr).contains(pointer) || sillOf(doorStr).contains(pointer)))
            dropQuindle();
        return;
    }
    if (!canPick) return;
    if (str == "quindle" && bubble.asks("pickMe")) return pickQuindle();
    if (str == "mam2" && nextAction1 == "pickMe") return pickTeacher();
    if (str == "door5" && nextAction == "fr_openDoor") return letTheTeacherIn();  // knocking, bubble or not
    if (str.starts_with("door") && bubble.asks("fr_" + str)) return openAskedDoor(str);
}

void Step13_Grimspire::letTheTeacherIn() {
    bubble.close();
    nextAction.clear();
    mood.rest();
    quindle.gotoAndStop("fr_view1");
    child("door5").gotoAndStop(2);
    hand1.gotoAndStop(kNoHint);
    sound.stopSound(SOUND_KNOCK);
    playEffects("door1");
    child("knockMc").gotoAndStop(1);
    scenes.after(kTeacherDelay, [this] {
        mam1.gotoAndStop("comeAnim");
        playEffects("appear");
    });
}

void Step13_Grimspire::pickTeacher() {
    teacherBubble.close();
    mam2.gotoAndStop("blank");
    carrying.take(child("Dmam"));
    hand1.gotoAndStop(kAtTeacherDoor);
    hitDoor1.setInput(true);
}

void Step13_Grimspire::dropTeacher() {
    hitDoor1.setInput(false).x = -500;
    setDown();
    nextAction1.clear();
    own.openDoor = true;
    mam1.gotoAndStop("goAnim");
}

void Step13_Grimspire::openAskedDoor(const std::string& door) {
    child(door).gotoAndStop(2);
    bubble.close();
    playEffects("door1");
    mood.rest();
    own.currentLevel = Grimspire::roomBehind(door);
    game.foresee(game.table.screens.tutorial, own.currentLevel);  // the card of the room behind it
    doorStr = door;
    quindle.gotoAndStop("normal");
    nextAction = "pickMe";  // her bubble waits for the door to be open
}

void Step13_Grimspire::pickQuindle() {
    mood.rest();
    bubble.takeDown();
    quindle.gotoAndStop("blank");
    mood.stopLoopSounds();
    carrying.take(child("Dquindle"));
    hand1.gotoAndStop(handAt(doorStr));
}

void Step13_Grimspire::dropQuindle() {
    setDown();
    Clip& goingIn = child("quindle" + doorStr.substr(doorStr.size() - 1));
    goingIn.gotoAndStop(1);
    goingIn.child("innerQuindle").gotoAndPlay(2);
    canPick = false;
}

Step13_Grimspire::Hint Step13_Grimspire::handAt(std::string_view door) {
    static constexpr std::pair<std::string_view, Hint> kHands[] = {
        {"door1", kAtDoor1}, {"door2", kAtDoor2}, {"door3", kAtDoor3},
        {"door4", kAtDoor4}, {"door5", kAtDoor5}, {"door6", kAtDoor6},
    };
    for (const auto& [name, hint] : kHands)
        if (name == door) return hint;
    return kNoHint;
}

// Each door comes once, drawn at random from those left, and the party room's door last. The rooms
// that are still to be built are passed over; when none is left to open the game is won.
void Step13_Grimspire::decideOrder() {
    while (!own.doorArr.empty()) {
        const auto index = static_cast<std::size_t>(stage().random().next() * own.doorArr.size());
        const std::string door = own.doorArr[index];
        own.doorArr.erase(own.doorArr.begin() + static_cast<std::ptrdiff_t>(index));
        if (!grimspire.hasRoom(Grimspire::roomBehind(door))) continue;
        own.doorArr1.push_back(door);
        nextAction = "fr_" + door;
        return askQuindle();
    }
    if (!grimspire.hasRoom(Grimspire::kPartyRoom)) return grimspire.createYouWin();
    nextAction = "fr_door5";
    askQuindle();
}

// Her bubble stands over her head, the tip of its tail just above it, on the side away from the door that
// it asks for, so that it hides none of that door: to her right, and to her left for the great door behind
// her, which she knocks at first and goes through last.
void Step13_Grimspire::askQuindle() {
    const bool greatDoor = nextAction == "fr_openDoor" || nextAction == "fr_door5" ||
                           (nextAction == "pickMe" && doorStr == "door5");
    bubble.mirror(greatDoor);
    bubble.clip.moveTo(greatDoor ? Point{262, 236} : Point{400, 236});
    bubble.ask(nextAction);
}

void Step13_Grimspire::actHint() {
    mood.wait();
    if (bubble.nextAction() == "fr_openDoor") hand1.gotoAndStop(kAtKnock);
}

void Step13_Grimspire::doorOpened() {
    if (nextAction == "pickMe") askQuindle();
}

void Step13_Grimspire::teacherCame() {
    mam1.gotoAndStop("blank");
    mam2.gotoAndStop("fr_view1").pressableAsWhole();
    quindle.gotoAndStop("talkAnim1");
}

void Step13_Grimspire::quindleTalkDone() {
    mam2.gotoAndStop("talkAnim1");
    quindle.gotoAndStop("fr_view1");
}

void Step13_Grimspire::mamTalkDone() {
    mam2.gotoAndStop("fr_view1");
    quindle.gotoAndStop("talkAnim2");
}

void Step13_Grimspire::okDone() {
    quindle.gotoAndStop("normal");
    mam2.gotoAndStop("normal");
    nextAction1 = "pickMe";
    teacherBubble.ask(nextAction1);
    hand1.gotoAndStop(kAtTeacher);
}

void Step13_Grimspire::teacherGone() {
    mam1.gotoAndStop("blank");
    playEffects("doorClose");
    child("door5").gotoAndStop(5);
}

void Step13_Grimspire::doorClosed() {
    child("door5").gotoAndStop(1);
    decideOrder();
}

void Step13_Grimspire::quindleGone() {
    if (doorStr.empty()) return;
    child(doorStr).gotoAndStop(4);
    playEffects("doorClose");
    scenes.after(kCardDelay, [this] {
        showHand = false;
        bigHand.x = -300;
        game.showPointer();
        game.createTutorial();
    });
}

void Step13_Grimspire::addScripts(Scripts& clip) {
    using cue::stop;
    using Self = Step13_Grimspire;
    bubbleScript(clip("hint_st13_168"), 3, call(&Self::actHint));
    bubbleScript(clip("hint_st13_teacher"), 3);  // shut until she asks
    clip("door_001_53").at(10, stop, call(&Self::doorOpened), [](Clip& opening) {
        if (Clip* door = opening.parent()) door->gotoAndStop(3);
    });
    clip("knock_84").at(3, effect("knock"));
    clip("teachercome_109").at(13, stop, call(&Self::teacherCame));
    clip("baby_D1okcopy_129")
        .at(7, effect("talk"))
        .at(61, silence(SOUND_QUINDLETALK))
        .at(65, stop, call(&Self::quindleTalkDone));
    clip("Tchr_StndYouhave30copy_106").at(60, stop, call(&Self::mamTalkDone));
    clip("baby_D1okcopy3_131").at(11, effect("ok")).at(26, stop, call(&Self::okDone));
    clip("yiyuiuyik_111").at(6, stop, call(&Self::teacherGone));
    clip("mc_door_01copy_73").at(15, stop, call(&Self::doorClosed));
    clip("quindle_go_inside_148").at(1, stop).at(5, stop, call(&Self::quindleGone));
    clip("door_closing").at(12, stop);
    clip("door_shutting").at(15, stop);
}

}  // namespace merrimix::grimspire
