#include "platform/render/sprites.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "stage/log.h"

namespace merrimix {
namespace {

// Shapes are rasterised at the stage's own scale and at steps above and below it, and a sprite
// serves for a range of scales, so that something which grows or pulses is not rasterised every frame.
constexpr double kStepsToDouble = 4;
constexpr double kMostStretch = 1.02, kMostShrink = 1.5;

constexpr double kLongestSide = 4000;  ///< pixels; every graphics card takes a texture of this size
constexpr double kMostStages = 4;      ///< no sprite has more pixels than so many whole stages
constexpr double kWidestHalo = 8;      ///< pixels; a wider halo is as smooth when it is stretched

constexpr long kFramesKept = 1500;
constexpr unsigned kMostWorkers = 8;      ///< threads that rasterise a new scene's drawings
constexpr double kPixelsAPiece = 100000;  ///< a larger drawing is shared among the workers
constexpr double kStagesKept = 6;         ///< beyond so many stages' worth of pixels, the stalest sprites go
constexpr std::size_t kMostTinted = 256 * 256;  ///< pixels of a sprite that is kept tinted as well
/// A drawing foreseen but not shown is held on the disk alone from this share of a stage's pixels: a
/// few files are read back quickly, and smaller drawings are many and hold little.
constexpr double kLeastHeldOnDisk = 1.0 / 16;
/// Bytes of a sprite's own texture, resized, from which it is given back while the disk keeps it: a
/// block that the allocator maps on its own.
constexpr std::size_t kLeastGivenBack = 256 * 1024;
constexpr long kSecondOfFrames = 25;
/// Frames that a smaller drawing the disk keeps goes unused before it gives its pixels back: one of a
/// room that the child has looked away from, as the strokes of a face painted a while ago.
constexpr long kSmallUnseenFrames = 5 * kSecondOfFrames;
/// Frames that a large drawing goes unused before it gives its pixels back, as a close-up the room has
/// just left, while the room paints what comes next beside it.
constexpr long kLargeUnseenFrames = kSecondOfFrames / 2;

/// About how large the shape is, in its own points.
Rect extentOf(const Stroke& stroke) {
    if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) return (*drawing)->viewBox();
    if (const auto* fill = std::get_if<Fill>(&stroke.what)) return fill->rect;
    const double size = std::get<Text>(stroke.what).size;
    return {0, 0, size, size};
}

/// The threads that rasterise a new scene's drawings together.
unsigned workersAtOnce() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers);
}

/// How many bands of rows, each rasterised on its own, so many rows of a drawing are cut into. Where
/// they meet, the pixels are not quite those of a drawing rasterised whole.
int bandsOf(int rows, int width, unsigned workers) {
    return std::clamp(static_cast<int>(static_cast<double>(rows) * width / kPixelsAPiece), 1,
                      std::max(1, std::min<int>(static_cast<int>(workers), rows)));
}

/// Writes `width` pixels of RGBA32 from `from` as SDL's ARGB8888 at `to`, which may be the same
/// place: on a little-endian machine, red and blue change places.
void toArgb(const void* from, void* to, int width) {
    const auto* in = static_cast<const unsigned char*>(from);
    auto* out = static_cast<unsigned char*>(to);
    for (int x = 0; x < width; ++x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, in + 4 * x, sizeof pixel);
        pixel = (pixel & 0xFF00FF00U) | ((pixel >> 16) & 0xFFU) | ((pixel & 0xFFU) << 16);
        std::memcpy(out + 4 * x, &pixel, sizeof pixel);
    }
}

/// Empties the pixels and lets go of their memory, which assigning them `{}` would keep.
template <typename Pixel>
void giveBack(std::vector<Pixel>& pixels) {
    std::vector<Pixel>().swap(pixels);
}

/// True if the sprite holds pixels to give back, or is told so while it rests on the disk.
bool holdsPixels(const Sprite& sprite) {
    return sprite.texture || sprite.ownGone.x != 0 || sprite.restsOnDisk;
}

/// True if it was let go, and is not told as one that holds its pixels.
bool letGoWholly(const Sprite& sprite) {
    return sprite.letGo && !sprite.restsOnDisk;
}

/// Writes the bitmap's pixels as SDL's ARGB8888 at `to`, `pitch` bytes a row.
void writeArgb(const Bitmap& bitmap, void* to, int pitch) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) {
        SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                          bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888, to, pitch);
        return;
    }
    for (int y = 0; y < bitmap.height; ++y)
        toArgb(&bitmap.at(0, y), static_cast<char*>(to) + static_cast<std::ptrdiff_t>(y) * pitch,
               bitmap.width);
}

}  // namespace

struct Sprites::Job {
    Wanted want;
    DrawingPtr drawing;
    Bitmap bitmap;
    std::string fault;
    int done = 0;         ///< rows rasterised so far
    int until = -1;       ///< the rows to have rasterised once the call is over; -1 for all
    bool read = false;    ///< from the disk, whole
    bool made = false;    ///< its sprite too, straight from the disk
    bool unkept = false;  ///< found not to be on the disk
    bool toDisk = false;  ///< to be kept there once its texture is made, where its bitmap is done with
    bool aside = false;   ///< only foreseen, and large: its pixels go to the disk alone, with no texture
    bool back = false;    ///< for a sprite whose pixels were let go

    bool makes(const Wanted& other) const { return want.key == other.key && want.scale == other.scale; }
    bool finished() const { return !fault.empty() || done >= bitmap.height; }
};

Sprites::Sprites(SDL_Renderer& renderer, const Files& files)
    : renderer_(renderer), font_(files), workers_(std::make_unique<Workers>()) {
    // SDL's software renderer blends this format onto a window fastest, by far, and lends the pixels
    // of a texture that can be locked, which turned shapes are drawn from.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        format_ = SDL_PIXELFORMAT_ARGB8888;
        access_ = SDL_TEXTUREACCESS_STREAMING;
    }
}

Sprites::~Sprites() = default;

bool Sprites::keepAhead(std::span<const Stroke> strokes, Haste haste) {
    if (!disk_) return false;
    std::vector<std::pair<DrawingPtr, double>> drawings;
    for (const Stroke& stroke : strokes)
        if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what))
            drawings.emplace_back(*drawing, wanted(stroke).scale);  // with a halo, it is kept without it
    // In the very bands that a frame would rasterise it in, so that what is read back is what the frame
    // would have drawn; each band on a thread of its own, at the priority of the thread that asks, so
    // that the menu's games are all ready soon after it shows.
    const auto inBands = [&cache = *disk_](const Drawing& drawing, double scale, const DrawnCache::GoOn& goOn,
                                           std::string& fault) {
        Bitmap bitmap = canvasFor(drawing, scale);
        const int bands = bandsOf(bitmap.height, bitmap.width, workersAtOnce());
        std::vector<std::string> faults(static_cast<std::size_t>(bands));
        std::atomic<bool> failed = false;
        const auto band = [&](int band) {
            if (failed || !goOn() ||
                !rasteriseRows(drawing, bitmap, bitmap.height * band / bands,
                               bitmap.height * (band + 1) / bands, faults[static_cast<std::size_t>(band)]))
                failed = true;
        };
        {
            std::vector<std::jthread> helpers;
            int other = 1;
            for (; other < bands; ++other) {
                try {
                    helpers.emplace_back([&cache, &band, other] {
                        const DrawnCache::Helping helping(cache);
                        band(other);
                    });
                } catch (const std::system_error&) {
                    break;  // where no more threads can be had, the rest are made on this one
                }
            }
            band(0);
            for (; other < bands; ++other) band(other);
        }
        if (failed) {
            const auto told =
                std::ranges::find_if(faults, [](const std::string& one) { return !one.empty(); });
            if (told != faults.end()) fault = *told;
            return Bitmap{};
        }
        bleed(bitmap);
        return bitmap;
    };
    disk_->keepAhead(std::move(drawings), inBands, haste);
    return true;
}

