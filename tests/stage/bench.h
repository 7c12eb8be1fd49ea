/*
 * Gives stage tests a library made from a YAML text and a stage moved on by hand. A test calls
 * load() before show(), which needs the library, then ticks or taps and reads the clips or the
 * collected notes.
 */
#pragma once

#include <gmock/gmock.h>

#include "stage/library/library.h"
#include "stage/log.h"
#include "stage/stage.h"
#include "tools/rehearse/doubles.h"

namespace merrimix {

/// A stage and a library written in the test. Any logged error fails the test.
class StageBench : public testing::Test {
protected:
    // Taking the errors empties the trap, so a test that expects some has to take them itself
    // before it ends.
    void TearDown() override { EXPECT_THAT(errors.take(), testing::IsEmpty()); }

    Scripts& load(const std::string& yaml) {
        files.add("game/library/scene.yaml", yaml);
        files.add("game/drawings.pack", "dot\t-5 -10 10 10\t--main:#ff0000\t<rect fill=\"var(--main)\"/>\n");
        // A further load replaces the library, and the scripts returned before then refer to one
        // that is gone.
        return library.emplace(files, std::vector<std::string>{"game", "art"}).scripts();
    }
    ClipPtr show(const std::string& symbol = "Scene") {
        const ClipPtr clip = library->create(stage, symbol);
        stage.root().addChild(clip);
        return clip;
    }
    void tick(int ticks = 1) {
        while (ticks-- > 0) stage.tick();
    }
    void tap(Point at) {
        stage.pointer().press(at);
        stage.pointer().release(at);
        tick();
    }
    Action note(std::string word) {
        return [this, word](Clip&) { notes += word; };
    }

    ErrorTrap errors;
    MemoryFiles files;
    std::optional<Library> library;
    Stage stage;
    std::string notes;
};

}  // namespace merrimix
