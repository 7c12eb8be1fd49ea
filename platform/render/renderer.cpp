#include "platform/render/renderer.h"

#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/render/drawing_libraries.h"
#include "platform/render/stretch.h"

namespace merrimix {
namespace {

/// What the stroke's sprite is multiplied by.
SDL_Color colourOf(const Stroke& stroke) {
    Colour own = kWhite;
    if (const auto* text = std::get_if<Text>(&stroke.what)) own = text->colour;
    if (const auto* fill = std::get_if<Fill>(&stroke.what)) own = fill->colour;
    Colour tint = stroke.tint;
    if (stroke.halo.radius > 0) {
        own = {255, 255, 255, own.a};
        tint = stroke.halo.colour;
    }
    const auto times = [](int a, double b) { return static_cast<Uint8>(rounded(a * b / 255)); };
    return {times(own.r, tint.r), times(own.g, tint.g), times(own.b, tint.b),
            times(own.a, tint.a * std::clamp(stroke.alpha, 0.0, 1.0))};
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.intersected(inner) == inner;
}

/// The same, told at once, for what is held against many.
bool liesWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// The strokes that both begin with.
std::size_t alikeAtStart(std::span<const Stroke> before, std::span<const Stroke> now) {
    std::size_t alike = 0;
    while (alike < before.size() && alike < now.size() && before[alike] == now[alike]) ++alike;
    return alike;
}

/// Pixels of a copy stretched as it is drawn, at most, that are stretched into pixels of our own.
constexpr long kMostStretched = 512 * 512;

/// Whether the stroke may be copied pixel for pixel as it is: a picture only moved or scaled, and
/// neither faded, tinted nor glowing.
bool copiedAsItIs(const Stroke& stroke) {
    const Matrix& matrix = stroke.matrix;
    return std::holds_alternative<DrawingPtr>(stroke.what) && matrix.b == 0 && matrix.c == 0 &&
           matrix.a > 0 && matrix.d > 0 && stroke.alpha >= 1 && stroke.tint == kWhite &&
           stroke.halo.radius <= 0;
}

/// A halo that the picture says lies wholly under what is drawn over it: it is not drawn, and where it
/// comes, goes or moves, nothing that shows changes. Its drawing is made and kept as any other's, so
/// that the sprites that the strokes around it are drawn from are those they would be.
bool unseen(const Stroke& stroke) {
    return stroke.halo.radius > 0 && stroke.haloHidden;
}

/// Adds to `to` what of `from` lies outside `hole`, in at most four rectangles.
void subtract(const Rect& from, const Rect& hole, std::vector<Rect>& to) {
    const Rect shared = from.intersected(hole);
    if (shared.empty()) return to.push_back(from);
    if (shared.y > from.y) to.push_back({from.x, from.y, from.width, shared.y - from.y});
    if (shared.bottom() < from.bottom())
        to.push_back({from.x, shared.bottom(), from.width, from.bottom() - shared.bottom()});
    if (shared.x > from.x) to.push_back({from.x, shared.y, shared.x - from.x, shared.height});
    if (shared.right() < from.right())
        to.push_back({shared.right(), shared.y, from.right() - shared.right(), shared.height});
}

/// Copies `source` onto `target`, its top left corner at `at`, within `clip`, as SDL's software
/// renderer copies a picture without blending onto the window's pixels: the colour of each, without
/// its alpha. False, copying nothing, for a target of another kind, or where SDL here is found to
/// copy otherwise.
bool copyUnblended(const Pixels& source, SDL_Point at, SDL_Surface& target, const SDL_Rect& clip) {
    constexpr std::uint32_t kColour = 0x00FFFFFF;
    static const bool likeSdl = [] {
        const std::uint32_t colours[] = {0xFF123456, 0x80ABCDEF, 0x00FEDCBA, 0x01020304};
        constexpr int kCount = std::size(colours);
        const Owned<SDL_Surface> probe(
            SDL_CreateRGBSurfaceWithFormat(0, kCount, 1, 32, SDL_PIXELFORMAT_RGB888));
        const Owned<SDL_Renderer> renderer(probe ? SDL_CreateSoftwareRenderer(probe.get()) : nullptr);
        const Owned<SDL_Texture> texture(renderer
                                             ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STREAMING, kCount, 1)
                                             : nullptr);
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, colours, sizeof colours) != 0) return false;
        std::fill_n(static_cast<std::uint32_t*>(probe->pixels), kCount, 0x77665544U);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        if (SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr) != 0) return false;
        SDL_RenderFlush(renderer.get());
        const auto* copied = static_cast<const std::uint32_t*>(probe->pixels);
        return std::equal(colours, colours + kCount, copied,
                          [](std::uint32_t from, std::uint32_t to) { return (from & kColour) == to; });
    }();
    if (!likeSdl || target.format->format != SDL_PIXELFORMAT_RGB888) return false;
    const SDL_Rect own{at.x, at.y, source.width, source.height}, all{0, 0, target.w, target.h};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&own, &clip, &area) || !SDL_IntersectRect(&area, &all, &area)) return true;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::uint32_t* const from =
            source.data.data() + static_cast<std::ptrdiff_t>(y - at.y) * source.width + (area.x - at.x);
        auto* const to =
            reinterpret_cast<std::uint32_t*>(static_cast<char*>(target.pixels) + y * target.pitch) + area.x;
        int x = 0;
#ifdef __SSE2__
        // Four at a time: SDL's own takes them one by one, at several times the cost.
        const __m128i colour = _mm_set1_epi32(static_cast<int>(kColour));
        for (; x + 4 <= area.w; x += 4)
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(to + x),
                _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)), colour));
#endif
        for (; x < area.w; ++x) to[x] = from[x] & kColour;
    }
    return true;
}

/// Of the pixels, a rectangle all of whose pixels are opaque, as large as any; empty for none.
SDL_Rect opaqueIn(const Pixels& pixels) {
    const int width = pixels.width, height = pixels.height;
    std::vector<int> tall(static_cast<std::size_t>(width) + 1, 0);  // opaque down to this row, by column
    std::vector<int> rising;  // columns whose heights grow, left to right
    SDL_Rect best{};
    long bestArea = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* const row = pixels.data.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x) tall[x] = (row[x] >> 24) == 0xFF ? tall[x] + 1 : 0;
        // The largest rectangle that stands on this row, with the column past the last as 0 high.
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && tall[rising.back()] >= tall[x]) {
                const int height = tall[rising.back()];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                if (static_cast<long>(height) * (x - from) > bestArea) {
                    bestArea = static_cast<long>(height) * (x - from);
                    best = {from, y - height + 1, x - from, height};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

/// Copies the pixels of `from` within `part`, or all of them, onto `to`, of the same size and kind.
void copyPixels(const SDL_Surface& from, SDL_Surface& to, const std::optional<SDL_Rect>& part) {
    const SDL_Rect all{0, 0, from.w, from.h};
    SDL_Rect area = all;
    if (part && !SDL_IntersectRect(&*part, &all, &area)) return;
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(static_cast<char*>(to.pixels) + y * to.pitch + area.x * 4,
                    static_cast<const char*>(from.pixels) + y * from.pitch + area.x * 4,
                    static_cast<std::size_t>(area.w) * 4);
}

/// A 64-bit FNV-1a hash of all that is added to it.
class Fingerprint {
public:
    template <typename Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void add(Number number) { bytes({reinterpret_cast<const char*>(&number), sizeof number}); }
    void add(std::string_view text) {
        add(text.size());
        bytes(text);
    }
    void add(const Rect& rect) {
        for (const double side : {rect.x, rect.y, rect.width, rect.height}) add(side);
    }
    void add(const Colour& colour) {
        for (const std::uint8_t channel : {colour.r, colour.g, colour.b, colour.a}) add(channel);
    }
    void add(const SDL_version& version) {
        for (const Uint8 part : {version.major, version.minor, version.patch}) add(part);
    }
    std::uint64_t value() const { return hash_; }

private:
    void bytes(std::string_view bytes) {
        for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 1099511628211ULL;
    }
    std::uint64_t hash_ = 14695981039346656037ULL;
};

/// The files of the libraries that draw, this code's own among them, by their length and the time
/// each was written: another build of any of them may draw the same picture a little otherwise.
void addBuilds(Fingerprint& fingerprint) {
    static const std::vector<std::pair<std::uintmax_t, long long>> builds = [] {
        std::vector<std::string> files;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* found) {
                const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
                for (const std::string_view drawing : {"libSDL2-2.0", "libSDL2_image", "libSDL2_ttf",
                                                       "libfreetype", "libharfbuzz", "libmerrimix-platform"})
                    if (name.find(drawing) != name.npos)
                        static_cast<std::vector<std::string>*>(found)->emplace_back(name);
                return 0;
            },
            &files);
        std::ranges::sort(files);
        std::vector<std::pair<std::uintmax_t, long long>> builds;
        for (const std::string& file : files) {
            std::error_code error;
            builds.emplace_back(std::filesystem::file_size(file, error),
                                std::filesystem::last_write_time(file, error).time_since_epoch().count());
        }
        return builds;
    }();
    fingerprint.add(builds.size());
    for (const auto& [bytes, written] : builds) {
        fingerprint.add(bytes);
        fingerprint.add(written);
    }
}

}  // namespace

