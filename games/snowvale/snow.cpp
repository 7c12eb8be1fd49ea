/*
 * Fills a clip with flakes of random size that drift down and start again above the top. The tick
 * handler drives it all: the first tick makes the flakes, each tick moves them, and at every turn
 * their sideways drift reverses.
 */
#include "games/snowvale/snow.h"

#include <cmath>

#include "flow/game.h"
#include "stage/stage.h"

namespace merrimix::snowvale {
namespace {

constexpr double kWidth = 720, kHeight = 570, kBottom = 600;
constexpr int kSecondsATurn = 2;

}  // namespace

Snow::Snow(Stage& stage, std::shared_ptr<const Symbol> symbol, int speed, int flakesNumber)
    : Clip(stage, std::move(symbol)), speed_(speed), flakesNumber_(flakesNumber) {
    setInput(false);
    on(Signal::Tick, [this] {
        if (!made_) makeFlakes();  // the flakes are the game's drawings, so they wait for a place in it
        fall();
        // At 30 frames a second this is every 60th tick.
        if (++age_ % (kSecondsATurn * this->stage().frameRate()) == 0) changeMovement();
    });
}

void Snow::makeFlakes() {
    // Set before the search for the game, so the flakes are tried for only once.
    made_ = true;
    Game* game = ancestor<Game>();
    if (!game) return;
    Random& random = stage().random();
    for (int i = 0; i < flakesNumber_; ++i) {
        const double vel = random.next() * speed_ + 0.5;
        // The floor gives 0 or 1, so the drift is -0.5 or 0.5 and never zero.
        const double xSpeed = std::floor(random.next() * 2) - 0.5;
        const double scale = random.next() + 0.3;
        ClipPtr flake = game->create("Snowflake");
        flake->scaleX = flake->scaleY = scale;
        flake->x = random.next() * kWidth;
        flake->y = random.next() * kHeight;
        flake->setInput(false);
        addChild(flake);
        flakesVector.push_back({flake, vel, xSpeed});
    }
}

void Snow::fall() {
    for (Flake& flake : flakesVector) {
        flake.clip->x += flake.xSpeed;
        flake.clip->y += flake.vel;
        if (flake.clip->y <= kBottom) continue;
        flake.clip->x = stage().random().next() * kWidth;
        // Its own height above the top, so that it slides into view.
        flake.clip->y = -flake.clip->bounds().height;
    }
}

void Snow::changeMovement() {
    for (Flake& flake : flakesVector) flake.xSpeed = -flake.xSpeed;
}

}  // namespace merrimix::snowvale
