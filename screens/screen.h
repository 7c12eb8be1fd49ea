#pragma once

#include "flow/game.h"
#include "flow/scene.h"
#include "links/url_handler.h"
#include "sound/hover_sound.h"

namespace merrimix {

/// What a tap on the instance of that name does. The sound comes after the action, so that it is
/// heard even when the action changes the screen.
struct Button {
    std::string name;
    std::function<void(Game&)> action;
    std::optional<int> sound;  ///< in place of the screen's button sound; `kNoSound` for silence
    std::optional<Link> link;  ///< a page to open; the button is hidden if that has no address
};

/// A button that opens a page, as a rule without a sound.
inline Button linkButton(std::string name, Link link, std::optional<int> sound = kNoSound) {
    return {.name = std::move(name), .sound = sound, .link = std::move(link)};
}
inline constexpr std::nullopt_t kButtonSound = std::nullopt;

/// How a screen's buttons answer. Most screens of a game share one style.
struct ButtonStyle {
    Pointer event = Pointer::Press;  ///< or `Click`
    int sound = kNoSound;
    int hoverSound = kNoSound;
    bool hoverFlips = false;  ///< a button shows its frame 2 under the pointer
};

struct ScreenRow {
    std::string symbol;
    ButtonStyle style;
    std::vector<Button> buttons;       ///< beside those of the screen's kind, or in their place
    std::vector<std::string> hovered;  ///< the buttons that sound or flip under the pointer
};

/// The base of every screen: it answers taps on its buttons by their names.
class Screen : public Scene {
public:
    /// `buttons` are those that every screen of its kind has.
    Screen(Game& game, const ScreenRow& row, const std::vector<Button>& buttons = {});

protected:
    virtual void tapped(const Button& button);

    const ScreenRow& row() const { return row_; }

private:
    void handleClick(const PointerEvent& event);
    void addHoverSound();
    void addHoverFlip();
    bool hovers(const std::string& name) const;

    ScreenRow row_;
    HoverSound hoverSound_{sound, row_.style.hoverSound, row_.hovered};
};

/// A row of a game's screen table: a screen of class T, made from (game, row, extras...).
template <std::derived_from<Screen> T, class... Extras>
ScreenMaker screen(ScreenRow row, Extras... extras) {
    return {row.symbol, [=](Game& game) { return std::make_shared<T>(OwnGame{game}, row, extras...); }};
}

}  // namespace merrimix
