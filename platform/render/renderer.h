#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/sprites.h"

namespace merrimix {

/// Draws pictures on whatever an SDL renderer draws on.
class Renderer {
public:
    /// How shapes are drawn. SDL's software renderer fills the two triangles of a shape pixel by
    /// pixel, at many times the cost of a copy.
    enum class Method {
        Cheapest,   ///< one that is only moved, scaled or mirrored by a copy, and a turned one by our own
                    ///< code straight on the pixels of `canvas`, where it gives them
        Geometry,   ///< every one as two triangles
        Automatic,  ///< the cheapest where SDL draws in software, and geometry on a graphics card
    };

    /// `canvas`, if given, answers with the pixels that a software renderer draws on.
    Renderer(SDL_Renderer& renderer, const Files& files, Method method = Method::Automatic,
             std::function<SDL_Surface*()> canvas = {});

    /// Stretches `area` of the picture over the whole output. Given `before`, which the output still
    /// shows, as drawn by the last call with the same area, it draws again only where the two differ.
    void draw(const Picture& picture, const Rect& area = kStageRect, const Picture* before = nullptr);

    /// Rasterises a little more of a picture that is likely to be drawn soon, such as a stage's
    /// foreseen one, after the frame that `draw` began; with `rasterising` off it only keeps what is
    /// ready of it. True once all of it is ready.
    bool prepareAhead(const Picture& picture, bool rasterising = true) {
        return prepareAhead(picture, {}, rasterising);
    }
    /// The same for two pictures, each of which may show without the other: the drawings that one's
    /// backdrop hides in its own picture are left, and those of the other are not.
    bool prepareAhead(std::span<const Stroke> picture, std::span<const Stroke> also, bool rasterising);

    /// What tells the pixels that `draw` makes of the picture over `area`, on an output that showed
    /// nothing before, from those of any other picture, output, font or build of this renderer; the
    /// same from one run to the next.
    std::uint64_t fingerprint(const Picture& picture, const Rect& area = kStageRect);