void Sprites::clear() {
    sprites_.clear();
    ++clears_;
    ++changes_;
    ahead_.reset();  // its rows are of the scale that was
}

void Sprites::beginFrame(double stageScale) {
    if (stageScale != stageScale_) clear();
    stageScale_ = stageScale;

    const double budget = kStagesKept * kStageRect.width * kStageRect.height * stageScale * stageScale * 4;
    dropOlderThan(frame_ - kFramesKept);
    for (long age = kFramesKept / 2; age > 0 && static_cast<double>(standingBytes()) > budget; age /= 2)
        dropOlderThan(frame_ - age);
    // Looked through once a second, and more often only while large drawings are made or read back,
    // as a close-up zooms in: the tree's nodes lie all over memory.
    constexpr long kPassedLookedFor = 3;  // frames between looks meanwhile
    if (frame_ % kSecondOfFrames == 0 ||
        (frame_ - lastLargeMade_ <= kSecondOfFrames && frame_ % kPassedLookedFor == 0))
        letGoOutOfSight();
    ++frame_;
}

Sprites::Wanted Sprites::wanted(const Stroke& stroke) const {
    const Matrix& matrix = stroke.matrix;
    const double zoom = std::max({std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d), 0.01});
    const Rect extent = extentOf(stroke);
    const double largest = std::min(
        kLongestSide / std::max(extent.width, extent.height),
        stageScale_ *
            std::sqrt(kMostStages * kStageRect.width * kStageRect.height / (extent.width * extent.height)));
    double scale = std::min(zoom * stageScale_, largest);

    Key key = keyOf(stroke);
    double mostShrink = kMostShrink;
    if (stroke.halo.radius > 0) {
        const double radius = stroke.halo.radius / zoom;
        scale = std::min(stepFor(std::min(scale, kWidestHalo / radius)), largest);
        key.halo = std::max(1, static_cast<int>(std::lround(radius * scale)));
        mostShrink = kMostStretch;  // the radius holds for this scale only
    }
    return {key, std::min(stepFor(scale), largest), scale / kMostStretch, scale * mostShrink};
}

Sprite* Sprites::find(const Wanted& wanted) {
    Sprite* best = nullptr;
    for (auto [entry, end] = sprites_.equal_range(wanted.key); entry != end; ++entry) {
        Sprite& sprite = entry->second;
        if (wanted.key.drawing && sprite.drawing.expired()) continue;  // another drawing has its address now
        const bool fits = sprite.scale >= wanted.fitsBelow && sprite.scale <= wanted.fitsAbove;
        if (fits && (!best || sprite.scale < best->scale)) best = &sprite;
    }
    return best;
}

Sprite* Sprites::findAt(std::vector<Found>& cache, std::size_t place, const Wanted& wanted) {
    if (place >= cache.size()) cache.resize(place + 1);
    Found& last = cache[place];
    // The one found before is the one that `find` finds while it still fits and none smaller does.
    Sprite* const was = last.sprite;
    if (was && last.changes == changes_ && last.drawing == wanted.key.drawing &&
        last.halo == wanted.key.halo && wanted.key.drawing && was->scale >= wanted.fitsBelow &&
        was->scale <= wanted.fitsAbove && last.below < wanted.fitsBelow && !was->drawing.expired())
        return was;
    Sprite* const best = find(wanted);
    last = {wanted.key.drawing, wanted.key.halo, changes_, best, -1};
    if (best)
        for (auto [entry, end] = sprites_.equal_range(wanted.key); entry != end; ++entry)
            if (entry->second.scale < best->scale) last.below = std::max(last.below, entry->second.scale);
    return best;
}

const Sprites::Wanted& Sprites::wantedAt(std::vector<WantedAt>& cache, std::size_t place,
                                         const Stroke& stroke) {
    if (place >= cache.size()) cache.resize(place + 1);
    WantedAt& last = cache[place];
    // What it wants follows from these alone, and the scale of the stage.
    const Drawing* const drawing = std::get<DrawingPtr>(stroke.what).get();
    const Matrix& matrix = stroke.matrix;
    if (last.drawing != drawing || last.box != drawing->box || last.a != matrix.a || last.b != matrix.b ||
        last.c != matrix.c || last.d != matrix.d || last.halo != stroke.halo.radius || last.clears != clears_)
        last = {drawing,  drawing->box,       matrix.a, matrix.b,      matrix.c,
                matrix.d, stroke.halo.radius, clears_,  wanted(stroke)};
    return last.want;
}

Sprite& Sprites::of(const Stroke& stroke) {
    const Wanted want = wanted(stroke);
    Sprite* best = find(want);
    if (!best) {
        best = &sprites_.emplace(want.key, make(stroke, want.scale, want.key.halo))->second;
        ++changes_;
    }
    if (best->letGo) {
        if (disk_->writing()) disk_->flush();  // it may have been let go as soon as it was made
        best->texture = make(stroke, best->scale, want.key.halo).texture;
        best->letGo = best->restsOnDisk = false;
        resizeAgain(*best);
    }
    best->lastFrame = best->lastSeen = frame_;
    return *best;
}

void Sprites::keepMade(std::span<const Stroke> strokes) {
    for (const Stroke& stroke : strokes)
        if (std::holds_alternative<DrawingPtr>(stroke.what))
            if (Sprite* sprite = find(wanted(stroke))) sprite->lastFrame = sprite->lastSeen = frame_;
}

void Sprites::resizeAgain(Sprite& sprite) {
    if (!sprite.resizedGone || !sprite.texture) return;
    sprite.resizedGone = false;
    sprite.resized = copyOf(*sprite.texture, sprite.resizedTo);  // counted still
    if (sprite.resized) {
        SDL_SetTextureScaleMode(sprite.resized.get(), SDL_ScaleModeLinear);
    } else {
        sprite.bytes -= static_cast<std::size_t>(sprite.resizedTo.x) * sprite.resizedTo.y * 4;
        sprite.resizedTo = {};
    }
}

