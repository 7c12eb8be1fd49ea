#include "platform/window.h"

#include "platform/render/drawn_cache.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/heap.h"
#include "platform/input.h"
#include "platform/pacer.h"
#include "platform/render/drawing_libraries.h"
#include "platform/render/renderer.h"

namespace merrimix {
namespace {

using namespace std::chrono_literals;

/// Between ticks the pointer is followed at most this often.
constexpr auto kDragInterval = 8ms;
/// Rasterising ahead begins only with so much time left before the next tick.
constexpr auto kRoomAhead = 20ms;
/// The longest side of a window that is drawn, in pixels, where the renderer names no limit of its
/// own. Larger screens than this are not made; SDL's present dies on a far larger window.
constexpr int kLongestSide = 8192;

#if defined(__arm__) || defined(__aarch64__)
constexpr const char* kArchitecture = "ARM";
#else
constexpr const char* kArchitecture = "x86";
#endif

void setHints() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Merrimix");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The software renderer draws straight into the window, not through a texture of another renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#ifdef __LINUX__
    // Without these there is no Wayland to find, and its library would complain on standard error.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
}

/// Whether `prepareEnvironment` has run, and whether it gave SDL an empty table of compose keys,
/// which the window takes away again once SDL has started.
bool prepared = false;
bool composeKeysEmptied = false;

/// Blocks of SDL's of this size or more are faulted in whole as they are had.
constexpr std::size_t kPopulatedFrom = 256 * 1024;

/// SDL clears every new texture's pixels, which are then written over anyway. Without a graphics card
/// they are a block mapped anew, whose pages the clearing would fault in one at a time: a backdrop's
/// took some 6 ms of the frame that showed it. A large block's pages are asked for all at once instead;
/// on a system that cannot, they are faulted in as before.
void* populated(std::size_t size) {
    void* const block = std::malloc(size);
#ifdef MADV_POPULATE_WRITE
    if (block && size >= kPopulatedFrom) {
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t first = (start + page - 1) / page * page, end = (start + size) / page * page;
        if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
#endif
    return block;
}

/// SDL's own blocks come from the C library still, so that any of them may be freed by either.
void populateLargeBlocks() {
    SDL_SetMemoryFunctions(
        populated, [](std::size_t count, std::size_t size) { return std::calloc(count, size); },
        [](void* block, std::size_t size) { return std::realloc(block, size); },
        [](void* block) { std::free(block); });
}

/// True if SDL would draw with OpenGL before anything else, as it does on Linux.
bool prefersOpenGl() {
    SDL_RendererInfo info{};
    return !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && SDL_GetRenderDriverInfo(0, &info) == 0 &&
           std::string_view(info.name).find("opengl") == 0;
}

/// True if no graphics card can draw for the display, as far as can be told without loading OpenGL,
/// whose software rasteriser alone takes more memory than the whole app: an X server without direct
/// rendering, such as a virtual one, or a machine with no device to render with.
bool surelyWithoutGraphicsCard() {
    std::error_code error;
    bool device = false;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        device = device || entry.path().filename().string().starts_with("card") ||
                 entry.path().filename().string().starts_with("render");
    if (!device) return true;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return false;
    // SDL has loaded the X library already; it is asked, not loaded again.
    void* const x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return false;
    using Open = void* (*)(const char*);
    using Close = int (*)(void*);
    using Query = int (*)(void*, const char*, int*, int*, int*);
    const auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
    const auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
    const auto query = reinterpret_cast<Query>(dlsym(x11, "XQueryExtension"));
    void* const display = open && close && query ? open(nullptr) : nullptr;
    bool direct = true;
    if (display) {
        int code = 0, event = 0, fault = 0;
        direct =
            query(display, "DRI3", &code, &event, &fault) || query(display, "DRI2", &code, &event, &fault);
        close(display);
    }
    dlclose(x11);
    return !direct;
}

/// OpenGL done by the processor costs several times what SDL's own software renderer does. A bare
/// context tells which it is, for less than a renderer that is then thrown away.
bool drawsWithoutGraphicsCard(SDL_Window* window) {
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) return false;
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    const std::string card = name ? name : "";
    SDL_GL_DeleteContext(context);
    for (const std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (card.find(soft) != card.npos) return true;
    return false;
}

/// SDL falls back on drivers that show nothing. They count only if they were asked for.
bool driverShowsNothing() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

bool awaitEvent(SDL_Event& event, Pacer::Clock::time_point until) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Pacer::Clock::now());
    return left > 0ms ? SDL_WaitEventTimeout(&event, static_cast<int>(left.count())) : SDL_PollEvent(&event);
}

}  // namespace

