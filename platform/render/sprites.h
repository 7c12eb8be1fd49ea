#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "platform/render/drawn_cache.h"
#include "platform/render/font.h"
#include "platform/render/turned.h"
#include "platform/render/workers.h"

namespace merrimix {

/// A count of bytes that tells each change to it, so that a sum of many is taken again only after one
/// of them changed.
class CountedBytes {
public:
    CountedBytes(std::size_t bytes = 0) : bytes_(bytes) { changed(); }
    CountedBytes(const CountedBytes& other) : bytes_(other.bytes_) { changed(); }
    CountedBytes& operator=(const CountedBytes& other) {
        bytes_ = other.bytes_;
        changed();
        return *this;
    }
    CountedBytes& operator+=(std::size_t more) {
        bytes_ += more;
        changed();
        return *this;
    }
    CountedBytes& operator-=(std::size_t less) {
        bytes_ -= less;
        changed();
        return *this;
    }
    operator std::size_t() const { return bytes_; }
    /// Of every count, in every thread, so far.
    static std::uint64_t changes() { return changes_.load(std::memory_order_relaxed); }

private:
    static void changed() { changes_.fetch_add(1, std::memory_order_relaxed); }

    std::size_t bytes_;
    static std::atomic<std::uint64_t> changes_;
};

/// A shape at one scale, ready to be drawn.
struct Sprite {
    Owned<SDL_Texture> texture;  ///< none for a shape without ink
    Rect box;                    ///< what the texture covers, in the shape's own points
    double scale = 1;            ///< the pixels to the point that it was made for
    bool coversStage = false;    ///< nothing shows through it when it lies on the stage's corner
    CountedBytes bytes;
    long lastFrame = 0;
    std::weak_ptr<const Drawing> drawing;
    /// Where it is copied rather than drawn as geometry: the texture stretched once to the size it
    /// keeps being drawn at, so that each frame copies it pixel for pixel.
    Owned<SDL_Texture> resized;
    SDL_Point resizedTo{};
    SDL_Point lastSize{};  ///< that it was copied at
    Ink ink;               ///< of its pixels, once they have been lent
    /// Those that `resized` held before, at other sizes, each with the last frame that gave it up:
    /// where strokes that share the sprite keep sizes of their own, as flakes of snow do, each is
    /// taken back as it is wanted again, rather than resized once more.
    struct Spare {
        Owned<SDL_Texture> texture;
        SDL_Point size{};
        long frame = 0;
    };
    std::vector<Spare> spares;
    /// Its own pixels as stretched to sizes that strokes copy it at, each with the last frame that
    /// copied it, where another stroke holds `resized`: a flake of snow that keeps a size of its own
    /// is not stretched anew in every frame.
    struct Stretched {
        std::vector<std::uint32_t> pixels;
        SDL_Point size{};
        long frame = 0;
    };
    std::vector<Stretched> stretched;
    /// Its pixels times a tint that it keeps being drawn turned with, as a glow is: each of the
    /// shapes that it glows round reads them rather than tinting every pixel again.
    std::vector<std::uint32_t> tinted;
    SDL_Color tintedBy{255, 255, 255, 255};
    /// In its place, where all its pixels with ink are white, as a halo's are: their alphas, a byte
    /// each, which are drawn turned times any tint, and read at a quarter of the memory.
    std::vector<std::uint8_t> alphas;
    SDL_Color lastTint{255, 255, 255, 255};  ///< that its pixels were lent for
    /// The pixels of its own texture or of the one it was resized to, as told, mirrored across,
    /// upside down or both, where it keeps being copied so, as a friend who faces the other way
    /// is: each frame copies them rather than mirroring them again. Like a tinted copy, it is not
    /// counted against the share of memory; it goes with the texture.
    std::vector<std::uint32_t> mirrored;
    const SDL_Texture* mirroredFrom = nullptr;
    bool mirroredAcross = false, mirroredUpsideDown = false;
    long lastForeseen = -1;  ///< the frame in which it was last rasterised ahead or found ready for that
    /// Of its own texture's pixels, a rectangle all of whose pixels are opaque, as large as any, once
    /// it has been asked for; empty for none.
    std::optional<SDL_Rect> opaque;
    long lastSeen = -1;   ///< the last frame whose picture held it, shown or hidden under a backdrop
    bool unkept = false;  ///< the disk was found not to keep it
    /// Its pixels were given back while the disk keeps them: it stands, at its scale and with all it
    /// was, and they are read back as they were when it is drawn again.
    bool letGo = false;
    /// Its pixels were given back after it went unused a while, while the disk keeps it, with what it
    /// kept at other sizes counted still and in place, each to be made again as it is next wanted:
    /// until it is read back, it is told as one that holds them.
    bool restsOnDisk = false;
    bool resizedGone = false;  ///< its resized texture went with them, and is made again with them
    /// Its own texture was given back while the disk keeps it, as it is copied at the size it was
    /// resized to alone; of that size, read back as it was once it is drawn otherwise.
    SDL_Point ownGone{};
};

/// Rasterises shapes when they are first drawn, and keeps them while they are in use.
class Sprites {
public:
    Sprites(SDL_Renderer& renderer, const Files& files);
    ~Sprites();