void Sprites::ownTextureFor(Sprite& sprite, const Stroke& stroke) {
    if (sprite.texture || sprite.ownGone.x == 0) return;
    if (disk_->writing()) disk_->flush();
    sprite.texture = make(stroke, sprite.scale, wanted(stroke).key.halo).texture;
    giveBack(sprite.mirrored);
    sprite.bytes += static_cast<std::size_t>(sprite.ownGone.x) * sprite.ownGone.y * 4;
    sprite.ownGone = {};
}

namespace {

std::size_t bytesOf(SDL_Point size) {
    return static_cast<std::size_t>(size.x) * size.y * 4;
}

/// Of what the sprite keeps at other sizes, resized or stretched, lets go of what no frame has asked
/// for in the last second.
void dropStaleSizes(Sprite& sprite, long frame) {
    constexpr long kSecond = 25;  // frames
    std::erase_if(sprite.spares, [&](const Sprite::Spare& spare) {
        const bool stale = spare.frame < frame - kSecond;
        if (stale) sprite.bytes -= bytesOf(spare.size);
        return stale;
    });
    std::erase_if(sprite.stretched, [&](const Sprite::Stretched& kept) {
        const bool stale = kept.frame < frame - kSecond;
        if (stale) sprite.bytes -= bytesOf(kept.size);
        return stale;
    });
}

}  // namespace

SDL_Texture* Sprites::sizedTo(Sprite& sprite, SDL_Point size) {
    dropStaleSizes(sprite, frame_);
    int width = 0, height = 0;
    SDL_QueryTexture(sprite.texture.get(), nullptr, nullptr, &width, &height);
    if (!sprite.texture) {
        // Given back: only copied at the size it was resized to, which the renderer makes sure of.
        return sprite.resized.get();
    }
    if ((size.x == width && size.y == height) || size.x <= 0 || size.y <= 0) return sprite.texture.get();
    if (!sprite.resized && sprite.resizedTo.x == size.x && sprite.resizedTo.y == size.y) {
        // Let go and read back: it is resized again as it was, and counted already.
        sprite.resized = copyOf(*sprite.texture, size);
        giveBack(sprite.mirrored);
        if (sprite.resized) SDL_SetTextureScaleMode(sprite.resized.get(), SDL_ScaleModeLinear);
    }
    if (sprite.resized && sprite.resizedTo.x == size.x && sprite.resizedTo.y == size.y) {
        // Once the disk has it, a large one's own pixels need not be held beside those it is copied
        // with. Its own texture is a block of its own, so that its memory goes back to the system.
        if (sprite.texture && !sprite.unkept && disk_ &&
            static_cast<std::size_t>(width) * height * 4 >= kLeastGivenBack && !disk_->writing()) {
            const DrawingPtr drawing = sprite.drawing.lock();
            if (drawing && disk_->look(*drawing, sprite.scale)) {
                sprite.texture.reset();
                giveBack(sprite.mirrored);
                sprite.ownGone = {width, height};
                sprite.bytes -= static_cast<std::size_t>(width) * height * 4;
            } else {
                sprite.unkept = true;  // held as it is, and not looked for again
            }
        }
        return sprite.resized.get();
    }
    // Something that grows or shrinks is stretched as it is drawn; only one that stays is resized.
    const bool stays = sprite.lastSize.x == size.x && sprite.lastSize.y == size.y;
    sprite.lastSize = size;
    if (!stays) return sprite.texture.get();

    // Strokes that share the sprite at sizes of their own, as flakes of snow of a few sizes do, take
    // its one resized copy from each other in turn, frame after frame: what each gives up is kept a
    // while, small and few, and taken back as it was made, rather than resized again.
    constexpr std::size_t kMostSpares = 3;
    constexpr long kLargestSpare = 256 * 256;  // pixels
    Owned<SDL_Texture> resized;
    const auto spare = std::ranges::find_if(sprite.spares, [&](const Sprite::Spare& kept) {
        return kept.size.x == size.x && kept.size.y == size.y;
    });
    if (spare != sprite.spares.end()) {
        // Counted already; resized again where it was given back with the rest of the pixels.
        resized = spare->texture ? std::move(spare->texture) : copyOf(*sprite.texture, size);
        sprite.spares.erase(spare);
        if (!resized) {
            sprite.bytes -= bytesOf(size);
            return sprite.texture.get();
        }
        SDL_SetTextureScaleMode(resized.get(), SDL_ScaleModeLinear);
    } else {
        resized = copyOf(*sprite.texture, size);
        if (!resized) return sprite.texture.get();
        SDL_SetTextureScaleMode(resized.get(), SDL_ScaleModeLinear);
        sprite.bytes += bytesOf(size);
    }
    if (sprite.resized) {
        if (static_cast<long>(sprite.resizedTo.x) * sprite.resizedTo.y <= kLargestSpare) {
            sprite.spares.push_back({std::move(sprite.resized), sprite.resizedTo, frame_});
        } else {
            sprite.bytes -= bytesOf(sprite.resizedTo);
        }
        if (sprite.spares.size() > kMostSpares) {
            sprite.bytes -= bytesOf(sprite.spares.front().size);
            sprite.spares.erase(sprite.spares.begin());
        }
    }
    sprite.resized = std::move(resized);
    giveBack(sprite.mirrored);
    sprite.resizedTo = size;
    return sprite.resized.get();
}

Pixels Sprites::stretchedTo(Sprite& sprite, SDL_Point size, const std::function<Pixels()>& stretch) {
    // Small and few, as flakes of snow that share a sprite at sizes of their own are.
    constexpr std::size_t kMostKept = 8;
    constexpr long kLargestKept = 128 * 128;  // pixels
    dropStaleSizes(sprite, frame_);
    const auto kept = std::ranges::find_if(sprite.stretched, [&](const Sprite::Stretched& it) {
        return it.size.x == size.x && it.size.y == size.y;
    });
    if (kept != sprite.stretched.end()) {
        kept->frame = frame_;
        if (kept->pixels.empty()) {  // given back with the rest of the pixels, and counted still
            const Pixels made = stretch();
            if (made.data.empty()) return made;
            kept->pixels.assign(made.data.begin(), made.data.end());
        }
        return {kept->pixels, size.x, size.y};
    }
    const Pixels made = stretch();
    if (made.data.empty() || static_cast<long>(size.x) * size.y > kLargestKept) return made;
    if (sprite.stretched.size() >= kMostKept) {
        const auto oldest = std::ranges::min_element(sprite.stretched, {}, &Sprite::Stretched::frame);
        sprite.bytes -= bytesOf(oldest->size);
        sprite.stretched.erase(oldest);
    }
    sprite.stretched.push_back({{made.data.begin(), made.data.end()}, size, frame_});
    sprite.bytes += bytesOf(size);
    return {sprite.stretched.back().pixels, size.x, size.y};
}

namespace {

/// The texture's pixels, where it lends them, as SDL's software renderer does for one that can be
/// locked; none elsewhere.
Pixels lentBy(SDL_Texture* texture) {
    int width = 0, height = 0, access = 0;
    Uint32 format = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return {};
    SDL_UnlockTexture(texture);
    if (pitch != width * 4) return {};
    return {
        {static_cast<const std::uint32_t*>(pixels), static_cast<std::size_t>(width) * height}, width, height};
}

}  // namespace

