#include "platform/render/drawn_cache.h"

#include <SDL_image.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace merrimix {
namespace fs = std::filesystem;
namespace {

constexpr std::array<char, 8> kMagic{'M', 'M', 'X', 'D', 'R', 'W', '0', '1'};
constexpr std::array<char, 8> kFrameMagic{'M', 'M', 'X', 'F', 'R', 'M', '0', '1'};
constexpr const char* kSuffix = ".pixels";

/// What stands before the pixels in a file.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    double scale = 0;
};

/// What stands before a frame's pixels.
struct FrameHeader {
    std::array<char, 8> magic = kFrameMagic;
    std::uint64_t fingerprint = 0;
    std::int32_t width = 0, height = 0;
    std::uint32_t format = 0;
};

/// A frame is kept only as plain rows of 32-bit pixels that can be reached.
bool keepsAsFrame(const SDL_Surface& surface) {
    return surface.format->BytesPerPixel == 4 && !SDL_MUSTLOCK(&surface) && surface.pixels && surface.w > 0 &&
           surface.h > 0;
}

std::uintmax_t pixelBytes(std::int32_t width, std::int32_t height) {
    return static_cast<std::uintmax_t>(width) * static_cast<std::uintmax_t>(height) * sizeof(Colour);
}

/// Longer than any one file takes to write: a draft untouched for so long has no writer, whoever now
/// has its writer's process number.
constexpr auto kDraftAge = std::chrono::minutes(10);

/// Whether the file is one that a run was still writing when it ended: a draft, named for its
/// writer's process, whose writer is gone or which has not been written to for longer than any write
/// takes.
bool leftDraft(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || !name.substr(0, dot).ends_with(kSuffix)) return false;
    pid_t writer = 0;
    const char* const end = name.data() + name.size();
    const auto [at, failed] = std::from_chars(name.data() + dot + 1, end, writer);
    if (failed != std::errc{} || at != end || writer <= 0) return false;
    if (kill(writer, 0) != 0 && errno == ESRCH) return true;
    std::error_code error;
    const fs::file_time_type written = entry.last_write_time(error);
    return !error && written < fs::file_time_type::clock::now() - kDraftAge;
}

/// Of a thread that gives way to everything else.
constexpr int kLeisurely = 10;

/// Has the thread give way to everything else, on Linux, where it does not already: one of an app
/// that was started to give way further keeps that, even where it would be let come forward.
void giveWay(pid_t thread) {
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
    if (errno != 0 || now < kLeisurely) setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kLeisurely);
}

/// Removes the drafts that runs which ended while writing left behind.
void removeLeftDrafts(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (leftDraft(entry)) left.push_back(entry.path());
    for (const fs::path& file : left) fs::remove(file, error);
}

}  // namespace

DrawnCache::DrawnCache(fs::path folder, std::uintmax_t mostBytes)
    : folder_(std::move(folder)), mostBytes_(mostBytes) {
    lookedOver_ = folder_.empty();
}

void DrawnCache::lookOver() {
    std::error_code error;
    removeLeftDrafts(folder_);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error))
        if (entry.path().extension() == kSuffix) bytes_ += entry.file_size(error);
    if (bytes_ > mostBytes_) trim();
}

DrawnCache::~DrawnCache() {
    rasteriser_ = {};  // what it would rasterise now is not waited for
    flush();
}

void DrawnCache::flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty() && (lookedOver_ || !writer_.joinable()); });
}

bool DrawnCache::writing() const {
    const std::scoped_lock lock(mutex_);
    return !pending_.empty();
}

bool DrawnCache::worthKeeping(const Drawing& drawing, double scale) const {
    const Rect box = drawing.viewBox();
    return !folder_.empty() && box.width * box.height * scale * scale >= kLeastPixels;
}

fs::path DrawnCache::fileOf(const Drawing& drawing, double scale) const {
    // Named by the document, its length and the scale to the last bit, so that a drawing changed in
    // any way, or one a hair larger, is another file; and by the rasteriser's version, as another may
    // draw the same document a little otherwise. A quick hash will do where all of that must agree.
    char name[160];
    std::snprintf(name, sizeof name, "%016zx-%zu-%a-%d.%d.%d%s", std::hash<std::string>{}(drawing.svg),
                  drawing.svg.size(), scale, SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION,
                  SDL_IMAGE_PATCHLEVEL, kSuffix);
    return folder_ / name;
}

