#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/sdl.h"
#include "stage/services.h"

namespace merrimix {

/// Large drawings as they were rasterised on an earlier run, kept on the disk as their pixels, so that
/// a scene seen before shows without waiting for them again. A file that cannot be read as one counts
/// as missing, and when the folder outgrows its share, the files used longest ago go. Drafts that a run
/// left half written when it ended go when the cache looks the folder over or trims it. What is kept is
/// written on a thread of its own, so that a frame that rasterises a new scene does not wait for the
/// disk too. That thread begins with the first thing kept, and looks the folder over before it writes
/// anything: the first frame, and a run that only reads what earlier ones kept, neither wait for that
/// nor run beside it. `flush`, and the end of the cache, wait for both.
class DrawnCache {
public:
    /// Drawings of fewer pixels are rasterised as soon as they would be read.
    static constexpr double kLeastPixels = 64 * 64;
    static constexpr std::uintmax_t kMostBytes = std::uintmax_t{192} << 20;
    /// What waits to be written, at most, before `keep` waits for the disk: a new scene is kept
    /// faster than the disk takes it, and its pixels would otherwise be held twice over.
    static constexpr std::size_t kMostPendingBytes = std::size_t{8} << 20;
    /// What may wait to be written as the next drawing is begun ahead.
    static constexpr std::size_t kMostPendingAheadBytes = std::size_t{1} << 20;

    /// Keeps nothing without a folder. The folder is made when something is first kept.
    explicit DrawnCache(std::filesystem::path folder = {}, std::uintmax_t mostBytes = kMostBytes);
    ~DrawnCache();
    DrawnCache(const DrawnCache&) = delete;
    DrawnCache& operator=(const DrawnCache&) = delete;

    /// A file that holds a drawing at a scale, as far as its name and length tell.
    struct Kept {
        std::filesystem::path file;
        Grid grid;  ///< of the pixels, as `canvasFor` lays them
        double scale = 1;
    };

    /// False without a folder, where nothing is kept.
    bool keeps() const { return !folder_.empty(); }
    bool worthKeeping(const Drawing& drawing, double scale) const;
    /// The drawing at that scale, bled, as `keep` was given it.
    std::optional<Bitmap> find(const Drawing& drawing, double scale) const;
    /// The file that `find` would read, if there is one of the right length. Safe on several threads.
    std::optional<Kept> look(const Drawing& drawing, double scale) const;
    /// Reads the file's pixels straight into `pixels`, of its grid's size, `pitch` bytes a row; false
    /// if it does not hold them after all. Safe on several threads at once.
    bool read(const Kept& kept, void* pixels, int pitch) const {
        return read(kept, pixels, pitch, 0, kept.grid.height);
    }
    /// The same for its rows from `first` to before `end` alone, into their places in `pixels`, so
    /// that several threads can share one file's rows.
    bool read(const Kept& kept, void* pixels, int pitch, int first, int end) const;
    /// Takes the bitmap to write: one that is still wanted is given as a copy.
    void keep(const Drawing& drawing, Bitmap bitmap);

    /// Reads into `into` a whole frame kept under that fingerprint, if one was kept at its size and in
    /// its kind of pixels. Where it answers false, what `into` holds is to be drawn over whole.
    bool findFrame(std::uint64_t fingerprint, SDL_Surface& into) const;
    /// Keeps the frame that `from` shows, under the fingerprint of what it shows.
    void keepFrame(std::uint64_t fingerprint, const SDL_Surface& from);
    /// Waits until all that was kept so far is written, and the folder looked over if anything was.
    void flush();
    /// True while something that was kept is still to be written.
    bool writing() const;

    /// Rasterises those drawings, each at its scale, one after another on a thread of its own, and keeps
    /// each that is not kept yet: for a scene that may show later, which then finds them here. At
    /// leisure, each is rasterised on a thread that gives way to everything else; `Haste::Next`, at
    /// the app's own priority, for what a tap that the screen waits for shows. Each waits until little
    /// of what was kept before it is left to write, so that what a frame keeps never waits for these;
    /// one that waits to be written already is not made again.
    /// `rasterise` makes each, as the frames would, on a thread whose priority its own threads share,
    /// and keeps a fault in its last argument; where `goOn` turns false, it may give up and answer an
    /// empty bitmap.
    using GoOn = std::function<bool()>;
    using Rasterise =
        std::function<Bitmap(const Drawing&, double scale, const GoOn& goOn, std::string& fault)>;
    void keepAhead(std::vector<std::pair<DrawingPtr, double>> drawings, Rasterise rasterise, Haste haste);
    /// Drops what `keepAhead` was given and has not kept yet: the drawing being rasterised is given up
    /// and not kept, and the rest are not begun, unless they are asked for again. The threads that
    /// make it give way to everything else at once, as what each has begun cannot be given up.
    void dropAhead();

    /// While it stands, the thread that made it helps to rasterise a drawing that `keepAhead` was given,
    /// as a thread that `rasterise` starts for a band of it does: `dropAhead` has it give way.
    class Helping {
    public:
        explicit Helping(DrawnCache& cache);
        ~Helping();
        Helping(const Helping&) = delete;
        Helping& operator=(const Helping&) = delete;

    private:
        DrawnCache& cache_;
        pid_t thread_;
    };

private:
    std::filesystem::path fileOf(const Drawing& drawing, double scale) const;
    std::filesystem::path frameFile(std::uint64_t fingerprint) const;
    struct Pending {
        std::filesystem::path file;
        std::string header;
        std::vector<Colour> pixels;  ///< rows, one after another
    };
    /// Has the header and then the pixels written, aside and then in their place.
    void write(Pending pending);
    /// The same, on the writing thread; false if it cannot.
    bool writeNow(const Pending& pending);
    void writeAll(const std::stop_token& stop);
    /// Counts what the folder holds, on the writing thread, removing what is left or over its share.
    void lookOver();
    void rasteriseAhead(const std::stop_token& stop);
    /// Rasterises and keeps the drawings at the front that are of that haste, until one that is not
    /// or a drop of `round`.
    void rasteriseRun(const std::stop_token& stop, Haste haste, unsigned round);
    /// Removes the drafts that no one writes any more, and the files used longest ago until the folder
    /// holds at most three quarters of its share.
    void trim();

    std::filesystem::path folder_;
    std::uintmax_t mostBytes_;
    std::uintmax_t bytes_ = 0;  ///< that the folder holds, as far as this run knows; the writer's

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Pending> pending_;   ///< not yet written, the first perhaps being written now
    std::size_t pendingBytes_ = 0;  ///< of their pixels
    bool lookedOver_ = true;        ///< what the folder holds has been counted, if there is one
    std::jthread writer_;           // so that it stops before the rest goes
    struct Ahead {
        DrawingPtr drawing;
        double scale;
        Haste haste;
    };
    std::deque<Ahead> ahead_;                    ///< to be rasterised
    std::set<std::filesystem::path> seenAhead_;  ///< of those, so that each is rasterised once
    Rasterise rasteriseAhead_;
    std::atomic<unsigned> dropped_ = 0;  ///< times that `dropAhead` was called, changed under the lock
    std::set<pid_t> helping_;            ///< the threads that rasterise ahead now
    std::jthread rasteriser_;            // last: what it keeps goes to the writer
};

/// Where this user's passing files go, or nothing where the system names no such place.
std::filesystem::path userCacheFolder();

}  // namespace merrimix
