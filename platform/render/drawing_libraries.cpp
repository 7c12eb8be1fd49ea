/*
 * Opens two shared libraries at run time and fills one table of function pointers by symbol name.
 * The table is a single static, so a thread that asks for it early spares later callers the load.
 */
#include "platform/render/drawing_libraries.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace merrimix {
namespace {

void* load(const char* library) {
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails now and not
    // at its first call.
    void* const loaded = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!loaded) throw std::runtime_error(std::string("cannot load ") + library + ": " + dlerror());
    return loaded;
}

template <typename Function>
void find(void* library, Function& call, const char* name) {
    // The cast takes the field's own type, so the compiler cannot tell when `name` belongs to
    // another function.
    call = reinterpret_cast<Function>(dlsym(library, name));
    if (!call) throw std::runtime_error(std::string("there is no ") + name + " to call");
}

DrawingLibraries loadAll() {
    void* const image = load("libSDL2_image-2.0.so.0");
    void* const font = load("libSDL2_ttf-2.0.so.0");
    DrawingLibraries calls{};
    find(image, calls.imageVersion, "IMG_Linked_Version");
    find(image, calls.loadSizedSvg, "IMG_LoadSizedSVG_RW");
    find(image, calls.savePng, "IMG_SavePNG");
    find(font, calls.fontVersion, "TTF_Linked_Version");
    find(font, calls.init, "TTF_Init");
    find(font, calls.quit, "TTF_Quit");
    find(font, calls.openFont, "TTF_OpenFontRW");
    find(font, calls.closeFont, "TTF_CloseFont");
    find(font, calls.setHinting, "TTF_SetFontHinting");
    find(font, calls.setSize, "TTF_SetFontSize");
    find(font, calls.renderBlended, "TTF_RenderUTF8_Blended");
    find(font, calls.lineSkip, "TTF_FontLineSkip");
    find(font, calls.height, "TTF_FontHeight");
    return calls;
}

}  // namespace

const DrawingLibraries& drawingLibraries() {
    static const DrawingLibraries calls = loadAll();
    return calls;
}

std::jthread loadingDrawingLibraries() {
    return std::jthread([] {
        // An exception leaving the thread would end the app. Caught here, it leaves the static
        // unset, so the next caller loads again and meets any error itself.
        try {
            drawingLibraries();
        } catch (const std::runtime_error&) {
            // told where they are wanted
        }
    });
}

}  // namespace merrimix