std::optional<Bitmap> DrawnCache::find(const Drawing& drawing, double scale) const {
    const std::optional<Kept> kept = look(drawing, scale);
    if (!kept) return {};
    Bitmap bitmap(kept->grid, scale);
    if (!read(*kept, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Colour)))) return {};
    return bitmap;
}

std::optional<DrawnCache::Kept> DrawnCache::look(const Drawing& drawing, double scale) const {
    if (!worthKeeping(drawing, scale)) return {};
    Kept kept{fileOf(drawing, scale), gridFor(drawing, scale), scale};
    std::error_code error;
    if (fs::file_size(kept.file, error) != sizeof(Header) + pixelBytes(kept.grid.width, kept.grid.height))
        return {};
    return kept;
}

bool DrawnCache::read(const Kept& kept, void* pixels, int pitch, int first, int end) const {
    std::ifstream in(kept.file, std::ios::binary);
    Header header;
    // It must cover what rasterising it now would, or it was made some other way.
    const Grid& grid = kept.grid;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic ||
        header.scale != kept.scale || header.left != grid.left || header.top != grid.top ||
        header.width != grid.width || header.height != grid.height)
        return false;
    std::error_code error;
    const std::uintmax_t row = pixelBytes(grid.width, 1);
    if (fs::file_size(kept.file, error) != sizeof header + row * static_cast<std::uintmax_t>(grid.height))
        return false;
    first = std::max(first, 0);
    end = std::min(end, grid.height);
    if (first >= end) return first == end;
    auto* const to = static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(first) * pitch;
    if (first > 0 &&
        !in.seekg(static_cast<std::streamoff>(sizeof header + row * static_cast<std::uintmax_t>(first))))
        return false;
    if (static_cast<std::uintmax_t>(pitch) == row) {
        if (!in.read(to, static_cast<std::streamsize>(row * static_cast<std::uintmax_t>(end - first))))
            return false;
    } else {
        for (int y = 0; y < end - first; ++y)
            if (!in.read(to + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<std::streamsize>(row)))
                return false;
    }
    // Used now, so it goes last.
    if (first == 0) fs::last_write_time(kept.file, fs::file_time_type::clock::now(), error);
    return true;
}

void DrawnCache::keep(const Drawing& drawing, Bitmap bitmap) {
    if (!worthKeeping(drawing, bitmap.scale) || bitmap.pixels.empty()) return;
    const Header header{kMagic, bitmap.left, bitmap.top, bitmap.width, bitmap.height, bitmap.scale};
    write({fileOf(drawing, bitmap.scale), std::string(reinterpret_cast<const char*>(&header), sizeof header),
           std::move(bitmap.pixels)});
}

fs::path DrawnCache::frameFile(std::uint64_t fingerprint) const {
    char name[64];
    std::snprintf(name, sizeof name, "frame-%016llx%s", static_cast<unsigned long long>(fingerprint),
                  kSuffix);
    return folder_ / name;
}

bool DrawnCache::findFrame(std::uint64_t fingerprint, SDL_Surface& into) const {
    if (folder_.empty() || !keepsAsFrame(into)) return false;
    const fs::path file = frameFile(fingerprint);
    std::ifstream in(file, std::ios::binary);
    FrameHeader header;
    const std::uintmax_t row = pixelBytes(into.w, 1);
    std::error_code error;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kFrameMagic ||
        header.fingerprint != fingerprint || header.width != into.w || header.height != into.h ||
        header.format != into.format->format ||
        fs::file_size(file, error) != sizeof header + row * static_cast<std::uintmax_t>(into.h))
        return false;
    // A file cut short leaves the surface part read, which a whole frame drawn over it then covers.
    auto* const rows = static_cast<char*>(into.pixels);
    if (static_cast<std::uintmax_t>(into.pitch) == row) {
        if (!in.read(rows, static_cast<std::streamsize>(row) * into.h)) return false;
    } else {
        for (int y = 0; y < into.h; ++y)
            if (!in.read(rows + static_cast<std::ptrdiff_t>(y) * into.pitch,
                         static_cast<std::streamsize>(row)))
                return false;
    }
    fs::last_write_time(file, fs::file_time_type::clock::now(), error);
    return true;
}

