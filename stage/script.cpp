/*
 * Builds actions that keep their own copy of the frame to go to.
 */
#include "stage/script.h"

namespace merrimix::cue {

Action playFrom(Frame frame) {
    return [frame](Clip& clip) { clip.gotoAndPlay(frame); };
}

Action pose(Frame frame) {
    return [frame](Clip& clip) {
        if (clip.parent()) clip.parent()->gotoAndStop(frame);
    };
}

}  // namespace merrimix::cue
