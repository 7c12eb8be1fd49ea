/*
 * Builds and changes the display tree. A parent shares ownership of its children, while a child
 * points back with a plain pointer, so both sides have to change together. A clip taken off its
 * parent is also handed to the stage until the tick ends, and changes to the tree are counted in
 * `treeChanges_`. Signal handlers, tweens and drags are held by the stage; `known_` notes that
 * there may be some, and the destructor then has the stage forget the clip.
 */
#include "stage/clip.h"

#include <algorithm>

#include "stage/log.h"
#include "stage/stage.h"

namespace merrimix {
namespace {

std::shared_ptr<const Symbol> emptySymbol() {
    static const auto empty = std::make_shared<const Symbol>();
    return empty;
}

}  // namespace

Clip::Clip(Stage& stage) : Clip(stage, emptySymbol()) {}

// Members are initialised in the order of their declaration: `view` reads `symbol` before it is
// moved from, while `text_` and `playing_` come later and must read `symbol_`.
Clip::Clip(Stage& stage, std::shared_ptr<const Symbol> symbol)
    : name("instance" + std::to_string(++stage.unnamed_)),
      view(symbol->view),
      stage_(stage),
      symbol_(std::move(symbol)),
      text_(symbol_->text),
      playing_(symbol_->plays) {
    enter(1);
}

Clip::~Clip() {
    if (known_) stage_.forget(*this);
    // A child can outlive its parent through another shared pointer, and must not be left pointing
    // at a parent that is gone.
    for (const ClipPtr& child : children_) {
        child->parent_ = nullptr;
        child->placement_ = nullptr;
    }
}

bool Clip::onStage() const {
    const Clip* top = this;
    while (top->parent_) top = top->parent_;
    return top == stage_.root_.get();
}

Clip* Clip::find(std::string_view path) const {
    // "a.b.c" finds "a" first and then "b.c" inside it. Only the first match for "a" is followed,
    // even if another one holds the rest.
    if (const auto dot = path.find('.'); dot != path.npos) {
        const Clip* first = find(path.substr(0, dot));
        return first ? first->find(path.substr(dot + 1)) : nullptr;
    }
    for (const ClipPtr& child : children_)
        if (child->name == path) return child.get();
    // Unnamed children are entered only after all direct children have been compared, so a direct
    // child wins over a deeper one of the same name.
    for (const ClipPtr& child : children_) {
        if (!child->name.starts_with("instance")) continue;
        if (Clip* found = child->find(path)) return found;
    }
    return nullptr;
}

Clip& Clip::child(std::string_view path) const {
    if (Clip* found = find(path)) return *found;
    logError(describe() + " has no child \"" + std::string(path) + "\" on frame " + std::to_string(frame_));
    const auto blank = std::make_shared<Clip>(stage_);
    // Nothing else owns the blank, so without this the returned reference would dangle at once.
    stage_.keepUntilTickEnds(blank);
    return *blank;
}

ClipHandle::ClipHandle(Clip* clip) : clip_(clip ? clip->shared_from_this() : nullptr) {}

Clip& Clip::part(std::string_view path) {
    ClipPtr found = child(path).shared_from_this();
    // The share kept here lets the reference outlast the child's place in the tree; asking again
    // for the same clip adds no second one.
    if (std::ranges::find(parts_, found) == parts_.end()) parts_.push_back(found);
    return *found;
}

Clip* Clip::findNearby(std::string_view path) const {
    for (const Clip* scope = this; scope; scope = scope->parent_)
        if (Clip* found = scope->find(path)) return found;
    return nullptr;
}

void Clip::addChild(ClipPtr clip) {
    addChildAt(std::move(clip), static_cast<int>(children_.size()));
}

void Clip::addChildAt(ClipPtr clip, int index) {
    // A loop in the tree would keep walks up through `parent_`, such as the one in `onStage`, from
    // ever ending.
    for (const Clip* above = this; above; above = above->parent_)
        if (above == clip.get()) return logError(clip->describe() + " cannot be put inside itself");
    // A move within one parent skips `remove`, so `placement_` is kept. The index counts the
    // children left once the clip is out: moving A to 1 in [A, B, C] gives [B, A, C].
    if (clip->parent_ == this)
        std::erase(children_, clip);
    else
        clip->remove();
    clip->parent_ = this;
    // `addChild` passes the count from before the erase; for a child already among 3, the clamp
    // turns 3 into 2, which is the top.
    children_.insert(children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size())),
                     std::move(clip));
    ++stage_.treeChanges_;
}