    /// Begins a frame with that many pixels to a point of the stage. Sprites of earlier frames may go.
    void beginFrame(double stageScale);
    /// The stroke's shape, or its halo if it has one.
    Sprite& of(const Stroke& stroke);
    /// The sprite's texture to copy at `size` in pixels: one of that very size once it has been
    /// copied at that size twice running, and its own otherwise. A large one that keeps being copied
    /// at that size gives its own texture back where the disk keeps it. One resized before to that
    /// size, and given up for another a moment ago, is taken back as it was.
    SDL_Texture* sizedTo(Sprite& sprite, SDL_Point size);
    /// The sprite's own pixels stretched to `size` by `stretch`, which is asked only where they were
    /// not kept from an earlier frame; none where it gives none.
    Pixels stretchedTo(Sprite& sprite, SDL_Point size, const std::function<Pixels()>& stretch);
    /// Reads back the sprite's own texture, given back by `sizedTo`, as the stroke would have it made.
    void ownTextureFor(Sprite& sprite, const Stroke& stroke);
    /// The sprite's pixels, where its texture lends them, as SDL's software renderer does; none elsewhere.
    Pixels pixelsOf(Sprite& sprite);
    /// The pixels of `texture`, its own or the one resized that `sizedTo` gave, where it lends them,
    /// with their ink where it is known already; none elsewhere.
    Pixels pixelsOf(Sprite& sprite, SDL_Texture* texture);
    /// The same, to be drawn times `tint`: where it was lent for that tint before, its pixels times it,
    /// with `tint` then made white.
    Pixels pixelsOf(Sprite& sprite, SDL_Color& tint);
    /// The same, if it has been made already.
    Sprite* madeFor(const Stroke& stroke) { return find(wanted(stroke)); }
    /// Rasterises the drawings of the strokes that have no sprite yet, several at once: a new scene
    /// has many, and the child should not wait for them one by one.
    /// `before`, if given, is called first where anything is to be rasterised, with the drawings to be
    /// rasterised and the pixels that makes. `found`, if given, is told for each stroke the sprite that
    /// `of` gives it, where none is to be made; none elsewhere.
    using Before = std::function<void(std::span<const Drawing* const> drawings, double pixels)>;
    void prepare(std::span<const Stroke> strokes, const Before& before = {}, std::span<Sprite*> found = {});
    /// Rasterises, ahead of time, the drawings of those strokes, in each of `pictures` in turn, that
    /// have no sprite yet, some `mostPixels` of them a call (a larger one alone, unless that is 0), and
    /// keeps for the current frame those that have one. A drawing begun ahead that none of them wants
    /// any more is given up. True once every one has its sprite.
    bool prepareAhead(std::span<const std::span<const Stroke>> pictures, double mostPixels);
    /// Keeps for the current frame the sprites that those strokes have already, making none: what a
    /// backdrop hides for a while, as a close-up does the room it shows part of, is there again when
    /// the backdrop goes.
    void keepMade(std::span<const Stroke> strokes);
    /// Frees what the current frame has not used.
    void dropUnused() { dropOlderThan(frame_); }
    /// Gives back the pixels of the drawings that neither the current frame nor the last one's
    /// foreseen picture has used, where the disk keeps them: before a new scene is rasterised, so
    /// that the last one's are not held beside it. A large one that is only foreseen goes too, as the
    /// backdrop of a card that shows again for the next level: it would be held on the disk alone.
    /// Each stands, to be read back as it was if it shows again, so nothing is drawn otherwise than
    /// it would have been.
    void letGoUnused();
    /// Gives back the pixels of the large drawings that only what is foreseen has, where the disk keeps
    /// them: the next card, or a box that shows as a level ends, need not be held through the whole
    /// level, and is read back, as it was, in the frame that shows it.
    void letGoForeseen();
    /// Gives back the pixels of the large drawings that no frame has used for a second, where the disk
    /// keeps them, as a close-up's once it has shut: each stands, to be read back as it was if it
    /// shows again.
    void letGoOutOfSight();
    /// Large drawings are read from there where they were rasterised before, and kept there once they are.
    void keepOnDisk(DrawnCache& cache) { disk_ = &cache; }
    /// Has the disk keep, rasterised as soon as `haste` asks, the large drawings of those strokes at the
    /// scales that the current frame would want them at, making no sprite: for a picture that may show
    /// later. False where nothing is kept on the disk.
    bool keepAhead(std::span<const Stroke> strokes, Haste haste);
    void clear();
    /// How many times every sprite has gone at once, by `clear`.
    std::uint64_t clears() const { return clears_; }
    /// Of the pixels held.
    std::size_t bytes() const;
    const Font& font() const { return font_; }

private:
    /// What tells one shape's pixels from another's. Texts and fills are coloured as they are drawn.
    struct Key {
        const Drawing* drawing = nullptr;
        std::string text = {};
        Align align = Align::Centre;
        std::array<double, 4> measures = {};
        int halo = 0;  ///< its radius in pixels