Renderer::Renderer(SDL_Renderer& renderer, const Files& files, Method method,
                   std::function<SDL_Surface*()> canvas)
    : renderer_(renderer), sprites_(renderer, files), canvas_(std::move(canvas)) {
    SDL_RendererInfo info{};
    cheaply_ = method == Method::Cheapest ||
               (method == Method::Automatic && SDL_GetRendererInfo(&renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE));
}

void Renderer::draw(const Picture& picture, const Rect& area, const Picture* before) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    if (width <= 0 || height <= 0) return;
    // What the output showed was drawn for another size or area, and says nothing of its pixels now.
    // Before the first call, the caller knows what it shows, as of a frame kept from an earlier run.
    const bool drawnBefore = drawnFor_.x > 0;
    if (drawnBefore && (width != drawnFor_.x || height != drawnFor_.y || area != drawnOver_))
        before = nullptr;
    drawnFor_ = {width, height};
    drawnOver_ = area;
    toPixels_ = Matrix::scaled(width / area.width, height / area.height) * Matrix::moved({-area.x, -area.y});
    sprites_.beginFrame(std::max(toPixels_.a, toPixels_.d));
    if (++drawn_ - stretchedIn_ > kRoomKeptFor) {
        stretched_.reset();
        stretchedRoom_ = 0;
    }
    if (drawn_ - mirroredIn_ > kRoomKeptFor) mirrored_ = std::vector<std::uint32_t>();
    SDL_Surface* const target = cheaply_ && canvas_ && !SDL_GetRenderTarget(&renderer_) ? canvas_() : nullptr;
    turnsOwn_ = target && (target->format->format == SDL_PIXELFORMAT_RGB888 ||
                           target->format->format == SDL_PIXELFORMAT_ARGB8888);
    coversOwn_ = target && target->format->format == SDL_PIXELFORMAT_RGB888;
    drawing_ = picture;
    found_.assign(picture.size(), {});
    // The last picture's sprites serve only a picture before it that is that very one, as it stands.
    if (!before || before->data() != lastDrawing_ || before->size() != seen_.size() ||
        sprites_.clears() != seenBeforeClears_)
        seen_.clear();
    struct Forget {  // what was found holds for this call only, and is seen for the next
        Renderer& renderer;
        ~Forget() {
            const std::span<const Stroke> drawing = renderer.drawing_;
            renderer.lastDrawing_ = drawing.data();
            renderer.seenBeforeClears_ = renderer.sprites_.clears();
            renderer.seen_.resize(drawing.size());
            for (std::size_t i = 0; i < drawing.size(); ++i) {
                const auto* shape = std::get_if<DrawingPtr>(&drawing[i].what);
                const bool settled = i < renderer.sized_.size() && renderer.sized_[i].texture;
                renderer.seen_[i] = {shape ? shape->get() : nullptr, drawing[i].matrix,
                                     drawing[i].halo.radius,
                                     shape && renderer.found_[i].made ? renderer.found_[i].sprite : nullptr,
                                     static_cast<std::int8_t>(settled ? renderer.sized_[i].atSize : -1)};
            }
            renderer.drawing_ = {};
            renderer.sized_.clear();
        }
    } forget{*this};

    // Without a graphics card every pixel counts: start at the last backdrop, and do not blend it.
    // What lies under it is not rasterised either.
    auto backdrop = picture.rbegin();
    bool letGo = false;  // of the drawings that only the last scene showed
    const auto letGoOfLastScene = [&] {
        const bool none = backdrop == picture.rend();
        if (letGo || (none ? !lastBackdrop_ : lastBackdrop_ && lastBackdrop_->what == backdrop->what)) return;
        sprites_.keepMade(picture);
        sprites_.letGoUnused();
        letGo = true;
    };
    for (;; ++backdrop) {
        backdrop = std::find_if(backdrop, picture.rend(),
                                [&](const Stroke& stroke) { return mayHideAll(stroke, area); });
        // Many new pixels are made without the layer of the last frame, which will not stand; and those
        // of a new scene, on a backdrop of its own, without the drawings that only the last scene
        // showed. Within a scene, what is made now and then, as a button that grows, leaves the rest
        // be; and a few, as a friend's new mouth and its glow when her mood changes, leave the layer
        // too, which stands, and was made again at once from a whole frame: unless a stroke that it
        // holds draws one of them, which may then be drawn from the new sprite.
        const std::span strokes(backdrop == picture.rend() ? picture.begin() : std::prev(backdrop.base()),
                                picture.end());
        prepared_.assign(strokes.size(), nullptr);
        sprites_.prepare(
            strokes,
            [&](std::span<const Drawing* const> drawings, double pixels) {
                constexpr double kFewPixels = 1.0 / 16;  // of the output
                const auto drawsOne = [&](const Stroke& stroke) {
                    const auto* shape = std::get_if<DrawingPtr>(&stroke.what);
                    return shape && std::ranges::find(drawings, shape->get()) != drawings.end();
                };
                // The backdrop, if this is one, and the strokes that the layer holds over it.
                const auto held = strokes.first(std::min(strokes.size(), layer_.strokes + 1));
                if (pixels >= kFewPixels * width * height || std::ranges::any_of(held, drawsOne)) layer_ = {};
                letGoOfLastScene();
            },
            prepared_);
        // What it found, `of` would: each is looked up once a frame.
        const std::size_t from = static_cast<std::size_t>(strokes.data() - picture.data());
        for (std::size_t i = 0; i < prepared_.size(); ++i)
            if (prepared_[i] && !prepared_[i]->letGo) found_[from + i] = {prepared_[i], true};
        if (backdrop == picture.rend() || hidesAll(*backdrop, area)) break;
    }
    // A new scene all of whose drawings were rasterised ahead lets go of the last one's too, rather
    // than holding them beside its own until the garbage is collected.
    letGoOfLastScene();
    lastBackdrop_.reset();
    if (backdrop != picture.rend()) lastBackdrop_ = *backdrop;
    const std::span drawn(backdrop == picture.rend() ? picture.begin() : std::prev(backdrop.base()),
                          picture.end());
    sprites_.keepMade(std::span(picture.data(), drawn.data()));
    const std::span<const Stroke> was = before ? seenPart(*before, area) : std::span<const Stroke>{};
    const Stroke* const under = backdrop == picture.rend() ? nullptr : &*backdrop;
    const std::span over = drawn.subspan(under ? 1 : 0);

    // The layer stands while its backdrop and strokes stay as they were; it is kept only where this
    // renderer draws on pixels that it can reach, and that stay from frame to frame.
    SDL_Surface* const canvas = cheaply_ && canvas_ && !SDL_GetRenderTarget(&renderer_) ? canvas_() : nullptr;
    const bool reachable = canvas && canvas->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(canvas);
    const long alike = static_cast<long>(alikeAtStart(was, drawn)) - (under ? 1 : 0);
    if (!before || !reachable || !layer_.pixels || layer_.pixels->w != canvas->w ||
        layer_.pixels->h != canvas->h || layer_.pixels->format->format != canvas->format->format ||
        layer_.area != area || layer_.backdrop != (under != nullptr) ||
        static_cast<long>(layer_.strokes) > alike)
        layer_ = {};  // its pixels are given back until it is made again
    // What each stroke that a whole frame would draw is copied from is settled once, in the order that
    // frame draws them, before what changed is told: see `settleSizes`.
    settleSizes(layer_.strokes > 0 ? nullptr : under, over.subspan(layer_.strokes));
    damage_ = before ? changed(was, drawn) : std::nullopt;
    if (before) {
        alike_[watched_ % kFramesWatched] = alike;
        ++watched_;
    }
    ++sinceKept_;
    if (layer_.strokes == 0 && reachable) {
        // Drawn whole for once, to make the layer, where many strokes, or one over most of the output,
        // have stood for a while.
        constexpr long kFramesBetween = 25;
        const std::size_t keep = std::min(worthKeeping(over), over.size());
        if (keep > 0 && (!damage_ || sinceKept_ >= kFramesBetween)) {
            damage_.reset();
            return drawKeeping(area, under, over, keep, *canvas);
        }
    }
    const bool fromLayer = layer_.strokes > 0;
    const std::span above = over.subspan(fromLayer ? layer_.strokes : 0);
    std::vector<const Stroke*> strokes;
    strokes.reserve(above.size());
    for (const Stroke& stroke : above) strokes.push_back(&stroke);
    if (!damage_) return drawArea(area, under, strokes, std::nullopt, fromLayer);
    std::vector<std::optional<Rect>> boxes;
    boxes.reserve(above.size());
    for (const Stroke& stroke : above) boxes.push_back(boxOf(stroke));
    std::vector<std::optional<Rect>> hides;  // what each hides of all under it, where that is told
    hides.reserve(above.size());
    for (std::size_t i = 0; i < above.size(); ++i)
        hides.push_back(copiedAsItIs(above[i]) ? hiddenBy(above[i]) : hiddenByTurned(above[i], boxes[i]));
    std::vector<const Stroke*> inside;
    std::vector<Rect> hidden, left;
    std::vector<Cut> cuts;
    for (const Rect& part : *damage_) {
        // Only what reaches into it is drawn there; a shape whose box is not known yet may. From the
        // top down, what those over it hide there, with a pixel of room for smoothing, is not: a shape
        // all of whose reach they hide is left out, and one that they hide much of, as the glow round
        // a friend's head is by the head, is drawn only around what they hide, where it is drawn alike
        // wherever it is cut.
        inside.clear();
        hidden.clear();
        cuts.clear();
        pieces_.clear();
        for (std::size_t i = above.size(); i-- > 0;) {
            if (unseen(above[i]) || (boxes[i] && !boxes[i]->overlaps(part))) continue;
            Cut cut;
            if (boxes[i] && !hidden.empty()) {
                const Rect& box = *boxes[i];
                const Rect reach =
                    Rect{box.x - 1, box.y - 1, box.width + 2, box.height + 2}.intersected(part);
                if (std::ranges::any_of(hidden, [&](const Rect& over) { return liesWithin(reach, over); }))
                    continue;
                // On whole pixels, as the part is.
                const double x = std::floor(box.x) - 1, y = std::floor(box.y) - 1;
                const Rect seen =
                    Rect{x, y, std::ceil(box.right()) + 1 - x, std::ceil(box.bottom()) + 1 - y}.intersected(
                        part);
                cut = cutAround(seen, hidden, left, *strokes[i]);
                if (cut.count == 0 && cut.from == kHiddenAll) continue;
            }
            inside.push_back(strokes[i]);
            cuts.push_back(cut);
            if (hides[i] && hides[i]->overlaps(part)) hidden.push_back(hides[i]->intersected(part));
        }
        std::ranges::reverse(inside);
        std::ranges::reverse(cuts);
        drawArea(area, under, inside, part, fromLayer, cuts, hidden);
    }
}

