/*
 * Defines roomAnswer, which gets 42 through the header's doubled.
 */
#include "tests/platform/module/small_room.h"

extern "C" int roomAnswer() {
    return doubled(21);
}