struct Window::Parts {
    SdlUse video{SDL_INIT_VIDEO};
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> output;
    /// Made when it is first shown: read from the cursor theme, it would hold the first picture back.
    Owned<SDL_Cursor> hand;
    bool handTried = false;
    /// A scene seen on an earlier run shows without its large drawings being rasterised again.
    DrawnCache drawn{userCacheFolder().empty() ? std::filesystem::path() : userCacheFolder() / "drawings"};
    std::optional<Renderer> renderer;
    /// For the disk to make ready at leisure, once what the stage foresees is ready: made at once,
    /// the two would hold their pixels, and their rasteriser's, at the same time.
    std::vector<std::pair<Picture, Haste>> keptAhead;
    std::optional<Picture> shown;  ///< none when the window has to be drawn whatever it showed
    bool keepsPixels = false;      ///< between frames, as SDL's software renderer does
    bool started = false;          ///< once the first picture has been shown
    SDL_Point largest{kLongestSide, kLongestSide};  ///< what the renderer can hold
    Uint32 hurried = SDL_RegisterEvents(1);         ///< the event that asks for a tick at once

    void notice(const SDL_Event& event) {
        if (event.type == SDL_RENDER_DEVICE_RESET) renderer->sprites().clear();
        if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_WINDOWEVENT) shown.reset();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            keepInBounds();
    }

    /// The largest size is only a hint to the window manager, and without one nothing keeps to it.
    void keepInBounds() {
        const SDL_Point most = largestInPoints();
        int width = 0, height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        if (width > most.x || height > most.y)
            SDL_SetWindowSize(window.get(), std::min(width, most.x), std::min(height, most.y));
    }

    void limitSize() {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(output.get(), &info) == 0) {
            if (info.max_texture_width > 0) largest.x = std::min(largest.x, info.max_texture_width);
            if (info.max_texture_height > 0) largest.y = std::min(largest.y, info.max_texture_height);
        }
        const SDL_Point most = largestInPoints();
        SDL_SetWindowMaximumSize(window.get(), most.x, most.y);
    }

    /// On a screen of high density a window has more pixels than points.
    SDL_Point largestInPoints() const {
        int points = 0, pixels = 0, height = 0;
        SDL_GetWindowSize(window.get(), &points, &height);
        SDL_GetWindowSizeInPixels(window.get(), &pixels, &height);
        const int density = points > 0 && pixels > points ? (pixels + points - 1) / points : 1;
        return {largest.x / density, largest.y / density};
    }

    /// Nothing is drawn while nobody can see it, nor while the window is larger than can be drawn.
    bool seen() const {
        return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    }
    bool drawable() const {
        int width = 0, height = 0;
        SDL_GetWindowSizeInPixels(window.get(), &width, &height);
        return seen() && width <= largest.x && height <= largest.y;
    }

    void show(Picture picture) {
        if (picture == shown || !drawable()) return;
        // Where the window keeps its pixels, the first picture is shown as a run before drew it, if
        // one kept it: its drawings are read or rasterised for the next, which draws only what changed.
        SDL_Surface* const first = keepsPixels && !started ? SDL_GetWindowSurface(window.get()) : nullptr;
        const std::uint64_t fingerprint = first ? renderer->fingerprint(picture) : 0;
        started = true;
        if (first && drawn.findFrame(fingerprint, *first)) {
            SDL_UpdateWindowSurface(window.get());
        } else {
            renderer->draw(picture, kStageRect, keepsPixels && shown ? &*shown : nullptr);
            present(renderer->drawnArea());
            if (first) drawn.keepFrame(fingerprint, *first);
        }
        shown = std::move(picture);
    }

    /// Where SDL's software draws straight into the window, only what was drawn again is sent on.
    void present(const std::optional<std::vector<Rect>>& drawn) {
        if (!drawn || !keepsPixels) return SDL_RenderPresent(output.get());
        if (drawn->empty()) return;
        SDL_RenderFlush(output.get());
        const auto pixel = [](double at) { return static_cast<int>(std::lround(at)); };
        std::vector<SDL_Rect> areas;
        for (const Rect& part : *drawn)
            areas.push_back({pixel(part.x), pixel(part.y), pixel(part.right()) - pixel(part.x),
                             pixel(part.bottom()) - pixel(part.y)});
        SDL_UpdateWindowSurfaceRects(window.get(), areas.data(), static_cast<int>(areas.size()));
    }
};

