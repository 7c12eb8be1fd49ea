#include "platform/render/sprites.h"

#include <algorithm>
#include <cmath>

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
constexpr double kStagesKept = 6;  ///< beyond so many stages' worth of pixels, the stalest sprites go

/// About how large the shape is, in its own points.
Rect extentOf(const Stroke& stroke) {
    if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) return (*drawing)->viewBox();
    if (const auto* fill = std::get_if<Fill>(&stroke.what)) return fill->rect;
    const double size = std::get<Text>(stroke.what).size;
    return {0, 0, size, size};
}

}  // namespace

void Sprites::beginFrame(double stageScale) {
    if (stageScale != stageScale_) clear();
    stageScale_ = stageScale;

    const double budget = kStagesKept * kStageRect.width * kStageRect.height * stageScale * stageScale * 4;
    dropOlderThan(frame_ - kFramesKept);
    for (long age = kFramesKept / 2; age > 0 && static_cast<double>(bytes()) > budget; age /= 2)
        dropOlderThan(frame_ - age);
    ++frame_;
}

const Sprite& Sprites::of(const Stroke& stroke) {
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

    Sprite* best = nullptr;
    for (auto [entry, end] = sprites_.equal_range(key); entry != end; ++entry) {
        Sprite& sprite = entry->second;
        if (key.drawing && sprite.drawing.expired()) continue;  // another drawing has its address now
        const bool fits = scale <= sprite.scale * kMostStretch && sprite.scale <= scale * mostShrink;
        if (fits && (!best || sprite.scale < best->scale)) best = &sprite;
    }
    if (!best)
        best = &sprites_.emplace(key, make(stroke, std::min(stepFor(scale), largest), key.halo))->second;
    best->lastFrame = frame_;
    return *best;
}

std::size_t Sprites::bytes() const {
    std::size_t sum = 0;
    for (const auto& [key, sprite] : sprites_) sum += sprite.bytes;
    return sum;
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
    Sprite sprite{.scale = scale};
    Bitmap bitmap;
    if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) {
        sprite.drawing = *drawing;
        bitmap = rasterise(**drawing, scale);
    } else if (const auto* text = std::get_if<Text>(&stroke.what)) {
        bitmap = font_.rasterise(*text, scale);
    } else {
        bitmap = rasterise(std::get<Fill>(stroke.what), scale);
    }
    if (bitmap.pixels.empty()) return sprite;
    if (halo > 0) bitmap = haloOf(bitmap, halo);

    sprite.box = bitmap.box();
    sprite.coversStage = bitmap.opaqueIn(kStageRect);
    sprite.bytes = bitmap.pixels.size() * sizeof(Colour);
    sprite.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height));
    SDL_UpdateTexture(sprite.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(sprite.texture.get(), SDL_ScaleModeLinear);
    return sprite;
}

void Sprites::dropOlderThan(long frame) {
    std::erase_if(sprites_, [&](const auto& entry) { return entry.second.lastFrame < frame; });
}

}  // namespace merrimix
