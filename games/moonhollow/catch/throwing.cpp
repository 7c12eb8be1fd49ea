// The monsters' walk, the line let down at a tapped monster, and the treats flying into the box.

#include <cmath>
#include <numbers>

#include "games/moonhollow/catch/step3_trick.h"
#include "stage/stage.h"

namespace merrimix::moonhollow {

using namespace cue;

namespace {

constexpr double kStep = 20;         // a monster's stride, every second tick
constexpr double kGuidedStop = 325;  // where the first monster waits to be caught
constexpr double kLeaves = 850;      // past the right edge
constexpr double kComesBack = -200;  // and in again from the left
constexpr double kOutOfTheWay = -100;
constexpr double kTapFrom = 260, kTapTo = 485;  // the pointer's strip below the landing
constexpr double kAimAhead = 60;                // the line aims a little ahead of a walking monster
constexpr double kLineLength = 45, kLineWidth = 100;
constexpr double kCatchAcross = 75, kCatchUpDown = 60;
constexpr int kLineComesBack = 5;
// Both starts are counted from the first monster's, so release() waits kThirdStarts -
// kSecondStarts = 10 ticks between the second and the third.
constexpr int kSecondStarts = 20, kThirdStarts = 30;
constexpr double kFlightSeconds = 0.4;
constexpr Point kSpiderAtRest{383.15, 208.35};
constexpr const char* kKinds[] = {"eyeBall", "spider", "lolly"};

Point stagePoint(const Clip& clip) {
    return clip.stageMatrix().apply(Point{0, 0});
}

}  // namespace

// One stride is taken on every second call, counted in aCnt. While tutorialFlag is set, monster 0
// is guided: it walks in on frame 1, stops at kGuidedStop with an eyeball, and moves again only
// once checkHit has set clickFlag. Walking off at kLeaves then ends the tutorial and starts the
// ordinary walk through release().
void Step3_Trick_Moonhollow::moveAlien(int index) {
    const auto at = static_cast<std::size_t>(index);
    Clip& alien = *aliens[at];
    const bool guided = tutorialFlag && index == 0;
    if (guided && !clickFlag && alien.currentFrame() != 1) return;  // it waits to be caught
    if (++aCnt[at] < 2) return;
    aCnt[at] = 0;
    // A treat is drawn once per crossing. setFlag is cleared when the monster re-enters on the
    // left, so the next stride draws a new one; carriedItem must stay unchanged in between, since
    // the throw and the count both read it.
    if (!guided && !setFlag[at]) {
        setFlag[at] = true;
        carriedItem[at] = getRandomFrame();
        if (Clip* treat = alien.find("mc.mc1")) treat->gotoAndStop(carriedItem[at]);
        playEffects("monster");
    }
    alien.x += kStep;
    if (guided && !clickFlag && alien.x >= kGuidedStop) {
        carriedItem[0] = "eyeBall";
        alien.gotoAndStop("normal");
        if (Clip* treat = alien.find("mc.mc1")) treat->gotoAndStop(carriedItem[0]);
        hand1.gotoAndStop(kAtGuidedMonster);
    }
    // After endFlag is set a monster past the edge is not brought back.
    if (alien.x < kLeaves) return;
    if (guided) {
        alien.x = kComesBack;
        alien.gotoAndStop(1);
        tutorialFlag = false;
        release();
    } else if (!endFlag) {
        alien.x = kComesBack;
        alien.gotoAndStop(1);
        setFlag[at] = false;
    }
}

void Step3_Trick_Moonhollow::release() {
    sequence.after(1, [this] { canFlag[0] = true; })
        .then(kSecondStarts, [this] { canFlag[1] = true; })
        .then(kThirdStarts - kSecondStarts, [this] { canFlag[2] = true; });
}

std::string Step3_Trick_Moonhollow::getRandomFrame() {
    // The cast cuts the fraction off, so 0.5 gives 1.5 and then index 1, "spider". The index stays
    // inside kKinds only while next() is below 1.
    return kKinds[static_cast<std::size_t>(stage().random().next() * 3)];
}

// A throw starts only when no other is under way. isBusy is set here and cleared in one of three
// places: checkHit on a miss, startTravel when the kind is complete, or onMotionFinish when the
// treat has landed.
void Step3_Trick_Moonhollow::onDown(const PointerEvent& event) {
    if (event.name.find("alien") == std::string::npos) return Step_Moonhollow::onDown(event);
    if (isBusy || endFlag) return;
    const double x = stage().pointer().position().x;
    if (x < kTapFrom || x > kTapTo) return;
    Clip* alien = find(event.name);
    // In the tutorial only a monster on frame 4 can be caught, later only one on frame 1, the
    // frame it walks in on. One that has been hit is on another pose and cannot be tapped again
    // until it has left and come back.
    if (!alien || alien->currentFrame() != (tutorialFlag ? 4 : 1)) return;
    person3 = alien;
    playEffects("quindleThrow");
    if (tutorialFlag) hand1.gotoAndStop(1);
    isBusy = true;
    canCatch = true;
}

void Step3_Trick_Moonhollow::setValues() {
    const Point aim{person3->x + kAimAhead, person3->y};
    const Point from = pole.position();
    // The angle runs from the aim to the pole, with y growing downwards. For an aim straight
    // below, atan2 gives -90 degrees and the added 90 makes the rotation 0, the resting position.
    const double angle = std::atan2(from.y - aim.y, from.x - aim.x);
    const double distance = std::hypot(from.y - aim.y, from.x - aim.x);
    // The line hangs straight down when at rest; turned so, it points from the hand to the monster.
    pole.rotation = angle * 180 / std::numbers::pi + 90;
    // Length and width are both scaled by the distance: at 90 the line is drawn at twice its
    // length and 0.9 of its width. The spider is placed after this because its position is read
    // from the pole as just turned and stretched.
    pole.scaleY = distance / kLineLength;
    pole.scaleX = distance / kLineWidth;
    spider.moveTo({stagePoint(pole.child("hit")).x, pole.y + pole.bounds().height});
}

void Step3_Trick_Moonhollow::checkHit() {
    hitFlag = false;
    const Point centre = stagePoint(person3->child("hitPlace"));
    // The box is cut to whole numbers and includes its edges. A centre at x 400.6 gives 325 to
    // 475. It is measured from where the monster is now, not from where it was tapped.
    const int left = static_cast<int>(centre.x - kCatchAcross),
              right = static_cast<int>(centre.x + kCatchAcross);
    const int top = static_cast<int>(centre.y - kCatchUpDown),
              bottom = static_cast<int>(centre.y + kCatchUpDown);
    if (spider.x >= left && spider.x <= right && spider.y >= top && spider.y <= bottom) {
        person3->gotoAndStop("throwAnim");
        hitFlag = true;
        if (tutorialFlag && person3 == aliens[0]) clickFlag = true;
    }
    // The line goes back to rest after a hit and a miss alike, but only a miss frees the scene
    // here. After a hit isBusy stays set until the treat has been dealt with, which keeps person3
    // from being replaced in mid-throw.
    sequence.after(kLineComesBack, [this] {
        pole.rotation = 0;
        pole.scaleX = pole.scaleY = 1;
        spider.moveTo(kSpiderAtRest);
        if (!hitFlag) isBusy = false;
    });
}

// Returns the counter itself, so that startTravel can raise it through the result. A kind other
// than "lolly" or "spider" counts as an eyeball.
int& Step3_Trick_Moonhollow::caught(const std::string& kind) {
    if (kind == "lolly") return lollyCnt;
    if (kind == "spider") return spiderCnt;
    return eyeCnt;
}

Clip* Step3_Trick_Moonhollow::freeSlot(const std::string& kind) {
    const auto slots = kind == "lolly"    ? std::array{"cake6", "cake5"}
                       : kind == "spider" ? std::array{"cake4", "cake3"}
                                          : std::array{"cake2", "cake1"};
    for (const char* name : slots)
        if (child(name).alpha < 1) return &child(name);
    return nullptr;
}

// Runs on the last frame of the throw. The monster's number is the last character of its name, so
// "alien2" gives index 1 and its treat is carriedItem[1].
void Step3_Trick_Moonhollow::startTravel() {
    if (!person3) return;
    const int digit = person3->name.back() - '1';
    if (digit < 0 || digit > 2) return;
    const std::string kind = carriedItem[static_cast<std::size_t>(digit)];
    playEffects("alienExpression");
    Clip* slot = caught(kind) < 2 ? freeSlot(kind) : nullptr;
    if (!slot) {
        // That kind is complete: the monster turns away with its treat.
        person3->gotoAndStop("sadWalk");
        isBusy = false;
        return;
    }
    // The treat's starting point is read from the throwing pose, so this has to come before the
    // change to "sadWalk".
    cake.moveTo(stagePoint(person3->child("inAlien.hitCake"))).gotoAndStop(kind);
    person3->gotoAndStop("sadWalk");
    updateScoreBar();
    // The count goes up at take-off but the slot fills only on landing. In between, isBusy keeps a
    // second treat from being sent to the same slot.
    ++caught(kind);
    cake.glide(slot->position(), kFlightSeconds, Ease::RegularOut, [this, slot] { onMotionFinish(*slot); });
}

void Step3_Trick_Moonhollow::onMotionFinish(Clip& slot) {
    playEffects("objectAddedSound");
    slot.alpha = 1;
    cake.x = -500;
    // Two of each kind, six treats in all, fill the box. isBusy is then left set, and endFlag
    // refuses further taps as well.
    if (eyeCnt == 2 && spiderCnt == 2 && lollyCnt == 2) return boxIsFull();
    isBusy = false;
}

void Step3_Trick_Moonhollow::boxIsFull() {
    endFlag = true;
    canFlag = {};
    for (Clip* alien : aliens) alien->x = kOutOfTheWay;
    playEffects("cupsAchiveSound");
    child("glowAnim").gotoAndPlay(2);
}

void Step3_Trick_Moonhollow::throwingScripts(Scripts& clip) {
    using cue::stop;
    clip("Mc_Alien_985").at(1, stop, asWhole);
    // The treat that the monster throws is the one it carried.
    const auto showTreat = [](const char* drawing) {
        return [drawing](Clip& throwing) {
            auto* scene = throwing.ancestor<Self>();
            Clip* alien = throwing.parent();
            if (!scene || !alien || alien->name.size() < 6) return;
            const int digit = alien->name[5] - '1';
            if (digit < 0 || digit > 2) return;
            if (Clip* treat = throwing.find(drawing))
                treat->gotoAndStop(scene->carriedItem[static_cast<std::size_t>(digit)]);
        };
    };
    clip("Mc_alien_walkpumkinthrow_1005")
        .at(1, showTreat("mc1"))
        .at(6, showTreat("mc2"))
        .at(10, stop, call(&Self::startTravel));
}

}  // namespace merrimix::moonhollow
