/*
 * Measures a symbol before any clip of it exists, finds its labels, and makes clips from it:
 * through its script's factory, or plain ones where there is none or the stage is foreseeing.
 */
#include "stage/symbol.h"

#include <algorithm>

#include "stage/script.h"
#include "stage/stage.h"

namespace merrimix {

Rect Symbol::bounds(int frame) const {
    if (hit) return *hit;
    Rect box = look ? look->bounds() : Rect{};
    for (const Placement& child : children) {
        if (!child.shownOn(frame)) continue;
        const int keyFrame = child.motion.onOwnFrames ? 1 : frame;
        const Posture posture = child.motion.keys.empty()
                                    ? child.posture
                                    : child.motion.at(keyFrame, [](const MotionKey&) { return Point{}; });
        // The child's own bounds are taken on its frame 1, whatever `frame` is here.
        box = box.united(posture.matrix().apply(child.symbol->bounds()));
    }
    box = content.apply(box);
    // The view cuts last, in the clip's coordinates; a `hit` box has returned above, untouched by
    // `content` or `view`.
    return view ? box.intersected(*view) : box;
}

int Symbol::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &Label::name);
    return found == labels.end() ? 0 : found->frame;
}

bool Symbol::hasLabelOn(int frame, std::string_view label) const {
    return std::ranges::any_of(labels,
                               [&](const Label& one) { return one.frame == frame && one.name == label; });
}

ClipPtr Symbol::instantiate(Stage& stage, std::shared_ptr<const Symbol> symbol) {
    if (symbol->script && symbol->script->make && !stage.foreseeing_)
        return symbol->script->make(stage, symbol);
    return std::make_shared<Clip>(stage, std::move(symbol));
}

}  // namespace merrimix
