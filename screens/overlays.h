#pragma once

#include "screens/screen.h"

// The screens that interrupt a game.

namespace merrimix {

/// Lies over a picture of the paused level. Its hand, if it has one, follows the pointer.
class PauseScreen : public Screen {
public:
    PauseScreen(Game& game, const ScreenRow& row);

    void init() override { onEnter(); }
    void onEnter() override;
};

/// Asks whether to quit the app. Its buttons answer once the dialog has slid in.
class ExitScreen : public Screen {
public:
    ExitScreen(Game& game, const ScreenRow& row);

    void init() override;

private:
    void tapped(const Button& button) override;

    bool canClick = false;
};

}  // namespace merrimix
