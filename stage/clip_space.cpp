// Where a clip is on the stage, what it shows there, and whether a press lands on it.

#include <algorithm>
#include <optional>
#include <ranges>

#include "stage/clip.h"

namespace merrimix {
namespace {

constexpr double kFingerWidth = 48;

// Plays back recorded strokes. Their matrices already hold everything up to the clip that was
// recorded, so the painter's matrix goes on the left.
class StillLook : public Look {
public:
    explicit StillLook(Picture picture) : picture_(std::move(picture)) {}

    void paint(const Painter& painter, const Clip&) const override {
        for (Stroke stroke : picture_) {
            stroke.matrix = painter.matrix * stroke.matrix;
            stroke.alpha *= painter.alpha;
            stroke.view = painter.matrix.apply(stroke.view).intersected(painter.view);
            painter.picture.push_back(std::move(stroke));
        }
    }
    // The whole stage, however little of it the strokes cover.
    Rect bounds() const override { return kStageRect; }

private:
    Picture picture_;
};

Colour multiplied(Colour one, Colour other) {
    // 255 stands for 1, so white changes nothing (200 * 255 / 255 = 200), and 128 by 128 gives 64.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(one.r, other.r), times(one.g, other.g), times(one.b, other.b), times(one.a, other.a)};
}

/// Puts the halos of all strokes from `first` on behind them, so that only the outline glows.
void addHalos(Picture& picture, std::ptrdiff_t first, const Glow& glow) {
    // A copy, because a vector cannot insert a range of its own elements.
    Picture halos(picture.begin() + first, picture.end());
    for (Stroke& stroke : halos) stroke.halo = glow;
    picture.insert(picture.begin() + first, halos.begin(), halos.end());
}

}  // namespace

Matrix Clip::stageMatrix() const {
    // A clip's matrix counts from inside its parent's content, so that content matrix goes between
    // the two.
    return parent_ ? parent_->stageMatrix() * parent_->symbol_->content * matrix() : matrix();
}

Point Clip::fromStage(Point stagePoint) const {
    // Undoes the content matrix too, which gives the coordinates in which the children's postures
    // are set. followMotion() relies on this.
    return (stageMatrix() * symbol_->content).inverse().apply(stagePoint);
}

Rect Clip::bounds() const {
    return boundsIn(stageMatrix(), true);
}

Rect Clip::pressArea() const {
    return pressAreaIn(stageMatrix());
}

// `own` leaves out the symbol's content matrix: `hit` and `view` are measured before it, the look
// and the children after it.
Rect Clip::boundsIn(const Matrix& own, bool withHidden) const {
    const Matrix inner = own * symbol_->content;
    Rect box = symbol_->look ? inner.apply(symbol_->look->bounds()) : Rect{};
    for (const ClipPtr& child : children_)
        if (withHidden || child->visible)
            box = box.united(child->boundsIn(inner * child->matrix(), withHidden));
    // A hit box replaces the measured one, but when hidden parts do not count it needs something
    // visible to stand for.
    if (symbol_->hit && (withHidden || !box.empty())) return own.apply(*symbol_->hit);
    return view ? box.intersected(own.apply(*view)) : box;
}

Rect Clip::pressAreaIn(const Matrix& own) const {
    const Rect box = boundsIn(own, false);
    if (box.empty() || isArtwork()) return box;
    // Grows about the centre: a box of 20 by 100 becomes 48 by 100.
    return Rect::around(box.centre(), std::max(box.width, kFingerWidth), std::max(box.height, kFingerWidth));
}

// `parentMatrix` must already include the parent's content. Children are asked last to first,
// since the last is painted on top.
Clip::Hit Clip::hitTest(Point stagePoint, const Matrix& parentMatrix) {
    if (!visible || (!takesInput && !childrenTakeInput)) return {};
    const Matrix own = parentMatrix * matrix();
    if (view && !own.apply(*view).contains(stagePoint)) return {};

    const Matrix inner = own * symbol_->content;
    bool onArtwork = symbol_->look && inner.apply(symbol_->look->bounds()).contains(stagePoint);
    if (childrenTakeInput) {
        for (const ClipPtr& child : children_ | std::views::reverse) {
            const Hit hit = child->hitTest(stagePoint, inner);
            // A child that is mere artwork does not end the search, as a sibling below may want
            // the press. It is only remembered, and the press may then fall to this clip.
            if (hit.clip && !hit.onlyArtwork) return hit;
            onArtwork |= hit.clip != nullptr;
        }
    }
    if (!takesInput) return {};

    // A large group is pressed only where it has artwork; anything else in its whole box.
    bool pressed = onArtwork;
    if (!childrenTakeInput || symbol_->hit) {
        pressed = pressAreaIn(own).contains(stagePoint);
    } else if (!pressed && placement_ && !isArtwork()) {
        const Rect area = pressAreaIn(own);
        // pressAreaIn() has widened the area to at least 48, so this holds only for groups whose
        // shorter side was no more than that. One of 20 by 100 is pressed anywhere in 48 by 100;
        // one of 60 by 100 only on its artwork.
        pressed = std::min(area.width, area.height) <= kFingerWidth && area.contains(stagePoint);
    }
    return pressed ? Hit{this, isArtwork()} : Hit{};
}

Clip* Clip::pointsAt() const {
    if (!visible) return nullptr;
    // The first key over a target settles the search, even if that target is not found. Otherwise
    // the children are asked in order, depth first.
    if (placement_)
        for (const MotionKey& key : placement_->motion.keys)
            if (key.overTarget) return parent_->findNearby(key.target);
    for (const ClipPtr& child : children_)
        if (Clip* target = child->pointsAt()) return target;
    return nullptr;
}

void Clip::paint(const Painter& outer) const {
    if (!visible || alpha <= 0) return;
    Painter painter = outer.with(matrix(), alpha);
    // Cut before the idle movement is applied, so the artwork moves behind a still window. Bounds
    // and hit tests leave the idle movement out as well.
    if (view) painter.view = painter.view.intersected(painter.matrix.apply(*view));
    if (tint != kWhite) painter.tint = multiplied(painter.tint, tint);
    if (idle_.kind != Idle::None) {
        const Posture idle = idle_.at(age_);
        painter.matrix = painter.matrix * idle.matrix();
        painter.alpha *= idle.alpha;
    }
    painter.matrix = painter.matrix * symbol_->content;

    // A position rather than an iterator, since painting appends to the picture and may move it.
    const std::ptrdiff_t first = std::ssize(painter.picture);
    if (symbol_->look) symbol_->look->paint(painter, *this);
    std::optional<std::ptrdiff_t> joinedAt;
    Picture joined;  // the halos of the children that glow as one
    for (const ClipPtr& child : children_) {
        const std::ptrdiff_t start = std::ssize(painter.picture);
        child->paint(painter);
        if (!child->glowsWithSiblings || child->glow.radius <= 0) continue;
        if (!joinedAt) joinedAt = start;
        for (auto stroke = painter.picture.begin() + start; stroke != painter.picture.end(); ++stroke)
            joined.emplace_back(*stroke).halo = child->glow;
    }
    // Only now, as an earlier insertion would shift the positions taken in the loop. The halos
    // land behind the first glowing child, and so behind all that glow with it, but over the
    // siblings before it.
    if (joinedAt) painter.picture.insert(painter.picture.begin() + *joinedAt, joined.begin(), joined.end());
    if (glow.radius > 0 && !glowsWithSiblings) addHalos(painter.picture, first, glow);
    // Those of its strokes that are no halos already are told that a halo of theirs would be hidden.
    if (haloHidden)
        for (auto stroke = painter.picture.begin() + first; stroke != painter.picture.end(); ++stroke)
            if (stroke->halo.radius <= 0) stroke->haloHidden = true;
}

// The clip's own posture, tint and glow go into the strokes, but not those of its parents. A
// hidden clip gives an empty picture.
ClipPtr Clip::snapshot() const {
    Picture picture;
    paint(Painter{picture});
    return std::make_shared<Clip>(
        stage_,
        std::make_shared<const Symbol>(Symbol{.look = std::make_shared<StillLook>(std::move(picture))}));
}

}  // namespace merrimix
