#include "play/label_bubble.h"

#include <cmath>

namespace merrimix {

void LabelBubble::show(const std::string& code) {
    clip.child("hint").gotoAndStop(code);
    clip.show().gotoAndPlay(2);
}

const std::string& LabelBubble::label() const {
    return clip.child("hint").currentLabel();
}

void LabelBubble::mirror(bool mirrored) {
    clip.scaleX = (mirrored ? -1 : 1) * std::abs(clip.scaleX);
    // The picture itself is not turned round: a mirrored cup is still a cup, a mirrored clock is not.
    Clip& picture = clip.child("hint");
    picture.scaleX = (mirrored ? -1 : 1) * std::abs(picture.scaleX);
}

}  // namespace merrimix
