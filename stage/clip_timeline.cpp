/*
 * Moves a clip through the frames of its symbol and keeps its children and scripts in step. Both a
 * jump and a tick end in enter(), which removes the children that the new frame lacks, places
 * those it adds, moves them along their motion and marks the clip's script as pending. Scripts run
 * later, in runPendingScripts(), children before their parent. go() calls that itself, while
 * advance() leaves it to its caller.
 */
#include <algorithm>
#include <utility>

#include "stage/clip.h"
#include "stage/log.h"
#include "stage/script.h"
#include "stage/stage.h"

namespace merrimix {

const std::string& Clip::currentLabel() const {
    static const std::string none;
    // Needs the labels sorted by frame. With labels on 1 and 10, frame 9 still has the first and
    // frame 12 the second.
    const auto after = std::ranges::upper_bound(symbol_->labels, frame_, {}, &Label::frame);
    return after == symbol_->labels.begin() ? none : (after - 1)->name;
}

bool Clip::hasLabel(std::string_view label) const {
    return symbol_->frameOf(label) != 0;
}

Clip& Clip::play() {
    playing_ = true;
    return *this;
}

Clip& Clip::stop() {
    playing_ = false;
    // Otherwise a later play() would still take the jump.
    jump_ = 0;
    return *this;
}

Clip& Clip::gotoAndStop(const Frame& frame) {
    return go(frame, false);
}

Clip& Clip::gotoAndPlay(const Frame& frame) {
    return go(frame, true);
}

void Clip::stopAll() {
    stop();
    for (const ClipPtr& child : children_) child->stopAll();
}

Clip& Clip::go(const Frame& frame, bool thenPlay) {
    const int target =
        frame.label ? symbol_->frameOf(*frame.label) : std::clamp(frame.number, 1, totalFrames());
    // Only a label can give 0, as numbers are clamped to 1 or more.
    if (target == 0) {
        logError(describe() + " has no label \"" + *frame.label + "\"");
        return *this;
    }
    playing_ = thenPlay;
    jump_ = 0;
    // Already there: the frame's script does not run again.
    if (target == frame_) return *this;
    // Called from a script of this clip, a jump that plays on waits for the next advance(). One
    // that stops is entered at once, in the middle of the script.
    if (thenPlay && scriptsRunning_ > 0) {
        jump_ = target;
        return *this;
    }
    enter(target);
    runPendingScripts();
    return *this;
}

void Clip::advance() {
    // Counts for stopped clips too, so their idle movement goes on.
    ++age_;
    if (!playing_ || totalFrames() == 1) return;
    // Of 10 frames, 3 leads to 4 and 10 back to 1.
    enter(jump_ ? std::exchange(jump_, 0) : frame_ % totalFrames() + 1);
}

void Clip::enter(int frame) {
    // 0 is no frame: coming from it, everything shown is placed afresh.
    const int left = std::exchange(frame_, frame);
    scriptPending_ = symbol_->script != nullptr;
    // Backwards, so that a removal does not shift the children still to be looked at.
    for (std::size_t i = children_.size(); i-- > 0;) {
        Clip& child = *children_[i];
        if (!child.placement_ || child.placement_->shownOn(frame)) continue;
        child.dropPendingScripts();
        child.remove();
    }
    // A child shown on both frames is kept as it is, with its state.
    for (const Placement& placement : symbol_->children)
        if (placement.shownOn(frame) && (left == 0 || !placement.shownOn(left))) place(placement);
    for (const ClipPtr& child : children_)
        if (child->placement_ && (left == 0 || !child->placement_->motion.onOwnFrames)) child->followMotion();
    if (placement_ && placement_->motion.onOwnFrames) followMotion();
}

void Clip::place(const Placement& placement) {
    const ClipPtr child = Symbol::instantiate(stage_, placement.symbol);
    static_cast<Posture&>(*child) = placement.posture;
    if (!placement.name.empty()) child->name = placement.name;
    // A class of its own may have switched these off already.
    child->visible &= !placement.hidden;
    child->takesInput &= placement.takesInput;
    child->childrenTakeInput &= placement.childrenTakeInput;
    child->tint = placement.tint;
    child->glow = placement.glow;
    child->idle_ = placement.idle;
    child->placement_ = &placement;
    child->parent_ = this;

    // The placements of a symbol lie in one sequence, so their addresses give the order of depth.
    auto above = std::ranges::find_if(
        children_, [&](const ClipPtr& other) { return other->placement_ && other->placement_ > &placement; });
    if (above == children_.end())  // under whatever code has added on top
        while (above != children_.begin() && !(*(above - 1))->placement_) --above;
    children_.insert(above, child);
    ++stage_.treeChanges_;
    child->followMotion();
}

void Clip::followMotion() {
    if (!placement_ || placement_->motion.keys.empty()) return;
    const Motion& motion = placement_->motion;
    static_cast<Posture&>(*this) =
        motion.at(motion.onOwnFrames ? frame_ : parent_->frame_, [&](const MotionKey& key) {
            // In the parent's coordinates; a missing target parks the clip there.
            constexpr Point kOutOfSight{-2000, -2000};
            const Clip* target = parent_->findNearby(key.target);
            if (!target) return kOutOfSight;
            return parent_->fromStage(key.overTarget ? target->bounds().centre()
                                                     : target->stageMatrix().apply(Point{}));
        });
}

void Clip::followTarget() {
    if (placement_ && placement_->motion.followsTarget()) followMotion();
}

void Clip::runScript() {
    if (!std::exchange(scriptPending_, false)) return;
    // An action may change frame_, but the remaining rows still go by the frame that the script
    // began with.
    const int frame = frame_;
    // A count, not a flag, since an action that calls gotoAndStop() can run another script of this
    // clip inside this one.
    ++scriptsRunning_;
    for (const ClipScript::Row& row : symbol_->script->rows) {
        const bool due =
            row.frame.label ? symbol_->hasLabelOn(frame, *row.frame.label) : row.frame.number == frame;
        if (due)
            for (const Action& action : row.actions) action(*this);
    }
    --scriptsRunning_;
}

void Clip::runPendingScripts() {
    followTarget();
    // Over a copy, since scripts may change the children; those no longer in this clip are
    // skipped.
    for (const ClipPtr& child : std::vector(children_))
        if (child->parent_ == this) child->runPendingScripts();
    runScript();
}

void Clip::dropPendingScripts() {
    scriptPending_ = false;
    for (const ClipPtr& child : children_) child->dropPendingScripts();
}

}  // namespace merrimix
