#pragma once

#include <algorithm>
#include <array>

#include "games/batwicker/step.h"

namespace merrimix::batwicker {

/// One table made of several, in their order: the rows that both classroom levels share and a level's own.
template <class Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> concat(const Row (&... parts)[N]) {
    std::array<Row, (N + ...)> all{};
    auto at = all.begin();
    ((at = std::copy(std::begin(parts), std::end(parts), at)), ...);
    return all;
}

/// The effect names that the decoration and the craft lesson both know, beyond the game's own.
inline constexpr EffectName kClassroomEffects[] = {
    {"corwyTense", SOUND_CORWYTENSE},
    {"stopCorwyTense", SOUND_CORWYTENSE, EffectName::Stop},
    {"fennetTense", SOUND_FENNETTENSE},
    {"stopFennetTense", SOUND_FENNETTENSE, EffectName::Stop},
    {"corwySob", SOUND_CORWYSOB},
    {"stopCorwySob", SOUND_CORWYSOB, EffectName::Stop},
    {"fennetSob", SOUND_FENNETSOB},
    {"stopFennetSob", SOUND_FENNETSOB, EffectName::Stop},
    {"corwyLaugh", SOUND_CORWYLAUGH},
    {"stopCorwyLaugh", SOUND_CORWYLAUGH, EffectName::Stop},
    {"fennetLaugh", SOUND_FENNETLAUGH},
    {"stopFennetLaugh", SOUND_FENNETLAUGH, EffectName::Stop},
    {"quindleHi", SOUND_QUINDLEHI},
    {"corwyHi", SOUND_CORWYHI},
    {"fennetOk", SOUND_FENNETOK},
    {"corwyOk", SOUND_CORWYOK},
    {"thankYouTeacher", SOUND_THANKYOUTEACHER},
    {"hit", SOUND_HITSOUND},
};

/// How the classmates and the teacher grow impatient; the two classroom levels differ in a few steps
/// of the poses that hold something.
enum class Classroom { Decoration, Lesson };
const Temper& corwyTemper(Classroom level);
const Temper& fennetTemper(Classroom level);
const Temper& teacherTemper(Classroom level);

}  // namespace merrimix::batwicker
