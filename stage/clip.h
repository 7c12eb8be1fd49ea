#pragma once

#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stage/events.h"
#include "stage/symbol.h"
#include "stage/tween.h"

namespace merrimix {

class Stage;
using ClipPtr = std::shared_ptr<Clip>;

/// A clip that is held for as long as the handle lives, as a plain pointer would name it: one that its
/// parent has dropped since stays safe to read.
class ClipHandle {
public:
    ClipHandle() = default;
    ClipHandle(std::nullptr_t) {}
    ClipHandle(Clip* clip);

    Clip* get() const { return clip_.get(); }
    Clip* operator->() const { return clip_.get(); }
    Clip& operator*() const { return *clip_; }
    explicit operator bool() const { return clip_ != nullptr; }
    bool operator==(const Clip* other) const { return clip_.get() == other; }

private:
    ClipPtr clip_;
};

/// A frame by number, counted from 1, or by label.
/// It keeps where in the C++ it was written, so that a script on a frame that its clip lacks is told
/// by the line that put it there.
struct Frame {
    using Where = std::source_location;

    Frame(int number, Where where = Where::current()) : number(number), where(where) {}
    Frame(const char* label, Where where = Where::current()) : label(label), where(where) {}
    Frame(std::string_view label, Where where = Where::current()) : label(label), where(where) {}
    Frame(const std::string& label, Where where = Where::current()) : label(label), where(where) {}

    int number = 0;
    std::optional<std::string> label;
    Where where;
};

/// A node of the display tree: a look, children, and a timeline that says which children there are.
/// Make one with `Stage::make`. Its posture (x, y, scaleX, scaleY, rotation, alpha) is plain data.
class Clip : public Posture, public std::enable_shared_from_this<Clip> {
public:
    /// An empty clip.
    explicit Clip(Stage& stage);
    Clip(Stage& stage, std::shared_ptr<const Symbol> symbol);
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    std::string name;
    bool visible = true;
    bool takesInput = true;         ///< the clip itself can be the target of the pointer
    bool childrenTakeInput = true;  ///< otherwise a press on a child counts as one on the clip
    bool buttonMode = false;        ///< the pointer shows a hand over it, as over a button
    Colour tint = kWhite;
    Glow glow;
    /// Its glow joins that of its siblings that say so too: their halos lie behind all of them, so that
    /// those standing close together show one outline, as a group that goes as one.
    bool glowsWithSiblings = false;
    /// What a clip that holds it draws over the halos that its glow gives this one's strokes hides
    /// them wholly, as a house that glows does those of the friend in its badge: they need not be
    /// drawn, only to be covered.
    bool haloHidden = false;
    std::optional<Rect> view;  ///< nothing outside it is drawn or pressed

    Stage& stage() const { return stage_; }
    const Symbol& symbol() const { return *symbol_; }
    /// The same, to make another clip of.
    const std::shared_ptr<const Symbol>& sharedSymbol() const { return symbol_; }
    /// Ticks spent on the stage.
    int age() const { return age_; }

    // The tree.

    Clip* parent() const { return parent_; }
    const std::vector<ClipPtr>& children() const { return children_; }
    bool onStage() const;
    /// The nearest clip of that class, from this one upwards.
    template <class T>
    T* ancestor() {
        for (Clip* clip = this; clip; clip = clip->parent_)
            if (auto* found = dynamic_cast<T*>(clip)) return found;
        return nullptr;
    }
    /// A descendant by name or dotted path, such as "bubble.hint", or none. Unnamed clips between
    /// are looked through, so "baby.hit1" is found inside whichever pose shows.
    Clip* find(std::string_view path) const;
    /// As `find`, for a child that must be there: a missing one is logged and a blank stands in.
    /// The reference is good until the end of the tick.
    Clip& child(std::string_view path) const;
    /// As `child`, and good for as long as this clip lives: `Clip& baby = part("baby");`.
    Clip& part(std::string_view path);
    /// `find` from this clip and then from each of its ancestors.
    Clip* findNearby(std::string_view path) const;
    /// Adds `clip` on top, or at `index`. It leaves its former parent; a child just moves.
    void addChild(ClipPtr clip);
    void addChildAt(ClipPtr clip, int index);
    /// -1 for a clip that is not a child.
    int indexOf(const Clip& clip) const;
    Clip& toFront();
    /// Takes the clip off its parent, if it has one. It stays alive until the end of the tick.
    void remove();
    void removeChildren();