        auto operator<=>(const Key&) const = default;
    };

    /// What a stroke asks for: a sprite of this key, made at `scale`, that fits the scales between.
    struct Wanted {
        Key key;
        double scale, fitsBelow, fitsAbove;
    };
    Wanted wanted(const Stroke& stroke) const;
    struct Job;
    /// Rasterises the jobs' drawings on several threads at once, and makes their sprites.
    void rasteriseAll(std::span<Job> jobs);
    /// The same for a part of them, all of whose bitmaps are held at once.
    void rasteriseSome(std::span<Job> jobs);
    /// Makes the sprites of those jobs whose drawings were kept on the disk, reading each file straight
    /// into its texture's pixels, several at once; they are then done and made.
    void readIntoTextures(std::span<Job> jobs, unsigned workers);
    /// The sprite of a drawing that the disk keeps at that scale, read straight into its texture's
    /// pixels where they can be reached; none where they cannot, or the disk does not hold it.
    std::optional<Sprite> readIntoTexture(const Drawing& drawing, double scale);
    Sprite* find(const Wanted& wanted);
    /// The same for the stroke at `place` of those that `prepare` is given, which is most often what it
    /// was the frame before: it is then told without looking through the sprites again.
    Sprite* findAt(std::size_t place, const Wanted& wanted) { return findAt(foundAt_, place, wanted); }
    struct Found;
    Sprite* findAt(std::vector<Found>& cache, std::size_t place, const Wanted& wanted);
    struct WantedAt;
    /// What the drawing's stroke wants, as `wanted` tells, kept at that place of the cache while the
    /// stroke that comes there is scaled and turned as it was, as one that is foreseen mostly is.
    const Wanted& wantedAt(std::vector<WantedAt>& cache, std::size_t place, const Stroke& stroke);
    /// True if the sprite is large enough to be held on the disk alone while it is only foreseen, and
    /// the disk was not found to lack it.
    bool heldOnDisk(const Sprite& sprite) const;
    /// The same for a drawing of so many pixels.
    bool heldOnDisk(double pixels) const;
    /// Where its pixels were read back after it was let go with its sizes counted, makes its resized
    /// texture again as it was.
    void resizeAgain(Sprite& sprite);
    /// Where one of those was let go, the sprite of that key and scale that takes the pixels.
    void place(const Key& key, Sprite sprite);
    /// Of the sprites that stand, let go or not: what the share of memory holds them to.
    std::size_t standingBytes() const;

