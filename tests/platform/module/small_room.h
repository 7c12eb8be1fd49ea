#pragma once

// What a library of the app's and a module that needs it both define, as a header's inline function.
// Not inlined, it is called through the library's table of symbols, as a room calls its own.
[[gnu::noinline]] inline int doubled(int number) {
    return 2 * number;
}

extern "C" int roomAnswer();