    Sprites& sprites() { return sprites_; }
    /// Frees the sprites that the current frame has not used, and the room that large drawings were
    /// last mirrored or stretched in, which the next frame that does so makes again.
    void dropUnused();
    /// In pixels: the parts of the output that the last call drew on, or none if it may have drawn
    /// anywhere.
    const std::optional<std::vector<Rect>>& drawnArea() const { return damage_; }

private:
    /// False if something that was drawn before the stroke can be seen through it, as far as can be
    /// told without its pixels.
    bool mayHideAll(const Stroke& stroke, const Rect& area);
    /// True if nothing that was drawn before the stroke can be seen.
    bool hidesAll(const Stroke& stroke, const Rect& area);
    /// What is drawn of the picture: its last backdrop and what lies over it.
    std::span<const Stroke> seenPart(const Picture& picture, const Rect& area);
    /// In pixels: what the stroke hides of all that lies under it, as an opaque part of a picture copied
    /// at its own size does, whatever was drawn there; none where that cannot be told.
    std::optional<Rect> hiddenBy(const Stroke& stroke);
    /// The same for one turned by our own code, whose box in pixels is `reach` where that is known.
    std::optional<Rect> hiddenByTurned(const Stroke& stroke, const std::optional<Rect>& reach = {});
    /// In pixels: the parts of the output where what is seen of `now` differs from what was seen of
    /// `before`, or none if that is most of it.
    std::optional<std::vector<Rect>> changed(std::span<const Stroke> before, std::span<const Stroke> now);
    /// Makes one of parts that lie close together, and few of many.
    static void merge(std::vector<Rect>& parts);
    /// Leaves out of a part what others draw already, where that saves much of it and cuts none of
    /// the shapes that reach `whole`, which must each be drawn whole where they are drawn at all; what
    /// the parts cover together stays the same.
    static void carve(std::vector<Rect>& parts, std::span<const Rect> whole);
    /// Of `pieces_`, those within which a stroke is drawn in a part, where not the whole part.
    struct Cut {
        std::size_t from = 0, count = 0;
    };
    static constexpr std::size_t kHiddenAll = ~std::size_t{0};  ///< `from` of a cut with nothing left
    /// The pieces of `seen` that `hidden` leave, where drawing the stroke only within them saves
    /// enough; `from` is `kHiddenAll` where they leave nothing.
    Cut cutAround(const Rect& seen, std::span<const Rect> hidden, std::vector<Rect>& left,
                  const Stroke& stroke);
    /// Draws the backdrop, or white, and the strokes over it, within `part` of the output if given;
    /// or, `fromLayer`, the kept layer and then the strokes, the layer left out of those parts of
    /// `part` that opaque pixels of the strokes take the place of, `covered`. A stroke with a cut of
    /// its own is drawn only within its pieces.
    void drawArea(const Rect& area, const Stroke* backdrop, std::span<const Stroke* const> strokes,
                  const std::optional<Rect>& part, bool fromLayer = false, std::span<const Cut> cuts = {},
                  std::span<const Rect> covered = {});
    /// The stroke's sprite, made now if `make` and it has none yet; none if it has not been made.
    Sprite* spriteOf(const Stroke& stroke, bool make);
    /// Draws the whole output, keeping what the backdrop and the first `keep` strokes over it draw.
    void drawKeeping(const Rect& area, const Stroke* backdrop, std::span<const Stroke> strokes,
                     std::size_t keep, SDL_Surface& canvas);
    /// How many of the strokes `over` the backdrop to keep in a layer, from how many stayed as they
    /// were in the last frames; 0 for none.
    std::size_t worthKeeping(std::span<const Stroke> over);
    /// In pixels, if it can be told without rasterising anything.
    std::optional<Rect> boxOf(const Stroke& stroke);
    Rect boxOf(const Stroke& stroke, const Sprite& sprite);
    /// True if the stroke's pixels do not depend on where it is clipped.
    bool clipsCleanly(const Stroke& stroke);
    /// True if `drawCheaply` copies the sprite at that matrix just as it was resized.
    bool copiedResized(const Sprite& sprite, const Matrix& matrix) const;
    void clipTo(const Rect& view);
    void draw(const Stroke& stroke, SDL_BlendMode blending);
    /// Asks ahead for the pixels that drawing the stroke reads, where it is a turned sprite made already
    /// that our own code draws.
    void prefetch(const Stroke& stroke);
    void drawQuad(SDL_Texture* texture, const Rect& box, const Matrix& matrix, SDL_Color colour);
    /// Draws the sprite, or a fill where there is none, by a copy if it is only moved, scaled or
    /// mirrored, and by our own code if it is turned and the canvas can be drawn on; answers whether
    /// it did.
    bool drawCheaply(Sprite* sprite, const Rect& box, const Matrix& matrix, SDL_Color colour,
                     SDL_BlendMode blending, SDL_Texture* settled = nullptr);
    /// Settles, for the backdrop if given and then each of the strokes in turn, as a whole frame draws
    /// them, the texture of its sprite that it is copied from this frame: its own, or one resized to
    /// the size that it is copied at. Strokes that share a sprite at sizes of their own take its
    /// resized copy from each other as each is copied, so a part drawn again, which copies only
    /// some of them, would leave others with another copy than a whole frame gives them, and draw
    /// them otherwise; and what is told to clip cleanly as the parts are found is what is drawn.
    void settleSizes(const Stroke* backdrop, std::span<const Stroke> strokes);
    /// The texture settled for the stroke this frame; none where it was not.
    SDL_Texture* settledFor(const Stroke& stroke) const;
    /// True if the stroke, which stands as `was` did in the last picture drawn, is settled this frame to
    /// be copied otherwise than it was, where that tells its pixels: it is to be drawn again.
    bool resettled(const Stroke& was, const Stroke& now) const;
    /// True if `place` lies within the view's clip and the canvas, where a whole frame cuts a copy to
    /// it nowhere; a part may cut it still.
    bool fitsWhole(const SDL_Rect& place, const SDL_Surface& canvas) const;
    /// The pixels stretched to `size` as SDL stretches those of `texture` for a copy, in pixels of
    /// this renderer's that the next call overwrites; none where SDL would stretch them otherwise.
    Pixels stretch(const Pixels& pixels, SDL_Texture& texture, SDL_Point size);
    /// The pixels mirrored across, upside down or both, in pixels of this renderer's that the next
    /// call overwrites.
    Pixels mirror(const Pixels& pixels, bool across, bool upsideDown);
    /// The same for the pixels of `texture`, one of the sprite's, kept with the sprite.
    Pixels mirrorOf(Sprite& sprite, const SDL_Texture* texture, const Pixels& pixels, bool across,
                    bool upsideDown);

