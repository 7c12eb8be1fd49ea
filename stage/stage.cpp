#include "stage/stage.h"

#include <utility>

namespace merrimix {
namespace {

void collect(Clip& clip, std::vector<Clip*>& clips) {
    for (const ClipPtr& child : clip.children()) collect(*child, clips);
    clips.push_back(&clip);
}

}  // namespace

Stage::Stage() : root_(std::make_shared<Clip>(*this)) {}

Stage::~Stage() {
    clear();
}

void Stage::clear() {
    foreseen_.clear();
    foreseenFirst_ = 0;
    root_->removeChildren();
    tweens_.advance(0);  // ends them all, now that their clips are off the stage
    freeTheDead();
}

ClipPtr Stage::instantiate(std::shared_ptr<const Symbol> symbol) {
    ClipPtr clip = Symbol::instantiate(*this, std::move(symbol));
    clip->runPendingScripts();
    return clip;
}

void Stage::tick() {
    ++ticks_;
    pointer_.deliverQueued();
    tweens_.advance(1.0 / frameRate_);
    // A clip that is dropped on the way lives to the end of the tick, so these pointers stay good.
    const std::uint64_t changes = treeChanges_;
    std::vector<Clip*> clips = clipsInOrder();
    for (Clip* clip : clips) clip->advance();
    signal(Signal::Tick);
    // The tree, whose clips lie all over memory, is walked again only where a clip came, went or moved.
    if (treeChanges_ != changes) clips = clipsInOrder();
    for (Clip* clip : clips) {
        clip->followTarget();
        if (clip->scriptPending_ && clip->onStage()) clip->runScript();
    }
    freeTheDead();
}

void Stage::signal(Signal signal) {
    signals_.each(signal, [](const std::function<void()>& handler) { handler(); });
}

void Stage::advanceApart(Clip& clip) {
    std::vector<Clip*> clips;
    collect(clip, clips);
    for (Clip* one : clips) one->advance();
}

Picture Stage::picture() {
    Picture picture;
    picture.reserve(256);
    pointer_.placeDragged(pointer_.latest_);
    root_->paint(Painter{picture});
    pointer_.placeDragged(pointer_.position_);
    return picture;
}

void Stage::foresee(const std::shared_ptr<const Symbol>& symbol, const Frame& frame,
                    const std::function<void(Clip&)>& dress) {
    Picture also(foreseen_.begin() + static_cast<std::ptrdiff_t>(foreseenFirst_), foreseen_.end());
    foreseen_.clear();
    if (symbol) paintAhead(symbol, frame, dress, foreseen_);
    foreseenFirst_ = foreseen_.size();
    foreseen_.insert(foreseen_.end(), also.begin(), also.end());
}

void Stage::foreseeAlso(const std::shared_ptr<const Symbol>& symbol, const Frame& frame,
                        const std::function<void(Clip&)>& dress) {
    foreseen_.resize(foreseenFirst_);
    if (symbol) paintAhead(symbol, frame, dress, foreseen_);
}

Picture Stage::paintAside(const std::shared_ptr<const Symbol>& symbol, const Frame& frame) {
    Picture picture;
    if (symbol) paintAhead(symbol, frame, {}, picture);
    return picture;
}

void Stage::paintAhead(const std::shared_ptr<const Symbol>& symbol, const Frame& frame,
                       const std::function<void(Clip&)>& dress, Picture& into) {
    const long unnamed = unnamed_;
    foreseeing_ = true;
    const auto clip = std::make_shared<Clip>(*this, symbol);
    const int number = frame.label ? symbol->frameOf(*frame.label) : frame.number;
    if (number > 1 && number <= clip->totalFrames()) clip->enter(number);
    if (dress) dress(*clip);
    clip->paint(Painter{into});
    foreseeing_ = false;
    unnamed_ = unnamed;  // the names of the clips that the run makes stay as they would have been
}

void Stage::freeTheDead() {
    while (!dead_.empty()) std::exchange(dead_, {}).clear();  // a destructor may drop more
}

void Stage::forget(const Clip& clip) {
    for (Signal signal : {Signal::Tick, Signal::Activate, Signal::Deactivate, Signal::Back, Signal::Portrait})
        signals_.remove(signal, &clip);
    tweens_.forget(clip);
    std::erase(pointer_.dragged_, &clip);
}

std::vector<Clip*> Stage::clipsInOrder() const {
    std::vector<Clip*> clips;
    clips.reserve(256);
    collect(*root_, clips);
    return clips;
}

}  // namespace merrimix