void DrawnCache::keepFrame(std::uint64_t fingerprint, const SDL_Surface& from) {
    if (folder_.empty() || !keepsAsFrame(from)) return;
    const FrameHeader header{kFrameMagic, fingerprint, from.w, from.h, from.format->format};
    Pending frame{frameFile(fingerprint), std::string(reinterpret_cast<const char*>(&header), sizeof header),
                  std::vector<Colour>(static_cast<std::size_t>(from.w) * from.h)};
    const std::size_t row = pixelBytes(from.w, 1);
    for (int y = 0; y < from.h; ++y)
        std::memcpy(frame.pixels.data() + static_cast<std::size_t>(y) * from.w,
                    static_cast<const char*>(from.pixels) + static_cast<std::ptrdiff_t>(y) * from.pitch, row);
    write(std::move(frame));
}

void DrawnCache::write(Pending pending) {
    const std::size_t bytes = pending.pixels.size() * sizeof(Colour);
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return pendingBytes_ == 0 || pendingBytes_ + bytes <= kMostPendingBytes; });
        pendingBytes_ += bytes;
        pending_.push_back(std::move(pending));
        if (!writer_.joinable())
            writer_ = std::jthread([this](const std::stop_token& stop) { writeAll(stop); });
    }
    changed_.notify_all();
}

void DrawnCache::keepAhead(std::vector<std::pair<DrawingPtr, double>> drawings, Rasterise rasterise,
                           Haste haste) {
    if (folder_.empty()) return;
    {
        const std::scoped_lock lock(mutex_);
        rasteriseAhead_ = std::move(rasterise);
        for (auto& [drawing, scale] : drawings)
            if (drawing && worthKeeping(*drawing, scale) && seenAhead_.insert(fileOf(*drawing, scale)).second)
                ahead_.push_back({std::move(drawing), scale, haste});
        if (!rasteriser_.joinable() && !ahead_.empty())
            rasteriser_ = std::jthread([this](const std::stop_token& stop) { rasteriseAhead(stop); });
    }
    changed_.notify_all();
}

void DrawnCache::rasteriseAhead(const std::stop_token& stop) {
    // Each run of drawings of one haste is made on a thread of its own, which helps: a thread given
    // way for good, as one whose drawing is dropped is, takes no more of them.
    std::unique_lock lock(mutex_);
    // Asked to stop, the wait gives whether drawings are still waiting, which they may be: none is begun.
    while (changed_.wait(lock, stop, [this] { return !ahead_.empty(); }) && !stop.stop_requested()) {
        const Haste haste = ahead_.front().haste;
        const unsigned round = dropped_;
        lock.unlock();
        const auto run = [&] { rasteriseRun(stop, haste, round); };
        try {
            const std::jthread apart([&] {
                // Of this thread alone, on Linux, and of those that it starts.
                if (haste == Haste::AtLeisure) giveWay(gettid());
                const Helping helping(*this);
                run();
            });
        } catch (const std::system_error&) {
            run();  // where the system gives no more threads
        }
        lock.lock();
    }
}