    /// The sprites of the strokes of the picture being drawn, by their place in it, as they were
    /// found: each is looked up once a frame rather than for each part of it drawn again and each
    /// time its box is measured. `made` where it was asked for by one that makes it.
    struct Found {
        Sprite* sprite = nullptr;
        bool made = false;
    };
    std::span<const Stroke> drawing_;
    std::vector<Found> found_;
    /// The sprites of the last picture drawn, by their place in it, with what each was found for: a
    /// picture drawn over it as it showed is compared with it stroke by stroke, and where a stroke
    /// is that very one, it is measured by the sprite it was drawn with, not looked up again.
    struct Seen {
        const Drawing* drawing = nullptr;
        Matrix matrix;
        double halo = 0;
        Sprite* sprite = nullptr;
        /// Settled to be copied pixel for pixel (1) or stretched (0); -1 for neither.
        std::int8_t atSize = -1;
    };
    const Stroke* lastDrawing_ = nullptr;
    std::uint64_t seenBeforeClears_ = 0;  ///< the sprites' clears when it was drawn
    std::vector<Seen> seen_;
    /// What `settleSizes` settled for a stroke: the texture, whether it is of the size that the stroke
    /// is copied at, and whether that tells its pixels, as where the edge of its view or of the output
    /// ends within it, SDL stretching only what is left of it.
    struct Settled {
        SDL_Texture* texture = nullptr;
        bool atSize = false, tells = false;
    };
    std::vector<Settled> sized_;     ///< by the place of each stroke in the picture being drawn
    std::vector<Rect> pieces_;       ///< of the part being drawn, that strokes are cut to
    std::vector<Sprite*> prepared_;  ///< what `Sprites::prepare` finds, before it goes into `found_`
    /// What `stretch` made last, in room kept for the largest it made; SDL fills it, so it is not
    /// cleared first.
    std::unique_ptr<std::uint32_t[]> stretched_;
    std::size_t stretchedRoom_ = 0;
    std::vector<std::uint32_t> mirrored_;  ///< what `mirror` made last
    /// Of the calls to `draw`: this one, and the last that stretched or mirrored. The room for that
    /// goes once a second's frames have not used it, so that one large drawing mirrored in a scene
    /// that has gone, or in its first frame alone, does not hold megabytes for the rest of the run.
    long drawn_ = 0, stretchedIn_ = 0, mirroredIn_ = 0;
    static constexpr long kRoomKeptFor = 25;

    SDL_Renderer& renderer_;
    bool cheaply_ = false;   ///< rather than drawing every shape as geometry
    bool turnsOwn_ = false;  ///< this frame, turned sprites are drawn by our own code
    /// This frame, an opaque pixel copied on the canvas takes the place of the one under it, what
    /// that was telling nothing, as the top byte of the window's pixels is not shown.
    bool coversOwn_ = false;
    Sprites sprites_;
    std::function<SDL_Surface*()> canvas_;
    SDL_Rect clip_{};      ///< in pixels
    SDL_Rect viewClip_{};  ///< the same, of the view alone, as a whole frame clips it
    Matrix toPixels_;
    std::optional<std::vector<Rect>> damage_;  ///< in pixels: where this frame is drawn, if not everywhere
    std::optional<Rect> part_;                 ///< of it, that is being drawn
    SDL_Point drawnFor_{};                     ///< the output's size at the last call
    Rect drawnOver_;                           ///< the area of the picture that it drew
    std::optional<Stroke> lastBackdrop_;       ///< of the last call, if it had one

    /// Without a graphics card, what the backdrop and the first strokes over it drew, where they
    /// stay as they were from frame to frame: a part drawn again starts from it, rather than
    /// blending each of them again.
    struct Layer {
        Owned<SDL_Surface> pixels;
        std::size_t strokes = 0;  ///< over the backdrop; 0 while it holds nothing that stands
        Rect area;
        bool backdrop = false;  ///< rather than white
    } layer_;
    static constexpr std::size_t kFramesWatched = 8;
    /// For the last frames drawn over one before, the strokes over the backdrop that stayed as they were.
    std::array<long, kFramesWatched> alike_{};
    std::size_t watched_ = 0;   ///< frames counted into `alike_`, up to its size
    long sinceKept_ = 1 << 20;  ///< frames since the layer was last made
};

}  // namespace merrimix
