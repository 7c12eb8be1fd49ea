#pragma once

#include "play/mood.h"
#include "play/request_bubble.h"

namespace merrimix {

/// A character who asks the child for things: her bubble, her mood, and the pose that shows her.
class Asker {
public:
    Asker(RequestBubble bubble, Mood mood) : bubble(std::move(bubble)), mood(mood) {}

    RequestBubble bubble;
    Mood mood;
    bool bubbleCalms = false;  ///< her mood's count starts again on the tick that opens her bubble

    bool asks(std::string_view code) const { return bubble.asks(code); }

    /// Asks through the bubble, and grows impatient from now on.
    void ask(std::string code) {
        bubble.ask(std::move(code));
        mood.wait();
    }
    /// The same without a bubble.
    void expect(std::string code) {
        bubble.expect(std::move(code));
        mood.wait();
    }
    /// Asks through the bubble, but grows impatient only from when the bubble has come, as its script says.
    void askCalmly(std::string code) {
        bubble.ask(std::move(code));
        mood.rest();
    }
    void answered() {
        bubble.close();
        mood.rest();
    }

    /// From now on she is this clip, which is shown on that frame.
    Asker& appearAs(Clip& pose, const Frame& frame) {
        mood.pose = &pose;
        pose.show().gotoAndStop(frame);
        return *this;
    }
    /// Sends the clip that she is to a frame: `quindle.pose("normal6").ask("wantLid")`.
    Asker& pose(const Frame& frame) {
        if (mood.pose) mood.pose->gotoAndStop(frame);
        return *this;
    }
    /// She is picked up: her clip, bubble and mood sounds go, but her request stays open.
    void lifted() {
        if (mood.pose) mood.pose->hide();
        mood.pose = nullptr;
        mood.stopLoopSounds();
        bubble.takeDown();
    }
};

}  // namespace merrimix
