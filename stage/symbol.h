#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/look.h"
#include "stage/motion.h"

namespace merrimix {

class Library;
class Stage;
struct ClipScript;
struct Symbol;

/// Where and how a timeline shows a child.
struct Placement {
    std::shared_ptr<const Symbol> symbol;
    std::string name;          ///< empty for plain artwork
    std::vector<bool> frames;  ///< the parent's frames that show it, from index 0; empty for all
    Posture posture;
    Motion motion;
    Idle idle;
    Colour tint = kWhite;
    Glow glow;
    bool hidden = false;
    bool takesInput = true;
    bool childrenTakeInput = true;

    bool shownOn(int frame) const { return frames.empty() || frames[static_cast<std::size_t>(frame - 1)]; }
};

struct Label {
    std::string name;
    int frame;
};

/// What a clip is made from. A library reads it once, and it never changes.
struct Symbol {
    std::string name;
    std::string origin;  ///< file and line, for reports
    const ClipScript* script = nullptr;
    int frames = 1;
    bool plays = false;         ///< an animation starts by itself; poses and states rest
    std::vector<Label> labels;  ///< by frame
    std::shared_ptr<const Look> look;
    std::string text;         ///< what a text field shows at first
    std::optional<Rect> hit;  ///< stands in for the bounds of the look and the children
    std::optional<Rect> view;
    Matrix content;  ///< moves and scales the look and the children inside the clip
    std::vector<Placement> children;

    /// The bounds of a new instance on `frame`, in its own coordinates.
    Rect bounds(int frame = 1) const;
    /// The first frame with that label, or 0.
    int frameOf(std::string_view label) const;
    bool hasLabelOn(int frame, std::string_view label) const;
    /// A clip of the class that the symbol's script names. Its first scripts have not run yet.
    static std::shared_ptr<Clip> instantiate(Stage& stage, std::shared_ptr<const Symbol> symbol);
};

}  // namespace merrimix
