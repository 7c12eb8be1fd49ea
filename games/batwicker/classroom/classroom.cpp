/*
 * Holds the mood tables of the three classroom characters and hands out the right one for a level.
 * Small step tables are joined at compile time into one for waiting and one for being upset, and a
 * Temper pairs these with the character's mood sounds. The three lookup functions at the end pick
 * a Temper by level, so callers never touch the tables themselves.
 */
#include "games/batwicker/classroom/classroom.h"

namespace merrimix::batwicker {
namespace {

// Corwy and Fennet climb the plain ladder alike, each with a voice of their own.
constexpr MoodStep kCorwyPlain[] = {
    {"normal", "watch"},
    {"watch", "tense", "corwyTense"},
    {"tense", "sobbing", "corwySob"},
    {"sobbing", "tense", "corwyTense"},
};
// Steps for a thing being held name no target frame but move by a count: forward out of ExpWatch
// and ExpTense, and one back out of ExpSobbing, so the mood swings between the last two as it does
// in the plain ladder.
constexpr MoodStep kCorwyHolding[] = {
    {"ExpWatch", {}, "corwyTense", 1, MoodStep::Within},
    {"ExpTense", {}, "corwySob", 1, MoodStep::Within},
    {"ExpSobbing", {}, "corwyTense", -1, MoodStep::Within},
};
// An upset skips "watch": normal goes straight to tense. There is no row out of sobbing or
// ExpSobbing, so this table never eases the mood.
constexpr MoodStep kCorwyShaken[] = {
    {"normal", "tense", "corwyTense"},
    {"watch", "tense", "corwyTense"},
    {"tense", "sobbing", "corwySob"},
    {"ExpWatch", {}, "corwyTense", 1, MoodStep::Within},
    {"ExpTense", {}, "corwySob", 1, MoodStep::Within},
};
// The held frames share the sounds of their plain twins; normal and watch have none.
constexpr MoodSound kCorwySounds[] = {
    {"tense", SOUND_CORWYTENSE},
    {"ExpTense", SOUND_CORWYTENSE},
    {"sobbing", SOUND_CORWYSOB},
    {"ExpSobbing", SOUND_CORWYSOB},
};
constexpr MoodStep kFennetPlain[] = {
    {"normal", "watch"},
    {"watch", "tense", "fennetTense"},
    {"tense", "sobbing", "fennetSob"},
    {"sobbing", "tense", "fennetTense"},
};
constexpr MoodStep kFennetHolding[] = {
    {"ExpWatch", {}, "fennetTense", 1, MoodStep::Within},
    {"ExpTense", {}, "fennetSob", 1, MoodStep::Within},
    {"ExpSobbing", {}, "fennetTense", -1, MoodStep::Within},
};
constexpr MoodStep kFennetShaken[] = {
    {"normal", "tense", "fennetTense"},
    {"watch", "tense", "fennetTense"},
    {"tense", "sobbing", "fennetSob"},
    {"ExpWatch", {}, "fennetTense", 1, MoodStep::Within},
    {"ExpTense", {}, "fennetSob", 1, MoodStep::Within},
};
constexpr MoodSound kFennetSounds[] = {
    {"tense", SOUND_FENNETTENSE},
    {"ExpTense", SOUND_FENNETTENSE},
    {"sobbing", SOUND_FENNETSOB},
    {"ExpSobbing", SOUND_FENNETSOB},
};

// Where the levels differ: the first step from a held thing's normal frame, and how far a wrong drop
// takes it. In the decoration Corwy's first step says the heroine's "watch".
constexpr MoodStep kCorwyFirstInDecoration[] = {{"ExpNormal", {}, "watch", 1, MoodStep::Within}};
constexpr MoodStep kCorwyFirstInLesson[] = {{"ExpNormal", {}, {}, 1, MoodStep::Within}};
// Two frames at once, where waiting moves one from the same ExpNormal.
constexpr MoodStep kCorwyDropInDecoration[] = {{"ExpNormal", {}, "corwyTense", 2, MoodStep::Within}};
constexpr MoodStep kCorwyDropInLesson[] = {{"ExpNormal", {}, {}, 2, MoodStep::Within}};
constexpr MoodStep kFennetFirstInDecoration[] = {{"ExpNormal", {}, {}, 1, MoodStep::Within}};
constexpr MoodStep kFennetFirstInLesson[] = {{"ExpNormal", {}, "fennetTense", 1, MoodStep::Within}};
constexpr MoodStep kFennetDropInDecoration[] = {{"ExpNormal", {}, "fennetTense", 2, MoodStep::Within}};
// One frame, not two as in the decoration, which makes this row the same as kFennetFirstInLesson:
// in the lesson a wrong drop moves a held Fennet no further than waiting does.
constexpr MoodStep kFennetDropInLesson[] = {{"ExpNormal", {}, "fennetTense", 1, MoodStep::Within}};

// Four plain rows, one level-specific row for ExpNormal and three holding rows make eight, with
// each starting frame listed once. Keep it so when adding a row to any part.
constexpr auto kCorwyWaitsInDecoration = concat(kCorwyPlain, kCorwyFirstInDecoration, kCorwyHolding);
constexpr auto kCorwyWaitsInLesson = concat(kCorwyPlain, kCorwyFirstInLesson, kCorwyHolding);
constexpr auto kCorwyUpsetInDecoration = concat(kCorwyShaken, kCorwyDropInDecoration);
constexpr auto kCorwyUpsetInLesson = concat(kCorwyShaken, kCorwyDropInLesson);
constexpr auto kFennetWaitsInDecoration = concat(kFennetPlain, kFennetFirstInDecoration, kFennetHolding);
constexpr auto kFennetWaitsInLesson = concat(kFennetPlain, kFennetFirstInLesson, kFennetHolding);
constexpr auto kFennetUpsetInDecoration = concat(kFennetShaken, kFennetDropInDecoration);
constexpr auto kFennetUpsetInLesson = concat(kFennetShaken, kFennetDropInLesson);

// The teacher only grows tense, and stays so; she has no mood sounds. In the decoration a held thing's
// frames step on too.
constexpr MoodStep kTeacherInDecoration[] = {{"normal", "tense"}, {"ExpNormal", {}, {}, 1, MoodStep::Within}};
constexpr MoodStep kTeacherInLesson[] = {{"normal", "tense"}};

// Each entry lists the waiting steps, the upset steps, then the sounds. The decoration comes first
// and the lesson second, an order the lookups below depend on.
const Temper kCorwy[] = {{kCorwyWaitsInDecoration, kCorwyUpsetInDecoration, kCorwySounds},
                         {kCorwyWaitsInLesson, kCorwyUpsetInLesson, kCorwySounds}};
const Temper kFennet[] = {{kFennetWaitsInDecoration, kFennetUpsetInDecoration, kFennetSounds},
                          {kFennetWaitsInLesson, kFennetUpsetInLesson, kFennetSounds}};
// The same table serves for waiting and for upset, so a wrong drop moves her no differently.
const Temper kTeacher[] = {{kTeacherInDecoration, kTeacherInDecoration, {}},
                           {kTeacherInLesson, kTeacherInLesson, {}}};

}  // namespace

// The level's numeric value is the index, so the enum must number the decoration 0 and the lesson
// 1. The reference is to a file-scope table and stays valid while the program runs.
const Temper& corwyTemper(Classroom level) {
    return kCorwy[static_cast<int>(level)];
}

const Temper& fennetTemper(Classroom level) {
    return kFennet[static_cast<int>(level)];
}

const Temper& teacherTemper(Classroom level) {
    return kTeacher[static_cast<int>(level)];
}

}  // namespace merrimix::batwicker
