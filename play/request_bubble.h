#pragma once

#include <string>

#include "stage/clip.h"
#include "stage/script.h"

namespace merrimix {

/// A character's request and the bubble that shows it. The bubble's clip is shut on frame 1 and plays
/// from frame 2 to its rest label; its child `hint` has a label for each request code.
class RequestBubble {
public:
    RequestBubble(Clip& clip, int delay, std::string restLabel = "canAct")
        : clip(clip), delay_(delay), restLabel_(std::move(restLabel)) {}

    Clip& clip;

    /// The open request, or "".
    const std::string& nextAction() const { return nextAction_; }
    /// That request is open and can be answered: its bubble rests, or it needs none.
    bool asks(std::string_view code) const { return nextAction_ == code && (!needsBubble_ || resting()); }
    bool resting() const { return clip.visible && clip.at(restLabel_); }

    /// Opens a request. Its bubble follows after the delay, which counts only while the bubble is shut.
    void ask(std::string code);
    /// Opens a request and its bubble at once.
    void askNow(std::string code);
    /// Opens a request without a bubble, as when only the hint hand shows the way.
    void expect(std::string code);
    /// Shows a picture at once: a thought or a saying, which nothing answers.
    void think(const std::string& picture);
    /// Shuts the bubble but leaves the request open, as when the character is lifted.
    void takeDown();
    /// Ends the request and shuts the bubble.
    void close();

    /// True on the tick that opens the bubble.
    bool tick();

private:
    void open(const std::string& picture);

    int delay_;
    std::string restLabel_;
    std::string nextAction_;
    bool needsBubble_ = true;
    bool showBubble_ = false;
    int bubbleCnt_ = 0;
};

/// The script of a bubble's clip: shut on frame 1, and at rest on `restFrame`, where `rests` runs.
void bubbleScript(ClipScript& script, int restFrame, Action rests = {});

}  // namespace merrimix