Pixels Sprites::pixelsOf(Sprite& sprite) {
    Pixels lent = lentBy(sprite.texture.get());
    if (lent.data.empty()) return {};
    if (sprite.ink.empty()) {
        sprite.ink = inkOf(lent);
        sprite.bytes += sprite.ink.bytes();
    }
    lent.ink = &sprite.ink;
    if (sprite.alphas.size() == lent.data.size()) lent.alphas = sprite.alphas;
    return lent;
}

Pixels Sprites::pixelsOf(Sprite& sprite, SDL_Texture* texture) {
    if (!texture || (texture != sprite.texture.get() && texture != sprite.resized.get())) return {};
    Pixels lent = lentBy(texture);
    if (texture == sprite.texture.get() && !sprite.ink.empty()) lent.ink = &sprite.ink;
    return lent;
}

Pixels Sprites::pixelsOf(Sprite& sprite, SDL_Color& tint) {
    Pixels lent = pixelsOf(sprite);
    const auto same = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    if (lent.data.empty() || same(tint, {255, 255, 255, 255})) return lent;
    // A tint that changes from frame to frame, as a fade's does, is put on as the pixels are drawn,
    // and so are those of a large sprite. The copy is not counted against the share of memory, so
    // that the sprites kept, and so what is drawn, stay as they would be without it.
    const bool again = same(tint, sprite.lastTint);
    sprite.lastTint = tint;
    if (!lent.alphas.empty()) return lent;
    if (sprite.tinted.empty() || !same(sprite.tintedBy, tint)) {
        if (!again || lent.data.size() > kMostTinted) return lent;
        // A halo is white: where our own code draws it turned eight pixels at a time, its alphas alone
        // are kept, and drawn times any tint, as the copy would be.
        if (sprite.tinted.empty() && hasAvx2()) sprite.alphas = alphasOfWhite(lent.data);
        if (!sprite.alphas.empty()) {
            lent.alphas = sprite.alphas;
            return lent;
        }
        sprite.tinted.resize(lent.data.size());
        tintPixels(lent.data, sprite.tinted, tint);
        sprite.tintedBy = tint;
    }
    lent.data = sprite.tinted;
    tint = {255, 255, 255, 255};
    return lent;
}