Renderer::Cut Renderer::cutAround(const Rect& seen, std::span<const Rect> hidden, std::vector<Rect>& left,
                                  const Stroke& stroke) {
    // Each piece is drawn as a shape of its own, which costs some pixels' worth to begin.
    constexpr std::size_t kMostPieces = 4;
    constexpr double kLeastSaved = 0.25;  // of what it would draw in the part
    const auto area = [](const Rect& rect) { return rect.width * rect.height; };
    const std::size_t from = pieces_.size();
    pieces_.push_back(seen);
    for (const Rect& over : hidden) {
        if (!over.overlaps(seen)) continue;
        left.clear();
        for (std::size_t k = from; k < pieces_.size(); ++k) subtract(pieces_[k], over, left);
        pieces_.resize(from);
        if (left.size() > kMostPieces) return {};
        pieces_.insert(pieces_.end(), left.begin(), left.end());
        if (pieces_.size() == from) return {kHiddenAll, 0};
    }
    double drawn = 0;
    for (std::size_t k = from; k < pieces_.size(); ++k) drawn += area(pieces_[k]);
    if (area(seen) - drawn < kLeastSaved * area(seen) || !clipsCleanly(stroke)) {
        pieces_.resize(from);
        return {};
    }
    return {from, pieces_.size() - from};
}

Sprite* Renderer::spriteOf(const Stroke& stroke, bool make) {
    Found* found = nullptr;
    if (!drawing_.empty() && &stroke >= drawing_.data() && &stroke < drawing_.data() + drawing_.size())
        found = &found_[static_cast<std::size_t>(&stroke - drawing_.data())];
    if (found && found->sprite && (found->made || !make)) return found->sprite;
    if (!found && !make && !seen_.empty() && &stroke >= lastDrawing_ &&
        &stroke < lastDrawing_ + seen_.size()) {
        const Seen& seen = seen_[static_cast<std::size_t>(&stroke - lastDrawing_)];
        const auto* shape = std::get_if<DrawingPtr>(&stroke.what);
        if (seen.sprite && shape && shape->get() == seen.drawing && stroke.matrix == seen.matrix &&
            stroke.halo.radius == seen.halo)
            return seen.sprite;
    }
    // Sprites stay where they are until the next frame begins.
    Sprite* const sprite = make ? &sprites_.of(stroke) : sprites_.madeFor(stroke);
    if (found && sprite) *found = {sprite, make};
    return sprite;
}

void Renderer::settleSizes(const Stroke* backdrop, std::span<const Stroke> strokes) {
    sized_.assign(drawing_.size(), {});
    if (!cheaply_) return;
    SDL_Surface* const canvas = turnsOwn_ ? canvas_() : nullptr;
    const auto whole = [](double pixels) { return static_cast<int>(rounded(pixels)); };
    const auto settle = [&](const Stroke& stroke) {
        if (stroke.view.empty() || (std::holds_alternative<Fill>(stroke.what) && stroke.halo.radius <= 0))
            return;
        const Matrix matrix = toPixels_ * stroke.matrix;
        if (matrix.b != 0 || matrix.c != 0) return;
        // Made as the frame began. One whose pixels were let go, or whose own texture was given back,
        // is settled as it is drawn, where they are read back.
        Sprite* const sprite = spriteOf(stroke, false);
        if (!sprite || sprite->letGo || !sprite->texture) return;
        // On whole pixels, as `drawCheaply` places it. One copied at its own size is copied so
        // whatever the others do, and is left to be found as it is drawn.
        const Rect to = matrix.apply(sprite->box);
        const SDL_Rect place{whole(to.x), whole(to.y), whole(to.width), whole(to.height)};
        int width = 0, height = 0;
        SDL_QueryTexture(sprite->texture.get(), nullptr, nullptr, &width, &height);
        if (place.w == width && place.h == height) return;
        SDL_Texture* const texture = sprites_.sizedTo(*sprite, {place.w, place.h});
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        // Stretched whole and then cut, as a resized copy is, a plain or tinted one comes out alike
        // from either; SDL draws the rest.
        const Rect view = toPixels_.apply(stroke.view);
        const SDL_Rect viewClip{whole(view.x), whole(view.y), whole(view.right()) - whole(view.x),
                                whole(view.bottom()) - whole(view.y)};
        const SDL_Rect all = canvas ? SDL_Rect{0, 0, canvas->w, canvas->h} : SDL_Rect{};
        SDL_Rect within{};
        const bool alike = canvas && matrix.a > 0 && matrix.d > 0 &&
                           static_cast<long>(place.w) * place.h <= kMostStretched &&
                           SDL_IntersectRect(&viewClip, &all, &within) && place.x >= within.x &&
                           place.y >= within.y && place.x + place.w <= within.x + within.w &&
                           place.y + place.h <= within.y + within.h;
        sized_[static_cast<std::size_t>(&stroke - drawing_.data())] = {
            texture, width == place.w && height == place.h, !alike};
    };
    if (backdrop) settle(*backdrop);
    for (const Stroke& stroke : strokes) settle(stroke);
}

SDL_Texture* Renderer::settledFor(const Stroke& stroke) const {
    if (sized_.empty() || &stroke < drawing_.data() || &stroke >= drawing_.data() + drawing_.size())
        return nullptr;
    return sized_[static_cast<std::size_t>(&stroke - drawing_.data())].texture;
}

bool Renderer::resettled(const Stroke& was, const Stroke& now) const {
    if (seen_.empty() || sized_.empty() || &was < lastDrawing_ || &was >= lastDrawing_ + seen_.size() ||
        &now < drawing_.data() || &now >= drawing_.data() + drawing_.size())
        return false;
    const Settled& settled = sized_[static_cast<std::size_t>(&now - drawing_.data())];
    const std::int8_t atSize = seen_[static_cast<std::size_t>(&was - lastDrawing_)].atSize;
    return settled.texture && settled.tells && atSize >= 0 && atSize != (settled.atSize ? 1 : 0);
}