void DrawnCache::rasteriseRun(const std::stop_token& stop, Haste haste, unsigned round) {
    const GoOn goOn = [&] { return !stop.stop_requested() && dropped_ == round; };
    std::unique_lock lock(mutex_);
    // A small drawing does not wait for the last to be written: on a busy machine, each thread woken
    // for it would wait its turn.
    const auto over = [&] { return !goOn() || ahead_.empty() || ahead_.front().haste != haste; };
    while (changed_.wait(lock, stop, [&] { return over() || pendingBytes_ <= kMostPendingAheadBytes; }) &&
           !over()) {
        const Ahead next = std::move(ahead_.front());
        ahead_.pop_front();
        const Drawing& drawing = *next.drawing;
        const double scale = next.scale;
        const fs::path file = fileOf(drawing, scale);
        const bool kept = std::ranges::any_of(pending_, [&](const Pending& one) { return one.file == file; });
        const Rasterise rasterise = rasteriseAhead_;
        lock.unlock();
        if (!kept && !look(drawing, scale)) {
            std::string fault;  // told when the drawing is drawn, if it ever is
            Bitmap bitmap = rasterise(drawing, scale, goOn, fault);
            if (!bitmap.pixels.empty() && fault.empty() && goOn()) keep(drawing, std::move(bitmap));
        }
        lock.lock();
        if (dropped_ != round) seenAhead_.erase(file);  // it may be asked for again
    }
}

DrawnCache::Helping::Helping(DrawnCache& cache) : cache_(cache), thread_(gettid()) {
    const std::scoped_lock lock(cache_.mutex_);
    cache_.helping_.insert(thread_);
}

DrawnCache::Helping::~Helping() {
    const std::scoped_lock lock(cache_.mutex_);
    cache_.helping_.erase(thread_);
}

void DrawnCache::dropAhead() {
    {
        const std::scoped_lock lock(mutex_);
        ++dropped_;
        // Each stands in the set until just before it ends, so that none of these is another's number.
        for (const pid_t thread : helping_) giveWay(thread);
        for (const Ahead& drawing : ahead_) seenAhead_.erase(fileOf(*drawing.drawing, drawing.scale));
        ahead_.clear();
    }
    changed_.notify_all();  // a run waiting for the writer ends now
}

void DrawnCache::writeAll(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!lookedOver_) {  // before anything is written, which counts on what the folder holds
        lock.unlock();
        lookOver();
        lock.lock();
        lookedOver_ = true;
        changed_.notify_all();
    }
    while (changed_.wait(lock, stop, [this] { return !pending_.empty(); })) {
        const Pending& next = pending_.front();
        lock.unlock();
        writeNow(next);  // the first stays where it is while others are added
        lock.lock();
        pendingBytes_ -= next.pixels.size() * sizeof(Colour);
        pending_.pop_front();
        changed_.notify_all();
    }
}

bool DrawnCache::writeNow(const Pending& pending) {
    const fs::path& file = pending.file;
    std::error_code error;
    fs::create_directories(folder_, error);
    // Written aside and then renamed, so that a run that dies meanwhile leaves no half file.
    const fs::path draft = fs::path(file).concat("." + std::to_string(getpid()));
    {
        std::ofstream out(draft, std::ios::binary | std::ios::trunc);
        out.write(pending.header.data(), static_cast<std::streamsize>(pending.header.size()));
        out.write(reinterpret_cast<const char*>(pending.pixels.data()),
                  static_cast<std::streamsize>(pending.pixels.size() * sizeof(Colour)));
        if (!out.flush()) {
            out.close();
            fs::remove(draft, error);
            return false;
        }
    }
    fs::rename(draft, file, error);
    if (error) {
        fs::remove(draft, error);
        return false;
    }
    bytes_ += pending.header.size() + pending.pixels.size() * sizeof(Colour);
    if (bytes_ > mostBytes_) trim();
    return true;
}

void DrawnCache::trim() {
    std::error_code error;
    struct Kept {
        fs::path file;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Kept> kept;
    bytes_ = 0;
    removeLeftDrafts(folder_);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (entry.path().extension() != kSuffix) continue;
        kept.push_back({entry.path(), entry.last_write_time(error), entry.file_size(error)});
        bytes_ += kept.back().bytes;
    }
    std::ranges::sort(kept, {}, &Kept::used);
    for (const Kept& file : kept) {
        if (bytes_ <= mostBytes_ / 4 * 3) break;
        if (fs::remove(file.file, error)) bytes_ -= file.bytes;
    }
}

fs::path userCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && fs::path(cache).is_absolute())
        return fs::path(cache) / "merrimix";
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / ".cache" / "merrimix";
    return {};
}

}  // namespace merrimix
