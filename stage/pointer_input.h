#pragma once

#include <optional>
#include <vector>

#include "stage/clip.h"

namespace merrimix {

/// Turns the mouse and the fingers into pointer events. What it is told waits for the next tick.
/// The newest finger is the pointer; the mouse is finger 0.
class PointerInput {
public:
    explicit PointerInput(Stage& stage) : stage_(stage) {}

    void press(Point at, long finger = 0);
    void move(Point at, long finger = 0);
    void release(Point at, long finger = 0);

    /// Where the pointer was at the event being handled, or at the last one.
    Point position() const { return position_; }
    bool buttonDown() const { return buttonDown_; }
    /// Whether the pointer is anywhere to be seen: the mouse always is, a finger only while it touches.
    bool seen() const { return lastFinger_ == 0 || finger_.has_value(); }
    /// What a press at that point would name; the root if nothing else.
    Clip& targetAt(Point at) const;

private:
    friend class Stage;
    friend class Clip;

    struct Queued {
        Pointer kind;
        Point at;
    };

    void deliverQueued();
    void deliver(const Queued& input);
    void hover(Clip& target);
    void send(Pointer kind, Clip& target, bool bubbles = true);
    void placeDragged(Point at) const;

    Stage& stage_;
    std::vector<Queued> queue_;
    std::optional<long> finger_;  ///< the one that is down
    long lastFinger_ = 0;         ///< that gave the last input
    Point latest_ = kStageRect.centre();
    Point position_ = latest_;
    bool buttonDown_ = false;
    std::weak_ptr<Clip> pressed_;
    std::vector<std::weak_ptr<Clip>> hovered_;  ///< the target, then its ancestors
    std::vector<Clip*> dragged_;
};

}  // namespace merrimix
