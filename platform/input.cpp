/*
 * Turns SDL's events into presses, moves and releases of the stage's pointer, and into its
 * signals. Mouse positions come in window units and finger positions as fractions of the window;
 * both pass through one conversion, so the stage sees a single set of coordinates whatever the
 * window's size.
 */
#include "platform/input.h"

#include <algorithm>

namespace merrimix {
namespace {

/// From fractions of the window. A drag that leaves the window stays on the stage's edge.
Point onStage(double x, double y) {
    // Short of 1, so that a point never reaches the stage's far edge: a drag to 1.2 window widths
    // is held at 0.9999 of the stage's width.
    constexpr double kJustInside = 0.9999;
    return {std::clamp(x, 0.0, kJustInside) * kStageRect.width,
            std::clamp(y, 0.0, kJustInside) * kStageRect.height};
}

Point mouseOnStage(double x, double y, SDL_Window& window) {
    int width = 0, height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    // A window of no width or height would otherwise be a division by zero.
    return onStage(x / std::max(width, 1), y / std::max(height, 1));
}

void tellFinger(PointerInput& pointer, const SDL_TouchFingerEvent& touch) {
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad is a mouse
    const Point at = onStage(touch.x, touch.y);
    const long finger = static_cast<long>(touch.fingerId) + 1;  // 0 is the mouse
    if (touch.type == SDL_FINGERDOWN) pointer.press(at, finger);
    if (touch.type == SDL_FINGERMOTION) pointer.move(at, finger);
    if (touch.type == SDL_FINGERUP) pointer.release(at, finger);
}

}  // namespace

void tellStage(Stage& stage, const SDL_Event& event, SDL_Window& window) {
    PointerInput& pointer = stage.pointer();
    switch (event.type) {
        case SDL_MOUSEMOTION: pointer.move(mouseOnStage(event.motion.x, event.motion.y, window)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Moves are passed on whatever the buttons do; presses and releases only for the left
            // one.
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Point at = mouseOnStage(event.button.x, event.button.y, window);
                event.button.state == SDL_PRESSED ? pointer.press(at) : pointer.release(at);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: tellFinger(pointer, event.tfinger); break;
        case SDL_KEYDOWN:
            // A key held down sends repeats; without this test one long press would go back
            // several times.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                stage.signal(Signal::Back);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) stage.signal(Signal::Activate);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage.signal(Signal::Deactivate);
            break;
        case SDL_DISPLAYEVENT:
            // Here `data1` is the new orientation. Both upright ways give the signal; a turn to
            // landscape gives none.
            if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION &&
                (event.display.data1 == SDL_ORIENTATION_PORTRAIT ||
                 event.display.data1 == SDL_ORIENTATION_PORTRAIT_FLIPPED))
                stage.signal(Signal::Portrait);
            break;
    }
}

}  // namespace merrimix
