#pragma once

#include <string>

#include "stage/clip.h"

namespace merrimix {

/// A bubble whose request is the picture that it shows: the label of its child `hint`. It is shut
/// while hidden, plays from frame 2 when it opens, and can be answered once it rests on `end`.
/// Nothing else remembers the request, so what the child sees is what the level tests.
class LabelBubble {
public:
    explicit LabelBubble(Clip& clip, std::string restLabel = "end")
        : clip(clip), restLabel_(std::move(restLabel)) {}

    Clip& clip;

    /// Opens on the picture of `code`.
    void show(const std::string& code);
    /// Keeps the picture, so the request stays in it.
    void hide() { clip.hide(); }

    /// The picture, whether the bubble shows or not.
    const std::string& label() const;
    bool shows(std::string_view code) const { return label() == code; }
    bool visible() const { return clip.visible; }
    /// Open and at rest.
    bool resting() const { return clip.visible && clip.at(restLabel_); }
    /// The request can be answered now.
    bool asks(std::string_view code) const { return resting() && shows(code); }
    /// Puts the bubble's tail towards the other side, or back; the picture reads as before.
    void mirror(bool mirrored);

private:
    std::string restLabel_;
};

}  // namespace merrimix
