/*
 * Input waits in a queue until delivery turns it into events for the clip under the pointer. For
 * each entry the dragged clips move first, then hovering is brought up to date, and then the event
 * itself goes out, with a click after a matching release. Handlers may change the stage at any of
 * these steps, so targets are looked up afresh and membership of the stage is checked again.
 */
#include "stage/pointer_input.h"

#include <algorithm>
#include <utility>

#include "stage/stage.h"

namespace merrimix {
namespace {

constexpr long kMouse = 0;

/// The clip, then its ancestors.
std::vector<ClipPtr> pathUp(Clip& from) {
    std::vector<ClipPtr> path;
    for (Clip* clip = &from; clip; clip = clip->parent()) path.push_back(clip->shared_from_this());
    return path;
}

}  // namespace

void PointerInput::press(Point at, long finger) {
    finger_ = lastFinger_ = finger;
    queue_.push_back({Pointer::Press, latest_ = at});
}

void PointerInput::move(Point at, long finger) {
    // With no finger down, only the mouse may move the pointer.
    if (finger != finger_.value_or(kMouse)) return;
    lastFinger_ = finger;
    // A new move replaces those still waiting, while presses and releases all stay in order.
    std::erase_if(queue_, [](const Queued& input) { return input.kind == Pointer::Move; });
    queue_.push_back({Pointer::Move, latest_ = at});
}

void PointerInput::release(Point at, long finger) {
    // Once a second finger has pressed, lifting the first does nothing.
    if (finger != finger_) return;
    finger_.reset();
    queue_.push_back({Pointer::Release, latest_ = at});
}

Clip& PointerInput::targetAt(Point at) const {
    Clip* target = stage_.root().hitTest(at, {}).clip;
    return target ? *target : stage_.root();
}

void PointerInput::deliverQueued() {
    // Done even with no input, since a dragged clip's parent may have moved under a resting
    // pointer.
    placeDragged(position_);
    // The queue is emptied first, so input that a handler adds waits for the next delivery.
    for (const Queued& input : std::exchange(queue_, {})) deliver(input);
}

void PointerInput::deliver(const Queued& input) {
    position_ = input.at;
    placeDragged(position_);
    hover(targetAt(position_));
    if (input.kind != Pointer::Move) buttonDown_ = input.kind == Pointer::Press;

    // Looked up again because the hover handlers may have changed what lies here.
    Clip& target = targetAt(position_);
    if (input.kind == Pointer::Press) pressed_ = target.weak_from_this();
    send(input.kind, target);
    // The press is forgotten even when the release lands elsewhere. If the pressed clip is gone,
    // the lock gives null and no click follows.
    if (input.kind == Pointer::Release && std::exchange(pressed_, {}).lock().get() == &target)
        send(Pointer::Click, target);
}

void PointerInput::hover(Clip& target) {
    std::vector<ClipPtr> before;
    for (const auto& clip : hovered_) before.push_back(clip.lock());
    if (!before.empty() && before.front().get() == &target) return;
    const std::vector<ClipPtr> now = pathUp(target);
    hovered_.assign(now.begin(), now.end());

    if (!before.empty() && before.front()) send(Pointer::Out, *before.front());
    // Going from one child to its sibling rolls out of the first and over the second, but their
    // shared parent gets neither, being on both paths.
    for (const ClipPtr& clip : before)
        if (clip && std::ranges::find(now, clip) == now.end()) send(Pointer::RollOut, *clip, false);
    for (const ClipPtr& clip : now)
        if (std::ranges::find(before, clip) == before.end()) send(Pointer::RollOver, *clip, false);
    send(Pointer::Over, target);
}

void PointerInput::send(Pointer kind, Clip& target, bool bubbles) {
    if (!target.onStage()) return;
    const PointerEvent event{kind, target, target.name, position_, buttonDown_};
    // The path is fixed, and its clips kept alive, before the first handler runs.
    for (const ClipPtr& clip : pathUp(target)) {
        clip->listeners_.each(kind, [&](const PointerHandler& handler) {
            if (clip->onStage()) handler(event);
        });
        if (!bubbles) break;
    }
}

void PointerInput::placeDragged(Point at) const {
    for (Clip* clip : dragged_)
        if (clip->parent()) clip->moveTo(clip->parent()->fromStage(at));
}

}  // namespace merrimix
