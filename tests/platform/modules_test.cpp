/*
 * Runs SharedModules on real module files written into a scratch folder, to check loading, opening
 * ahead, letting go and the refusal of damaged files, and checks the digest functions on their
 * own. A test asks for loads, then calls deliver or finish, and only after that reads the results
 * its callbacks stored. Exports come back from lookUp as bare addresses, which are cast to the
 * function's type and called. What the process holds at a moment is asked of the folder through
 * mapped.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/shared_modules.h"
#include "tests/platform/scratch_folder.h"

namespace merrimix {
namespace {

TEST(SharedModules, CompletesOnlyWhenDeliveredAndThenFindsTheExports) {
    ScratchFolder folder;
    folder.writeModule("Small.so", *readFile(SMALL_MODULE));
    SharedModules modules(folder.path);
    std::optional<LoadResult> result;
    modules.load("Small", [&](LoadResult ended) { result = ended; });
    // The callback must not run inside load: the result stays empty and the export unfound until
    // deliver is called, however fast the file is opened.
    EXPECT_FALSE(result);
    EXPECT_FALSE(modules.lookUp("smallAnswer"));

    while (!result) modules.deliver();
    // An assertion that ends the test, since the next line calls through the address that lookUp
    // gives, which is null for a module that did not load.
    ASSERT_EQ(result, LoadResult::Loaded);
    EXPECT_EQ(reinterpret_cast<int (*)()>(modules.lookUp("smallAnswer"))(), 42);
    EXPECT_FALSE(modules.lookUp("otherAnswer"));
}

TEST(SharedModules, TellsAsEachLoadEndsAndDeliversItFromThen) {
    ScratchFolder folder;
    folder.writeModule("Small.so", *readFile(SMALL_MODULE));
    SharedModules modules(folder.path);
    // Atomic because the handler may run on another thread than the one that waits below.
    std::atomic<int> told = 0;
    modules.whenLoaded([&] {
        ++told;
        told.notify_all();
    });
    std::vector<LoadResult> results;
    modules.load("Small", [&](LoadResult ended) { results.push_back(ended); });
    modules.load("Missing", [&](LoadResult ended) { results.push_back(ended); });
    // Waiting on the value last seen loses no wake-up: if told goes from 0 to 1 before the wait
    // begins, wait(0) returns at once and the loop goes on with 1. A load that fails counts too,
    // or this would never reach 2.
    for (int seen = told; seen < 2; seen = told) told.wait(seen);
    modules.deliver();  // at once: nothing is left to wait for
    // Results are expected in the order in which the loads were asked for.
    EXPECT_EQ(results, (std::vector{LoadResult::Loaded, LoadResult::InputOutputError}));
}

TEST(SharedModules, OpenedAheadIsFoundOnlyOnceLoadedAndRefusedAheadIsOpenedAgain) {
    ScratchFolder folder;
    const std::string whole = *readFile(SMALL_MODULE);
    folder.writeModule("Small.so", whole);
    folder.writeModule("Later.so", "");  // damaged while the menu shows, and mended before the tap
    SharedModules modules(folder.path);
    modules.openAhead({"Small", "Later"});
    // Time enough for both to be opened ahead; what is, is kept for its load and not looked into.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Opening ahead alone must not make exports visible; only a delivered load does.
    EXPECT_FALSE(modules.lookUp("smallAnswer"));

    std::vector<LoadResult> results;
    modules.load("Small", [&](LoadResult ended) { results.push_back(ended); });
    modules.finish();
    EXPECT_EQ(reinterpret_cast<int (*)()>(modules.lookUp("smallAnswer"))(), 42);
    modules.load("Missing", [&](LoadResult ended) { results.push_back(ended); });
    // Mended before its load is asked for, so that Loaded below shows that the refusal met while
    // opening ahead was not kept as the answer.
    folder.writeModule("Later.so", whole);
    modules.load("Later", [&](LoadResult ended) { results.push_back(ended); });
    modules.finish();
    EXPECT_EQ(results, (std::vector{LoadResult::Loaded, LoadResult::InputOutputError, LoadResult::Loaded}));
}

TEST(SharedModules, LetsGoOfThoseThatNothingWasLookedUpInAndLoadsThemAnew) {
    ScratchFolder folder;
    const std::string small = *readFile(SMALL_MODULE);
    // Named as in no other test: one that a process has loaded under that name is found by it.
    for (const char* name : {"Used.so", "Unused.so", "Ahead.so"}) folder.writeModule(name, small);
    // Two modules that need a library of the app's that nothing else needs, where their run path finds
    // it: one that is let go, and one that stays and keeps the library.
    std::filesystem::create_directory(folder.path / "lib");
    // The library keeps its own file name, as the modules that need it look for it by that name.
    folder.write("lib/" + std::filesystem::path(SMALL_ROOM).filename().string(), *readFile(SMALL_ROOM));
    folder.writeModule("Roomy.so", *readFile(ROOMY_MODULE));
    folder.writeModule("Keeper.so", *readFile(KEEPER_MODULE));
    SharedModules modules(folder.path);
    std::vector<LoadResult> results;
    for (const char* name : {"Used", "Roomy", "Keeper", "Unused"})
        modules.load(name, [&](LoadResult ended) { results.push_back(ended); });
    modules.finish();
    // Used and Unused both export smallAnswer. The lookup ends at the first one loaded, so only
    // Used counts as looked up in, and Unused may go.
    EXPECT_EQ(reinterpret_cast<int (*)()>(modules.lookUp("smallAnswer"))(), 42);  // found in the first
    EXPECT_EQ(reinterpret_cast<int (*)()>(modules.lookUp("keeperAnswer"))(), 42);
    modules.openAhead({"Ahead"});
    // Opening ahead has no callback, so the mapping is polled for, up to 500 times 10 ms, or 5
    // seconds.
    for (int wait = 0; wait < 500 && !folder.mapped("Ahead.so"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(folder.mapped("Ahead.so"));

    // Ahead was opened last yet is expected first: the names come in alphabetical order, not in
    // the order of loading.
    EXPECT_EQ(modules.letGoUnused(), (std::vector<std::string>{"Ahead", "Roomy", "Unused"}));
    // The unmapping may still be under way when letGoUnused returns, so finish comes before the
    // look at what is mapped.
    modules.finish();
    for (const char* name : {"Used.so", "Keeper.so"}) EXPECT_TRUE(folder.mapped(name)) << name;
    for (const char* name : {"Unused.so", "Ahead.so", "Roomy.so"})
        EXPECT_FALSE(folder.mapped(name))
            << name << ": it holds a unique symbol, or the library that it brought takes its copies";
    EXPECT_FALSE(modules.lookUp("roomyAnswer"));
    // What is left, Used and Keeper, has been looked up in, so a second call finds nothing to let
    // go.
    EXPECT_THAT(modules.letGoUnused(), testing::IsEmpty());

    modules.load("Roomy", [&](LoadResult ended) { results.push_back(ended); });
    modules.openAhead({"Ahead"});
    modules.load("Ahead", [&](LoadResult ended) { results.push_back(ended); });
    modules.finish();
    // Four loads at first, then Roomy and Ahead once more, make six.
    EXPECT_EQ(results, std::vector(6, LoadResult::Loaded));
    // Loaded anew, the module works through its library again: roomAnswer gives 42, halved to 21
    // and doubled to 42.
    EXPECT_EQ(reinterpret_cast<int (*)()>(modules.lookUp("roomyAnswer"))(), 42);
    EXPECT_TRUE(folder.mapped("Ahead.so"));
}

TEST(SharedModules, LettingGoAgainAndAgainLeavesNoEndedThreadBehind) {
    ScratchFolder folder;
    folder.writeModule("Often.so", *readFile(SMALL_MODULE));
    SharedModules modules(folder.path);
    // Tells whether the condition held in the end, after at most about 5 seconds.
    const auto waitUntil = [](const auto& done) {
        for (int wait = 0; wait < 500 && !done(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    };
    // A thread that ended and was never joined keeps its stack mapped, and no other thread reuses it.
    const auto mappings = [] {
        std::ifstream maps("/proc/self/maps");
        // The kernel lists one mapping a line, so counting line ends counts mappings.
        return std::count(std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>(), '\n');
    };
    // A failed assertion leaves only this lambda, not the test, so later rounds would still run.
    const auto round = [&] {
        modules.openAhead({"Often"});
        ASSERT_TRUE(waitUntil([&] { return folder.mapped("Often.so"); }));
        modules.letGoUnused();
        ASSERT_TRUE(waitUntil([&] { return !folder.mapped("Often.so"); }));
    };
    // One round goes before the count, so that what is mapped once and kept is not taken for
    // growth.
    round();
    const auto before = mappings();
    for (int again = 0; again < 20; ++again) round();
    // A stack left behind in each of the 20 rounds would add at least 20 mappings; the margin of
    // 10 allows for unrelated ones.
    EXPECT_LT(mappings(), before + 10);
    modules.finish();
}

TEST(SharedModules, RefusesWhatIsNoWholeModuleInItsFolder) {
    ScratchFolder folder;
    const std::string whole = *readFile(SMALL_MODULE);
    folder.writeModule("Small.so", whole);
    folder.writeModule("Empty.so", "");
    folder.writeModule("Text.so", std::string(500, 'x'));
    folder.writeModule("Cut.so", whole.substr(0, 2000));
    // Damaged at its full size, a module passes every look at its headers, and the system's loader
    // would die in it.
    std::string flipped = whole, holed = whole;
    // The first 4096 bytes are left alone so that the headers stay whole; after them, one byte in
    // every 997 is inverted.
    for (std::size_t at = 4096; at < whole.size(); at += 997) flipped[at] = static_cast<char>(~flipped[at]);
    // Needs a module of more than 4096 bytes, or the subtraction would wrap round. The smaller
    // count keeps the zeros inside the file: of 5000 bytes, only the last 904 are cleared.
    std::fill_n(holed.begin() + 4096, std::min<std::size_t>(4096, whole.size() - 4096), '\0');
    folder.write("Flipped.so", flipped);
    // The digest is that of the undamaged bytes, so only comparing it with the contents tells the
    // damage.
    folder.write("Flipped.so.digest", digestOf(whole));
    folder.write("Holed.so", holed);
    folder.write("Holed.so.digest", digestOf(whole));
    // Unlike writeModule, write adds no digest, so these whole modules are refused for a missing
    // or malformed one alone.
    folder.write("Undigested.so", whole);
    folder.write("Misdigested.so", whole);
    folder.write("Misdigested.so.digest", "not a digest");
    // The last three are refused for their names, though a good Small.so stands in the folder. The
    // length 9 keeps the null character in the string, which a C string would end at.
    const std::pair<std::string, LoadResult> cases[] = {
        {"Missing", LoadResult::InputOutputError},
        {"Empty", LoadResult::InputOutputError},
        {"Text", LoadResult::InputOutputError},
        {"Cut", LoadResult::InputOutputError},
        {"Flipped", LoadResult::InputOutputError},
        {"Holed", LoadResult::InputOutputError},
        {"Undigested", LoadResult::InputOutputError},
        {"Misdigested", LoadResult::InputOutputError},
        {"./Small", LoadResult::SecurityError},
        {folder.path / "Small", LoadResult::SecurityError},
        {std::string("Small.so\0", 9), LoadResult::SecurityError},
    };
    SharedModules modules(folder.path);
    for (const auto& [name, expected] : cases) {
        std::optional<LoadResult> result;
        modules.load(name, [&](LoadResult ended) { result = ended; });
        modules.finish();
        EXPECT_EQ(result, expected) << name;
    }
    // No refused module may leave its exports behind, not even those with whole contents.
    EXPECT_FALSE(modules.lookUp("smallAnswer"));
}

TEST(SharedModules, DigestsAgreeWithTheStandardOnesAcrossBlockEdges) {
    std::string counting;
    // Each byte value comes four times, so bytes above 127 are covered too.
    for (int i = 0; i < 1024; ++i) counting += static_cast<char>(i % 256);
    // The lengths lie around a 64-byte block that ends in a marker byte and an 8-byte length: 55
    // bytes just fill it (55 + 1 + 8), 56 spill into a second, and 64 leave the padding a block of
    // its own.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {counting, "785b0751fc2c53dc14a4ce3d800e69ef9ce1009eb327ccf458afe09c242c26c9"},
    };
    for (const auto& [bytes, digest] : cases) {
        // Both functions must agree with the listed digest, so that either can stand in for the
        // other.
        EXPECT_EQ(digestOf(bytes), digest) << bytes.size();
        EXPECT_EQ(plainDigestOf(bytes), digest) << bytes.size();
    }
}

}  // namespace
}  // namespace merrimix
