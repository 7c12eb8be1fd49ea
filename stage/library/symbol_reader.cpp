/*
 * Builds symbols from nodes by recursion: `expanded` merges in the named symbol that a node builds
 * on, `read` turns the result into a `Symbol`, and `addChild` calls `read` again for what is
 * placed inside. The steps in `read` depend on their order. Children need the frame count from the
 * timeline, framing measures the children, and the script check needs the finished labels and
 * frames. `expanded` and `read` share `depth_`, which stops endless nesting in either.
 */
#include "stage/library/symbol_reader.h"

#include <algorithm>
#include <cmath>

#include "stage/library/basic_looks.h"
#include "stage/library/placement_reader.h"
#include "stage/library/shorthand.h"

namespace merrimix {
namespace {

// The keys allowed on a node whatever its look. A new key must be added here or to the extras of a
// look, or `checkKeys` rejects it. `symbol`, `with`, `label` and `spot` are absent because they
// are taken out before a child is read.
constexpr std::string_view kKeys[] = {
    "place", "poses",  "pictures", "fit",    "hand", "size", "anchor", "shadow",  "hit",  "view", "frames",
    "plays", "labels", "clip",     "name",   "at",   "over", "by",     "scale",   "flip", "turn", "alpha",
    "on",    "move",   "idle",     "hidden", "tint", "glow", "input",  "carried", "pins", "oval"};

/// Counts one level of nesting, so that a symbol that contains itself is an error and not a crash.
class Deeper {
public:
    Deeper(int& depth, const Value& node) : depth_(depth) {
        // The check comes before the count is raised: when a constructor throws, its destructor
        // does not run, and the count would stay one too high.
        if (depth_ > 40) node.fail("a symbol that does not contain itself");
        ++depth_;
    }
    ~Deeper() { --depth_; }

private:
    int& depth_;
};

/// What `size`, `anchor` and `shadow` measure: all poses together, or where an animation ends.
Rect extentOf(const Symbol& symbol) {
    Rect box = symbol.bounds(symbol.frames);
    // A symbol that plays is measured by its last frame alone, and earlier frames join in only
    // while the box is still empty. One that does not play takes in every frame.
    for (int frame = 1; frame < symbol.frames && (!symbol.plays || box.empty()); ++frame)
        box = box.united(symbol.bounds(frame));
    return box;
}

}  // namespace

std::shared_ptr<const Symbol> SymbolReader::readNamed(const Value& name) {
    const std::shared_ptr<Symbol> symbol = read(expanded(name.map().set("symbol", name)));
    // Set only after `read`, which keeps the clip's name in this field for `bindScript` to look
    // up.
    symbol->name = name.text();
    return symbol;
}

std::shared_ptr<const Symbol> SymbolReader::readAlone(const Value& node) {
    return read(expanded(shorthand::asNode(node)));
}

Value SymbolReader::expanded(const Value& node) {
    const Value& name = node["symbol"];
    if (!name) return node;
    const Deeper deeper(depth_, node);
    // The base may build on another symbol in turn, so it is expanded too before the node's own
    // keys are laid over it. The guard above is still held during that call, so a definition that
    // builds on itself ends in an error.
    Value base = shorthand::asNode(library_.definition(name.text()));
    if (!base) name.fail("the name of a symbol");

    // `takes` lists the arguments with their defaults, and `with` may replace only those. With
    // `takes: {tone: red}` and `with: {tone: blue}`, `$tone` becomes `blue`.
    Value arguments = base["takes"];
    for (const Value& argument : node["with"].entries()) {
        if (!arguments.has(argument.key()))
            argument.word(argument.key()).fail("something that " + name.text() + " takes");
        arguments.set(argument.key(), argument);
    }
    if (arguments) base = base.erase("takes").filledFrom(arguments);
    // A script named like the symbol is attached by default. It is set on the base, so a `clip` in
    // the node that uses the symbol still wins.
    if (!base["clip"] && library_.scripts_.all().contains(name.text())) base.set("clip", name);
    return shorthand::overlaid(expanded(base), node).erase("symbol").erase("with");
}

std::shared_ptr<Symbol> SymbolReader::read(const Value& node) {
    const Deeper deeper(depth_, node);
    const LookKind* look = shorthand::lookOf(node, library_.looks_);
    checkKeys(node, look);

    auto symbol = std::make_shared<Symbol>();
    symbol->name = node["clip"].text("");
    symbol->origin = node.where();
    symbol->text = node["text"].text("");
    // With `poses` the look goes to each pose through inheritance and is built in the children, so
    // the symbol itself gets none.
    if (look && !node["poses"]) symbol->look = look->read(node, library_);
    const std::vector<Value> poses = shorthand::posesOf(node, library_.looks_);
    readTimeline(node, poses, *symbol);
    readChildren(node, poses, *symbol);
    readFraming(node, *symbol);
    bindScript(node, *symbol);
    return symbol;
}

void SymbolReader::checkKeys(const Value& node, const LookKind* look) const {
    for (const Value& entry : node.entries()) {
        const auto owns = [&](const LookKind& kind) {
            return kind.key == entry.key() || std::ranges::count(kind.extras, entry.key()) > 0;
        };
        // A key with no value passes. A node with `poses` may use the keys of every kind of look,
        // as its poses can each choose a different one.
        const bool known = !entry || std::ranges::count(kKeys, entry.key()) > 0 || (look && owns(*look)) ||
                           (node["poses"] && std::ranges::any_of(library_.looks_, owns));
        if (!known) entry.word(entry.key()).fail(look ? "a key that goes with " + look->key : "a known key");
    }
}

void SymbolReader::readTimeline(const Value& node, const std::vector<Value>& poses, Symbol& symbol) const {
    int frame = 0;
    for (const Value& pose : poses) {
        // A pose takes one frame for each of its labels, or one if it has none. Poses with no
        // label, `[a, b]` and `c` give a=2, b=3, c=4 and four frames.
        if (pose["label"].items().empty()) ++frame;
        for (const Value& label : pose["label"].items()) symbol.labels.push_back({label.text(), ++frame});
    }
    if (const int frames = node["frames"].integer(1); frames < 1 || frames > 9999)
        node["frames"].fail("1 to 9999 frames");
    // `frames` can lengthen the timeline but not cut it: 2 with four poses still gives 4.
    symbol.frames = std::max(frame, node["frames"].integer(1));
    symbol.plays = node["plays"].flag(bool(node["frames"]));
    for (const Value& label : node["labels"].entries()) {
        for (const Value& at : label.items()) {
            if (at.integer() < 1 || at.integer() > symbol.frames)
                at.fail("a frame from 1 to " + std::to_string(symbol.frames));
            symbol.labels.push_back({label.key(), at.integer()});
        }
    }
    // Stable, so labels on the same frame keep the order in which they were added.
    std::ranges::stable_sort(symbol.labels, {}, &Label::frame);
}

void SymbolReader::readChildren(const Value& node, const std::vector<Value>& poses, Symbol& symbol) {
    std::vector<Value> dragCopies;
    for (const Value& written : shorthand::nodesOf(node["place"])) {
        const Value child = expanded(written);
        addChild(child, symbol);
        if (child["carried"]) dragCopies.push_back(shorthand::dragCopyOf(child));
    }
    std::size_t frame = 0;
    for (const Value& pose : poses) {
        std::vector<bool> frames(static_cast<std::size_t>(symbol.frames));
        // Must count frames just as `readTimeline` does, or poses would show on the wrong frames
        // or run past the flags. In the example of four frames there, `[a, b]` gets false, true,
        // true, false.
        for (std::size_t i = std::max<std::size_t>(1, pose["label"].items().size()); i > 0; --i)
            frames[frame++] = true;
        addChild(expanded(Value(pose).erase("label")), symbol).frames = std::move(frames);
    }
    // Kept back until now so that the drag copies come after all other children.
    for (const Value& copy : dragCopies) addChild(expanded(copy), symbol);
}

// Use the returned reference before adding another child to the same parent, as growing the list
// may move its elements.
Placement& SymbolReader::addChild(const Value& node, Symbol& parent) {
    Placement placement = readPlacement(node, parent, library_, library_.targets_);
    placement.symbol = read(node);
    library_.instanceNames_.insert(placement.name);
    return parent.children.emplace_back(std::move(placement));
}

void SymbolReader::readFraming(const Value& node, Symbol& symbol) {
    const Value &size = node["size"], &anchor = node["anchor"], &shadow = node["shadow"];
    const Rect box = size || anchor || shadow || node["pins"] ? extentOf(symbol) : Rect{};
    if (!box.empty()) {
        const Point base{box.centre().x, box.bottom()};
        // A box of 200 by 100 with `size: 80` has a room of 80 by 80; the smaller ratio, 0.4,
        // makes it 80 by 40. Without `size` the room is the box itself, and the scale is 1 unless
        // `oval` is set.
        const Point room = !size           ? Point{box.width, box.height}
                           : size.isList() ? size.point()
                                           : Point{size.number(), size.number()};
        // In an oval room the corners of the box touch its rim, as a picture fills a round cloud.
        const double scale = node["oval"].flag(false)
                                 ? 1 / std::hypot(box.width / room.x, box.height / room.y)
                                 : std::min(room.x / box.width, room.y / box.height);
        if (anchor && anchor.text() != "centre" && anchor.text() != "base") anchor.fail("centre or base");
        const Point origin = !anchor ? Point{} : anchor.text() == "base" ? base : box.centre();
        symbol.content = Matrix::scaled(scale) * Matrix::moved(origin * -1);

        // Poses have inherited the shadow already, so it is not drawn again around them. A number
        // is the width after fitting, hence the division: 90 at scale 0.5 is drawn 180 wide.
        if (!node["poses"] && (shadow.isNumber() || shadow.flag(false))) {
            const DrawingPtr drawing = library_.drawing(shadow.word("shadow"));
            const double width = shadow.isNumber() ? shadow.number() / scale : box.width * 1.1;
            symbol.look = withUnderlay(symbol.look, drawing,
                                       Matrix::moved(base) * Matrix::scaled(width / drawing->box.width));
        }
        // The box was measured before the pins exist, so they do not change the fit.
        addPins(node["pins"], box, scale, symbol);
    }
    if (node["hit"]) symbol.hit = readBox(node["hit"]);
    if (node["view"]) symbol.view = readBox(node["view"]);
}

void SymbolReader::addPins(const Value& pins, const Rect& box, double scale, Symbol& symbol) {
    for (const Value& written : shorthand::nodesOf(pins)) {
        const Value& spot = written["spot"];
        Placement& pin = addChild(expanded(Value(written).erase("spot")), symbol);
        // In a box at x 10, y 20, 200 wide and 100 high, a spot of [0.5, 0.25] lands at 110, 45.
        if (!written["at"]) {
            const Point part = spot ? spot.point() : Point{0.5, 0.5};
            pin.posture.x = box.x + part.x * box.width;
            pin.posture.y = box.y + part.y * box.height;
        }
        // Cancels the scale of the content around the pin: at 0.4 the pin is enlarged 2.5 times.
        pin.posture.scaleX /= scale;
        pin.posture.scaleY /= scale;
    }
}

namespace {

/// A source file as the project names it, also where a compiler cache has made the build's paths relative.
std::string_view projectPath(std::string_view file) {
    while (file.starts_with("../") || file.starts_with("./")) file.remove_prefix(file.find('/') + 1);
    // `../../stage/a.cpp` comes out as `stage/a.cpp`. The result is a view into the caller's text.
    return file;
}

}  // namespace

void SymbolReader::bindScript(const Value& node, Symbol& symbol) {
    const auto found = library_.scripts_.all().find(symbol.name);
    if (found == library_.scripts_.all().end()) return;
    library_.scriptsUsed_.insert(symbol.name);
    // Points into the library's scripts, so the symbol must not outlive them.
    symbol.script = &found->second;
    // Each row must name a label that the symbol has, or a frame from 1 to its last; `frameOf`
    // giving 0 counts as no such label.
    for (const auto& [frame, actions] : symbol.script->rows) {
        if (frame.label ? symbol.frameOf(*frame.label) == 0
                        : frame.number < 1 || frame.number > symbol.frames)
            node.fail("a frame " + frame.label.value_or(std::to_string(frame.number)) +
                      " for the script of " + symbol.name + " that " +
                      std::string(projectPath(frame.where.file_name())) + ":" +
                      std::to_string(frame.where.line()) + " gives");
    }
}

}  // namespace merrimix