std::uint64_t Renderer::fingerprint(const Picture& picture, const Rect& area) {
    // Loaded before the libraries that draw are looked for.
    const DrawingLibraries& libraries = drawingLibraries();
    Fingerprint print;
    addBuilds(print);
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    print.add(sdl);
    print.add(*libraries.imageVersion());
    print.add(*libraries.fontVersion());
    print.add(std::string_view(sprites_.font().file()));
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    print.add(width);
    print.add(height);
    SDL_Surface* const canvas = canvas_ ? canvas_() : nullptr;
    print.add(canvas ? canvas->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN});
    print.add(cheaply_);
    print.add(area);
    for (const Stroke& stroke : picture) {
        print.add(stroke.what.index());
        if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) {
            // A document is hashed whole, a word at a time: one byte at a time, the first picture's
            // documents took longer to print than its frame takes to read.
            const std::string_view svg = (*drawing)->svg;
            print.add(svg.size());
            print.add(std::hash<std::string_view>{}(svg));
            print.add((*drawing)->box);
        } else if (const auto* text = std::get_if<Text>(&stroke.what)) {
            print.add(std::string_view(text->text));
            print.add(text->size);
            print.add(text->colour);
            print.add(text->align);
        } else {
            const Fill& fill = std::get<Fill>(stroke.what);
            print.add(fill.rect);
            print.add(fill.colour);
        }
        const Matrix& matrix = stroke.matrix;
        for (const double part : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty})
            print.add(part);
        print.add(stroke.alpha);
        print.add(stroke.tint);
        print.add(stroke.halo.colour);
        print.add(stroke.halo.radius);
        print.add(stroke.haloHidden);
        print.add(stroke.view);
    }
    return print.value();
}

std::size_t Renderer::worthKeeping(std::span<const Stroke> over) {
    // Too few to save much, or none that has stood through the frames watched.
    constexpr long kLeast = 2;
    if (watched_ < kFramesWatched) return 0;
    const long least = *std::ranges::min_element(alike_);
    if (least >= kLeast) return static_cast<std::size_t>(least);
    // One alone saves much where it is laid over most of the output, as a wash that tints a whole
    // room: it would be blended again under every part drawn again.
    constexpr double kMostOfIt = 0.5;
    if (least < 1 || over.empty()) return 0;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const auto box = boxOf(over.front());
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const Rect seen = box ? box->intersected(whole) : Rect{};
    return seen.width * seen.height >= kMostOfIt * whole.width * whole.height ? 1 : 0;
}

void Renderer::drawKeeping(const Rect& area, const Stroke* backdrop, std::span<const Stroke> strokes,
                           std::size_t keep, SDL_Surface& canvas) {
    std::vector<const Stroke*> kept;
    for (const Stroke& stroke : strokes.first(keep)) kept.push_back(&stroke);
    drawArea(area, backdrop, kept, std::nullopt);
    SDL_RenderFlush(&renderer_);
    if (!layer_.pixels || layer_.pixels->w != canvas.w || layer_.pixels->h != canvas.h ||
        layer_.pixels->format->format != canvas.format->format)
        layer_.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, canvas.format->format));
    if (layer_.pixels) {
        copyPixels(canvas, *layer_.pixels, std::nullopt);
        layer_ = {std::move(layer_.pixels), keep, area, backdrop != nullptr};
        sinceKept_ = 0;
    }
    part_.reset();
    Rect view = area;
    clipTo(view);
    for (const Stroke& stroke : strokes.subspan(keep)) {
        if (stroke.view.empty() || unseen(stroke)) continue;
        if (stroke.view != view) clipTo(view = stroke.view);
        draw(stroke, SDL_BLENDMODE_BLEND);
    }
}

void Renderer::drawArea(const Rect& area, const Stroke* backdrop, std::span<const Stroke* const> strokes,
                        const std::optional<Rect>& part, bool fromLayer, std::span<const Cut> cuts,
                        std::span<const Rect> covered) {
    part_ = part;
    Rect view = area;
    clipTo(view);
    if (fromLayer && part && !covered.empty()) {
        // What an opaque pixel drawn over it takes the place of need not be laid down first, as where
        // a friend stands over the room: what is left of the part is laid, in a few pieces.
        constexpr std::size_t kMostPieces = 8;
        std::vector<Rect> pieces{{static_cast<double>(clip_.x), static_cast<double>(clip_.y),
                                  static_cast<double>(clip_.w), static_cast<double>(clip_.h)}},
            left;
        for (const Rect& over : covered) {
            left.clear();
            for (const Rect& piece : pieces) subtract(piece, over, left);
            pieces.swap(left);
            if (pieces.size() > kMostPieces) break;
        }
        SDL_RenderFlush(&renderer_);  // what is queued is drawn before the layer is laid down
        if (pieces.size() > kMostPieces) {
            copyPixels(*layer_.pixels, *canvas_(), clip_);
        } else {
            for (const Rect& piece : pieces)
                copyPixels(*layer_.pixels, *canvas_(),
                           SDL_Rect{static_cast<int>(piece.x), static_cast<int>(piece.y),
                                    static_cast<int>(piece.width), static_cast<int>(piece.height)});
        }
    } else if (fromLayer) {
        SDL_RenderFlush(&renderer_);  // what is queued is drawn before the layer is laid down
        copyPixels(*layer_.pixels, *canvas_(), part ? std::optional(clip_) : std::nullopt);
    } else if (backdrop) {
        draw(*backdrop, SDL_BLENDMODE_NONE);
    } else {
        SDL_SetRenderDrawColor(&renderer_, 255, 255, 255, 255);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        part ? SDL_RenderFillRect(&renderer_, nullptr)
             : SDL_RenderClear(&renderer_);  // a clear is never clipped
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const Stroke* const stroke = strokes[i];
        // The next one's pixels come from memory while this one is drawn.
        if (i + 1 < strokes.size()) prefetch(*strokes[i + 1]);
        if (stroke->view.empty() || unseen(*stroke)) continue;
        if (stroke->view != view) clipTo(view = stroke->view);
        if (i >= cuts.size() || cuts[i].count == 0) {
            draw(*stroke, SDL_BLENDMODE_BLEND);
            continue;
        }
        for (const Rect& piece : std::span(pieces_).subspan(cuts[i].from, cuts[i].count)) {
            part_ = piece;
            clipTo(view);
            draw(*stroke, SDL_BLENDMODE_BLEND);
        }
        part_ = part;
        clipTo(view);
    }
}

void Renderer::prefetch(const Stroke& stroke) {
    if (!turnsOwn_ || std::holds_alternative<Fill>(stroke.what) || unseen(stroke)) return;
    const Matrix matrix = toPixels_ * stroke.matrix;
    if (matrix.b == 0 && matrix.c == 0) return;
    Sprite* const sprite = spriteOf(stroke, false);
    if (!sprite || !sprite->texture) return;
    // A small one's pixels are a few lines, which strokes that share it, as the parts of the friends in
    // a thought bubble do, have read a moment before: asking for them costs more than it saves.
    constexpr int kLeast = 32 * 32;
    int width = 0, height = 0;
    SDL_QueryTexture(sprite->texture.get(), nullptr, nullptr, &width, &height);
    if (width * height <= kLeast) return;
    const Pixels pixels = sprites_.pixelsOf(*sprite);
    SDL_Surface* const canvas = canvas_();
    if (pixels.data.empty() || !canvas) return;
    // As `drawCheaply` lays the pixels, within the clip set now, which the strokes of a part mostly share.
    const Rect& box = sprite->box;
    prefetchTurned(pixels,
                   matrix * Matrix::moved({box.x, box.y}) *
                       Matrix::scaled(box.width / pixels.width, box.height / pixels.height),
                   canvas->w, canvas->h, clip_);
}

bool Renderer::prepareAhead(std::span<const Stroke> picture, std::span<const Stroke> also, bool rasterising) {
    constexpr double kStagesACall = 0.2;  // rasterised in a few milliseconds on a few threads
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    // A picture's drawings under its last backdrop will not be seen.
    const auto seen = [&](std::span<const Stroke> strokes) {
        const auto backdrop = std::find_if(strokes.rbegin(), strokes.rend(), [&](const Stroke& stroke) {
            return mayHideAll(stroke, kStageRect);
        });
        return backdrop == strokes.rend()
                   ? strokes
                   : strokes.last(static_cast<std::size_t>(backdrop - strokes.rbegin()) + 1);
    };
    const std::array both{seen(picture), seen(also)};
    const bool ready = sprites_.prepareAhead(both, rasterising ? kStagesACall * width * height : 0);
    sprites_.letGoForeseen();
    return ready;
}

