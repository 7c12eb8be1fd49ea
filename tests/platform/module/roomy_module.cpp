#include "tests/platform/module/small_room.h"

// A header's inline variable, such as a table of constants, which the compiler would make unique.
inline int halves = 2;

extern "C" int roomyAnswer() {
    return doubled(roomAnswer() / halves);
}
