#pragma once

#include "games/snowvale/workshop/step2.h"

// What the workshop's animations do again and again.

namespace merrimix::snowvale::workshop {

/// Plays the stretch from "repeat" to here `limit` times, counting in `counter`, and then goes on
/// from "nextAni".
template <class Level>
Action countedLoop(int Level::*counter, int limit) {
    return cue::againFrom("repeat", limit, {[](Clip& clip) { clip.gotoAndPlay("nextAni"); }}, counter);
}

/// Plays the stretch from "repeat" again, until somebody plays it on from "nextAni".
inline void waitingLoop(Clip& clip) {
    clip.gotoAndPlay("repeat");
}

/// The pen that was used goes back into the stand.
inline void penBack(Clip& clip) {
    if (Level* level = clip.ancestor<Level>()) {
        Clip& stand = level->child("stand");
        if (stand.currentFrame() > 1) stand.prevFrame();
    }
}

}  // namespace merrimix::snowvale::workshop

namespace merrimix::snowvale::workshop {

/// Sends Quindle, or Santa, to a pose.
inline Action quindleShows(const char* label) {
    return cue::call([label](SVStep2& level) { level.quindleClip.show().gotoAndStop(label); });
}
inline Action santaShows(const char* label) {
    return cue::call([label](SVStep2& level) { level.santaClip.gotoAndStop(label); });
}
/// Shows a gift or a table, on a frame or as it stands.
inline Action showing(const char* name, int frame = 0) {
    return cue::call([name, frame](SVStep2& level) {
        Clip& clip = level.child(name).show();
        if (frame) clip.gotoAndStop(frame);
    });
}

}  // namespace merrimix::snowvale::workshop