bool Renderer::mayHideAll(const Stroke& stroke, const Rect& area) {
    if (stroke.matrix != Matrix{} || stroke.halo.radius > 0 || colourOf(stroke).a < 255 ||
        !covers(stroke.view, area))
        return false;
    if (const auto* fill = std::get_if<Fill>(&stroke.what)) return covers(fill->rect, area);
    const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
    return drawing && area == kStageRect && covers((*drawing)->box, area);
}

bool Renderer::hidesAll(const Stroke& stroke, const Rect& area) {
    if (!mayHideAll(stroke, area)) return false;
    if (std::holds_alternative<Fill>(stroke.what)) return true;
    // A sprite whose pixels were let go still tells, as the last scene's backdrop is asked: it is
    // not read back for that.
    if (const Sprite* sprite = spriteOf(stroke, false)) {
        sprites_.keepMade(std::span(&stroke, 1));
        return sprite->coversStage;
    }
    return spriteOf(stroke, true)->coversStage;
}

std::span<const Stroke> Renderer::seenPart(const Picture& picture, const Rect& area) {
    const auto backdrop = std::find_if(picture.rbegin(), picture.rend(),
                                       [&](const Stroke& stroke) { return hidesAll(stroke, area); });
    return {backdrop == picture.rend() ? picture.begin() : std::prev(backdrop.base()), picture.end()};
}

std::optional<std::vector<Rect>> Renderer::changed(std::span<const Stroke> before,
                                                   std::span<const Stroke> now) {
    // What is alike at both ends is left; in between, strokes are compared pair by pair, and where
    // the counts differ, as when a flake of snow comes or goes among others that fall, those that
    // came or went are passed over where the next alike stroke shows it: what stands after them is
    // still paired with itself, rather than all of it taken.
    const std::size_t shorter = std::min(before.size(), now.size());
    std::size_t first = 0, last = 0;
    // One that stands but is to be copied otherwise than it was is drawn again, as if it had changed.
    const auto alike = [&](const Stroke& was, const Stroke& is) { return was == is && !resettled(was, is); };
    while (first < shorter && alike(before[first], now[first])) ++first;
    while (last < shorter - first && alike(before[before.size() - 1 - last], now[now.size() - 1 - last]))
        ++last;
    const auto old = before.subspan(first, before.size() - first - last);
    const auto young = now.subspan(first, now.size() - first - last);

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    std::vector<Rect> damage, pieces, left;
    // A stroke that stays as it was, and hides all under it somewhere, as the panel of a box over a
    // level does the friends who sway behind it, leaves what changed under it there as it was. Those
    // that stay are found as the strokes are paired, each above every change found before it.
    std::vector<const Stroke*> covers;
    const auto stays = [&](const Stroke& stroke) {
        if (coversOwn_ && copiedAsItIs(stroke)) covers.push_back(&stroke);
    };
    struct Change {
        const Stroke* stroke;
        bool drawnNow;
        std::size_t under;      ///< the covers from this one on lie above it
        bool replaces = false;  ///< drawn now in the place of the one before it, which went
    };
    std::vector<Change> changes;
    // Of the covers, those that hide anything, in order, and the edges of all that those from each on
    // hide: told once the first change asks, so that a change that lies clear of them all, as a friend
    // who sways does of the panels over the room, looks at none of them.
    struct Hiding {
        Rect hides;
        double left, top, right, bottom;  ///< of all that it and those after it hide
    };
    std::vector<Hiding> hiding;
    std::vector<std::size_t> hidingFrom;  ///< of each cover, the first of `hiding` from it on
    const auto tellHiding = [&] {
        hidingFrom.reserve(covers.size() + 1);
        for (const Stroke* cover : covers) {
            hidingFrom.push_back(hiding.size());
            if (const auto hides = hiddenBy(*cover)) hiding.push_back({*hides, 0, 0, 0, 0});
        }
        hidingFrom.push_back(hiding.size());
        for (std::size_t m = hiding.size(); m-- > 0;) {
            Hiding& one = hiding[m];
            one.left = one.hides.x, one.top = one.hides.y;
            one.right = one.hides.right(), one.bottom = one.hides.bottom();
            if (m + 1 == hiding.size()) continue;
            const Hiding& after = hiding[m + 1];
            one.left = std::min(one.left, after.left), one.top = std::min(one.top, after.top);
            one.right = std::max(one.right, after.right), one.bottom = std::max(one.bottom, after.bottom);
        }
    };
    // Of the box, what the covers from `under` on leave in sight.
    const auto addSeen = [&](const Rect& box, std::size_t under) {
        constexpr std::size_t kMostPieces = 16;
        if (hidingFrom.empty()) tellHiding();
        pieces.assign(1, box);
        for (std::size_t m = hidingFrom[under]; m < hiding.size() && !pieces.empty(); ++m) {
            // Where the box overlaps what one hides, it reaches within the edges of them all.
            const Hiding& cover = hiding[m];
            if (cover.right <= box.x || box.right() <= cover.left || cover.bottom <= box.y ||
                box.bottom() <= cover.top)
                break;
            if (!cover.hides.overlaps(box)) continue;
            left.clear();
            for (const Rect& piece : pieces) subtract(piece, cover.hides, left);
            pieces.swap(left);
            if (pieces.size() > kMostPieces) {
                pieces.assign(1, box);
                break;
            }
        }
        damage.insert(damage.end(), pieces.begin(), pieces.end());
    };
    // Where it reaches, on whole pixels with a pixel of room for smoothing; none where that cannot be
    // told, and an empty one where it lies outside the output.
    const auto reachOf = [&](const Stroke& stroke, bool drawnNow) -> std::optional<Rect> {
        // A plain fill is drawn as a rectangle, without pixels of its own to make first.
        const bool plain = std::holds_alternative<Fill>(stroke.what) && stroke.halo.radius <= 0;
        const auto box =
            drawnNow && !plain ? std::optional(boxOf(stroke, *spriteOf(stroke, true))) : boxOf(stroke);
        if (!box) return {};
        const double left = std::floor(box->x) - 1, top = std::floor(box->y) - 1;
        return Rect{left, top, std::ceil(box->right()) + 1 - left, std::ceil(box->bottom()) + 1 - top}
            .intersected(whole);
    };
    const auto change = [&](const Stroke& stroke, bool drawnNow) {
        changes.push_back({&stroke, drawnNow, covers.size()});
    };
    for (std::size_t i = 0, j = 0; i < old.size() || j < young.size();) {
        if (i < old.size() && j < young.size() && alike(old[i], young[j])) {
            stays(young[j]);
            ++i, ++j;
            continue;
        }
        // As many strokes as the counts still differ by, at most, came in here or went.
        const std::size_t oldLeft = old.size() - i, youngLeft = young.size() - j;
        std::size_t came = 0, went = 0;
        for (std::size_t k = 1; i < old.size() && k <= youngLeft - std::min(youngLeft, oldLeft) && !came; ++k)
            if (old[i] == young[j + k]) came = k;
        for (std::size_t k = 1; j < young.size() && k <= oldLeft - std::min(youngLeft, oldLeft) && !went; ++k)
            if (old[i + k] == young[j]) went = k;
        if (came || went) {
            for (; came > 0; --came) change(young[j++], true);
            for (; went > 0; --went) change(old[i++], false);
            continue;
        }
        if (i < old.size()) change(old[i++], false);
        if (j < young.size()) {
            change(young[j++], true);
            changes.back().replaces =
                i > 0 && changes.size() > 1 && changes[changes.size() - 2].stroke == &old[i - 1];
        }
    }
    for (const Stroke& stroke : now.last(last)) stays(stroke);
    // A stroke that took the place of another, as a part of a friend who sways does from one frame to
    // the next, mostly lies where that one lay: the two are seen as one, where that adds little, so that
    // what hides them is asked once, and there are half as many parts to make few of.
    constexpr double kSpare = 64 * 64;  // pixels, as `merge` spares them
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const Change& changed = changes[k];
        if (unseen(*changed.stroke)) continue;
        const auto reach = reachOf(*changed.stroke, changed.drawnNow);
        if (!reach) return {};
        if (k + 1 < changes.size() && changes[k + 1].replaces && !unseen(*changes[k + 1].stroke)) {
            const auto next = reachOf(*changes[k + 1].stroke, true);
            if (!next) return {};
            const Rect both = reach->united(*next);
            const auto area = [](const Rect& rect) { return rect.width * rect.height; };
            if (!reach->empty() && !next->empty() && area(both) - area(*reach) - area(*next) <= kSpare) {
                addSeen(both, changed.under);
                ++k;
                continue;
            }
        }
        if (!reach->empty()) addSeen(*reach, changed.under);
    }
    // A stretched sprite that is cut by the edge of a part would be sampled a little differently
    // within it.
    std::vector<Rect> uncut;  // what such sprites reach
    for (const Stroke& stroke : now) {
        if (stroke.view.empty() || unseen(stroke) || clipsCleanly(stroke)) continue;
        if (const auto box = boxOf(stroke)) uncut.push_back(box->intersected(whole));
    }
    for (bool grown = true; grown;) {
        merge(damage);
        grown = false;
        for (const Rect& reach : uncut) {
            for (Rect& part : damage)
                if (reach.overlaps(part) && part.united(reach) != part) {
                    part = part.united(reach);
                    grown = true;
                }
        }
    }
    carve(damage, uncut);
    double area = 0;
    for (const Rect& part : damage) area += part.width * part.height;
    constexpr double kMostWorthIt = 0.75;  // of the output; beyond it, a whole frame costs no more
    if (area > kMostWorthIt * whole.width * whole.height) return {};
    return damage;
}

