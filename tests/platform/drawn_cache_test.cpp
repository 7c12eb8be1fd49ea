/*
 * Tests a cache that keeps rasterised drawings, and whole frames, as files in a folder. Many tests
 * write through one DrawnCache and read through another on the same scratch folder, as two runs of
 * an app would. Writing happens off the caller's thread, so a test calls flush, or lets the cache
 * be destroyed, before it looks at the files. The tests of keepAhead pass in their own rasterising
 * functions, which note the thread, its priority and whether they were told to stop. What those
 * threads note is shared through atomics or under a mutex, and the test polls it with a time
 * limit.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "platform/render/drawn_cache.h"
#include "stage/library/drawings.h"
#include "tests/platform/scratch_folder.h"

namespace merrimix {
namespace {

namespace fs = std::filesystem;

// The page reaches kMargin beyond the square on each side: for a side of 100 it runs from -kMargin
// to 100 + kMargin. The colour is part of the document, so two colours make two different drawings
// of the same size.
DrawingPtr square(const std::string& colour, double side = 100) {
    const Rect page{-Drawing::kMargin, -Drawing::kMargin, side + 2 * Drawing::kMargin,
                    side + 2 * Drawing::kMargin};
    return std::make_shared<const Drawing>(Drawing{
        "square",
        {0, 0, side, side},
        Drawings::document(page, "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(side) + "\" height=\"" +
                                     std::to_string(side) + "\" fill=\"" + colour + "\"/>")});
}

/// This process's threads.
std::size_t threads() {
    // Linux lists one entry here for each thread of the process, so counting the entries counts
    // the threads.
    const auto tasks = fs::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code, a folder that is missing gives an empty list instead of throwing. The
    // order of the entries is unspecified, so callers must not count on it.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) files.push_back(entry.path());
    return files;
}

TEST(DrawnCache, GivesBackWhatItKeptForThatVeryDrawingAndScaleOnly) {
    const ScratchFolder scratch;
    const DrawingPtr red = square("#d03030"), blue = square("#3050d0");
    const Bitmap drawn = rasterise(*red, 1.6);
    // The temporary cache is destroyed at the end of this statement, which brings the file to the
    // disk before the next cache looks for it.
    DrawnCache(scratch.path).keep(*red, drawn);

    const DrawnCache later(scratch.path);  // as on the next run
    const std::optional<Bitmap> found = later.find(*red, 1.6);
    ASSERT_TRUE(found);
    EXPECT_EQ(std::tie(found->left, found->top, found->width, found->height),
              std::tie(drawn.left, drawn.top, drawn.width, drawn.height));
    EXPECT_EQ(found->scale, 1.6);
    EXPECT_TRUE(std::ranges::equal(found->pixels, drawn.pixels, [](Colour a, Colour b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }));
    EXPECT_FALSE(later.find(*blue, 1.6)) << "another drawing";
    // The scale has to match exactly, not nearly: a bitmap kept for 1.6 must not serve for
    // 1.6000001.
    EXPECT_FALSE(later.find(*red, 1.6000001)) << "another scale";
}

TEST(DrawnCache, ReadsAFilesRowsApartIntoTheirPlaces) {
    const ScratchFolder scratch;
    // Two colours, split at 40 of 100, so that rows put in the wrong place would show. In a plain
    // square, most rows look alike.
    const DrawingPtr striped = std::make_shared<const Drawing>(
        Drawing{"striped",
                {0, 0, 100, 100},
                Drawings::document({0, 0, 100, 100},
                                   "<rect width=\"100\" height=\"40\" fill=\"#d03030\"/>"
                                   "<rect y=\"40\" width=\"100\" height=\"60\" fill=\"#3050d0\"/>")});
    const Bitmap drawn = rasterise(*striped, 1.6);
    DrawnCache cache(scratch.path);
    cache.keep(*striped, drawn);
    cache.flush();
    const std::optional<DrawnCache::Kept> kept = cache.look(*striped, 1.6);
    ASSERT_TRUE(kept);
    // The buffer's rows are 8 bytes longer than the bitmap's, as a surface's may be. With a height
    // of 160, middle is 53, so the file is read in two parts, rows 53 to 159 and then 0 to 52.
    const int row = drawn.width * 4, pitch = row + 8, middle = drawn.height / 3;
    // The filler 0xAB marks the bytes that no read has touched, which later shows writing outside
    // the rows asked for.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(pitch) * drawn.height, 0xAB);
    const auto rowAt = [&](int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * pitch; };
    // The pointer is that of row 0 even when reading starts at middle, as each row goes to its own
    // place in the buffer. The lower part is read first, so that the rows above can be seen to be
    // untouched.
    ASSERT_TRUE(cache.read(*kept, pixels.data(), pitch, middle, drawn.height));
    EXPECT_TRUE(std::all_of(rowAt(0), rowAt(middle), [](unsigned char byte) { return byte == 0xAB; }))
        << "the rows above are left as they were";
    ASSERT_TRUE(cache.read(*kept, pixels.data(), pitch, 0, middle));
    for (int y = 0; y < drawn.height; ++y) {
        ASSERT_EQ(std::memcmp(rowAt(y), &drawn.at(0, y), static_cast<std::size_t>(row)), 0) << "row " << y;
        EXPECT_EQ(rowAt(y)[row], 0xAB) << "past the row's end, row " << y;
    }
}

TEST(DrawnCache, KeepsNothingSmallAndNothingWithoutAFolder) {
    const ScratchFolder scratch;
    // At a scale of 1.6 a side of 20 comes to only 32 pixels, margins aside, against 160 for a
    // side of 100. That is too little to be worth a file.
    const DrawingPtr tiny = square("#d03030", 20);
    DrawnCache(scratch.path).keep(*tiny, rasterise(*tiny, 1.6));
    EXPECT_TRUE(filesIn(scratch.path).empty());

    const DrawingPtr red = square("#d03030");
    // Without a folder, both keep and find must be harmless: nothing is stored, and nothing is
    // found.
    DrawnCache nowhere;
    nowhere.keep(*red, rasterise(*red, 1.6));
    EXPECT_FALSE(nowhere.find(*red, 1.6));
}

TEST(DrawnCache, TakesADamagedFileForAMissingOne) {
    const DrawingPtr red = square("#d03030");
    const Bitmap drawn = rasterise(*red, 1.6);
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"one byte more", [](std::string& bytes) { bytes += 'x'; }},
        {"another kind of file", [](std::string& bytes) { bytes[0] = 'X'; }},
        {"another size", [](std::string& bytes) { bytes[20] ^= 1; }},  // its height's lowest byte
        {"empty", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const auto& [what, damage] : cases) {
        // A fresh folder for each case, so that the one file in it is the one to be damaged.
        const ScratchFolder scratch;
        DrawnCache(scratch.path).keep(*red, drawn);
        const std::vector<fs::path> files = filesIn(scratch.path);
        ASSERT_EQ(files.size(), 1U);
        std::ifstream in(files[0], std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        in.close();
        damage(bytes);
        // The temporary stream is flushed and closed at the end of the statement, so the cache
        // below reads the damaged file in full.
        std::ofstream(files[0], std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(DrawnCache(scratch.path).find(*red, 1.6)) << what;
    }
}

TEST(DrawnCache, TakesAFrameCutShortOrOfAnotherKindForAMissingOne) {
    const ScratchFolder scratch;
    const Owned<SDL_Surface> frame(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(frame.get(), nullptr, 0x336699);
    // A frame is filed under a number that the caller chooses, its fingerprint, and not under a
    // drawing and scale.
    DrawnCache(scratch.path).keepFrame(7, *frame);
    const Owned<SDL_Surface> into(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_TRUE(DrawnCache(scratch.path).findFrame(7, *into));
    // The last pixel of 64 by 48 is at index 64 * 47 + 63 = 3071, so a frame that was only partly
    // read would fail here. The mask drops the top byte, which this pixel format leaves unused.
    EXPECT_EQ(static_cast<const Uint32*>(into->pixels)[64 * 47 + 63] & 0xFFFFFF, 0x336699U);
    EXPECT_FALSE(DrawnCache(scratch.path).findFrame(8, *into)) << "another fingerprint";
    // Same size and same 32 bits a pixel, so only the pixel format can tell this surface from the
    // one kept.
    const Owned<SDL_Surface> other(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(DrawnCache(scratch.path).findFrame(7, *other)) << "another kind of pixels";
    const std::vector<fs::path> files = filesIn(scratch.path);
    ASSERT_EQ(files.size(), 1U);
    // A single missing byte is enough for the frame to count as not kept.
    fs::resize_file(files[0], fs::file_size(files[0]) - 1);
    EXPECT_FALSE(DrawnCache(scratch.path).findFrame(7, *into)) << "cut short";
}

TEST(DrawnCache, MakesRoomByDroppingWhatWasUsedLongestAgo) {
    const ScratchFolder scratch;
    const DrawingPtr first = square("#d03030"), second = square("#30d030"), third = square("#3030d0");
    const Bitmap one = rasterise(*first, 1.6);
    // The size of one kept file: 32 bytes ahead of the pixels, then the pixels. The three squares
    // differ only in colour, so one size holds for all of them.
    const std::uintmax_t each = 32 + one.pixels.size() * sizeof(Colour);
    {
        // The share holds exactly three such files.
        DrawnCache cache(scratch.path, 3 * each);
        cache.keep(*first, one);
        cache.keep(*second, rasterise(*second, 1.6));
        // The files must be on the disk before their times can be changed.
        cache.flush();
        // Reading the first makes it the one used last, so the second goes when room is wanted.
        fs::last_write_time(filesIn(scratch.path)[0],
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
        // Both are made an hour old, because the listing does not tell which file belongs to which
        // drawing. Finding the first then renews its time and leaves the second as the oldest.
        fs::last_write_time(filesIn(scratch.path)[1],
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
        ASSERT_TRUE(cache.find(*first, 1.6));
        cache.keep(*third, rasterise(*third, 1.6));
        cache.keep(*third, rasterise(*third, 1.6));  // kept again, over the share
    }
    const DrawnCache later(scratch.path, 3 * each);
    EXPECT_TRUE(later.find(*first, 1.6));
    EXPECT_FALSE(later.find(*second, 1.6));
    EXPECT_TRUE(later.find(*third, 1.6));
}

/// The number of a process that has ended.
pid_t goneProcess() {
    const pid_t child = fork();
    // _exit skips the exit handlers and the flushing of buffers that the child has copied from the
    // test process.
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child lingers as a zombie and its number still counts as a
    // live process.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(DrawnCache, KeepsAheadOnlyWhatIsWorthKeepingAndNotKeptYetAsItsRasteriserMakesIt) {
    const ScratchFolder scratch;
    const DrawingPtr red = square("#d03030"), blue = square("#3050d0"), tiny = square("#30d030", 20);
    DrawnCache cache(scratch.path);
    cache.keep(*red, rasterise(*red, 1.6));
    std::atomic<int> made = 0;
    const auto inBlack = [&](const Drawing& drawing, double scale, const DrawnCache::GoOn&, std::string&) {
        ++made;
        Bitmap bitmap = canvasFor(drawing, scale);
        // Black marks what came from this function. Blue's own pixels would have a red part of
        // 0x30, and the red square has 0xd0 at its centre, so the checks below can tell who made
        // each bitmap.
        std::ranges::fill(bitmap.pixels, Colour{0, 0, 0, 255});
        return bitmap;
    };
    // Of the four entries only one blue is to be made.
    cache.keepAhead({{red, 1.6}, {blue, 1.6}, {blue, 1.6}, {tiny, 1.6}}, inBlack, Haste::AtLeisure);
    std::optional<Bitmap> found;
    // The making runs on another thread, so the result is polled for, up to 500 times 10
    // milliseconds, or five seconds. Each flush brings what is finished so far to the disk.
    for (int i = 0; i < 500 && !found; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        cache.flush();
        found = cache.find(*blue, 1.6);
    }
    ASSERT_TRUE(found) << "blue was never kept";
    EXPECT_TRUE(std::ranges::all_of(found->pixels, [](Colour c) { return c.a == 255 && c.r == 0; }));
    EXPECT_EQ(made, 1) << "red was kept, blue is asked for twice, and tiny is too small to keep";
    const Bitmap kept = cache.find(*red, 1.6).value();
    EXPECT_EQ(kept.at(kept.width / 2, kept.height / 2).r, 0xd0) << "what was kept stays as it was";
}

/// Waits, up to a few seconds, until `done` answers true.
template <class Done>
bool soon(Done done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

/// The priority of the thread that rasterised each drawing, as a cache's rasterising notes it.
class Niceness {
public:
    DrawnCache::Rasterise noting() {
        return [this](const Drawing& drawing, double scale, const DrawnCache::GoOn&, std::string&) {
            // On Linux niceness belongs to the thread, and giving a thread's number here asks for
            // that thread alone.
            const int mine = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
            const std::scoped_lock lock(mutex_);
            // Keyed by address, which works because the test looks up the same shared drawing that
            // it asked the cache for.
            niceness_[&drawing] = mine;
            return canvasFor(drawing, scale);
        };
    }
    std::size_t count() {
        const std::scoped_lock lock(mutex_);
        return niceness_.size();
    }
    int of(const DrawingPtr& drawing) {
        const std::scoped_lock lock(mutex_);
        // Throws for a drawing not yet noted, so wait until count has reached the number expected.
        return niceness_.at(drawing.get());
    }

private:
    std::mutex mutex_;
    std::map<const Drawing*, int> niceness_;
};

TEST(DrawnCache, RasterisesAtLeisureGivingWayToAllElseAndWhatShowsNextAtTheAppsOwnPriority) {
    const ScratchFolder scratch;
    const DrawingPtr red = square("#d03030"), blue = square("#3050d0");
    DrawnCache cache(scratch.path);
    const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    Niceness niceness;
    const DrawnCache::Rasterise noting = niceness.noting();
    cache.keepAhead({{red, 1.6}}, noting, Haste::AtLeisure);
    cache.keepAhead({{blue, 1.6}}, noting, Haste::Next);
    ASSERT_TRUE(soon([&] { return niceness.count() == 2; }));
    // A higher niceness means giving way more. An app at 0 must see at least 10 here, and one
    // already at 15 at least 15.
    EXPECT_GE(niceness.of(red), std::max(own, 10)) << "what shows some while hence gives way";
    EXPECT_EQ(niceness.of(blue), own) << "what the next tap shows gives way to nothing";
}

TEST(DrawnCache, KeepsTheGivingWayOfAnAppStartedToGiveWayFurther) {
    const ScratchFolder scratch;
    const DrawingPtr red = square("#d03030"), blue = square("#3050d0");
    Niceness niceness;
    const DrawnCache::Rasterise noting = niceness.noting();
    // More than the 10 that work at leisure is given at the least, so that lowering a thread to a
    // plain 10 would bring it forward and be noticed.
    constexpr int kFurther = 15;
    int started = 0;
    // A thread of its own, because an ordinary process may raise its niceness but not always lower
    // it again, and the other tests should not inherit it. Joining at once makes the results ready
    // for the checks below.
    std::jthread([&] {
        // Of this thread alone, and of those that it starts, as of an app started so.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kFurther);
        // Read back instead of taken as 15, since the call can be refused: a process already at 19
        // may not be allowed to come forward to 15.
        started = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        DrawnCache cache(scratch.path);
        cache.keepAhead({{red, 1.6}}, noting, Haste::AtLeisure);
        cache.keepAhead({{blue, 1.6}}, noting, Haste::Next);
        ASSERT_TRUE(soon([&] { return niceness.count() == 2; }));
    }).join();
    EXPECT_GE(niceness.of(red), started) << "at leisure, it comes no further forward";
    EXPECT_EQ(niceness.of(blue), started);
}

TEST(DrawnCache, MakesWhatIsAskedForAtOnceAheadOneAfterAnotherOnOneThread) {
    const ScratchFolder scratch;
    const std::vector<DrawingPtr> drawings = {square("#d03030"), square("#3050d0"), square("#30d030")};
    std::mutex mutex;
    std::vector<pid_t> makers;
    const auto noting = [&](const Drawing& drawing, double scale, const DrawnCache::GoOn&, std::string&) {
        const std::scoped_lock lock(mutex);
        // The lock is needed on both sides: the cache's thread appends here while the test below
        // asks for the size.
        makers.push_back(gettid());
        return canvasFor(drawing, scale);
    };
    DrawnCache cache(scratch.path);
    std::vector<std::pair<DrawingPtr, double>> asked;
    for (const DrawingPtr& drawing : drawings) asked.emplace_back(drawing, 1.6);
    // All three are asked for in one call.
    cache.keepAhead(asked, noting, Haste::Next);
    ASSERT_TRUE(soon([&] {
        const std::scoped_lock lock(mutex);
        return makers.size() == drawings.size();
    }));
    // A thread woken for each would wait its turn on a busy machine.
    EXPECT_EQ(std::ranges::count(makers, makers[0]), std::ssize(makers));
}

TEST(DrawnCache, TheThreadsMakingADrawingThatIsDroppedGiveWayAtOnce) {
    // Niceness runs from -20 to 19 on Linux, so 100 can only mean that nothing was noted yet.
    constexpr int kUnknown = 100;  // no niceness
    const ScratchFolder scratch;
    const DrawingPtr red = square("#d03030");
    DrawnCache cache(scratch.path);
    std::atomic<int> begun = 0, own = kUnknown, helper = kUnknown;
    const auto niceness = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    // Plays a rasteriser that splits its work between the calling thread and one helper. Both wait
    // until goOn answers false and only then read their niceness, so the cache must have made them
    // give way by the time it tells them to stop.
    const auto inTwo = [&](const Drawing& drawing, double scale, const DrawnCache::GoOn& goOn, std::string&) {
        {
            // As a band that is begun runs on to its end, whatever it is told.
            const std::jthread band([&] {
                const DrawnCache::Helping helping(cache);
                // Counted only once Helping has announced this thread to the cache. When begun
                // reaches 2, the drop below is therefore sure to find the helper.
                ++begun;
                soon([&] { return !goOn(); });
                helper = niceness();
            });
            ++begun;
            soon([&] { return !goOn(); });
            // The helper is joined at the end of this block, so both values are noted before the
            // bitmap is returned.
            own = niceness();
        }
        return canvasFor(drawing, scale);
    };
    const int before = niceness();
    cache.keepAhead({{red, 1.6}}, inTwo, Haste::Next);
    ASSERT_TRUE(soon([&] { return begun == 2; }));
    cache.dropAhead();
    ASSERT_TRUE(soon([&] { return own != kUnknown && helper != kUnknown; }));
    // From a niceness of 0 this asks for at least 10, and an app already beyond 10 must not be
    // brought forward.
    EXPECT_GE(own, std::max(before, 10));
    EXPECT_GE(helper, std::max(before, 10)) << "a thread that it started";
    EXPECT_EQ(niceness(), before) << "and only those";

    std::atomic<int> next = kUnknown;
    const auto noting = [&](const Drawing& drawing, double scale, const DrawnCache::GoOn&, std::string&) {
        next = niceness();
        return canvasFor(drawing, scale);
    };
    // The drop must not leave its mark on later work: a drawing asked for as Next has to run at
    // the niceness the test began with.
    cache.keepAhead({{square("#3050d0"), 1.6}}, noting, Haste::Next);
    ASSERT_TRUE(soon([&] { return next != kUnknown; }));
    EXPECT_EQ(next, before) << "what is asked for after it is made at the app's own priority again";
}

TEST(DrawnCache, DroppingWhatIsKeptAheadGivesUpTheDrawingBeingMadeAndBeginsNoneOfTheRest) {
    const ScratchFolder scratch;
    const DrawingPtr red = square("#d03030"), blue = square("#3050d0");
    DrawnCache cache(scratch.path);
    std::atomic<int> begun = 0, givenUp = 0;
    const auto slowly = [&](const Drawing& drawing, double scale, const DrawnCache::GoOn& goOn,
                            std::string&) {
        // Only the first call waits to be told to stop. The later ones return at once, which lets
        // the same function serve for the second request at the end.
        const bool first = ++begun == 1;
        if (first) soon([&] { return !goOn(); });
        Bitmap bitmap = canvasFor(drawing, scale);
        std::ranges::fill(bitmap.pixels, Colour{0, 0, 0, 255});
        if (first) ++givenUp;
        return bitmap;  // whole, as a rasteriser that does not look at `goOn` gives it
    };
    cache.keepAhead({{red, 1.6}, {blue, 1.6}}, slowly, Haste::AtLeisure);
    // Dropping before red has begun would test nothing but an emptied queue.
    ASSERT_TRUE(soon([&] { return begun == 1; }));
    cache.dropAhead();
    ASSERT_TRUE(soon([&] { return givenUp == 1; })) << "it was not told to give up";
    // Gives a wrongly started blue, or a wrongly kept red, the time to show up before the checks.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cache.flush();
    EXPECT_FALSE(cache.find(*red, 1.6)) << "what was being made when it was dropped is not kept";
    EXPECT_EQ(begun, 1) << "blue was begun after all";

    // The function has now been entered once, so this call is its second and does not wait. It
    // also shows that a drop does not bar a drawing for good.
    cache.keepAhead({{red, 1.6}}, slowly, Haste::AtLeisure);  // asked for again, it is made
    EXPECT_TRUE(soon([&] {
        cache.flush();
        return cache.find(*red, 1.6).has_value();
    }));
}

TEST(DrawnCache, GoesWithoutBeginningWhatIsStillToBeMadeAhead) {
    const ScratchFolder scratch;
    const DrawingPtr red = square("#d03030"), blue = square("#3050d0"), yellow = square("#d0d030");
    std::atomic<int> begun = 0;
    const auto slowly = [&](const Drawing& drawing, double scale, const DrawnCache::GoOn& goOn,
                            std::string&) {
        if (++begun == 1) soon([&] { return !goOn(); });  // until the cache goes
        return canvasFor(drawing, scale);
    };
    std::atomic<bool> gone = false;
    // The cache lives and dies on a thread of its own, so that a destructor that never returns can
    // be noticed here instead of hanging the test.
    std::thread going([&] {
        {
            DrawnCache cache(scratch.path);
            cache.keepAhead({{red, 1.6}, {blue, 1.6}, {yellow, 1.6}}, slowly, Haste::Next);
            // Waits until red is under way. The cache then goes out of scope with blue and yellow
            // still in the queue, and its destructor has to stop red and skip both.
            soon([&] { return begun == 1; });
        }
        gone = true;
    });
    if (!soon([&] { return gone.load(); })) {
        ADD_FAILURE() << "the cache waits for good for the drawings still to be made";
        // Ends the process without running destructors. Leaving the test normally would destroy a
        // thread that is still joinable, which terminates the program.
        std::_Exit(1);  // its thread would hold the suite up for good too
    }
    going.join();
    EXPECT_EQ(begun, 1) << "a drawing was begun after the cache was asked to go";
}

TEST(DrawnCache, RemovesTheDraftsOfWritersThatAreGoneAndKeepsThoseBeingWritten) {
    const ScratchFolder scratch;
    const DrawingPtr red = square("#d03030");
    DrawnCache(scratch.path).keep(*red, rasterise(*red, 1.6));
    // A draft has the name of the file it is to become, followed by the number of the process
    // writing it.
    const std::string frame = "frame-00000000000000ab.pixels.";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const struct {
        std::string name;
        bool stays;
        bool old = false;
    } cases[] = {
        {frame + std::to_string(goneProcess()), false},
        {frame + std::to_string(getppid()), true},  // its writer still at it
        {"frame-00000000000000cd.pixels." + std::to_string(getppid()), false, true},  // untouched too long
        {"notes.txt." + std::to_string(goneProcess()), true},                         // not the cache's
        {frame + "x", true},
    };
    for (const auto& draft : cases) {
        scratch.write(draft.name, std::string(1000, 'x'));
        if (draft.old) fs::last_write_time(scratch.path / draft.name, old);
    }
    // Counted before the cache is opened, to show that opening, finding and flushing start no
    // thread.
    const std::size_t before = threads();
    DrawnCache opened(scratch.path);
    // A cache that only reads, as for a run's first frame, leaves the folder be: nothing runs beside it.
    EXPECT_TRUE(opened.find(*red, 1.6));
    opened.flush();
    EXPECT_EQ(threads(), before);
    // The first draft's writer is gone, yet it is still there, as nothing has been written so far.
    EXPECT_TRUE(fs::exists(scratch.path / cases[0].name));
    // The folder is looked over as the cache first writes to it, off the caller's thread.
    const DrawingPtr yellow = square("#d0d030");
    opened.keep(*yellow, rasterise(*yellow, 1.6));
    // The clearing is done along with the first write, so the flush has to come before the checks.
    opened.flush();
    for (const auto& draft : cases)
        EXPECT_EQ(fs::exists(scratch.path / draft.name), draft.stays) << draft.name;

    // One left while the cache is open goes when it next makes room.
    const Bitmap one = rasterise(*red, 1.6);
    // Room for two files, which red and yellow already fill. Keeping blue and green therefore
    // forces the cache to make room.
    DrawnCache cache(scratch.path, 2 * (32 + one.pixels.size() * sizeof(Colour)));
    const std::string left = frame + std::to_string(goneProcess());
    scratch.write(left, std::string(1000, 'x'));
    const DrawingPtr blue = square("#3050d0"), green = square("#30d030");
    cache.keep(*blue, rasterise(*blue, 1.6));
    cache.keep(*green, rasterise(*green, 1.6));
    cache.flush();
    EXPECT_FALSE(fs::exists(scratch.path / left));
}

}  // namespace
}  // namespace merrimix
