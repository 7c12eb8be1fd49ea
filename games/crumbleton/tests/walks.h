#pragma once

#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::crumbleton {

/// What the screen shows: that instance is there, on that frame.
inline std::function<bool(Driver&)> showsFrame(std::string instance, int frame) {
    return [=](Driver& driver) {
        const Clip* clip = driver.find(instance);
        return clip && clip->currentFrame() == frame;
    };
}

}  // namespace merrimix::crumbleton
