#pragma once

#include "tools/rehearse/driver.h"
#include "tools/rehearse/walkthrough.h"

namespace merrimix::crumbleton {

/// What the screen shows: that instance stands on that frame.
inline std::function<bool(Driver&)> showsFrame(std::string instance, int frame) {
    return [=](Driver& driver) { return driver.get(instance).currentFrame() == frame; };
}

}  // namespace merrimix::crumbleton
