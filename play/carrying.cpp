/*
 * Hands one drag copy from the pointer to a glide home or a parking place off the stage. Taking a
 * copy first releases the one before it, so two are never held at once.
 */
#include "play/carrying.h"

namespace merrimix {
namespace {

constexpr double kReturnSeconds = 0.4;
constexpr double kParkedX = -300;

}  // namespace

void Carrying::take(Clip& copy, Clip* home) {
    release();
    dragObject_ = copy.shared_from_this();
    targetObject_ = home ? home->shared_from_this() : nullptr;
    copy.show().setInput(false).startDrag();
}

void Carrying::release() {
    flight_.stop();
    if (any()) dragObject_->stopDrag().x = kParkedX;
    dragObject_ = targetObject_ = nullptr;
}

void Carrying::sendBack(Point to, std::function<void(Clip* home)> landed) {
    // With nothing held, or a copy that has no parent, this only releases: `landed` is not called.
    if (!any() || !dragObject_->parent()) return release();
    const Point goal = dragObject_->parent()->fromStage(to);
    flight_ = dragObject_->stopDrag().glide(goal, kReturnSeconds, Ease::RegularOut,
                                            [this, landed = std::move(landed)] {
                                                // Read before `release()`, which clears
                                                // `targetObject_`.
                                                const ClipPtr home = targetObject_;
                                                release();
                                                landed(home.get());
                                            });
}

}  // namespace merrimix
