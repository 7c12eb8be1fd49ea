/*
 * Reports go to the calling thread's newest living trap, or to standard error if it has none;
 * `outer_` links each trap to the next older one.
 */
#include "stage/log.h"

#include <cstdio>
#include <utility>

namespace merrimix {
namespace {
thread_local ErrorTrap* innermostTrap = nullptr;
}

void logError(const std::string& message) {
    if (innermostTrap)
        innermostTrap->errors_.push_back(message);
    else
        std::fprintf(stderr, "merrimix: %s\n", message.c_str());
}

ErrorTrap::ErrorTrap() : outer_(std::exchange(innermostTrap, this)) {}

ErrorTrap::~ErrorTrap() {
    // Walks the chain rather than popping its head, so traps may end in any order.
    for (ErrorTrap** link = &innermostTrap; *link; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            break;
        }
    }
}

std::vector<std::string> ErrorTrap::take() {
    return std::exchange(errors_, {});
}

}  // namespace merrimix