    // The timeline.

    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_->frames; }
    bool playing() const { return playing_; }
    /// The last label at or before the playhead, or "".
    const std::string& currentLabel() const;
    bool at(std::string_view label) const { return currentLabel() == label; }
    bool hasLabel(std::string_view label) const;
    Clip& play();
    Clip& stop();
    Clip& gotoAndStop(const Frame& frame);
    Clip& gotoAndPlay(const Frame& frame);
    Clip& nextFrame() { return gotoAndStop(frame_ + 1); }
    Clip& prevFrame() { return gotoAndStop(frame_ - 1); }
    /// Stops this clip and every clip inside it.
    void stopAll();

    // Place and looks.

    Point position() const { return {x, y}; }
    Clip& moveTo(Point point);
    Clip& show(bool shown = true);
    Clip& hide() { return show(false); }
    /// Visible, and so are all its ancestors.
    bool shown() const;
    const std::string& text() const { return text_; }
    Clip& setText(std::string text);
    Clip& setText(int number) { return setText(std::to_string(number)); }
    /// Traits dress the looks of this clip and of all inside it, whatever pose shows: "hat" is "cap".
    Clip& setTrait(const std::string& slot, std::string value);
    /// The value that the nearest clip, from this one upwards, has for `slot`; none if it was never set.
    const std::string* trait(std::string_view slot) const;
    /// The same for each of many slots, found in one walk upwards, as a look that is dressed in many
    /// asks in every frame.
    void traits(std::span<const std::string_view> slots, std::span<const std::string*> found) const;

    Matrix stageMatrix() const;
    /// A point of the stage in the coordinates of this clip's children.
    Point fromStage(Point stagePoint) const;
    /// The box around the look and all children, hidden ones too, on the stage.
    Rect bounds() const;
    bool contains(Point stagePoint) const { return bounds().contains(stagePoint); }
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }
    /// The box on the stage in which the clip can be pressed: what shows of it, grown to fit a finger.
    Rect pressArea() const;
    /// The instance that the library has placed this clip, or a child that shows, `over`; or none.
    Clip* pointsAt() const;

    /// Adds the clip as it looks now to a picture.
    void paint(const Painter& painter) const;
    /// A new clip that shows for ever what this one shows now.
    ClipPtr snapshot() const;

    // The pointer, time and the app.

    /// Switches both input flags.
    Clip& setInput(bool on);
    /// A press anywhere on the clip names the clip, never a child.
    Clip& pressableAsWhole();
    /// A second handler for the same kind and owner is ignored.
    void on(Pointer kind, PointerHandler handler, const void* owner = nullptr);
    void off(Pointer kind, const void* owner = nullptr);
    /// One handler a signal. It is called only while the clip is on the stage.
    void on(Signal signal, std::function<void()> handler);
    /// Keeps the clip's origin on the pointer until `stopDrag`.
    Clip& startDrag();
    Clip& stopDrag();
    bool dragged() const;

    /// Calls `step` on each tick with the eased share of the way, and `done` after the last.
    Tween tween(double seconds, Ease ease, std::function<void(double)> step, std::function<void()> done = {});
    /// Tweens the position from where it is.
    Tween glide(Point to, double seconds, Ease ease, std::function<void()> done = {});

private:
    friend class Stage;
    friend class PointerInput;

    // clip_timeline.cpp
    Clip& go(const Frame& frame, bool thenPlay);
    void advance();
    void enter(int frame);
    void place(const Placement& placement);
    void followMotion();
    void followTarget();
    void runScript();
    void dropPendingScripts();
    void runPendingScripts();

    // clip_space.cpp
    struct Hit {
        Clip* clip = nullptr;
        bool onlyArtwork = false;  ///< yields to a named clip that lies beneath
    };
    Hit hitTest(Point stagePoint, const Matrix& parentMatrix);
    Rect boundsIn(const Matrix& own, bool withHidden) const;
    Rect pressAreaIn(const Matrix& own) const;
    bool isArtwork() const { return placement_ && placement_->name.empty(); }

    std::string describe() const;

    Stage& stage_;
    std::shared_ptr<const Symbol> symbol_;
    const Placement* placement_ = nullptr;  ///< while the parent's timeline holds the clip
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    std::vector<ClipPtr> parts_;
    std::string text_;
    std::map<std::string, std::string, std::less<>> traits_;
    Listeners<Pointer, PointerHandler> listeners_;
    Idle idle_;
    int age_ = 0;
    int frame_ = 0;
    int jump_ = 0;  ///< where the clip's own script has sent it for the next tick
    int scriptsRunning_ = 0;
    bool playing_ = false;
    bool scriptPending_ = false;
    bool known_ = false;  ///< the stage has a listener, a tween or a drag of this clip to forget
};

/// Two children of one parent trade places in its order of drawing; those between them keep theirs.
/// Clips with different parents, or none, stay where they are.
void swapDepths(Clip& one, Clip& other);

}  // namespace merrimix
