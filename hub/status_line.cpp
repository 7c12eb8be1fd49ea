/*
 * Shows a failure text over the hub for a few seconds. Each change goes through show(), which
 * stops the running timer first, so an older message's timer cannot hide a newer message.
 */
#include "hub/status_line.h"

namespace merrimix {

constexpr double kFailureSeconds = 4;

void StatusLine::note(std::string text) {
    gtext_.setText(std::move(text));
    show(false);
}

void StatusLine::fail(std::string message) {
    gtext_.setText(std::move(message));
    plate_.toFront();
    gtext_.toFront();
    show(true);
    timer_ = gtext_.tween(
        kFailureSeconds, Ease::Linear, [](double) {}, [this] { show(false); });
}

void StatusLine::show(bool shown) {
    timer_.stop();
    plate_.show(shown);
    gtext_.show(shown);
}

}  // namespace merrimix