void Renderer::merge(std::vector<Rect>& parts) {
    // Two parts become one where that adds little to draw; a few large ones are drawn more cheaply
    // than many small ones, each of which goes over every shape that reaches into it.
    constexpr double kSpare = 64 * 64;  // pixels
    // Beyond some thirty, as where snow falls all over a room, the parts are made fewer; with only
    // eight, each flake's part was joined to others far off, and most of the room drawn again.
    constexpr std::size_t kMostParts = 32;
    // What drawing them as one costs more than drawing each, in pixels; what they share is drawn twice.
    const auto extra = [](const Rect& a, const Rect& b) {
        const Rect both = a.united(b);
        return both.width * both.height - a.width * a.height - b.width * b.height;
    };
    // A part that grows as another joins it may come to lie over one taken before, as a group of
    // friends does over one of their faces: it is looked at again, so that no pixel is drawn twice.
    std::vector<Rect> merged = std::move(parts);
    for (std::size_t before = 0; before != merged.size();) {
        before = merged.size();
        std::vector<Rect> joined;
        for (const Rect& part : merged) {
            const auto near =
                std::ranges::find_if(joined, [&](const Rect& other) { return extra(part, other) <= kSpare; });
            near == joined.end() ? joined.push_back(part) : void(*near = near->united(part));
        }
        merged = std::move(joined);
    }
    while (merged.size() > kMostParts) {
        std::size_t best = 0, with = 1;
        for (std::size_t i = 0; i < merged.size(); ++i)
            for (std::size_t j = i + 1; j < merged.size(); ++j)
                if (extra(merged[i], merged[j]) < extra(merged[best], merged[with])) best = i, with = j;
        merged[best] = merged[best].united(merged[with]);
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(with));
    }
    parts = std::move(merged);
}

void Renderer::carve(std::vector<Rect>& parts, std::span<const Rect> whole) {
    // A part that crosses others, as one between two figures that each move, is drawn again where
    // they are drawn. Parts are drawn in turn, so what a part shares with those drawn after it is
    // drawn over again: it is left out, and each pixel is still drawn last by the same part. So too
    // what it shares with one drawn before it that was left whole, as a hand that points at a friend
    // from below shares the friends' part: that one draws it, as every part draws each pixel alike. A
    // part is cut only where that saves a good share of it in a few pieces.
    constexpr double kLeastSaved = 0.1;
    constexpr std::size_t kMostPieces = 4;
    const auto area = [](const Rect& rect) { return rect.width * rect.height; };
    const auto pixel = [](double at) { return rounded(at); };
    std::vector<Rect> carved;
    std::vector<std::size_t> leftWhole;  // of the parts before, those drawn as they were
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Rect& part = parts[i];
        std::vector<Rect> pieces{part};
        const bool cuttable =
            std::ranges::none_of(whole, [&](const Rect& reach) { return reach.overlaps(part); });
        std::vector<std::size_t> others = leftWhole;
        for (std::size_t later = i + 1; later < parts.size(); ++later) others.push_back(later);
        for (std::size_t k = 0; cuttable && k < others.size(); ++k) {
            const Rect& other = parts[others[k]];
            std::vector<Rect> left;
            for (const Rect& piece : pieces) {
                const Rect shared = piece.intersected(other);
                // A piece keeps the part's left edge, and one that would have to begin right of what
                // is shared is not cut.
                if (shared.empty() || pixel(shared.right()) < pixel(piece.right())) {
                    left.push_back(piece);
                    continue;
                }
                // Above and below what is shared, across the piece; left of it, as high as it.
                const Rect around[] = {
                    {piece.x, piece.y, piece.width, shared.y - piece.y},
                    {piece.x, shared.bottom(), piece.width, piece.bottom() - shared.bottom()},
                    {piece.x, shared.y, shared.x - piece.x, shared.height}};
                // Parts are drawn on whole pixels; one that holds none is left out.
                for (const Rect& rest : around)
                    if (pixel(rest.x) < pixel(rest.right()) && pixel(rest.y) < pixel(rest.bottom()))
                        left.push_back(rest);
            }
            pieces = std::move(left);
        }
        double saved = area(part);
        for (const Rect& piece : pieces) saved -= area(piece);
        if (pieces.size() > kMostPieces || saved < kLeastSaved * area(part)) {
            pieces = {part};
            leftWhole.push_back(i);
        }
        carved.insert(carved.end(), pieces.begin(), pieces.end());
    }
    parts = std::move(carved);
}

std::optional<Rect> Renderer::hiddenBy(const Stroke& stroke) {
    // Copied pixel for pixel as it is and blended, by our own code or by SDL, an opaque pixel takes
    // the place of the one under it.
    const SDL_Color colour = colourOf(stroke);
    const Matrix matrix = toPixels_ * stroke.matrix;
    if (!coversOwn_ || !std::holds_alternative<DrawingPtr>(stroke.what) || stroke.halo.radius > 0 ||
        colour.r != 255 || colour.g != 255 || colour.b != 255 || colour.a != 255 || matrix.b != 0 ||
        matrix.c != 0 || matrix.a <= 0 || matrix.d <= 0)
        return {};
    Sprite* const sprite = spriteOf(stroke, false);
    if (!sprite || !sprite->texture) return {};
    // On whole pixels, as `drawCheaply` places it; at its own size, not stretched.
    const Rect to = matrix.apply(sprite->box);
    const auto pixel = [](double at) { return static_cast<int>(rounded(at)); };
    int width = 0, height = 0;
    SDL_QueryTexture(sprite->texture.get(), nullptr, nullptr, &width, &height);
    if (pixel(to.width) != width || pixel(to.height) != height) return {};
    if (!sprite->opaque) {
        const Pixels pixels = sprites_.pixelsOf(*sprite, sprite->texture.get());
        if (pixels.data.empty()) return {};
        sprite->opaque = opaqueIn(pixels);
    }
    const SDL_Rect& opaque = *sprite->opaque;
    const Rect view = toPixels_.apply(stroke.view);
    const Rect hidden =
        Rect{static_cast<double>(pixel(to.x) + opaque.x), static_cast<double>(pixel(to.y) + opaque.y),
             static_cast<double>(opaque.w), static_cast<double>(opaque.h)}
            .intersected({static_cast<double>(pixel(view.x)), static_cast<double>(pixel(view.y)),
                          static_cast<double>(pixel(view.right()) - pixel(view.x)),
                          static_cast<double>(pixel(view.bottom()) - pixel(view.y))});
    return hidden.empty() ? std::nullopt : std::optional(hidden);
}

