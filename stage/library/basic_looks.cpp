/*
 * Turns the nodes of a library into looks, which paint a clip's own artwork and tell its box.
 * basicLooks() pairs the key of each kind with the other keys it takes and with the reader that
 * builds it. The looks keep what they were built with and do not change when painted, so whatever
 * differs between clips, such as the current text, is asked of the clip at that moment.
 */
#include "stage/library/basic_looks.h"

#include <algorithm>

namespace merrimix {
namespace {

/// A look that never changes.
template <class Thing>
class PlainLook : public Look {
public:
    PlainLook(Thing thing, Rect bounds) : thing_(std::move(thing)), bounds_(bounds) {}

    void paint(const Painter& painter, const Clip&) const override { painter.draw(thing_); }
    Rect bounds() const override { return bounds_; }

private:
    Thing thing_;
    Rect bounds_;
};

class TextLook : public Look {
public:
    explicit TextLook(Text style) : style_(std::move(style)) {}

    void paint(const Painter& painter, const Clip& clip) const override {
        // The words come from the clip, and only the style from the node.
        painter.draw(Text{clip.text(), style_.size, style_.colour, style_.align});
    }

    /// An estimate from the first text, since the stage knows no font.
    Rect bounds() const override {
        const double lines = 1.0 + static_cast<double>(std::ranges::count(style_.text, '\n'));
        // Shares the characters out evenly among the lines: 20 of them on two lines at size 24
        // give 0.55 * 24 * 10 = 132 across and 57.6 in height. An empty text has an empty box.
        const double width = 0.55 * style_.size * static_cast<double>(style_.text.size()) / lines;
        const double height = 1.2 * style_.size * lines;
        // The origin is the anchor: text aligned left starts there, text aligned right ends there,
        // and its height is centred on it.
        const double left = style_.align == Align::Left    ? 0
                            : style_.align == Align::Right ? -width
                                                           : -width / 2;
        return {left, -height / 2, width, height};
    }

private:
    Text style_;
};

class UnderlaidLook : public Look {
public:
    UnderlaidLook(std::shared_ptr<const Look> look, DrawingPtr underlay, Matrix matrix)
        : look_(std::move(look)), underlay_(std::move(underlay)), matrix_(matrix) {}

    void paint(const Painter& painter, const Clip& clip) const override {
        // Painted first, so that the look covers it. The matrix moves the underlay alone.
        painter.with(matrix_).draw(underlay_);
        if (look_) look_->paint(painter, clip);
    }
    // Without a look the box is empty, so the underlay by itself gives a clip nothing to press.
    Rect bounds() const override { return look_ ? look_->bounds() : Rect{}; }

private:
    std::shared_ptr<const Look> look_;
    DrawingPtr underlay_;
    Matrix matrix_;
};

Align readAlign(const Value& value) {
    const std::string word = value.text("centre");
    if (word != "left" && word != "centre" && word != "right") value.fail("left, centre or right");
    return word == "left" ? Align::Left : word == "right" ? Align::Right : Align::Centre;
}

std::shared_ptr<const Look> readDrawing(const Value& node, Library& library) {
    // The drawing's box is read at once, so the library must answer with a drawing here, not with
    // null.
    const DrawingPtr drawing = library.drawing(node["draw"], node["colours"]);
    return std::make_shared<PlainLook<DrawingPtr>>(drawing, drawing->box);
}

std::shared_ptr<const Look> readText(const Value& node, Library& library) {
    const Colour colour = node["colour"] ? library.colour(node["colour"]) : kInk;
    return std::make_shared<TextLook>(
        Text{node["text"].text(), node["font"].number(24), colour, readAlign(node["align"])});
}

std::shared_ptr<const Look> readFill(const Value& node, Library& library) {
    // Without a box of its own the fill covers the stage.
    const Rect rect = node["rect"] ? readBox(node["rect"]) : kStageRect;
    return std::make_shared<PlainLook<Fill>>(Fill{rect, library.colour(node["fill"])}, rect);
}

std::shared_ptr<const Look> readZone(const Value& node, Library&) {
    // No drawing, just a box: it counts in the clip's bounds and so in where it can be pressed.
    return std::make_shared<PlainLook<DrawingPtr>>(nullptr, readBox(node["zone"]));
}

}  // namespace

std::vector<LookKind> basicLooks() {
    return {{"draw", {"colours"}, readDrawing},
            {"text", {"font", "colour", "align"}, readText},
            {"fill", {"rect"}, readFill},
            {"zone", {}, readZone}};
}

Rect readBox(const Value& value) {
    const std::vector<Value> items = value.items();
    // [40, 20] gives a box from (-20, -10) to (20, 10).
    if (items.size() == 2) return Rect::around({}, items[0].number(), items[1].number());
    if (items.size() != 4) value.fail("[width, height] or [x, y, width, height]");
    return {items[0].number(), items[1].number(), items[2].number(), items[3].number()};
}

std::shared_ptr<const Look> withUnderlay(std::shared_ptr<const Look> look, DrawingPtr underlay,
                                         Matrix matrix) {
    return std::make_shared<UnderlaidLook>(std::move(look), std::move(underlay), matrix);
}

}  // namespace merrimix
