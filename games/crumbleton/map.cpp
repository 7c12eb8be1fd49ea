/*
 * Shows the six task pictures and sends the child to a task or to the winning screen. `init`
 * builds the whole view from the shared statics, so progress survives the tasks in between. On the
 * first visit the speech balloon leaves frame 1, which makes `speaking` true and holds off the
 * pointer handlers until `endSpeech` puts it back.
 */
#include "games/crumbleton/map.h"

#include "games/crumbleton/sounds.h"
#include "games/crumbleton/task.h"

namespace merrimix::crumbleton {

// One row for each picture. `name` is that of the picture and also of the child inside it that
// lights up under the pointer. `kept` points to a member of the statics and is null where nothing
// built is shown.
struct DisturbScreen_Crumbleton::Picture {
    const char* name;
    int task;
    Point tipAt;
    ClipPtr CrumbletonStatics::*kept;  ///< what the child built there, if the map shows it
    Point keptAt;
    double keptScale;
};

namespace {

using Picture = DisturbScreen_Crumbleton::Picture;

constexpr int kSpeechFrame = 6;   ///< the balloon's frame that holds the whole speech
constexpr int kSpeechTicks = 40;  ///< how long it is held
constexpr double kTipAway = -100;

constexpr SceneNames kNames{.hintHand = {},
                            .cursor = {},
                            .pauseButton = {},
                            .clockText = "timeTxt",
                            .bar = {},
                            .scoreText = "scoreTxt",
                            .levelUpBox = {}};
const StoryRules kRules{.levelTime = 0,  // the game's, set as the map shows
                        .bubbleDelay = 0,
                        .happyPause = 0,
                        .barRise = {1, 1},
                        .bonusPerSecond = 0,
                        .effects = {},
                        .names = &kNames};

// `keptAt` is measured inside the picture, because the built clip becomes its child.
const DisturbScreen_Crumbleton::Picture kPictures[] = {
    {"crumbHouse", kHouse, {500, 110}, &CrumbletonStatics::MyCrumbHouse, {0.1, -0.15}, 1},
    {"swimPool", kPool, {590, 320}, nullptr, {}, 1},
    {"tree", kTree, {700, 230}, &CrumbletonStatics::MyTree, {-21.35, -13.6}, 0.5},
    {"crumbleton", kLady, {100, 320}, nullptr, {}, 1},
    {"train", kTrain, {180, 140}, nullptr, {}, 1},
    {"snowMan", kSnowman, {260, 230}, &CrumbletonStatics::MySnowMan, {-0.65, 23.05}, 0.5},
};

}  // namespace

DisturbScreen_Crumbleton::DisturbScreen_Crumbleton(Crumbleton& game)
    : StoryLevel(game, "DisturbScreen_Crumbleton", kRules),
      main(game),
      statics(game.statics),
      baby(dynamic_cast<Baby_Crumbleton&>(part("baby"))) {
    // A condition that is true at every call holds the clock's beat for as long as the map is up.
    holdBeat(Beat::Clock, [] { return true; });
    addStep(after(Beat::Display), [this] {
        // Ticks count only while the balloon stands on its full speech; the fortieth ends it.
        if (babyText.currentFrame() == kSpeechFrame && ++timeCounter >= kSpeechTicks) endSpeech();
    });
}

// Null for anything that is not a picture, such as the finish button; the handlers rely on that.
const Picture* DisturbScreen_Crumbleton::pictureNamed(const std::string& name) {
    for (const Picture& picture : kPictures)
        if (name == picture.name) return &picture;
    return nullptr;
}

// `levelStart` is raised before it is tested, so the first visit after a reset sees 1 and gets the
// greeting.
void DisturbScreen_Crumbleton::init() {
    btnFinish.hide();
    ++statics.levelStart;
    child("scoreTxt").setText(statics.levelScore);
    clock.set(statics.totalGametime);
    baby.init();
    sound.stopAllSoundEffects();
    if (statics.counter >= kTasks) btnFinish.show();
    for (const Picture& picture : kPictures) {
        Clip& clip = child(picture.name);
        // With its children deaf to the pointer, the picture itself is the target, and its name is
        // the one looked up.
        clip.childrenTakeInput = false;
        const bool done = statics.done(picture.task);
        clip.gotoAndStop(done ? 2 : 1);
        // Built clips outlive a new game, so the done flag decides whether one is shown, not the
        // pointer alone.
        if (!done || !picture.kept) continue;
        if (const ClipPtr& built = statics.*picture.kept) {
            built->moveTo(picture.keptAt);
            built->scaleX = built->scaleY = picture.keptScale;
            clip.addChild(built);
        }
    }
    main.showPointer();
    babyText.gotoAndStop(1);
    if (statics.levelStart == 1) {
        babyText.gotoAndPlay(2);
        baby.gotoAndStop("talk");
    }
}

// Back on frame 1 the balloon no longer counts as speaking, and the pictures answer.
void DisturbScreen_Crumbleton::endSpeech() {
    timeCounter = 0;
    babyText.gotoAndStop(1);
    baby.gotoAndStop("normal");
    play();
}

void DisturbScreen_Crumbleton::onClick(const PointerEvent& event) {
    const std::string& name = event.target.name;
    if (speaking()) return;
    if (const Picture* picture = pictureNamed(name)) {
        if (statics.done(picture->task)) return;
        // Stored before `startLevel`, which starts the task by this number.
        statics.currentLevel = picture->task;
        main.startLevel();
        sound.playSound(SOUND_CLICK);
    } else if (name == "btnFinish") {
        // With 120 seconds left the bonus is 25 * 120 = 3000. The total must be ready before the
        // winning screen is created.
        statics.bonusScore = 25 * statics.totalGametime;
        statics.gameTotal = statics.levelScore + statics.bonusScore;
        main.createYouWin();
    }
}

void DisturbScreen_Crumbleton::onOver(const PointerEvent& event) {
    const Picture* picture = pictureNamed(event.target.name);
    if (speaking() || !picture) return;
    tip.moveTo(picture->tipAt);
    tip.gotoAndPlay(2);
    // The tip's frames follow the task numbers.
    tip.child("clip").gotoAndStop(picture->task);
    event.target.child(picture->name).gotoAndStop(2);
}

void DisturbScreen_Crumbleton::onOut(const PointerEvent& event) {
    if (speaking()) return;
    tip.x = kTipAway;
    tip.gotoAndStop(1);
    if (const Picture* picture = pictureNamed(event.target.name))
        event.target.child(picture->name).gotoAndStop(1);
}

void DisturbScreen_Crumbleton::addScripts(Scripts& clip) {
    using namespace cue;
    using cue::stop;
    clip("DisturbScreen_Crumbleton").at(1, stop);
    clip("babyText_Crumbleton").at(1, stop).at(kSpeechFrame, stop);
    // The tip takes no input, so it can't come between the pointer and a picture.
    clip("Symbol7_140")
        .at(1, stop, [](Clip& tip) { tip.takesInput = tip.childrenTakeInput = false; })
        .at(3, stop);
    for (const char* picture : {"house01copy_83", "choosepool_115", "choosetree_106", "choosecrumbleton_124",
                                "choosetrain_62", "choosesnowman_110"}) {
        // Frame 2 shows a finished task: it can't be clicked, and the inner picture is hidden.
        // Taking the child by the clip's own name lets one script serve all six.
        clip(picture).at(1, stop, asWhole).at(2, stop, [](Clip& clip) {
            clip.takesInput = false;
            clip.child(clip.name).hide();
        });
    }
    clip("choosetrain_62").at(2, [](Clip& sign) { sign.child("train1").gotoAndStop(1); });
}

}  // namespace merrimix::crumbleton
