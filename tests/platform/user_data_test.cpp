/*
 * Exercises the record store, and the log of screen views, against real files in a scratch folder.
 * A value goes in with set, reaches the disk with flush, and is read back through a second storage
 * opened on the same folder, so a check sees the file and not the writer's memory. Damage is done
 * by overwriting game.record directly. An ErrorTrap made before the step under test collects the
 * reports, and taking them empties it, so each count covers just what came since the last.
 */
#include "platform/user_data.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <sys/wait.h>

#include <csignal>

#include "platform/disk_files.h"
#include "stage/log.h"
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
    // Quotes, a backslash and line breaks must survive, and the line that reads end must not pass
    // for the line that closes a record.
    const std::string awkward = "1 \"2\" \\\nend\n";
    ASSERT_TRUE(save(awkward));
    FileStorage(folder.path).set("game", "scores", "never flushed");
    EXPECT_EQ(saved(), awkward);
}

// On a first start there is nothing to read, in a folder that is there or in one still to be made.
TEST_F(UserData, ARecordNeverWrittenIsEmptyWithoutAWord) {
    ErrorTrap trap;
    for (const std::filesystem::path& where : {folder.path, folder.path / "new"}) {
        FileStorage storage(where);
        EXPECT_FALSE(storage.get("game", "scores")) << where;
        storage.set("game", "scores", "1");
        EXPECT_TRUE(storage.flush("game")) << where;
        EXPECT_FALSE(std::filesystem::exists(where / "game.record.damaged")) << where;
    }
    EXPECT_THAT(trap.take(), testing::IsEmpty());
}

TEST_F(UserData, ARecordCutAnywhereCountsAsEmptyAndCanBeReplaced) {
    ASSERT_TRUE(save("0,100,250"));
    const std::string whole = *readFile(folder.path / "game.record");
    ErrorTrap trap;
    // An empty file counts as damaged, unlike a missing one. For a record of 30 bytes the sizes 0
    // to 28 are tried, which makes the 29 reports expected below; the cut that lacks just the last
    // byte is not among them.
    for (std::size_t size = 0; size + 1 < whole.size(); ++size) {
        folder.write("game.record", whole.substr(0, size));
        EXPECT_FALSE(saved()) << size;
    }
    EXPECT_EQ(trap.take().size(), whole.size() - 1) << "each is reported";
    ASSERT_TRUE(save("7"));
    EXPECT_EQ(saved(), "7");
}

TEST_F(UserData, ARecordThatCannotBeReadIsSetAsideWholeWhenItIsReplaced) {
    ASSERT_TRUE(save("0,100,250"));
    const std::string whole = *readFile(folder.path / "game.record");
    // Built from well-formed lines until it first exceeds the limit, so that its size is the one
    // reason to refuse it.
    std::string oversized;
    while (oversized.size() <= FileStorage::kLargestRecord) oversized += "set \"a\" \"0123456789abcdef\"\n";
    const std::pair<const char*, std::string> cases[] = {
        {"cut", whole.substr(0, whole.size() - 2)},
        {"garbage", std::string("\x7f\0\x01binary\xff", 10)},
        {"oversized", oversized + "end\n"},
    };
    for (const auto& [damage, bytes] : cases) {
        SCOPED_TRACE(damage);
        folder.write("game.record", bytes);
        ErrorTrap trap;
        // One storage both reads and replaces the record: the damage met by get is what makes the
        // flush keep the old bytes.
        FileStorage storage(folder.path);
        EXPECT_FALSE(storage.get("game", "scores"));
        EXPECT_EQ(trap.take().size(), 1) << "said once, as it was read";
        storage.set("game", "scores", "7");
        ASSERT_TRUE(storage.flush("game"));
        EXPECT_EQ(saved(), "7");
        EXPECT_EQ(readFile(folder.path / "game.record.damaged"), bytes);
        EXPECT_EQ(trap.take().size(), 1) << "said where it was kept";
        ASSERT_TRUE(storage.flush("game"));
        EXPECT_TRUE(trap.take().empty()) << "set aside only once";
        // Removed so that the next case finds the copy of its own bytes and not this one.
        std::filesystem::remove(folder.path / "game.record.damaged");
    }
}

