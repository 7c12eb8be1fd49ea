#pragma once

#include <memory>
#include <span>

#include "stage/picture.h"
#include "stage/services.h"

namespace merrimix {

/// Draws pictures as the window does, but needs no display.
class Camera {
public:
    /// `Best` is OpenGL where there is any.
    enum class Drawn { Best, InSoftware };

    /// `files` has the font.
    explicit Camera(const Files& files, int width = 1280, int height = 768, Drawn drawn = Drawn::Best);
    ~Camera();

    /// Stretches `area` of the picture over the whole image, and waits until it is drawn.
    void draw(const Picture& picture, const Rect& area = kStageRect);
    /// Rasterises a little more of a picture that is likely to be drawn soon, or of two that each may
    /// show. True once all is ready.
    bool prepareAhead(std::span<const Stroke> picture, std::span<const Stroke> also = {});
    Colour pixel(int x, int y) const;
    /// Writes what was last drawn as a PNG file.
    bool save(const std::string& file) const;

    /// Frees the bitmaps that the last picture did not use.
    void collectGarbage();
    std::size_t bitmapBytes() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace merrimix