Owned<SDL_Texture> Sprites::copyOf(SDL_Texture& texture, SDL_Point size) {
    Owned<SDL_Texture> copy(SDL_CreateTexture(&renderer_, format_, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(&renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(&renderer_);
    if (!copy || SDL_SetRenderTarget(&renderer_, copy.get()) != 0) return nullptr;
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    Uint8 red = 255, green = 255, blue = 255, alpha = 255;
    SDL_GetTextureBlendMode(&texture, &blending);
    SDL_GetTextureColorMod(&texture, &red, &green, &blue);
    SDL_GetTextureAlphaMod(&texture, &alpha);
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(&texture, 255);
    SDL_RenderCopy(&renderer_, &texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(&texture, blending);
    SDL_SetTextureColorMod(&texture, red, green, blue);
    SDL_SetTextureAlphaMod(&texture, alpha);
    // Where textures lend their pixels, the copy is read into one that does, for our own drawing.
    Owned<SDL_Texture> lending;
    if (access_ == SDL_TEXTUREACCESS_STREAMING) {
        lending.reset(SDL_CreateTexture(&renderer_, format_, access_, size.x, size.y));
        void* pixels = nullptr;
        int pitch = 0;
        if (lending && SDL_LockTexture(lending.get(), nullptr, &pixels, &pitch) == 0) {
            if (SDL_RenderReadPixels(&renderer_, nullptr, format_, pixels, pitch) != 0) lending.reset();
            if (lending) SDL_UnlockTexture(lending.get());
        } else {
            lending.reset();
        }
    }
    SDL_SetRenderTarget(&renderer_, target);
    SDL_RenderSetClipRect(&renderer_, clipped ? &clip : nullptr);
    if (lending) return lending;
    return copy;
}

void Sprites::prepare(std::span<const Stroke> strokes, const Before& before, std::span<Sprite*> found) {
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const Stroke& stroke = strokes[i];
        const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
        if (!drawing) continue;  // texts and fills are quick, and the font is not to be shared
        Wanted want = wanted(stroke);
        if (Sprite* sprite = findAt(i, want)) {
            sprite->lastFrame = sprite->lastSeen = frame_;  // in sight, even where it is not drawn again
            if (!sprite->letGo) {
                if (i < found.size()) found[i] = sprite;
                continue;
            }
            want.scale = sprite->scale;  // read back at the scale it stands at
        }
        if (std::ranges::none_of(jobs, [&](const Job& job) { return job.makes(want); }))
            jobs.push_back({.want = want, .drawing = *drawing, .back = find(want) != nullptr});
    }
    // A sprite made now may fit a stroke better than the one it found.
    if (!jobs.empty()) std::ranges::fill(found, nullptr);
    // One that was let go is read back now, whatever its size: drawn as it is wanted, it would not
    // be settled at the size it is copied at, as it would have been had it held its pixels.
    if (jobs.empty() || (jobs.size() == 1 && !jobs[0].back &&
                         jobs[0].drawing->box.width * jobs[0].drawing->box.height <
                             kStageRect.width * kStageRect.height / kMostWorkers))
        return;  // drawn as it is wanted
    if (before) {
        std::vector<const Drawing*> drawings;
        double pixels = 0;
        for (const Job& job : jobs) {
            drawings.push_back(job.drawing.get());
            const Rect box = job.drawing->viewBox();
            pixels += box.width * box.height * job.want.scale * job.want.scale;
        }
        before(drawings, pixels);
    }
    // One let go as soon as it was made may not be written yet.
    if (std::ranges::any_of(jobs, &Job::back) && disk_->writing()) disk_->flush();
    rasteriseAll(jobs);
#ifdef __GLIBC__
    // Rasterising a scene leaves the heaps of the threads that did it full of freed pieces, which the
    // allocator would keep to the end of the run; they go back now, in well under a millisecond.
    jobs.clear();
    malloc_trim(0);
#endif
}

bool Sprites::prepareAhead(std::span<const std::span<const Stroke>> pictures, double mostPixels) {
    std::vector<Job> jobs;
    double pixels = 0;
    bool left = false;  // something that waits for a later call
    bool aheadWanted = false;
    // Asked in every frame while the same pictures are foreseen, each drawing is looked for where it
    // was found the last time, as long as it is asked for as it was and no sprite came or went.
    std::size_t place = 0;
    for (const std::span<const Stroke> strokes : pictures)
        for (const Stroke& stroke : strokes) {
            const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
            if (!drawing) continue;
            Wanted want = wantedAt(wantedAhead_, place, stroke);
            Sprite* const standing = findAt(foundAhead_, place++, want);
            if (standing) {
                standing->lastFrame = standing->lastForeseen = frame_;
                // One that is held on the disk alone is read back as it shows, not now.
                if (!letGoWholly(*standing) || heldOnDisk(*standing)) continue;
                want.scale = standing->scale;
            }
            if (std::ranges::any_of(jobs, [&](const Job& job) { return job.makes(want); })) continue;
            const Rect box = (*drawing)->viewBox();
            const double size = box.width * box.height * want.scale * want.scale;
            if (ahead_ && ahead_->makes(want)) {
                left = aheadWanted = true;
            } else if (pixels + size > mostPixels && (!jobs.empty() || mostPixels <= 0)) {
                left = true;
            } else {
                const bool aside = !standing && disk_ && want.key.halo == 0 && heldOnDisk(size);
                jobs.push_back({.want = want, .drawing = *drawing, .aside = aside});
                pixels += size;
            }
        }
    if (!aheadWanted) ahead_.reset();  // it is foreseen no longer, and its rows need not be kept
    if (mostPixels <= 0) return !left;
    // A drawing too large for one call is rasterised some rows at a time.
    if (!ahead_ && jobs.size() == 1 && pixels > mostPixels) {
        ahead_ = std::make_unique<Job>(std::move(jobs.front()));
        // One that the disk keeps is read back whole below, into no bitmap to rasterise it in.
        if (!ahead_->aside || !disk_->look(*ahead_->drawing, ahead_->want.scale))
            ahead_->bitmap = canvasFor(*ahead_->drawing, ahead_->want.scale);
    }
    const auto foreseen = [this](const Job& job) {
        if (Sprite* made = find(job.want)) made->lastForeseen = frame_;
    };
    if (ahead_) {
        const int width = gridFor(*ahead_->drawing, ahead_->want.scale).width;
        const int rows = std::max(1, static_cast<int>(mostPixels / std::max(1, width)));
        ahead_->until = ahead_->done + rows;
        rasteriseAll(std::span(ahead_.get(), 1));
        if (ahead_->finished()) {
            foreseen(*ahead_);
            ahead_.reset();
        }
        return false;
    }
    if (jobs.empty()) return !left;
    rasteriseAll(jobs);
    std::ranges::for_each(jobs, foreseen);
    return false;  // what was made now is kept by the next call
}

void Sprites::rasteriseAll(std::span<Job> jobs) {
    // A new scene is made about a stage's worth of pixels at a time, each part's bitmaps given back
    // once its textures hold them, so that the scene is not held twice over, as bitmaps and as
    // textures, all at once. The largest go first, so that the workers share the last ones.
    const auto pixelsOf = [](const Job& job) {
        const Grid grid = gridFor(*job.drawing, job.want.scale);
        return static_cast<double>(grid.width) * grid.height;
    };
    std::ranges::stable_sort(jobs, std::greater{}, pixelsOf);
    const double mostPixels = kStageRect.width * kStageRect.height * stageScale_ * stageScale_;
    for (std::size_t first = 0; first < jobs.size();) {
        std::size_t end = first;
        for (double pixels = 0;
             end < jobs.size() && (end == first || pixels + pixelsOf(jobs[end]) <= mostPixels); ++end)
            pixels += pixelsOf(jobs[end]);
        rasteriseSome(jobs.subspan(first, end - first));
        first = end;
    }
}

void Sprites::rasteriseSome(std::span<Job> jobs) {
    // A backdrop takes as long as many small drawings, so large drawings are cut into bands of rows,
    // and the largest pieces go first.
    const unsigned workers = workersAtOnce();
    struct Piece {
        Job* job;
        int first, end;
        std::string fault;
    };
    std::vector<Piece> pieces;
    // What was rasterised on an earlier run is read back, several files at once: straight into the
    // textures where their pixels can be reached, and otherwise into bitmaps.
    if (disk_ && access_ == SDL_TEXTUREACCESS_STREAMING && SDL_BYTEORDER == SDL_LIL_ENDIAN)
        readIntoTextures(jobs, workers);
    // Threads are woken only for work that is there: on a busy machine, each one woken may keep the
    // others waiting.
    std::vector<Job*> unread;
    for (Job& job : jobs)
        if (disk_ && job.done == 0 && !job.unkept) unread.push_back(&job);
    workers_->run(workers, unread.size(), [&](std::size_t i) {
        Job& job = *unread[i];
        if (std::optional<Bitmap> kept = disk_->find(*job.drawing, job.want.scale)) {
            job.bitmap = std::move(*kept);
            job.done = job.bitmap.height;
            job.read = true;
        }
    });
    for (Job& job : jobs) {
        if (job.read) continue;
        if (job.bitmap.pixels.empty()) job.bitmap = canvasFor(*job.drawing, job.want.scale);
        const int end = job.until < 0 ? job.bitmap.height : std::min(job.until, job.bitmap.height);
        const int rows = end - job.done;
        const int bands = bandsOf(rows, job.bitmap.width, workers);
        for (int band = 0; band < bands; ++band)
            pieces.push_back({&job, job.done + rows * band / bands, job.done + rows * (band + 1) / bands});
        job.done = end;
    }
    std::ranges::sort(pieces, std::greater{}, [](const Piece& piece) {
        return static_cast<long>(piece.end - piece.first) * piece.job->bitmap.width;
    });
    workers_->run(workers, pieces.size(), [&](std::size_t i) {
        Piece& piece = pieces[i];
        if (piece.end > piece.first)
            rasteriseRows(*piece.job->drawing, piece.job->bitmap, piece.first, piece.end, piece.fault);
    });
    for (const Piece& piece : pieces)
        if (!piece.fault.empty() && piece.job->fault.empty()) piece.job->fault = piece.fault;

    std::vector<Job*> finished, rasterised, haloed;
    for (Job& job : jobs) {
        if (!job.finished() || job.made) continue;
        finished.push_back(&job);
        if (!job.fault.empty()) job.bitmap = {};
        if (job.fault.empty() && !job.read) rasterised.push_back(&job);
        if (job.fault.empty() && job.want.key.halo > 0) haloed.push_back(&job);
    }
    workers_->run(workers, rasterised.size(), [&](std::size_t i) { bleed(rasterised[i]->bitmap); });
    // The disk keeps the drawing without its halo. Where the texture's pixels are written from the
    // bitmap, the disk is given it then, rather than a copy now.
    for (Job* job : rasterised)
        if (disk_ && job->want.key.halo == 0 && !job->aside) {
            if (access_ == SDL_TEXTUREACCESS_STREAMING)
                job->toDisk = true;
            else
                disk_->keep(*job->drawing, job->bitmap);
        }
    workers_->run(workers, haloed.size(), [&](std::size_t i) {
        Job& job = *haloed[i];
        Bitmap plain = std::move(job.bitmap);
        job.bitmap = haloOf(plain, job.want.key.halo);
        if (disk_ && !job.read) disk_->keep(*job.drawing, std::move(plain));
    });
    for (Job* job : finished)
        if (!job->fault.empty()) logError(job->fault);
    // What is only foreseen, and large, goes to the disk alone: it stands without a texture, to be read
    // back as it shows, and is not held twice over, as a bitmap and a texture, meanwhile.
    std::erase_if(finished, [&](Job* job) {
        if (!job->aside || !job->fault.empty() || job->bitmap.pixels.empty()) return false;
        const Bitmap& bitmap = job->bitmap;
        Sprite sprite{.box = bitmap.box(),
                      .scale = job->want.scale,
                      .coversStage = bitmap.opaqueIn(kStageRect),
                      .bytes = bitmap.pixels.size() * sizeof(Colour),
                      .lastFrame = frame_,
                      .drawing = job->drawing,
                      .lastForeseen = frame_,
                      .letGo = true};
        if (!job->read) disk_->keep(*job->drawing, std::move(job->bitmap));
        job->bitmap = {};
        place(job->want.key, std::move(sprite));
        return true;
    });
    std::vector<Sprite> made = fromBitmaps(finished, workers);
    for (std::size_t i = 0; i < finished.size(); ++i) {
        made[i].drawing = finished[i]->drawing;
        made[i].lastFrame = frame_;
        place(finished[i]->want.key, std::move(made[i]));
    }
}

namespace {

/// Reads the kept file's rows from `first` to before `end` into their places in texture pixels, lent
/// `pitch` bytes a row, in the texture's order of bytes. None if the file does not hold them after
/// all; otherwise whether those rows are solid where they lie on the stage, if `tellSolid` asks.
std::optional<bool> readRows(const DrawnCache& disk, const DrawnCache::Kept& kept, void* pixels, int pitch,
                             int first, int end, bool tellSolid) {
    if (!disk.read(kept, pixels, pitch, first, end)) return std::nullopt;
    auto* const rows = static_cast<unsigned char*>(pixels);
    for (int y = first; y < end; ++y) {
        unsigned char* const row = rows + static_cast<std::ptrdiff_t>(y) * pitch;
        toArgb(row, row, kept.grid.width);
    }
    // Alpha stays in the fourth byte of each pixel.
    const auto alpha = [&](int x, int y) { return rows[static_cast<std::ptrdiff_t>(y) * pitch + 4 * x + 3]; };
    return tellSolid && solidIn(kept.grid, kept.scale, kStageRect, alpha, first, end);
}

}  // namespace

std::optional<Sprite> Sprites::readIntoTexture(const Drawing& drawing, double scale) {
    if (!disk_ || access_ != SDL_TEXTUREACCESS_STREAMING || SDL_BYTEORDER != SDL_LIL_ENDIAN)
        return std::nullopt;
    const std::optional<DrawnCache::Kept> kept = disk_->look(drawing, scale);
    if (!kept) return std::nullopt;
    const Grid& grid = kept->grid;
    Owned<SDL_Texture> texture(SDL_CreateTexture(&renderer_, format_, access_, grid.width, grid.height));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return std::nullopt;
    const std::optional<bool> solid = readRows(*disk_, *kept, pixels, pitch, 0, grid.height, true);
    SDL_UnlockTexture(texture.get());
    if (!solid) return std::nullopt;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return Sprite{.texture = std::move(texture),
                  .box = {grid.left / scale, grid.top / scale, grid.width / scale, grid.height / scale},
                  .scale = scale,
                  .coversStage = *solid,
                  .bytes = static_cast<std::size_t>(grid.width) * grid.height * sizeof(Colour)};
}

void Sprites::readIntoTextures(std::span<Job> jobs, unsigned workers) {
    // A halo is made from the bitmap.
    std::vector<std::optional<DrawnCache::Kept>> kept(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Job& job = jobs[i];
        if (job.done != 0 || job.want.key.halo != 0) continue;
        kept[i] = disk_->look(*job.drawing, job.want.scale);
        job.unkept = !kept[i];
    }
    struct Lent {
        Owned<SDL_Texture> texture;
        void* pixels = nullptr;
        int pitch = 0;
        bool read = false;
        bool solid = false;  ///< where it lies on the stage's corner
    };
    std::vector<Lent> lent(jobs.size());
    std::vector<std::size_t> lentOut;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!kept[i]) continue;
        const Grid& grid = kept[i]->grid;
        lent[i].texture.reset(SDL_CreateTexture(&renderer_, format_, access_, grid.width, grid.height));
        if (lent[i].texture &&
            SDL_LockTexture(lent[i].texture.get(), nullptr, &lent[i].pixels, &lent[i].pitch) != 0)
            lent[i] = {};
        if (lent[i].pixels) lentOut.push_back(i);
    }
    // A large file, as a backdrop's, is read a band of rows on each worker, as it would be rasterised.
    struct Piece {
        std::size_t job;
        int first, end;
    };
    std::vector<Piece> pieces;
    for (const std::size_t i : lentOut) {
        const Grid& grid = kept[i]->grid;
        const int bands = bandsOf(grid.height, grid.width, workers);
        for (int band = 0; band < bands; ++band)
            pieces.push_back({i, grid.height * band / bands, grid.height * (band + 1) / bands});
    }
    std::vector<std::atomic<bool>> unread(jobs.size()), open(jobs.size());  // open: not solid on the stage
    workers_->run(workers, pieces.size(), [&](std::size_t n) {
        const Piece& piece = pieces[n];
        const Lent& to = lent[piece.job];
        if (unread[piece.job]) return;
        const std::optional<bool> solid =
            readRows(*disk_, *kept[piece.job], to.pixels, to.pitch, piece.first, piece.end, !open[piece.job]);
        if (!solid)
            unread[piece.job] = true;
        else if (!*solid)
            open[piece.job] = true;
    });
    for (const std::size_t i : lentOut) {
        lent[i].read = !unread[i];
        lent[i].solid = !open[i];
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!lent[i].texture) continue;
        SDL_UnlockTexture(lent[i].texture.get());
        if (!lent[i].read) continue;  // rasterised as if it had not been kept
        Job& job = jobs[i];
        const Grid& grid = kept[i]->grid;
        const double scale = job.want.scale;
        SDL_SetTextureScaleMode(lent[i].texture.get(), SDL_ScaleModeLinear);
        Sprite sprite{.texture = std::move(lent[i].texture),
                      .box = {grid.left / scale, grid.top / scale, grid.width / scale, grid.height / scale},
                      .scale = scale,
                      .coversStage = lent[i].solid,
                      .bytes = static_cast<std::size_t>(grid.width) * grid.height * sizeof(Colour),
                      .lastFrame = frame_,
                      .drawing = job.drawing};
        // One that is only foreseen stands on the disk alone, as one rasterised for it does: its
        // pixels were read for what they tell of it, and go at once, not once the disk has written
        // all that waits, as a new scene's drawings as it shows.
        if (job.aside) {
            sprite.texture.reset();
            sprite.lastForeseen = frame_;
            sprite.letGo = true;
        }
        place(job.want.key, std::move(sprite));
        job.done = grid.height;
        job.read = job.made = true;
    }
}

