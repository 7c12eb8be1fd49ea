#pragma once

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <thread>

namespace merrimix {

/// What the app calls of SDL_image and SDL_ttf. They are loaded when first wanted, not with the app:
/// with the libraries that they load in turn, they are a fifth of all that the app would load before
/// it starts. `loadingDrawingLibraries` has them loaded meanwhile, such as while the window opens.
struct DrawingLibraries {
    decltype(&IMG_Linked_Version) imageVersion;
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg;
    decltype(&IMG_SavePNG) savePng;
    decltype(&TTF_Linked_Version) fontVersion;
    decltype(&TTF_Init) init;
    decltype(&TTF_Quit) quit;
    decltype(&TTF_OpenFontRW) openFont;
    decltype(&TTF_CloseFont) closeFont;
    decltype(&TTF_SetFontHinting) setHinting;
    decltype(&TTF_SetFontSize) setSize;
    decltype(&TTF_RenderUTF8_Blended) renderBlended;
    decltype(&TTF_FontLineSkip) lineSkip;
    decltype(&TTF_FontHeight) height;
};

/// Loads them the first time it is called. Throws std::runtime_error where either cannot be loaded,
/// and tries again on the next call. Safe on any thread.
const DrawingLibraries& drawingLibraries();

/// The thread that loads them, from now on; its end waits for it. Meanwhile, `drawingLibraries`
/// waits for them too, and tells if they could not be loaded.
std::jthread loadingDrawingLibraries();

}  // namespace merrimix