int Clip::indexOf(const Clip& clip) const {
    const auto found = std::ranges::find(children_, &clip, &ClipPtr::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Clip& Clip::toFront() {
    if (parent_) parent_->addChild(shared_from_this());
    return *this;
}

void Clip::remove() {
    if (!parent_) return;
    const ClipPtr self = shared_from_this();
    // The parent's share may be the last one. The stage's share lets a clip be removed from within
    // its own handler.
    stage_.keepUntilTickEnds(self);
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    placement_ = nullptr;
    ++stage_.treeChanges_;
}

void Clip::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

Clip& Clip::moveTo(Point point) {
    x = point.x;
    y = point.y;
    return *this;
}

Clip& Clip::show(bool shown) {
    visible = shown;
    return *this;
}

bool Clip::shown() const {
    return visible && (!parent_ || parent_->shown());
}

Clip& Clip::setText(std::string text) {
    text_ = std::move(text);
    return *this;
}

Clip& Clip::setTrait(const std::string& slot, std::string value) {
    traits_[slot] = std::move(value);
    return *this;
}

const std::string* Clip::trait(std::string_view slot) const {
    if (const auto found = traits_.find(slot); found != traits_.end()) return &found->second;
    return parent_ ? parent_->trait(slot) : nullptr;
}

void Clip::traits(std::span<const std::string_view> slots, std::span<const std::string*> found) const {
    std::ranges::fill(found, nullptr);
    std::size_t left = slots.size();
    // Nearer clips win, because a slot already found is skipped, and the walk ends once no slot is
    // left. `found` needs room for as many entries as `slots`.
    for (const Clip* clip = this; clip && left > 0; clip = clip->parent_) {
        if (clip->traits_.empty()) continue;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (found[i]) continue;
            if (const auto value = clip->traits_.find(slots[i]); value != clip->traits_.end()) {
                found[i] = &value->second;
                --left;
            }
        }
    }
}

Clip& Clip::setInput(bool on) {
    takesInput = childrenTakeInput = on;
    return *this;
}

Clip& Clip::pressableAsWhole() {
    takesInput = true;
    childrenTakeInput = false;
    return *this;
}

void Clip::on(Pointer kind, PointerHandler handler, const void* owner) {
    listeners_.add(kind, owner, std::move(handler));
}

void Clip::off(Pointer kind, const void* owner) {
    listeners_.remove(kind, owner);
}

void Clip::on(Signal signal, std::function<void()> handler) {
    known_ = true;
    stage_.signals_.add(signal, this, [this, handler = std::move(handler)] {
        // Tested at each call, so the handler stays registered while the clip is off the stage and
        // works again when it returns.
        if (onStage()) handler();
    });
}

Clip& Clip::startDrag() {
    known_ = true;
    // Leaving the list first keeps a clip that is already dragged from being entered twice.
    stopDrag();
    stage_.pointer_.dragged_.push_back(this);
    stage_.pointer_.placeDragged(stage_.pointer_.position());
    return *this;
}

Clip& Clip::stopDrag() {
    std::erase(stage_.pointer_.dragged_, this);
    return *this;
}

bool Clip::dragged() const {
    const auto& all = stage_.pointer_.dragged_;
    return std::ranges::find(all, this) != all.end();
}

Tween Clip::tween(double seconds, Ease ease, std::function<void(double)> step, std::function<void()> done) {
    known_ = true;
    return stage_.tweens_.start(*this, seconds, ease, std::move(step), std::move(done));
}

Tween Clip::glide(Point to, double seconds, Ease ease, std::function<void()> done) {
    return tween(
        seconds, ease, [this, from = position(), to](double t) { moveTo(mix(from, to, t)); },
        std::move(done));
}

std::string Clip::describe() const {
    // An unnamed clip goes by its symbol's name where there is one, which says more in the log
    // than "instance12".
    const std::string what = name.starts_with("instance") && !symbol_->name.empty() ? symbol_->name : name;
    return symbol_->origin.empty() ? what : symbol_->origin + ": " + what;
}

void swapDepths(Clip& one, Clip& other) {
    Clip* parent = one.parent();
    if (!parent || other.parent() != parent) return;
    // Both indices are read before anything moves. Swapping A and C in [A, B, C, D] takes 0 and 2:
    // A at 2 gives [B, C, A, D], then C at 0 gives [C, B, A, D].
    const int first = parent->indexOf(one), second = parent->indexOf(other);
    parent->addChildAt(one.shared_from_this(), second);
    parent->addChildAt(other.shared_from_this(), first);
}

}  // namespace merrimix
