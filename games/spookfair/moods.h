/*
 * Steps Quindle from mood to mood. Left waiting she goes from normal to watch, tense and sobbing,
 * then swings between tense and sobbing until the child acts.
 */
#pragma once

#include "games/spookfair/sounds.h"
#include "play/mood.h"

namespace merrimix::spookfair {

/// How Quindle's moods go at the fair, wherever she waits for the child.
inline constexpr MoodStep kQuindleWaiting[] = {{"normal", "watch", "watch"},
                                               {"watch", "tense", "tense"},
                                               {"tense", "sobbing", "sob"},
                                               {"sobbing", "tense", "tense"}};
// Being upset skips a stage: from normal or watch she goes straight to tense. There is no row that
// starts from sobbing.
inline constexpr MoodStep kQuindleUpset[] = {
    {"normal", "tense", "tense"}, {"watch", "tense", "tense"}, {"tense", "sobbing", "sob"}};
inline constexpr MoodSound kQuindleSounds[] = {
    {"crying", SOUND_CRY}, {"sobbing", SOUND_SOB}, {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}};
inline constexpr Temper kQuindleTemper{kQuindleWaiting, kQuindleUpset, kQuindleSounds};

}  // namespace merrimix::spookfair
