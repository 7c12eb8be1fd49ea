#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sdl.h"
#include "stage/geometry.h"

namespace merrimix {

/// Whether the processor has AVX2, with which our own code blends, copies and stretches eight pixels at
/// once.
bool hasAvx2();

/// The pixels of a row or column from the first with any ink to just after the last; `first == end` for
/// none.
struct InkSpan {
    std::uint16_t first = 0, end = 0;
};

/// Where a sprite's ink lies: in each row, and then in each column, the runs of pixels with any ink,
/// a run going on over a gap of only a few clear ones; and the least and most of column plus row,
/// and of column less row, of the pixels with ink, which bound it at any turn.
struct Ink {
    std::vector<InkSpan> runs;
    std::vector<std::uint32_t> firstRun;  ///< of each row and column, and one past the last
    int rows = 0;
    int leastSum = 0, mostSum = -1, leastDifference = 0, mostDifference = -1;
    /// The columns and rows from the first with any ink to just after the last; all 0 for none.
    int firstColumn = 0, endColumn = 0, firstRow = 0, endRow = 0;

    std::span<const InkSpan> runsOf(std::size_t line) const {
        return {runs.data() + firstRun[line], runs.data() + firstRun[line + 1]};
    }
    bool empty() const { return firstRun.empty(); }
    std::size_t bytes() const {
        return runs.size() * sizeof(InkSpan) + firstRun.size() * sizeof(std::uint32_t);
    }
};

/// Pixels of a sprite as 0xAARRGGBB with straight alpha, row after row, and where known, their ink,
/// outside which they are clear.
struct Pixels {
    std::span<const std::uint32_t> data;
    int width = 0, height = 0;
    const Ink* ink = nullptr;
    /// Where every pixel with any ink is white, as a halo's are, and this is known: the alpha of
    /// each, a byte a pixel in the same order, which `drawTurned` may read in the pixels' place.
    std::span<const std::uint8_t> alphas = {};
};

/// The ink of `pixels`.
Ink inkOf(const Pixels& pixels);

/// Writes each of `pixels` times `tint` to `to`, of the same size, as `drawTurned` tints them.
void tintPixels(std::span<const std::uint32_t> pixels, std::span<std::uint32_t> to, SDL_Color tint);

/// The alpha of each of `pixels`, a byte each, where every one with any ink is white; none elsewhere.
std::vector<std::uint8_t> alphasOfWhite(std::span<const std::uint32_t> pixels);

/// Draws `source`, or where it has no pixels a rectangle of `tint`, through `matrix` from its pixels to
/// those of `target`, within `clip`: the pixel whose middle each of the target's middles maps to, times
/// `tint`, blended as SDL blends, or copied with `blend` off. The target's pixels are 32 bits with red,
/// green and blue in that order from the top byte down, as SDL's own software draws on; false for any
/// other. SDL's software renderer draws turned shapes as triangles, at many times the cost.
bool drawTurned(const Pixels& source, const Matrix& matrix, SDL_Surface& target, const SDL_Rect& clip,
                SDL_Color tint, bool blend);

/// A row of the target that `drawTurned` draws: from `first` to before `end`, the source point under
/// it being found at the row's own first pixel `own`, wherever the clip begins.
struct TurnedRow {
    int y = 0, own = 0, first = 0, end = 0;
    bool operator==(const TurnedRow&) const = default;
};

/// The rows that `drawTurned` draws `source` on, through `matrix` within `clip`, blended or not: in
/// `tracked` as it finds them, adding from each row to the next, and in `workedOut` as each row's own
/// sums find it. False, with both empty, where it draws nothing or works out every row anyway.
bool turnedRows(const Pixels& source, const Matrix& matrix, SDL_Surface& target, const SDL_Rect& clip,
                bool blend, std::vector<TurnedRow>& tracked, std::vector<TurnedRow>& workedOut);

/// Of the target's pixels within `clip` that `drawTurned` draws a source of `size` on through `matrix`,
/// an upright rectangle each of which takes one of the source's pixels within `opaque`, as large as
/// may be told from the matrix alone; empty for none. Where those are opaque and untinted, nothing
/// drawn under that rectangle before can be seen.
SDL_Rect coveredByTurned(const Matrix& matrix, SDL_Point size, const SDL_Rect& opaque, const SDL_Rect& clip);

/// Blends `source` pixel for pixel onto `target`, its top left corner at `at`, within `clip`, as
/// SDL's software renderer blends a plain copy: each channel is colour times alpha plus under times
/// the rest, each product divided by 256 and dropping its fraction, alpha's colour side being 255;
/// a clear pixel leaves the one under it, and an opaque one takes its place. It skips what lies
/// outside the ink, and blends eight pixels at a time where the processor can. False, drawing
/// nothing, for a target of another kind than `drawTurned` takes, or where SDL here is found to
/// blend otherwise, as another build of it might.
bool drawCopy(const Pixels& source, SDL_Point at, SDL_Surface& target, const SDL_Rect& clip);

/// Blends `source` pixel for pixel times `tint` onto `target`, its top left corner at `at`, within
/// `clip`, as SDL's software renderer blends a tinted copy: each channel times the tint's, alpha
/// times the tint's alpha, the colour then times that alpha, plus the pixel under it times the rest,
/// each product divided by 255 and dropping its fraction; four pixels at a time where the processor
/// can. False, drawing nothing, for a target of another kind than `drawTurned` takes, or where SDL
/// here is found to blend a tinted copy otherwise.
bool drawCopy(const Pixels& source, SDL_Point at, SDL_Surface& target, const SDL_Rect& clip, SDL_Color tint);
/// The same, without asking whether SDL blends so.
bool tintCopy(const Pixels& source, SDL_Point at, SDL_Surface& target, const SDL_Rect& clip, SDL_Color tint);

/// Blends a rectangle of `colour`, neither clear nor opaque, over `area` of `target`, as SDL's
/// software renderer blends a fill: each channel of the pixel under it times the rest of the alpha,
/// plus the colour's times its alpha, each product divided by 255 and dropping its fraction; eight
/// or four pixels at a time where the processor can. A night that tints a whole room is laid so over
/// each part drawn again. False, drawing nothing, for a target of another kind than `drawTurned` takes,
/// or where SDL here is found to blend a fill otherwise.
bool fillLikeSdl(SDL_Surface& target, const SDL_Rect& area, SDL_Color colour);
/// The same, without asking whether SDL blends so.
bool fillOver(SDL_Surface& target, const SDL_Rect& area, SDL_Color colour);

/// Asks for the lines of `source` that `drawTurned` reads to draw it so within `clip`, on a target
/// of that size, ahead of the drawing.
void prefetchTurned(const Pixels& source, const Matrix& matrix, int targetWidth, int targetHeight,
                    const SDL_Rect& clip);

}  // namespace merrimix
