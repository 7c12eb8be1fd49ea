/*
 * Draws pictures off screen and reads their pixels back. The constructor first tries an
 * accelerated renderer on a hidden window, with a texture as its target, and otherwise uses SDL's
 * software renderer on a plain surface. The other methods work the same on whichever was made.
 */
#include "platform/camera.h"

#include <stdexcept>

#include "platform/render/drawing_libraries.h"
#include "platform/render/renderer.h"

namespace merrimix {
namespace {

Owned<SDL_Surface> newImage(int width, int height) {
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
}

}  // namespace

// Members are destroyed in reverse order, so the order here matters: the renderer goes before the
// texture and the output, those before the window or image they draw on, and SDL's video use ends
// last.
struct Camera::Parts {
    std::optional<SdlUse> video;
    Owned<SDL_Window> window;
    Owned<SDL_Surface> image;  ///< what the software renderer draws on
    Owned<SDL_Renderer> output;
    Owned<SDL_Texture> target;
    std::optional<Renderer> renderer;

    void openOpenGl(int width, int height) {
        // The override priority wins over the environment variable. The hint is reset once video
        // has started, so that a later start chooses its driver as usual.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        video.emplace(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!*video) return;
        window.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        output.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        target.reset(SDL_CreateTexture(output.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       width, height));
        if (target) SDL_SetRenderTarget(output.get(), target.get());
    }
};

Camera::Camera(const Files& files, int width, int height, Drawn drawn) : parts_(std::make_unique<Parts>()) {
    if (drawn == Drawn::Best) parts_->openOpenGl(width, height);
    // A failure at any step of openOpenGl() leaves the target empty, so this one test covers them
    // all. The reset below also replaces an output that was made without its target.
    if (!parts_->target) {
        parts_->image = newImage(width, height);
        parts_->output.reset(SDL_CreateSoftwareRenderer(parts_->image.get()));
    }
    if (!parts_->output) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    // The image stays null with OpenGL, and the renderer then gets no function for reaching a
    // surface.
    SDL_Surface* const image = parts_->image.get();
    parts_->renderer.emplace(*parts_->output, files, Renderer::Method::Automatic,
                             image ? std::function<SDL_Surface*()>([image] { return image; }) : nullptr);
}

Camera::~Camera() = default;

void Camera::draw(const Picture& picture, const Rect& area) {
    parts_->renderer->draw(picture, area);
    pixel(0, 0);  // reading waits for the drawing
}

bool Camera::prepareAhead(std::span<const Stroke> picture, std::span<const Stroke> also) {
    return parts_->renderer->prepareAhead(picture, also, true);
}

Colour Camera::pixel(int x, int y) const {
    Colour colour;
    const SDL_Rect place{x, y, 1, 1};
    // RGB24 writes three bytes, red first, straight into the colour, so the layout of Colour has
    // to match.
    SDL_RenderReadPixels(parts_->output.get(), &place, SDL_PIXELFORMAT_RGB24, &colour, sizeof colour);
    return colour;
}

bool Camera::save(const std::string& file) const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(parts_->output.get(), &width, &height);
    const Owned<SDL_Surface> image = newImage(width, height);
    // The chain stops at the first step that fails, so true means that the image was made, read
    // and written.
    return image &&
           SDL_RenderReadPixels(parts_->output.get(), nullptr, image->format->format, image->pixels,
                                image->pitch) == 0 &&
           drawingLibraries().savePng(image.get(), file.c_str()) == 0;
}

void Camera::collectGarbage() {
    parts_->renderer->sprites().dropUnused();
}

std::size_t Camera::bitmapBytes() const {
    return parts_->renderer->sprites().bytes();
}

}  // namespace merrimix