    /// A new texture with the texture's pixels stretched to `size`.
    Owned<SDL_Texture> copyOf(SDL_Texture& texture, SDL_Point size);
    static Key keyOf(const Stroke& stroke);
    double stepFor(double scale) const;
    Sprite make(const Stroke& stroke, double scale, int halo);
    Sprite fromBitmap(Bitmap bitmap, double scale, int halo);
    /// The sprites of finished jobs, whose bitmaps they take, made on up to `workers` threads at once.
    std::vector<Sprite> fromBitmaps(std::span<Job* const> jobs, unsigned workers);
    void dropOlderThan(long frame);

    SDL_Renderer& renderer_;
    Uint32 format_ = SDL_PIXELFORMAT_RGBA32;  ///< of the textures
    /// Their access: without a graphics card, such that their pixels can be read where they are.
    int access_ = SDL_TEXTUREACCESS_STATIC;
    Font font_;
    std::multimap<Key, Sprite> sprites_;
    double stageScale_ = 1;
    long frame_ = 0;
    /// No sprite was last made or used before this frame, as `dropOlderThan` last found.
    long oldestLeft_ = 0;
    /// The last frame in which a large sprite was made or read back, after which `letGoOutOfSight`
    /// looks for the sizes passed over.
    long lastLargeMade_ = -1000;
    /// Sprites that held smaller blocks within the heap have gone since `letGoOutOfSight` last looked.
    bool heapFreed_ = false;
    std::uint64_t clears_ = 0;
    std::uint64_t changes_ = 0;  ///< to the sprites that stand, as any is made or goes
    /// What `standingBytes` last summed, and the changes to the sprites and to any count as it did.
    mutable std::size_t standing_ = 0;
    mutable std::optional<std::pair<std::uint64_t, std::uint64_t>> standingAt_;
    /// What `findAt` found last at each place, while no sprite has been made or gone since; `below` is
    /// the largest scale of those of its key smaller than its own, which must not fit for it to hold.
    struct Found {
        const Drawing* drawing = nullptr;
        int halo = 0;
        std::uint64_t changes = 0;
        Sprite* sprite = nullptr;
        double below = 0;
    };
    std::vector<Found> foundAt_;
    struct WantedAt {
        const Drawing* drawing = nullptr;
        Rect box;
        double a = 0, b = 0, c = 0, d = 0, halo = 0;
        std::uint64_t clears = 0;  ///< a new scale of the stage clears the sprites, and asks anew
        Wanted want{};
    };
    /// The same for `prepareAhead`, at each drawing of the pictures that it is given, in their order.
    std::vector<WantedAt> wantedAhead_;
    std::vector<Found> foundAhead_;
    std::unique_ptr<Job> ahead_;  ///< a drawing rasterised ahead, some rows a call
    DrawnCache* disk_ = nullptr;
    std::unique_ptr<Workers> workers_;  // last, so that its threads stop before the rest goes
};

}  // namespace merrimix