TEST_F(UserData, RefusesToWriteARecordTooLargeToBeReadAgain) {
    ASSERT_TRUE(save("former"));
    ErrorTrap trap;
    // The value alone fills the limit, so the key and the quotes around it take the record over.
    EXPECT_FALSE(save(std::string(FileStorage::kLargestRecord, 'x')));
    EXPECT_EQ(trap.take().size(), 1);
    EXPECT_EQ(saved(), "former");
}

TEST_F(UserData, DraftsOfWritersThatDiedAreRemovedWhenTheStoreOpens) {
    // The child leaves by _exit, which runs none of the exit handlers it shares with the test
    // program. Until waitpid reaps it, its number would still belong to a process.
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string stale = "game.record." + std::to_string(dead);
    // The parent is another process that is still running, so its draft may yet be finished.
    const std::string live = "game.record." + std::to_string(getppid());
    for (const std::string& name : {stale, live, std::string("notes.txt.") + std::to_string(dead)})
        folder.write(name, "set");
    FileStorage storage(folder.path);
    EXPECT_FALSE(std::filesystem::exists(folder.path / stale));
    EXPECT_TRUE(std::filesystem::exists(folder.path / live));
    EXPECT_TRUE(std::filesystem::exists(folder.path / ("notes.txt." + std::to_string(dead))));
}

TEST_F(UserData, AFullDiskLeavesTheFormerRecordWholeAndIsToldOnce) {
    ASSERT_TRUE(save("former"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 10 bytes on file size stands in for the full disk. The hard limit stays as it
    // was, since without privileges it could not be raised again.
    const rlimit full{10, usual.rlim_max};
    // By default this signal ends the process on a write past the limit; ignored, it lets the
    // write fail with the error expected below.
    std::signal(SIGXFSZ, SIG_IGN);
    ErrorTrap trap;
    FileStorage storage(folder.path);
    setrlimit(RLIMIT_FSIZE, &full);
    storage.set("game", "scores", "newer");
    // The limit holds for the whole process, test output to a file included, so results are kept
    // and checked once it is lifted.
    const bool written = storage.flush("game");
    storage.set("game", "scores", "newest");
    const bool writtenAgain = storage.flush("game");
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(written);
    EXPECT_FALSE(writtenAgain);
    EXPECT_EQ(saved(), "former");
    EXPECT_THAT(trap.take(), testing::ElementsAre(
                                 testing::AllOf(testing::HasSubstr("The record game cannot be written to "),
                                                testing::HasSubstr("game.record: File too large"))));
    // No new set is needed: the storage still holds the newest value after both failures.
    ASSERT_TRUE(storage.flush("game"));
    EXPECT_EQ(saved(), "newest");
}

TEST_F(UserData, WithoutAFolderForItsRecordsItSaysSoOnce) {
    // No folder can be made beneath a plain file, whatever the user's rights.
    folder.write("file", "");
    const char* usual = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the text that getenv points to.
    const std::string before = usual ? usual : "";
    setenv("XDG_DATA_HOME", (folder.path / "file" / "data").c_str(), 1);
    ErrorTrap trap;
    EXPECT_EQ(userDataFolder(), "");
    EXPECT_EQ(userDataFolder(), "");
    usual ? setenv("XDG_DATA_HOME", before.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_THAT(trap.take(), testing::ElementsAre(testing::HasSubstr("There is no folder to keep")));
}

TEST_F(UserData, WritesNothingOutsideItsFolder) {
    EXPECT_FALSE(FileStorage(folder.path / "inner").flush("../game"));
    // An empty path, which userDataFolder returns on failure, must not come to mean the working
    // directory.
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
