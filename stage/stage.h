#pragma once

#include <array>
#include <span>

#include "stage/clip.h"
#include "stage/pointer_input.h"
#include "stage/random.h"

namespace merrimix {

/// The display tree and its clock. It must outlive every clip made on it.
class Stage {
public:
    Stage();
    ~Stage();

    /// Makes a clip of class T, whose constructor takes the stage first, and then runs the
    /// first-frame scripts of it and its children.
    template <class T = Clip, class... Arguments>
    std::shared_ptr<T> make(Arguments&&... arguments) {
        return start(std::make_shared<T>(*this, std::forward<Arguments>(arguments)...));
    }

    /// The second half of `make`, for a new clip whose constructor finds the stage by itself.
    template <class T>
    std::shared_ptr<T> start(std::shared_ptr<T> clip) {
        static_cast<Clip&>(*clip).runPendingScripts();
        return clip;
    }

    /// The same for an instance of a symbol, which is of its script's class if it has one.
    ClipPtr instantiate(std::shared_ptr<const Symbol> symbol);

    Clip& root() const { return *root_; }
    PointerInput& pointer() { return pointer_; }
    Random& random() { return random_; }

    /// Removes and frees every clip at once. Call it before the libraries and modules go.
    void clear();

    /// One step: input; tweens; timelines; tick listeners; frame scripts; then the dead are freed.
    void tick();
    long ticks() const { return ticks_; }
    int frameRate() const { return frameRate_; }
    void setFrameRate(int ticksPerSecond) { frameRate_ = ticksPerSecond; }

    /// Rehearsals hold the levels' clocks, so that a run full of blunders is not lost on time.
    bool clocksHeld() const { return clocksHeld_; }
    void holdClocks(bool held) { clocksHeld_ = held; }

    /// Tells the listeners at once, in the order of their registration.
    void signal(Signal signal);

    /// What the stage shows now, with dragged clips at the pointer's very latest position.
    Picture picture();
    /// Moves a clip that is not on the stage, and all within it, one frame on as a tick would, with
    /// no script run: a screen made ahead of the tap that shows it is then as its first frame shows it.
    void advanceApart(Clip& clip);

    /// Says what is likely to show next: that frame of the symbol, as it is placed, with no script
    /// run and no class of its own, so that a renderer can rasterise its drawings ahead of time.
    /// Without a symbol, nothing is foreseen. `dress`, if given, changes the clip as the code that
    /// shows it would, before its picture is taken.
    void foresee(const std::shared_ptr<const Symbol>& symbol, const Frame& frame = 1,
                 const std::function<void(Clip&)>& dress = {});
    /// The same for something that shows later again, beside what `foresee` says: it stays foreseen
    /// until it is told otherwise, or the stage is cleared.
    void foreseeAlso(const std::shared_ptr<const Symbol>& symbol, const Frame& frame = 1,
                     const std::function<void(Clip&)>& dress = {});
    /// That frame of the symbol as `foresee` would take it, for a picture that may show later still,
    /// leaving what is foreseen as it is.
    Picture paintAside(const std::shared_ptr<const Symbol>& symbol, const Frame& frame = 1);
    /// What is foreseen, and then what is foreseen also.
    const Picture& foreseen() const { return foreseen_; }
    /// The same, apart: each shows without the other, and may have a backdrop of its own, which
    /// hides only what lies under it in its own picture.
    std::array<std::span<const Stroke>, 2> foreseenApart() const {
        const std::span<const Stroke> all(foreseen_);
        return {all.first(foreseenFirst_), all.subspan(foreseenFirst_)};
    }

private:
    friend class Clip;
    friend struct Symbol;

    void keepUntilTickEnds(ClipPtr clip) { dead_.push_back(std::move(clip)); }
    /// Adds that frame of the symbol, made into plain clips, to the picture.
    void paintAhead(const std::shared_ptr<const Symbol>& symbol, const Frame& frame,
                    const std::function<void(Clip&)>& dress, Picture& into);
    void freeTheDead();
    void forget(const Clip& clip);
    /// Children before their parent.
    std::vector<Clip*> clipsInOrder() const;

    int frameRate_ = 25;
    bool clocksHeld_ = false;
    bool foreseeing_ = false;  ///< symbols are made into plain clips
    Picture foreseen_;
    std::size_t foreseenFirst_ = 0;  ///< strokes of `foreseen_` that `foresee` gave; `foreseeAlso` the rest
    long ticks_ = 0;
    long unnamed_ = 0;
    std::uint64_t treeChanges_ = 0;  ///< as any clip gains a child, loses one or moves one
    Random random_;
    PointerInput pointer_{*this};
    Tweens tweens_;
    Listeners<Signal, std::function<void()>> signals_;
    std::vector<ClipPtr> dead_;
    ClipPtr root_;
};

}  // namespace merrimix
