#include "platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/disk_files.h"
#include "tests/platform/scratch_folder.h"

namespace merrimix {
namespace {

TEST(Window, LeavesTheTableOfComposeKeysAsTheUserHadIt) {
    const ScratchFolder scratch;  // for the drawings the window would keep
    setenv("XDG_CACHE_HOME", scratch.path.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const DiskFiles files;

    // SDL starts with an empty table, which is gone once it has: a browser opened for a link would
    // have none.
    unsetenv("XCOMPOSEFILE");
    Window::prepareEnvironment();
    ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
    {
        const Window window(files);
        EXPECT_EQ(std::getenv("XCOMPOSEFILE"), nullptr);
    }

    const std::string own = (scratch.path / "Compose").string();
    setenv("XCOMPOSEFILE", own.c_str(), 1);
    {
        const Window window(files);
        ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
        EXPECT_EQ(std::getenv("XCOMPOSEFILE"), own);
    }
    unsetenv("XCOMPOSEFILE");
    unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace merrimix
