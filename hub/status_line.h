#pragma once

#include "stage/clip.h"

namespace merrimix {

/// The hub's status text `gtext` and the plate behind it. They show only for a failure.
class StatusLine {
public:
    explicit StatusLine(Clip& hub) : plate_(hub.part("gtextPlate")), gtext_(hub.part("gtext")) {}

    /// Writes the text unseen, which also ends a failure message.
    void note(std::string text);
    /// Shows the message for a few seconds.
    void fail(std::string message);

private:
    void show(bool shown);

    Clip& plate_;
    Clip& gtext_;
    Tween timer_;
};

}  // namespace merrimix
