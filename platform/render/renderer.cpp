#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <span>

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
    const auto times = [](int a, double b) { return static_cast<Uint8>(std::lround(a * b / 255)); };
    return {times(own.r, tint.r), times(own.g, tint.g), times(own.b, tint.b),
            times(own.a, tint.a * std::clamp(stroke.alpha, 0.0, 1.0))};
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.intersected(inner) == inner;
}

}  // namespace

void Renderer::draw(const Picture& picture, const Rect& area) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    if (width <= 0 || height <= 0) return;
    toPixels_ = Matrix::scaled(width / area.width, height / area.height) * Matrix::moved({-area.x, -area.y});
    sprites_.beginFrame(std::max(toPixels_.a, toPixels_.d));

    // Without a graphics card every pixel counts: start at the last backdrop, and do not blend it.
    // What lies under it is not rasterised either.
    auto backdrop = picture.rbegin();
    for (;; ++backdrop) {
        backdrop = std::find_if(backdrop, picture.rend(),
                                [&](const Stroke& stroke) { return mayHideAll(stroke, area); });
        sprites_.prepare(std::span(backdrop == picture.rend() ? picture.begin() : std::prev(backdrop.base()),
                                   picture.end()));
        if (backdrop == picture.rend() || hidesAll(*backdrop, area)) break;
    }
    Rect view = area;
    SDL_RenderSetClipRect(&renderer_, nullptr);
    if (backdrop != picture.rend()) {
        draw(*backdrop, SDL_BLENDMODE_NONE);
    } else {
        SDL_SetRenderDrawColor(&renderer_, 255, 255, 255, 255);
        SDL_RenderClear(&renderer_);
    }
    for (auto stroke = backdrop.base(); stroke != picture.end(); ++stroke) {
        if (stroke->view.empty()) continue;
        if (stroke->view != view) clipTo(view = stroke->view);
        draw(*stroke, SDL_BLENDMODE_BLEND);
    }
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
    return mayHideAll(stroke, area) &&
           (std::holds_alternative<Fill>(stroke.what) || sprites_.of(stroke).coversStage);
}

void Renderer::clipTo(const Rect& view) {
    const Rect box = toPixels_.apply(view);
    const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    const SDL_Rect clip{whole(box.x), whole(box.y), whole(box.right()) - whole(box.x),
                        whole(box.bottom()) - whole(box.y)};
    SDL_RenderSetClipRect(&renderer_, &clip);
}

void Renderer::draw(const Stroke& stroke, SDL_BlendMode blending) {
    const auto* fill = std::get_if<Fill>(&stroke.what);
    if (fill && stroke.halo.radius <= 0) {
        SDL_SetRenderDrawBlendMode(&renderer_, blending);
        drawQuad(nullptr, fill->rect, toPixels_ * stroke.matrix, colourOf(stroke));
    } else if (const Sprite& sprite = sprites_.of(stroke); sprite.texture) {
        SDL_SetTextureBlendMode(sprite.texture.get(), blending);
        drawQuad(sprite.texture.get(), sprite.box, toPixels_ * stroke.matrix, colourOf(stroke));
    }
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

}  // namespace merrimix
