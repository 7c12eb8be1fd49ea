#pragma once

#include <vector>

#include "stage/clip.h"

namespace merrimix::snowvale {

/// Snowflakes that fall through the clip's area and drift sideways, all of them swinging the other way
/// every two seconds. A flake that falls out at the bottom starts again above the top.
class Snow : public Clip {
public:
    Snow(Stage& stage, std::shared_ptr<const Symbol> symbol, int speed = 0, int flakesNumber = 0);

private:
    struct Flake {
        ClipPtr clip;
        double vel;     ///< points a tick, downwards
        double xSpeed;  ///< points a tick, -0.5 or +0.5
    };

    void makeFlakes();
    void fall();
    void changeMovement();

    int speed_, flakesNumber_;
    bool made_ = false;
    long age_ = 0;
    std::vector<Flake> flakesVector;
};

}  // namespace merrimix::snowvale