std::size_t Sprites::bytes() const {
    std::size_t sum = 0;
    for (const auto& [key, sprite] : sprites_)
        if (!sprite.letGo) sum += sprite.bytes;
    return sum;
}

std::atomic<std::uint64_t> CountedBytes::changes_{0};

std::size_t Sprites::standingBytes() const {
    // Asked in every frame, and summed again only where a sprite came, went or changed its count since:
    // the tree's nodes lie all over memory.
    const std::pair now{changes_, CountedBytes::changes()};
    if (standingAt_ == now) return standing_;
    std::size_t sum = 0;
    for (const auto& [key, sprite] : sprites_) sum += sprite.bytes;
    standing_ = sum;
    standingAt_ = now;
    return sum;
}

void Sprites::place(const Key& key, Sprite sprite) {
    if (sprite.bytes >= kLeastGivenBack) lastLargeMade_ = frame_;
    for (auto [entry, end] = sprites_.equal_range(key); entry != end; ++entry) {
        Sprite& standing = entry->second;
        if (standing.letGo && standing.scale == sprite.scale && !standing.drawing.expired()) {
            standing.texture = std::move(sprite.texture);
            giveBack(standing.mirrored);
            standing.letGo = standing.restsOnDisk = false;
            standing.lastFrame = sprite.lastFrame;
            resizeAgain(standing);
            return;
        }
    }
    sprites_.emplace(key, std::move(sprite));
    ++changes_;
}

