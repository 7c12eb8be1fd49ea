/*
 * Turns a table of buttons into a screen. The constructor joins the row's entries with the
 * subclass's, and one listener finds the entry for a pressed name and hands it to `tapped`, which
 * a subclass may replace. Hover sounds and flips are added only where the row's style asks for
 * them.
 */
#include "screens/screen.h"

#include <algorithm>

namespace merrimix {

Screen::Screen(Game& game, const ScreenRow& row, const std::vector<Button>& buttons)
    : Scene(game, row.symbol), row_(row) {
    // The row's entries go first, so on a duplicate name they win the search in `handleClick`.
    row_.buttons.insert(row_.buttons.end(), buttons.begin(), buttons.end());
    hideLink("BtnMoreGame");
    for (const Button& button : row_.buttons) {
        Clip* clip = button.link ? find(button.name) : nullptr;
        if (clip && !game.links.hasAddress(*button.link)) clip->hide();
    }

    on(row.style.event, [this](const PointerEvent& event) { handleClick(event); });
    // An override of `onEnter` thus runs on each tick.
    on(Signal::Tick, [this] { onEnter(); });
    if (row.style.hoverSound != kNoSound) addHoverSound();
    if (row.style.hoverFlips) addHoverFlip();
}

void Screen::tapped(const Button& button) {
    if (button.action) button.action(game);
    if (button.link) game.links.open(*button.link);
    // `kNoSound` counts as a button's own sound, so it silences the style's.
    sound.playSound(button.sound.value_or(row_.style.sound));
}

void Screen::handleClick(const PointerEvent& event) {
    const auto button = std::ranges::find(row_.buttons, event.name, &Button::name);
    if (button != row_.buttons.end()) tapped(*button);
}

void Screen::addHoverSound() {
    on(Pointer::Move, [this](const PointerEvent& event) { hoverSound_.moved(event.name); });
    on(Pointer::Out, [this](const PointerEvent& event) { hoverSound_.left(event.name); });
}

void Screen::addHoverFlip() {
    const auto flipTo = [this](int frame) {
        return [this, frame](const PointerEvent& event) {
            // Names outside the row's list leave the frame alone.
            if (hovers(event.name)) event.target.gotoAndStop(frame);
        };
    };
    on(Pointer::Over, flipTo(2), &row_.hovered);
    on(Pointer::Out, flipTo(1), &row_.hovered);
}

bool Screen::hovers(const std::string& name) const {
    return std::ranges::find(row_.hovered, name) != row_.hovered.end();
}

}  // namespace merrimix
