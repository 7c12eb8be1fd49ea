#include "platform/user_data.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/disk_files.h"
#include "tests/platform/scratch_folder.h"

namespace merrimix {
namespace {

struct UserData : testing::Test {
    bool save(const std::string& value) const {
        FileStorage storage(folder.path);
        storage.set("game", "scores", value);
        return storage.flush("game");
    }
    std::optional<std::string> saved() const { return FileStorage(folder.path).get("game", "scores"); }

    ScratchFolder folder;
};

TEST_F(UserData, KeepsWhatWasFlushedAndNothingElse) {
    const std::string awkward = "1 \"2\" \\\nend\n";
    ASSERT_TRUE(save(awkward));
    FileStorage(folder.path).set("game", "scores", "never flushed");
    EXPECT_EQ(saved(), awkward);
}

TEST_F(UserData, ARecordCutAnywhereCountsAsEmptyAndCanBeReplaced) {
    ASSERT_TRUE(save("0,100,250"));
    const std::string whole = *readFile(folder.path / "game.record");
    for (std::size_t size = 0; size + 1 < whole.size(); ++size) {
        folder.write("game.record", whole.substr(0, size));
        EXPECT_FALSE(saved()) << size;
    }
    ASSERT_TRUE(save("7"));
    EXPECT_EQ(saved(), "7");
}

TEST_F(UserData, AFullDiskLeavesTheFormerRecordWhole) {
    ASSERT_TRUE(save("former"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = save("newer");
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(written);
    EXPECT_EQ(saved(), "former");
}

TEST_F(UserData, WritesNothingOutsideItsFolder) {
    EXPECT_FALSE(FileStorage(folder.path / "inner").flush("../game"));
    EXPECT_FALSE(FileStorage("").flush("game"));
}

TEST_F(UserData, ScreenViewsAreRecordedOnlyWithAProperty) {
    FileAnalytics analytics(folder.path);
    analytics.start("");
    analytics.screenView("Menu");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
    analytics.start("P-1");
    analytics.screenView("Menu");
    EXPECT_TRUE(readFile(folder.path / "analytics.log").value_or("").ends_with("\tP-1\tMenu\n"));
}

}  // namespace
}  // namespace merrimix
