#pragma once

#include "art/looks.h"
#include "flow/module.h"

/// Exports a module's entry point, under the name that `moduleEntryName` gives. It stands once in
/// each game, after the class of its main object.
#define MERRIMIX_GAME(Main)                                                          \
    extern "C" [[gnu::visibility("default")]] merrimix::GameModule* merrimix_##Main( \
        const merrimix::AppContext& app) {                                           \
        return merrimix::Module::of<Main>(app, merrimix::artLooks()).release();      \
    }
