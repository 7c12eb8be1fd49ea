#pragma once

#include "platform/render/sprites.h"

namespace merrimix {

/// Draws pictures on whatever an SDL renderer draws on.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, const Files& files) : renderer_(renderer), sprites_(renderer, files) {}

    /// Stretches `area` of the picture over the whole output.
    void draw(const Picture& picture, const Rect& area = kStageRect);

    Sprites& sprites() { return sprites_; }

private:
    /// False if something that was drawn before the stroke can be seen through it, as far as can be
    /// told without its pixels.
    bool mayHideAll(const Stroke& stroke, const Rect& area);
    /// True if nothing that was drawn before the stroke can be seen.
    bool hidesAll(const Stroke& stroke, const Rect& area);
    void clipTo(const Rect& view);
    void draw(const Stroke& stroke, SDL_BlendMode blending);
    void drawQuad(SDL_Texture* texture, const Rect& box, const Matrix& matrix, SDL_Color colour);

    SDL_Renderer& renderer_;
    Sprites sprites_;
    Matrix toPixels_;
};

}  // namespace merrimix
