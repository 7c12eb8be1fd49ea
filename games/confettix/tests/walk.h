#pragma once

#include "tools/rehearse/walkthrough.h"

namespace merrimix::confettix {

/// A request in Quindle's bubble, which has that name in every level.
inline Answer quindle(std::string code, std::string tap, std::string drop = "") {
    return asked("bubbleH", std::move(code), std::move(tap), std::move(drop));
}

}  // namespace merrimix::confettix