std::optional<Rect> Renderer::hiddenByTurned(const Stroke& stroke, const std::optional<Rect>& reach) {
    // Turned by our own code, as `drawCheaply` lays it, an opaque pixel untinted takes the place of
    // the one under it.
    const Matrix matrix = toPixels_ * stroke.matrix;
    // One that hides little is not worth holding everything under it against. What it hides lies
    // within its box, the middle of each pixel of it, so a small one's, as a friend's in a thought
    // bubble, is not looked for.
    constexpr int kLeast = 32 * 32;
    if (!coversOwn_ || !std::holds_alternative<DrawingPtr>(stroke.what) || stroke.halo.radius > 0 ||
        (matrix.b == 0 && matrix.c == 0) || stroke.tint != kWhite ||
        (reach && (reach->width + 2) * (reach->height + 2) < kLeast) || colourOf(stroke).a != 255)
        return {};
    Sprite* const sprite = spriteOf(stroke, false);
    if (!sprite || !sprite->texture) return {};
    const Pixels pixels = sprites_.pixelsOf(*sprite);
    if (pixels.data.empty()) return {};
    if (!sprite->opaque) sprite->opaque = opaqueIn(pixels);
    const Rect& box = sprite->box;
    const Matrix toCanvas = matrix * Matrix::moved({box.x, box.y}) *
                            Matrix::scaled(box.width / pixels.width, box.height / pixels.height);
    const Rect view = toPixels_.apply(stroke.view);
    const auto pixel = [](double at) { return static_cast<int>(rounded(at)); };
    const SDL_Rect clip{pixel(view.x), pixel(view.y), pixel(view.right()) - pixel(view.x),
                        pixel(view.bottom()) - pixel(view.y)};
    const SDL_Rect hidden = coveredByTurned(toCanvas, {pixels.width, pixels.height}, *sprite->opaque, clip);
    if (hidden.w <= 0 || hidden.h <= 0 || hidden.w * hidden.h < kLeast) return {};
    return Rect{static_cast<double>(hidden.x), static_cast<double>(hidden.y), static_cast<double>(hidden.w),
                static_cast<double>(hidden.h)};
}

std::optional<Rect> Renderer::boxOf(const Stroke& stroke) {
    if (std::holds_alternative<Fill>(stroke.what) && stroke.halo.radius <= 0) return boxOf(stroke, {});
    const Sprite* sprite = spriteOf(stroke, false);
    return sprite ? std::optional(boxOf(stroke, *sprite)) : std::nullopt;
}

Rect Renderer::boxOf(const Stroke& stroke, const Sprite& sprite) {
    const Matrix matrix = toPixels_ * stroke.matrix;
    const auto* fill = std::get_if<Fill>(&stroke.what);
    if (fill && stroke.halo.radius <= 0) return matrix.apply(fill->rect);
    // Turned by our own code, a sprite changes only the pixels that read its ink: its clear edges
    // need not be drawn again. A pixel more all round leaves room for how a row steps through it.
    const Ink& ink = sprite.ink;
    if (turnsOwn_ && (matrix.b != 0 || matrix.c != 0) && sprite.texture && !ink.empty() &&
        ink.endColumn > ink.firstColumn) {
        const int width = static_cast<int>(ink.firstRun.size()) - ink.rows - 1, height = ink.rows;
        const double across = sprite.box.width / width, down = sprite.box.height / height;
        const int left = std::max(0, ink.firstColumn - 1), right = std::min(width, ink.endColumn + 1);
        const int top = std::max(0, ink.firstRow - 1), bottom = std::min(height, ink.endRow + 1);
        return matrix.apply(Rect{sprite.box.x + left * across, sprite.box.y + top * down,
                                 (right - left) * across, (bottom - top) * down});
    }
    return matrix.apply(sprite.box);
}

bool Renderer::clipsCleanly(const Stroke& stroke) {
    const Matrix matrix = toPixels_ * stroke.matrix;
    if (std::holds_alternative<Fill>(stroke.what) && stroke.halo.radius <= 0) return true;
    const bool turned = matrix.b != 0 || matrix.c != 0;
    if (cheaply_ && turned && canvas_) return true;  // every pixel is found alike, wherever it is cut
    const Sprite* sprite = spriteOf(stroke, false);
    if (!sprite || (!sprite->texture && sprite->ownGone.x == 0)) return true;
    if (cheaply_ && !turned) {
        // Copied pixel for pixel, at its own size or the one it was stretched to once; where what it is
        // copied from this frame is settled, only if that is of its size.
        const Rect to = matrix.apply(sprite->box);
        const SDL_Point size{static_cast<int>(rounded(to.width)), static_cast<int>(rounded(to.height))};
        if (SDL_Texture* const settled = settledFor(stroke)) {
            int width = 0, height = 0;
            SDL_QueryTexture(settled, nullptr, nullptr, &width, &height);
            return size.x == width && size.y == height;
        }
        int width = sprite->ownGone.x, height = sprite->ownGone.y;
        if (sprite->texture) SDL_QueryTexture(sprite->texture.get(), nullptr, nullptr, &width, &height);
        return (size.x == width && size.y == height) ||
               (sprite->resized && sprite->resizedTo.x == size.x && sprite->resizedTo.y == size.y);
    }
    // Copied pixel for pixel, or not at all.
    constexpr double kSame = 1e-9;
    return !turned && std::abs(matrix.a - sprite->scale) < kSame &&
           std::abs(matrix.d - sprite->scale) < kSame;
}

void Renderer::clipTo(const Rect& view) {
    const auto whole = [](double pixels) { return static_cast<int>(rounded(pixels)); };
    const auto clipOf = [&](const Rect& box) {
        return SDL_Rect{whole(box.x), whole(box.y), whole(box.right()) - whole(box.x),
                        whole(box.bottom()) - whole(box.y)};
    };
    const Rect box = toPixels_.apply(view);
    viewClip_ = clipOf(box);
    clip_ = part_ ? clipOf(box.intersected(*part_)) : viewClip_;
    SDL_RenderSetClipRect(&renderer_, &clip_);
}

void Renderer::draw(const Stroke& stroke, SDL_BlendMode blending) {
    const auto* fill = std::get_if<Fill>(&stroke.what);
    const Matrix matrix = toPixels_ * stroke.matrix;
    if (fill && stroke.halo.radius <= 0) {
        SDL_SetRenderDrawBlendMode(&renderer_, blending);
        if (!drawCheaply(nullptr, fill->rect, matrix, colourOf(stroke), blending))
            drawQuad(nullptr, fill->rect, matrix, colourOf(stroke));
    } else if (Sprite& sprite = *spriteOf(stroke, true); sprite.texture || sprite.ownGone.x > 0) {
        // One whose own texture was given back is copied as it was resized, or read back first.
        if (!sprite.texture && !copiedResized(sprite, matrix)) sprites_.ownTextureFor(sprite, stroke);
        if (sprite.texture) SDL_SetTextureBlendMode(sprite.texture.get(), blending);
        if (!drawCheaply(&sprite, sprite.box, matrix, colourOf(stroke), blending, settledFor(stroke))) {
            sprites_.ownTextureFor(sprite, stroke);
            SDL_SetTextureBlendMode(sprite.texture.get(), blending);
            drawQuad(sprite.texture.get(), sprite.box, matrix, colourOf(stroke));
        }
    }
}

bool Renderer::copiedResized(const Sprite& sprite, const Matrix& matrix) const {
    // As `drawCheaply` places it.
    if (!cheaply_ || matrix.b != 0 || matrix.c != 0 || !sprite.resized) return false;
    const Rect to = matrix.apply(sprite.box);
    return static_cast<int>(rounded(to.width)) == sprite.resizedTo.x &&
           static_cast<int>(rounded(to.height)) == sprite.resizedTo.y;
}

void Renderer::drawQuad(SDL_Texture* texture, const Rect& box, const Matrix& matrix, SDL_Color colour) {
    const auto corner = [&](float u, float v) {
        const Point at = matrix.apply(Point{box.x + u * box.width, box.y + v * box.height});
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, colour, {u, v}};
    };
    const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer_, texture, corners, 4, kTriangles, 6);
}

bool Renderer::fitsWhole(const SDL_Rect& place, const SDL_Surface& canvas) const {
    const SDL_Rect all{0, 0, canvas.w, canvas.h};
    SDL_Rect within{};
    return SDL_IntersectRect(&viewClip_, &all, &within) && place.x >= within.x && place.y >= within.y &&
           place.x + place.w <= within.x + within.w && place.y + place.h <= within.y + within.h;
}

Pixels Renderer::stretch(const Pixels& pixels, SDL_Texture& texture, SDL_Point size) {
    // SDL stretches a texture smoothed between its pixels this way before it blends it.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (size.x <= 0 || size.y <= 0 || SDL_GetTextureScaleMode(&texture, &mode) != 0 ||
        mode != SDL_ScaleModeLinear)
        return {};
    const auto count = static_cast<std::size_t>(size.x) * size.y;
    stretchedIn_ = drawn_;
    if (count > stretchedRoom_) {
        stretched_ = std::make_unique_for_overwrite<std::uint32_t[]>(count);
        stretchedRoom_ = count;
    }
    // Our own comes out as SDL's, pixel for pixel, where it can; SDL stretches the rest.
    if (stretchLikeSdl(pixels, size, stretched_.get()))
        return {std::span<const std::uint32_t>(stretched_.get(), count), size.x, size.y};
    const Owned<SDL_Surface> from(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data.data()), pixels.width,
                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
    const Owned<SDL_Surface> to(SDL_CreateRGBSurfaceWithFormatFrom(stretched_.get(), size.x, size.y, 32,
                                                                   size.x * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return {};
    return {std::span<const std::uint32_t>(stretched_.get(), count), size.x, size.y};
}

void Renderer::dropUnused() {
    sprites_.dropUnused();
    stretched_.reset();
    stretchedRoom_ = 0;
    mirrored_ = std::vector<std::uint32_t>();
}

Pixels Renderer::mirror(const Pixels& pixels, bool across, bool upsideDown) {
    const int width = pixels.width, height = pixels.height;
    mirroredIn_ = drawn_;
    mirrored_.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* const from = pixels.data.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::uint32_t* const to =
            mirrored_.data() + static_cast<std::ptrdiff_t>(upsideDown ? height - 1 - y : y) * width;
        across ? std::reverse_copy(from, from + width, to) : std::copy(from, from + width, to);
    }
    return {mirrored_, width, height};
}