namespace {

/// Gives back all the pixels that a sprite holds, which the disk keeps: it stands, to be read back
/// whole as it was, and is counted so.
void standOnDiskAlone(Sprite& sprite) {
    sprite.bytes += static_cast<std::size_t>(sprite.ownGone.x) * sprite.ownGone.y * 4;
    sprite.ownGone = {};
    sprite.texture.reset();
    sprite.resized.reset();
    sprite.spares.clear();
    sprite.stretched.clear();
    giveBack(sprite.tinted);
    giveBack(sprite.alphas);
    giveBack(sprite.mirrored);
    sprite.letGo = true;
    sprite.restsOnDisk = sprite.resizedGone = false;
}

/// The same for a smaller one, whose sizes kept beside it stay as they are and counted, each made
/// again as it is next wanted, and each to go when it would have: what stands is counted as it would
/// be had the sprite held its pixels, so the stalest sprites go as they would have, and the same
/// sprites are drawn from.
void standOnDiskCounted(Sprite& sprite) {
    sprite.texture.reset();
    sprite.resizedGone = sprite.resized != nullptr;
    sprite.resized.reset();
    for (Sprite::Spare& spare : sprite.spares) spare.texture.reset();
    for (Sprite::Stretched& kept : sprite.stretched) giveBack(kept.pixels);
    giveBack(sprite.tinted);
    giveBack(sprite.alphas);
    giveBack(sprite.mirrored);
    sprite.letGo = sprite.restsOnDisk = true;
}

}  // namespace

void Sprites::letGoUnused() {
    if (!disk_) return;
    for (auto& [key, sprite] : sprites_) {
        if (!key.drawing || letGoWholly(sprite) || !holdsPixels(sprite) || sprite.lastFrame >= frame_ ||
            (sprite.lastForeseen >= frame_ - 1 && !heldOnDisk(sprite)))
            continue;
        // A halo is made again from the drawing's own pixels, which the disk keeps without it.
        const DrawingPtr drawing = sprite.drawing.lock();
        if (!drawing || !disk_->look(*drawing, sprite.scale)) continue;
        standOnDiskAlone(sprite);
    }
}

bool Sprites::heldOnDisk(double pixels) const {
    return disk_ &&
           pixels >= kLeastHeldOnDisk * kStageRect.width * kStageRect.height * stageScale_ * stageScale_;
}

bool Sprites::heldOnDisk(const Sprite& sprite) const {
    return !sprite.unkept && heldOnDisk(sprite.box.width * sprite.box.height * sprite.scale * sprite.scale);
}

void Sprites::letGoOutOfSight() {
    // Copies of a sprite's pixels, tinted or mirrored, are not counted against the share of memory,
    // and are made again from them, pixel for pixel, as it is next drawn so: one that no frame has
    // drawn for a second gives them back, wherever its pixels are.
    bool heapGiven = std::exchange(heapFreed_, false);  // pixels of blocks that lie within the heap
    for (auto& [key, sprite] : sprites_)
        if (sprite.lastFrame < frame_ - kSecondOfFrames &&
            sprite.tinted.capacity() + sprite.mirrored.capacity() > 0) {
            giveBack(sprite.tinted);
            giveBack(sprite.mirrored);
            heapGiven = true;
        }
    const auto trim = [&] {
#ifdef __GLIBC__
        // A smaller block lies within the heap, whose pages go back only once asked for.
        if (heapGiven) malloc_trim(0);
#endif
    };
    // What was kept a moment ago may not be written yet; it is let go once it is.
    if (!disk_ || disk_->writing()) return trim();
    // Passed over: the sizes that a drawing which grows or shrinks, as a close-up that zooms in, was
    // drawn at on its way, once it is drawn larger.
    constexpr long kPassed = 3;
    const auto passedOver = [&](const Key& key, const Sprite& sprite) {
        if (sprite.lastFrame >= frame_ - kPassed) return false;
        for (auto [entry, end] = sprites_.equal_range(key); entry != end; ++entry)
            if (entry->second.scale > sprite.scale && entry->second.lastFrame >= frame_ - 1) return true;
        return false;
    };
    for (auto& [key, sprite] : sprites_) {
        if (!key.drawing || letGoWholly(sprite) || sprite.unkept || !holdsPixels(sprite) ||
            (sprite.lastForeseen >= 0 && sprite.lastForeseen >= frame_ - kSecondOfFrames))
            continue;
        // A smaller one goes once it has been unused for longer, and only where the disk keeps drawings
        // of its size: one whose own texture has gone already, as it is copied only at the size it
        // was resized to, holds little, and stays as it is.
        const bool large = sprite.bytes >= kLeastGivenBack;
        if (large ? sprite.lastFrame >= frame_ - kLargeUnseenFrames && !passedOver(key, sprite)
                  : sprite.letGo || sprite.lastFrame >= frame_ - kSmallUnseenFrames || !sprite.texture)
            continue;
        const DrawingPtr drawing = sprite.drawing.lock();
        if (drawing && !large && !disk_->worthKeeping(*drawing, sprite.scale)) continue;
        if (!drawing || !disk_->look(*drawing, sprite.scale)) {
            sprite.unkept = true;  // held as it is, and not looked for again
            continue;
        }
        if (large) {
            standOnDiskAlone(sprite);
        } else {
            standOnDiskCounted(sprite);
            heapGiven = true;
        }
    }
    trim();
}

void Sprites::letGoForeseen() {
    // What was kept a moment ago may not be written yet; it is let go once it is.
    if (!disk_ || disk_->writing()) return;
    for (auto& [key, sprite] : sprites_) {
        if (!key.drawing || letGoWholly(sprite) || !(sprite.texture || sprite.restsOnDisk) ||
            sprite.lastForeseen < frame_ || sprite.lastSeen >= frame_ || !heldOnDisk(sprite))
            continue;
        const DrawingPtr drawing = sprite.drawing.lock();
        if (!drawing || !disk_->look(*drawing, sprite.scale)) {
            sprite.unkept = true;  // held as it is, and not looked for again
            continue;
        }
        standOnDiskAlone(sprite);
    }
}

