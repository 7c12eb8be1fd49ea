/*
 * Turns text into bitmaps, with a font opened once from a file held in memory. Each call sets the
 * size on that shared font, renders the text line by line, and then merges the alpha of the lines
 * into one bitmap placed around the origin by alignment. Without a font, the result is an empty
 * bitmap.
 */
#include "platform/render/font.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "stage/log.h"

namespace merrimix {
namespace {

const std::string kFontFile = "fonts/fredoka.woff";

/// How much of a line's width lies to the left of the origin.
int leftOfOrigin(int width, Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? width / 2 : width;
}

void copyAlpha(const SDL_Surface& line, Bitmap& bitmap, int left, int top) {
    for (int y = 0; y < std::min(line.h, bitmap.height - top); ++y) {
        const auto* row = static_cast<const Uint32*>(line.pixels) + y * line.pitch / 4;
        for (int x = 0; x < line.w; ++x) {
            std::uint8_t& alpha = bitmap.at(left + x, top + y).a;
            // Neighbouring lines may overlap, so the stronger alpha wins and neither line erases
            // the other.
            alpha = std::max(alpha, static_cast<std::uint8_t>(row[x] >> 24));
        }
    }
}

}  // namespace

Font::Font(const Files& files) : file_(files.read(kFontFile).value_or("")) {
    const DrawingLibraries& ttf = drawingLibraries();
    ttf.init();
    if (!file_.empty()) font_.reset(ttf.openFont(streamOf(file_), SDL_TRUE, 24));
    if (font_)
        ttf.setHinting(font_.get(), TTF_HINTING_NONE);  // hints would change a text's width with its scale
    else
        logError("cannot read the font " + kFontFile);
}

Font::~Font() {
    // Closed here because members are destroyed only after this body, when the library has already
    // quit.
    font_.reset();
    drawingLibraries().quit();
}

Bitmap Font::rasterise(const Text& text, double scale) {
    if (!font_ || text.size <= 0) return {};
    const DrawingLibraries& ttf = drawingLibraries();
    const int size = std::max(1, static_cast<int>(std::lround(text.size * scale)));
    ttf.setSize(font_.get(), size);

    std::vector<Owned<SDL_Surface>> lines;
    int width = 0;
    std::istringstream words(text.text);
    for (std::string line; std::getline(words, line);) {
        // A line that yields no surface keeps its place, so it still counts towards the height.
        lines.emplace_back(ttf.renderBlended(font_.get(), line.c_str(), {255, 255, 255, 255}));
        if (lines.back()) width = std::max(width, lines.back()->w);
    }
    if (width == 0) return {};

    const int lineSkip = ttf.lineSkip(font_.get());
    const int height = lineSkip * (static_cast<int>(lines.size()) - 1) + ttf.height(font_.get());
    Bitmap bitmap(-leftOfOrigin(width, text.align) - 1, -height / 2 - 1, width + 2, height + 2,
                  size / text.size);
    int top = 1;
    for (const Owned<SDL_Surface>& line : lines) {
        if (line) copyAlpha(*line, bitmap, -leftOfOrigin(line->w, text.align) - bitmap.left, top);
        top += lineSkip;
    }
    return bitmap;
}

}  // namespace merrimix
