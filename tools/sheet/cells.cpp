/*
 * Turns one word of the command line into captioned pictures for a sheet. A word that starts with
 * a brace is read as a node; any other is matched as a pattern, first against symbols and then
 * against drawings. A symbol is split into its poses, and each pose runs on a stage of its own, so
 * that no strip inherits ticks from another. Plain drawings need no stage.
 */
#include "tools/sheet/cells.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>

#include "stage/stage.h"

namespace merrimix::sheet {
namespace {

constexpr Rect kEverywhere{-4000, -4000, 8000, 8000};
constexpr int kIdleTicks = 48;  ///< the length of a strip of something that has no frames

/// The length of the longest animation that plays in the clip, or 1.
int animationLength(const Clip& clip) {
    // A stopped clip counts as 1, but its children are still searched, since they may play while
    // it stands.
    int length = clip.playing() ? clip.totalFrames() : 1;
    for (const ClipPtr& child : clip.children()) length = std::max(length, animationLength(*child));
    return length;
}

// Unites the boxes of drawings and fills, each cut to what its stroke's view lets through.
Rect inkOf(const Picture& picture) {
    Rect ink;
    for (const Stroke& stroke : picture) {
        Rect box;
        if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) box = (*drawing)->box;
        if (const auto* fill = std::get_if<Fill>(&stroke.what)) box = fill->rect;
        ink = ink.united(stroke.matrix.apply(box).intersected(stroke.view));
    }
    return ink;
}

std::vector<Cell> stripOf(const std::shared_ptr<const Symbol>& symbol, const Frame* frame,
                          const std::string& caption, const Moments& moments) {
    Stage stage;
    const ClipPtr clip = stage.instantiate(symbol);
    stage.root().addChild(clip);
    if (frame) clip->gotoAndStop(*frame);
    const int frames = animationLength(*clip);
    const int length = frames > 1 ? frames : kIdleTicks;
    const std::string pose =
        clip->currentLabel().empty() ? std::to_string(clip->currentFrame()) : clip->currentLabel();

    std::vector<Cell> cells;
    Rect box;
    for (int i = 0; i < moments.strip; ++i) {
        // Spreads the moments from the first tick to the last: 4 cells over a length of 48, with
        // no ticks before, fall on 0, 15, 31 and 47. With a strip of 1 the divisor is held at 1,
        // and the one cell falls on `moments.ticks`.
        const int tick = moments.ticks + i * (length - 1) / std::max(1, moments.strip - 1);
        while (stage.ticks() < tick) stage.tick();
        Cell& cell = cells.emplace_back(frame ? caption + " " + pose : caption);
        if (i > 0) cell.caption = std::to_string(tick + 1);
        clip->paint({.picture = cell.picture, .view = moments.wholeStage ? kStageRect : kEverywhere});
        box = box.united(inkOf(cell.picture)).united(clip->bounds());
    }
    // Set only after the loop, once the box covers every moment, so that the thing keeps one scale
    // along the strip.
    for (Cell& cell : cells) cell.box = moments.wholeStage ? kStageRect : box;
    return cells;
}

void addSymbol(const std::shared_ptr<const Symbol>& symbol, const std::string& caption,
               const Moments& moments, std::vector<Cell>& cells) {
    std::vector<Frame> frames;
    // The first character decides: "12" is frame 12, "wave" is a label.
    for (const std::string& frame : moments.frames)
        frames.push_back(std::isdigit(frame[0]) ? Frame(std::stoi(frame)) : Frame(frame));
    // A symbol that plays by itself is left without frames here, and so gets one strip instead of
    // a cell for each frame.
    if (frames.empty() && !symbol->plays && symbol->frames > 1)
        for (int frame = 1; frame <= symbol->frames; ++frame) frames.emplace_back(frame);

    const auto add = [&](const Frame* frame) {
        std::ranges::move(stripOf(symbol, frame, caption, moments), std::back_inserter(cells));
    };
    if (frames.empty()) add(nullptr);
    for (const Frame& frame : frames) add(&frame);
}

/// A node's plain values: "quindle wave 20".
std::string captionOf(const Value& node) {
    std::string caption;
    for (const Value& entry : node.entries())
        if (entry.isWord()) caption += (caption.empty() ? "" : " ") + entry.text();
    return caption;
}

}  // namespace

std::vector<Cell> cellsOf(const std::string& thing, Library& library, const Moments& moments) {
    std::vector<Cell> cells;
    if (thing.starts_with('{')) {
        const Value node = Value::parse(thing, "the command line");
        addSymbol(library.read(node), captionOf(node), moments, cells);
        return cells;
    }
    const auto matches = [&](const std::string& name) {
        return fnmatch(thing.c_str(), name.c_str(), 0) == 0;
    };
    for (const std::string& name : library.names())
        if (matches(name) && name.find('.') == std::string::npos)
            addSymbol(library.symbol(name), name, moments, cells);
    for (const std::string& name : library.drawingNames()) {
        // A name that is also a symbol's is left to the loop above, or it would get cells twice.
        if (!matches(name) || library.has(name)) continue;
        const DrawingPtr drawing = library.findDrawing(name);
        cells.push_back(
            {name, {{.what = drawing, .view = kEverywhere}}, moments.wholeStage ? kStageRect : drawing->box});
    }
    if (cells.empty()) throw LibraryError("no symbol or drawing is named " + thing);
    return cells;
}

}  // namespace merrimix::sheet