Sprites::Key Sprites::keyOf(const Stroke& stroke) {
    if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) return {.drawing = drawing->get()};
    if (const auto* text = std::get_if<Text>(&stroke.what))
        return {.text = text->text, .align = text->align, .measures = {text->size}};
    const Rect& rect = std::get<Fill>(stroke.what).rect;
    return {.measures = {rect.x, rect.y, rect.width, rect.height}};
}

double Sprites::stepFor(double scale) const {
    const double steps = std::ceil(std::log2(scale / stageScale_ / 1.01) * kStepsToDouble);
    return stageScale_ * std::exp2(steps / kStepsToDouble);
}

Sprite Sprites::make(const Stroke& stroke, double scale, int halo) {
    Bitmap bitmap;
    DrawingPtr drawn;
    if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) {
        drawn = *drawing;
        // Read straight into its texture where it can be, rather than into a bitmap copied there: a
        // large one, as the box that ends a level, read back as it shows, is not held twice over.
        if (halo == 0)
            if (std::optional<Sprite> read = readIntoTexture(**drawing, scale)) {
                read->drawing = drawn;
                if (read->bytes >= kLeastGivenBack) lastLargeMade_ = frame_;
                return std::move(*read);
            }
        std::optional<Bitmap> kept = disk_ ? disk_->find(**drawing, scale) : std::nullopt;
        if (kept) {
            bitmap = std::move(*kept);
        } else {
            bitmap = rasterise(**drawing, scale);
            if (disk_) disk_->keep(**drawing, bitmap);
        }
    } else if (const auto* text = std::get_if<Text>(&stroke.what)) {
        bitmap = font_.rasterise(*text, scale);
    } else {
        bitmap = rasterise(std::get<Fill>(stroke.what), scale);
    }
    Sprite sprite = fromBitmap(std::move(bitmap), scale, halo);
    sprite.drawing = drawn;
    if (sprite.bytes >= kLeastGivenBack) lastLargeMade_ = frame_;
    return sprite;
}

Sprite Sprites::fromBitmap(Bitmap bitmap, double scale, int halo) {
    Sprite sprite{.scale = scale};
    if (bitmap.pixels.empty()) return sprite;
    if (halo > 0) bitmap = haloOf(bitmap, halo);

    sprite.box = bitmap.box();
    sprite.coversStage = bitmap.opaqueIn(kStageRect);
    sprite.bytes = bitmap.pixels.size() * sizeof(Colour);
    sprite.texture.reset(SDL_CreateTexture(&renderer_, format_, access_, bitmap.width, bitmap.height));
    if (format_ != SDL_PIXELFORMAT_RGBA32)
        SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                          bitmap.width * 4, format_, bitmap.pixels.data(), bitmap.width * 4);
    SDL_UpdateTexture(sprite.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(sprite.texture.get(), SDL_ScaleModeLinear);
    return sprite;
}

std::vector<Sprite> Sprites::fromBitmaps(std::span<Job* const> jobs, unsigned workers) {
    std::vector<Sprite> made(jobs.size());
    if (access_ != SDL_TEXTUREACCESS_STREAMING) {
        for (std::size_t i = 0; i < jobs.size(); ++i)
            made[i] = fromBitmap(std::move(jobs[i]->bitmap), jobs[i]->want.scale, 0);
        return made;
    }
    // Where the texture's pixels can be reached, as SDL's software renderer lends them, each is
    // written there straight from its bitmap, several at once; about a stage's worth at a time, so
    // that a scene's pixels are held twice over only for the textures being written.
    struct Lent {
        void* pixels = nullptr;
        int pitch = 0;
    };
    std::vector<Lent> lent(jobs.size());
    const double mostPixels = kStageRect.width * kStageRect.height * stageScale_ * stageScale_;
    for (std::size_t first = 0; first < jobs.size();) {
        std::size_t end = first;
        for (double pixels = 0; end < jobs.size() && (end == first || pixels < mostPixels); ++end) {
            const Bitmap& bitmap = jobs[end]->bitmap;
            pixels += static_cast<double>(bitmap.pixels.size());
            made[end].scale = jobs[end]->want.scale;
            if (bitmap.pixels.empty()) continue;
            made[end].texture.reset(
                SDL_CreateTexture(&renderer_, format_, access_, bitmap.width, bitmap.height));
            if (!made[end].texture ||
                SDL_LockTexture(made[end].texture.get(), nullptr, &lent[end].pixels, &lent[end].pitch) != 0)
                lent[end] = {};
        }
        workers_->run(workers, end - first, [&](std::size_t n) {
            const std::size_t i = first + n;
            const Bitmap& bitmap = jobs[i]->bitmap;
            Sprite& sprite = made[i];
            if (!lent[i].pixels) return;
            sprite.box = bitmap.box();
            sprite.coversStage = bitmap.opaqueIn(kStageRect);
            sprite.bytes = bitmap.pixels.size() * sizeof(Colour);
            writeArgb(bitmap, lent[i].pixels, lent[i].pitch);
            if (jobs[i]->toDisk) disk_->keep(*jobs[i]->drawing, std::move(jobs[i]->bitmap));
            jobs[i]->bitmap = {};
        });
        for (std::size_t i = first; i < end; ++i) {
            if (lent[i].pixels) {
                SDL_UnlockTexture(made[i].texture.get());
                SDL_SetTextureScaleMode(made[i].texture.get(), SDL_ScaleModeLinear);
            } else if (!jobs[i]->bitmap.pixels.empty()) {
                if (jobs[i]->toDisk) disk_->keep(*jobs[i]->drawing, jobs[i]->bitmap);
                made[i] = fromBitmap(std::move(jobs[i]->bitmap), jobs[i]->want.scale, 0);
            }
        }
        first = end;
    }
    return made;
}

void Sprites::dropOlderThan(long frame) {
    // Each sprite is marked with the frame that makes or uses it, which only grows: none left by the
    // last look through them all is older than the oldest that it left, and until that is too old,
    // there is nothing to drop. Looked through in every frame, the tree's nodes, which lie all over
    // memory, took near a fiftieth of the app's time in a level where two friends sway.
    if (frame <= oldestLeft_) return;
    long oldest = frame_;  // what is made or used later is marked with a later frame
    const auto dropped = std::erase_if(sprites_, [&](const auto& entry) {
        if (entry.second.lastFrame < frame) {
            // Its pixels, unless it holds a block of its own, go back with the next look.
            if (entry.second.bytes < kLeastGivenBack && holdsPixels(entry.second)) heapFreed_ = true;
            return true;
        }
        oldest = std::min(oldest, entry.second.lastFrame);
        return false;
    });
    oldestLeft_ = oldest;
    if (dropped > 0) ++changes_;
}

}  // namespace merrimix
