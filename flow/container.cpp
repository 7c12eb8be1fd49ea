/*
 * Puts a level's step on the stage as a child and forwards events to it. Pointer events pass
 * through a table of member functions and are dropped during a pause; ticks then go to
 * `whilePaused` instead of `onEnter`. A step that is off the stage gets neither.
 */
#include "flow/container.h"

namespace merrimix {
namespace {

// Both roll kinds share `onRoll`, which has to tell them apart by the event.
constexpr std::pair<Pointer, void (Step::*)(const PointerEvent&)> kHooks[] = {
    {Pointer::Press, &Step::onDown},    {Pointer::Release, &Step::onUp},   {Pointer::Click, &Step::onClick},
    {Pointer::Move, &Step::onMove},     {Pointer::Over, &Step::onOver},    {Pointer::Out, &Step::onOut},
    {Pointer::RollOver, &Step::onRoll}, {Pointer::RollOut, &Step::onRoll},
};

}  // namespace

Container::Container(Stage& stage, std::shared_ptr<Step> step) : Clip(stage), step_(std::move(step)) {
    addChild(step_);
    for (const auto& [kind, hook] : kHooks) {
        on(kind, [this, hook = hook](const PointerEvent& event) {
            if (running()) (*step_.*hook)(event);
        });
    }
    on(Signal::Tick, [this] {
        if (running())
            step_->onEnter();
        else if (step_->onStage())
            step_->whilePaused();
    });
}

void Container::removeListeners() {
    step_->stopAll();
    step_->removeChildren();
    step_->remove();
}

}  // namespace merrimix
