#pragma once

#include <functional>
#include <string_view>

#include "stage/clip.h"

namespace merrimix {

/// What the child has in her hand: a drag copy that follows the pointer and takes no presses.
class Carrying {
public:
    bool any() const { return dragObject_ != nullptr; }
    bool holds(std::string_view copy) const { return any() && dragObject_->name == copy; }
    /// The box of the copy overlaps that of `place`, as a thing held over a hand or a lap does.
    bool over(const Clip& place) const { return any() && dragObject_->overlaps(place); }
    Clip* dragObject() const { return dragObject_.get(); }
    /// The item to which a wrong drop returns the copy. Without one the copy stays on the pointer.
    Clip* targetObject() const { return targetObject_.get(); }
    /// A copy is gliding home. It counts as carried until it lands.
    bool returning() const { return flight_.running(); }

    void take(Clip& copy, Clip* home = nullptr);
    /// Puts the copy, if there is one, away off the stage.
    void release();
    /// Lets the copy glide to a point of the stage, releases it there and calls `landed` with its home.
    void sendBack(Point to, std::function<void(Clip* home)> landed);

private:
    ClipPtr dragObject_, targetObject_;
    Tween flight_;
};

}  // namespace merrimix