void Window::prepareEnvironment() {
#ifdef __LINUX__
    if (std::exchange(prepared, true)) return;
    // SDL looks for the user's message bus as it starts. Where none runs, the bus's library would
    // start one for it, which the app does not use; "disabled:" has it give up at once instead.
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if (!getenv("DBUS_SESSION_BUS_ADDRESS") &&
        !(runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error)))
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    // As SDL starts, it opens the input method, which reads the locale's table of compose keys,
    // thousands of lines, for text typed with them: in a UTF-8 locale, more than half of SDL's start.
    // The app takes no text, so SDL is given an empty table, unless the user named one. It is set
    // last, so that taking it away moves no other entry of the environment.
    if (!getenv("XCOMPOSEFILE")) composeKeysEmptied = setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
#endif
}

Window::Window(const Files& files) {
    prepareEnvironment();
    populateLargeBlocks();  // before the libraries that draw begin to use SDL
    // Loaded while SDL opens the window; the font waits for them.
    const std::jthread drawingLibraries = loadingDrawingLibraries();
    setHints();
    parts_ = std::make_unique<Parts>();
    // SDL has read the table. Without it, whatever the app opens, such as a browser, has the user's
    // own again. Other threads may be reading the environment meanwhile; with the table last in it,
    // only the end of the list moves.
    if (std::exchange(composeKeysEmptied, false)) unsetenv("XCOMPOSEFILE");
    if (!parts_->video || driverShowsNothing()) {
        const std::string& why = parts_->video.why();
        throw std::runtime_error("there is no display to open a window on" +
                                 (why.empty() ? "" : " (" + why + ")"));
    }

    const auto open = [&](Uint32 flags) {
        parts_->window.reset(SDL_CreateWindow("Merrimix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              1280, 768,
                                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags));
    };
    // Asked for nothing special, SDL tries the graphics card first and its own software last.
    const bool surelySoftware = !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && surelyWithoutGraphicsCard();
    if (!surelySoftware && prefersOpenGl()) open(SDL_WINDOW_OPENGL);
    if (!parts_->window) open(0);
    const bool software =
        parts_->window && (surelySoftware || drawsWithoutGraphicsCard(parts_->window.get()));
    if (parts_->window)
        parts_->output.reset(
            SDL_CreateRenderer(parts_->window.get(), -1, software ? SDL_RENDERER_SOFTWARE : 0));
    if (!parts_->output) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    parts_->keepsPixels =
        SDL_GetRendererInfo(parts_->output.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetWindowMinimumSize(parts_->window.get(), 200, 120);
    parts_->limitSize();
    SDL_StopTextInput();
    SDL_Window* const window = parts_->window.get();
    parts_->renderer.emplace(*parts_->output, files, Renderer::Method::Automatic,
                             [window] { return SDL_GetWindowSurface(window); });
    parts_->renderer->sprites().keepOnDisk(parts_->drawn);
}

Window::~Window() = default;

void Window::run(Stage& stage, const Chores& chores) {
    Pacer pacer;
    Pacer::Clock::time_point nextLook;
    bool stirred = false;  // something has happened since the picture was last looked at
    bool hidden = false;
    // The stage as it was made is shown at once: the first tick may have to wait for the sound device.
    parts_->show(stage.picture());
    while (!quitting_) {
        SDL_Event event;
        for (bool any = awaitEvent(event, stirred ? std::min(nextLook, pacer.due()) : pacer.due()); any;
             any = SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return;
            // What a child lifts a finger for, and what a tap on a game waits for, is not left for the
            // next tick due. A finger on a touch pad moves the mouse, whose button tells.
            if (event.type == parts_->hurried || event.type == SDL_MOUSEBUTTONUP ||
                (event.type == SDL_FINGERUP &&
                 SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT))
                pacer.hurry();
            if (event.type == parts_->hurried) continue;
            parts_->notice(event);
            tellStage(stage, event, *parts_->window);
            stirred = true;
        }

        if (hidden == parts_->seen()) chores.hide(hidden = !hidden);
        const auto now = Pacer::Clock::now();
        const bool ticking = pacer.takeTick(now, stage.frameRate());
        if (ticking) {
            chores.beforeTick();
            stage.tick();
        }
        if (ticking || (stirred && now >= nextLook)) {
            // Minimised, the clock runs on, but the picture is not even made.
            if (parts_->seen()) parts_->show(stage.picture());
            stirred = false;
            nextLook = now + kDragInterval;
            // Time to spare before the next tick goes into what is likely to show next.
            if (parts_->seen()) {
                const auto [next, also] = stage.foreseenApart();
                const bool ready = parts_->renderer->prepareAhead(
                    next, also, pacer.due() - Pacer::Clock::now() > kRoomAhead);
                if (ready)
                    for (const auto& [picture, haste] : std::exchange(parts_->keptAhead, {}))
                        parts_->renderer->sprites().keepAhead(picture, haste);
            }
        }
        if (ticking && std::exchange(garbageDue_, false)) {
            parts_->renderer->dropUnused();
            chores.collectGarbage();
            giveBackFreeHeap();
        }
        if (question_) putQuestion(stage);
    }
}

bool Window::keepsAhead() const {
    return parts_->drawn.keeps();
}

void Window::keepAhead(const Picture& picture, Haste haste) {
    if (parts_->drawn.keeps()) parts_->keptAhead.emplace_back(picture, haste);
}

void Window::dropAhead() {
    parts_->keptAhead.clear();
    parts_->drawn.dropAhead();
}

void Window::tickSoon() {
    SDL_Event event{};
    event.type = parts_->hurried;
    if (parts_->hurried != static_cast<Uint32>(-1)) SDL_PushEvent(&event);
}

void Window::refuseToStart(const std::string& why) {
    Stage nothing;
    ask({.title = "Merrimix cannot start", .question = why, .yes = "Close"}, [](bool) {});
    putQuestion(nothing);
}

DeviceInfo Window::info() const {
    SDL_DisplayMode screen{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(parts_->window.get()), &screen);
    return {screen.w, screen.h, kArchitecture, SDL_GetPlatform()};
}

void Window::setCursor(Cursor cursor) {
    if (cursor == Cursor::Hand && !std::exchange(parts_->handTried, true))
        parts_->hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_SetCursor(cursor == Cursor::Hand && parts_->hand ? parts_->hand.get() : SDL_GetDefaultCursor());
    SDL_ShowCursor(cursor == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
}

void Window::keepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::holdLandscape() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

bool Window::openAddress(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void Window::ask(Question question, std::function<void(bool)> answer) {
    question_ = {std::move(question), std::move(answer)};
}

void Window::putQuestion(Stage& stage) {
    const Asked question = *std::exchange(question_, std::nullopt);
    QuestionBox box(question.question);
    const Picture picture = box.over(stage.picture());
    while (!box.answer()) {
        if (parts_->seen()) parts_->show(picture);
        SDL_Event event;
        if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT) return quit();
        parts_->notice(event);
        tellStage(box.stage(), event, *parts_->window);
        box.stage().tick();
        // The stage behind stands still, but must learn of the focus and of the end of its last press.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP)
            tellStage(stage, event, *parts_->window);
    }
    question.answer(*box.answer());
}

}  // namespace merrimix
