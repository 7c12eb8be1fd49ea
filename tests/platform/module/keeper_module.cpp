/*
 * Passes on roomAnswer's result, so it needs the library defining it.
 */
#include "tests/platform/module/small_room.h"

extern "C" int keeperAnswer() {
    return roomAnswer();
}