Pixels Renderer::mirrorOf(Sprite& sprite, const SDL_Texture* texture, const Pixels& pixels, bool across,
                          bool upsideDown) {
    // Only a small one's are kept so, as a tinted copy is.
    constexpr std::size_t kMostKept = 256 * 256;
    if ((texture != sprite.texture.get() && texture != sprite.resized.get()) ||
        pixels.data.size() > kMostKept)
        return mirror(pixels, across, upsideDown);
    const std::size_t count = static_cast<std::size_t>(pixels.width) * pixels.height;
    if (sprite.mirroredFrom != texture || sprite.mirrored.size() != count ||
        sprite.mirroredAcross != across || sprite.mirroredUpsideDown != upsideDown) {
        const Pixels made = mirror(pixels, across, upsideDown);
        sprite.mirrored.assign(made.data.begin(), made.data.end());
        sprite.mirroredFrom = texture;
        sprite.mirroredAcross = across;
        sprite.mirroredUpsideDown = upsideDown;
    }
    return {sprite.mirrored, pixels.width, pixels.height};
}

bool Renderer::drawCheaply(Sprite* sprite, const Rect& box, const Matrix& matrix, SDL_Color colour,
                           SDL_BlendMode blending, SDL_Texture* settled) {
    if (!cheaply_) return false;
    if (matrix.b != 0 || matrix.c != 0) {
        SDL_Surface* const canvas = canvas_ && !SDL_GetRenderTarget(&renderer_) ? canvas_() : nullptr;
        const Pixels pixels = sprite ? sprites_.pixelsOf(*sprite, colour) : Pixels{};
        if (!canvas || (sprite && pixels.data.empty())) return false;
        const double width = sprite ? pixels.width : 1, height = sprite ? pixels.height : 1;
        const Matrix toCanvas =
            matrix * Matrix::moved({box.x, box.y}) * Matrix::scaled(box.width / width, box.height / height);
        SDL_RenderFlush(&renderer_);  // what was drawn before it lies under it
        return drawTurned(pixels, toCanvas, *canvas, clip_, colour, blending != SDL_BLENDMODE_NONE);
    }
    // On whole pixels, as a copy is made; its size does not change as it moves.
    const Rect to = matrix.apply(box);
    const auto whole = [](double pixels) { return static_cast<int>(rounded(pixels)); };
    const SDL_Rect place{whole(to.x), whole(to.y), whole(to.width), whole(to.height)};
    if (!sprite) {
        // A half-clear one is blended by our own code where it can draw on the canvas, as SDL blends it.
        SDL_Surface* const canvas = turnsOwn_ && blending == SDL_BLENDMODE_BLEND ? canvas_() : nullptr;
        SDL_Rect within{};
        if (canvas && SDL_IntersectRect(&place, &clip_, &within)) {
            SDL_RenderFlush(&renderer_);  // what was drawn before it lies under it
            if (fillLikeSdl(*canvas, within, colour)) return true;
        }
        SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
        return SDL_RenderFillRect(&renderer_, &place) == 0;
    }
    SDL_Texture* const texture = settled ? settled : sprites_.sizedTo(*sprite, {place.w, place.h});
    // A plain copy pixel for pixel is blended by our own code where it can draw on the canvas, as
    // SDL blends it, several pixels at a time and leaving out what is clear.
    const bool plain = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
    // Stretched to the size it is laid at; the sprite's own texture keeps what it was stretched to a while.
    const auto stretchedToPlace = [&](const Pixels& pixels) {
        const SDL_Point size{place.w, place.h};
        const auto stretchNow = [&] { return stretch(pixels, *texture, size); };
        return texture == sprite->texture.get() ? sprites_.stretchedTo(*sprite, size, stretchNow)
                                                : stretchNow();
    };
    if (turnsOwn_ && plain && blending == SDL_BLENDMODE_BLEND && matrix.a > 0 && matrix.d > 0) {
        const Pixels pixels = sprites_.pixelsOf(*sprite, texture);
        SDL_Surface* const canvas = pixels.data.empty() ? nullptr : canvas_();
        if (canvas && pixels.width == place.w && pixels.height == place.h) {
            SDL_RenderFlush(&renderer_);  // what was drawn before it lies under it
            if (drawCopy(pixels, {place.x, place.y}, *canvas, clip_)) return true;
        } else if (canvas && static_cast<long>(place.w) * place.h <= kMostStretched &&
                   fitsWhole(place, *canvas)) {
            // One that grows or shrinks, as a button that pulses, is stretched as SDL stretches it, and
            // then blended as a copy at that size. What is stretched is kept a while: a flake of snow
            // keeps a size of its own while another's holds the sprite's resized copy. It is stretched
            // whole where a part cuts it, as a whole frame stretches it, and only then cut: SDL would
            // stretch only what the part holds, and sample it otherwise.
            const Pixels stretched = stretchedToPlace(pixels);
            SDL_RenderFlush(&renderer_);
            if (!stretched.data.empty() && drawCopy(stretched, {place.x, place.y}, *canvas, clip_))
                return true;
        }
    }
    // One laid without blending at its own size, as a backdrop in a part drawn again, is copied by our
    // own code as SDL copies it.
    if (turnsOwn_ && plain && blending == SDL_BLENDMODE_NONE && matrix.a > 0 && matrix.d > 0) {
        const Pixels pixels = sprites_.pixelsOf(*sprite, texture);
        SDL_Surface* const canvas = pixels.data.empty() ? nullptr : canvas_();
        if (canvas && pixels.width == place.w && pixels.height == place.h) {
            SDL_RenderFlush(&renderer_);  // what was drawn before it lies under it
            if (copyUnblended(pixels, {place.x, place.y}, *canvas, clip_)) return true;
        }
    }
    // And so is a tinted or faded one, as SDL blends it, where it is copied at its own size; and a
    // mirrored one, as a friend who faces the other way, mirrored into pixels of our own first. One
    // tinted or faded that grows or shrinks, as a flake that fades in, is stretched first as SDL
    // stretches it before it blends it, and then blended so; what is stretched is kept a while, as
    // for a plain one.
    const bool mirrored = matrix.a < 0 || matrix.d < 0;
    if (turnsOwn_ && (!plain || mirrored) && blending == SDL_BLENDMODE_BLEND) {
        Pixels pixels = sprites_.pixelsOf(*sprite, texture);
        SDL_Surface* const canvas = pixels.data.empty() ? nullptr : canvas_();
        if (canvas && pixels.width == place.w && pixels.height == place.h) {
            if (mirrored) pixels = mirrorOf(*sprite, texture, pixels, matrix.a < 0, matrix.d < 0);
            SDL_RenderFlush(&renderer_);
            if (plain ? drawCopy(pixels, {place.x, place.y}, *canvas, clip_)
                      : drawCopy(pixels, {place.x, place.y}, *canvas, clip_, colour))
                return true;
        } else if (canvas && !mirrored && static_cast<long>(place.w) * place.h <= kMostStretched &&
                   fitsWhole(place, *canvas)) {
            const Pixels stretched = stretchedToPlace(pixels);
            SDL_RenderFlush(&renderer_);
            if (!stretched.data.empty() && drawCopy(stretched, {place.x, place.y}, *canvas, clip_, colour))
                return true;
        }
    }
    SDL_SetTextureBlendMode(texture, blending);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    const int flip = (matrix.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (matrix.d < 0 ? SDL_FLIP_VERTICAL : 0);
    if (!flip) return SDL_RenderCopy(&renderer_, texture, nullptr, &place) == 0;
    return SDL_RenderCopyEx(&renderer_, texture, nullptr, &place, 0, nullptr,
                            static_cast<SDL_RendererFlip>(flip)) == 0;
}

}  // namespace merrimix
