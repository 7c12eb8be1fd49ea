/*
 * Reads what a person holds and finds where the things acted on are. readProp() fits a look of any
 * size into a matrix that size() and paint() both apply, so that the hands are placed by the same
 * box that is drawn. A Target is settled when read but looked up anew by each find(), since its
 * instance can move.
 */
#include "art/puppet/prop.h"

#include <algorithm>

#include "stage/clip.h"

namespace merrimix::puppet {
namespace {

constexpr double kHandy = 48;  ///< what has no size of its own is held no larger than this
constexpr std::string_view kHandNames[] = {"both", "right", "left"};

Prop readProp(const Value& written, Library& library) {
    Value node = written.isMap() ? written : written.map().set("draw", written);
    Prop prop;
    if (node["hand"]) {
        const std::size_t hand = choice(node["hand"], kHandNames);
        prop.grip = hand == 0 ? Grip::BothHands : Grip::OneHand;
        prop.side = hand == 2 ? -1 : 1;
    }
    prop.symbol = library.read(node.erase("hand"));
    // size() and paint() go straight to the look, so children would neither be measured nor drawn.
    if (!prop.symbol->look || !prop.symbol->children.empty())
        written.fail("a drawing, a creature or a person to hold");
    const Rect box = prop.symbol->look->bounds();
    const double longer = std::max(box.width, box.height);
    // Without a size or a scale, a look 96 long is halved to 48, and one of 30 keeps its size.
    const double scale =
        node["size"] ? prop.symbol->content.a : node["scale"].number(std::min(1.0, kHandy / longer));
    // Works from right to left: the middle goes to the origin first, so that flipping and turning
    // happen about it.
    prop.fit = Matrix::turned(node["turn"].number(0)) *
               Matrix::scaled(node["flip"].flag(false) ? -scale : scale, scale) *
               Matrix::moved(box.centre() * -1);
    return prop;
}

}  // namespace

std::vector<Prop> Prop::readAll(const Value& holds, Library& library) {
    std::vector<Prop> props;
    for (const Value& item : holds.items()) props.push_back(readProp(item, library));
    if (props.size() > 2) holds.fail("one thing for each hand at the most");
    return props;
}

std::optional<Grip> Prop::gripOf(const std::vector<Prop>& props) {
    if (props.size() == 1) return props[0].grip;
    // Two props take one hand each, whatever each says of its own grip.
    return props.empty() ? Grip::None : Grip::OneHand;
}

Point Prop::size() const {
    const Rect box = fit.apply(symbol->look->bounds());
    return {box.width, box.height};
}

void Prop::paint(const Painter& painter, const Clip& clip) const {
    symbol->look->paint(painter.with(fit), clip);
}

Target::Target(const Value& value, Library& library) {
    if (value.isWord()) {
        instance_ = value.text();
        library.expectInstance(value);
    } else if (value) {
        point_ = value.point();
    }
}

std::optional<Point> Target::find(const Clip& clip, Point propSize) const {
    const Clip* target = instance_.empty() ? nullptr : clip.findNearby(instance_);
    if (!target) return point_;
    const Matrix toLook = (clip.stageMatrix() * clip.symbol().content).inverse();
    const Rect onStage = target->bounds();
    // A target without an extent still has a place, its own origin.
    if (onStage.empty()) return toLook.apply(target->stageMatrix().apply(Point{}));
    // Somewhat below the middle of what is tall, which is where a person's hands are.
    const Rect box = toLook.apply(onStage);
    // A target 100 high and a prop 40 high give 9 below the middle; a prop taller than the target
    // goes to the middle itself.
    return box.centre() + Point{0, 0.15 * std::max(0.0, box.height - propSize.y)};
}

}  // namespace merrimix::puppet
