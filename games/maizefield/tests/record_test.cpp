/*
 * Checks that the scores of won levels carry over from one run of the app to the next, also when
 * the stored file is damaged or cannot be written. A disk test calls start() for each run, changes
 * the statics through win() or reset(), and compares them with what a later start() reads from the
 * same folder. The list has seven slots indexed by level, so slot 0 stays zero in these runs.
 */
#include "games/maizefield/record.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/disk_files.h"
#include "platform/user_data.h"
#include "stage/log.h"
#include "tests/platform/scratch_folder.h"

namespace merrimix::maizefield {
namespace {

using testing::ElementsAre;

/// The game's record on the real storage, in a folder of its own, as one run of the app sees it.
struct ScoreRecordOnDisk : testing::Test {
    /// A new run of the app: a fresh storage and fresh statics, which open the record.
    MaizefieldStatics start() {
        // Replaces the storage of the run before but not the folder, so what was saved is found
        // again. win() dereferences this optional, so start() has to come first.
        storage.emplace(folder.path);
        MaizefieldStatics statics;
        ScoreRecord(*storage).open(statics);
        return statics;
    }
    // update() takes the level and its total from the statics, so both are set before the call.
    void win(MaizefieldStatics& statics, int level, int total) {
        statics.currentLevel = level;
        statics.totalScore[level] = total;
        ScoreRecord(*storage).update(statics);
    }
    std::filesystem::path file() const { return folder.path / "gamedata11.record"; }

    ScratchFolder folder;
    std::optional<FileStorage> storage;
};

TEST_F(ScoreRecordOnDisk, AFirstStartWritesNothingAndEachWinIsKeptForTheNextStart) {
    MaizefieldStatics first = start();
    EXPECT_THAT(first.levelInfo, ElementsAre(0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(first.playedLevel, 0);
    EXPECT_FALSE(std::filesystem::exists(file()));

    win(first, 1, 2800);
    EXPECT_EQ(first.playedLevel, 2);
    win(first, 2, 3000);
    win(first, 1, 1900);  // a lower total takes the place of a higher one
    EXPECT_EQ(first.playedLevel, 3);

    MaizefieldStatics second = start();
    EXPECT_THAT(second.levelInfo, ElementsAre(0, 1900, 3000, 0, 0, 0, 0));
    EXPECT_EQ(second.playedLevel, 0);  // until a level is won in this run
    EXPECT_FALSE(second.btn_visible);
    // The win works playedLevel out afresh from the scores read back: level 3 is now the highest
    // won, which gives 4.
    win(second, 3, 1700);
    EXPECT_EQ(second.playedLevel, 4);
}

TEST_F(ScoreRecordOnDisk, TheLastLevelWonOpensTheWholeStripEvenWithAGap) {
    MaizefieldStatics statics = start();
    win(statics, 1, 2800);
    // Levels 2 to 5 have no score, yet playedLevel becomes 6, the last level, rather than 2 or 7.
    win(statics, 6, 2700);
    EXPECT_EQ(statics.playedLevel, 6);
    EXPECT_TRUE(statics.btn_visible);
    EXPECT_TRUE(start().btn_visible);
}

TEST_F(ScoreRecordOnDisk, PlayAgainForgetsOnlyInMemoryUntilTheNextWin) {
    MaizefieldStatics statics = start();
    win(statics, 1, 2800);
    win(statics, 2, 3000);
    ScoreRecord(*storage).reset(statics);
    EXPECT_THAT(statics.levelInfo, ElementsAre(0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(start().levelInfo, ElementsAre(0, 2800, 3000, 0, 0, 0, 0));

    statics = start();
    ScoreRecord(*storage).reset(statics);
    // A win writes the whole list from memory, so after the reset this one also clears the 2800
    // stored for level 1.
    win(statics, 2, 2500);
    EXPECT_THAT(start().levelInfo, ElementsAre(0, 0, 2500, 0, 0, 0, 0));
}

TEST_F(ScoreRecordOnDisk, ADamagedStoreReadsAsZerosAndIsLeftAsItWas) {
    MaizefieldStatics statics = start();
    win(statics, 1, 2800);
    const std::string whole = *readFile(file());
    // Stops just inside the opening quote of the value; the cases built on it add their numbers,
    // the closing quote and the end line, so that only the numbers are at fault.
    const std::string list = R"(set "levelArray" ")";
    for (const std::string& damaged : {
             whole.substr(0, whole.size() / 2),  // cut short
             std::string("\x89PNG\r\n\x1a\n", 8),
             list + "0,2800,0,0,0,0\"\nend\n",      // six numbers
             list + "0,2800,0,0,0,0,0,0\"\nend\n",  // eight
             list + "0,2800,0,x,0,0,0\"\nend\n",    // not a number
             list + "0,2800,0,0,0,0,nan\"\nend\n",  // not a score
             list + "0,2800,,0,0,0,0\"\nend\n",     // a slot left out
             list + "0,2800 ,0,0,0,0,0\"\nend\n",   // a stray space
         }) {
        folder.write("gamedata11.record", damaged);
        // Set before start(), which reports the damage while reading; one message is expected for
        // each case.
        ErrorTrap trap;
        EXPECT_THAT(start().levelInfo, ElementsAre(0, 0, 0, 0, 0, 0, 0)) << damaged;
        EXPECT_EQ(readFile(file()), damaged);
        EXPECT_THAT(trap.take(), ElementsAre(testing::HasSubstr("The record gamedata11 "))) << damaged;
    }
}

TEST_F(ScoreRecordOnDisk, AStoreThatCannotBeWrittenKeepsWhatWasSaved) {
    MaizefieldStatics statics = start();
    win(statics, 1, 2800);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 10 bytes, too few for the record. Keeping rlim_max lets the
    // process raise the limit again without privileges.
    const rlimit full{10, usual.rlim_max};
    // SIGXFSZ by default ends the process when a write passes the limit; once ignored, the write
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    ErrorTrap trap;
    setrlimit(RLIMIT_FSIZE, &full);
    win(statics, 1, 1500);
    win(statics, 2, 3000);
    setrlimit(RLIMIT_FSIZE, &usual);
    // Two saves failed, but only one message is expected.
    EXPECT_THAT(trap.take(), ElementsAre(testing::HasSubstr("The record gamedata11 cannot be written")));

    EXPECT_THAT(statics.levelInfo, ElementsAre(0, 1500, 3000, 0, 0, 0, 0));  // this run goes on with them
    EXPECT_EQ(statics.playedLevel, 3);
    EXPECT_THAT(start().levelInfo, ElementsAre(0, 2800, 0, 0, 0, 0, 0));
}

TEST(ScoreList, IsWrittenAsSevenNumbersThatReadBackTheSame) {
    const LevelScores scores = {0, 2800, 3000.5, 1e15, 0, 0, 2700};
    EXPECT_EQ(ScoreRecord::format(scores), "0,2800,3000.5,1e+15,0,0,2700");
    EXPECT_EQ(ScoreRecord::parse(ScoreRecord::format(scores)), scores);
}

}  // namespace
}  // namespace merrimix::maizefield
