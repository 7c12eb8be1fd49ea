#pragma once

#include "platform/render/bitmap.h"
#include "platform/sdl.h"
#include "stage/services.h"

namespace merrimix {

/// The app's one typeface. If its file is missing that is logged, and texts stay blank.
class Font {
public:
    explicit Font(const Files& files);
    ~Font();

    /// In white, at the whole font size that is nearest to `scale`.
    Bitmap rasterise(const Text& text, double scale);
    /// What its file holds.
    const std::string& file() const { return file_; }

private:
    std::string file_;
    Owned<TTF_Font> font_;
};

}  // namespace merrimix
