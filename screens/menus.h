#pragma once

#include "screens/screen.h"

// The screens that lead into a game.

namespace merrimix {

class Welcome : public Screen {
public:
    Welcome(Game& game, const ScreenRow& row);
};

class Instruction : public Screen {
public:
    Instruction(Game& game, const ScreenRow& row);
};

class CreditScreen : public Screen {
public:
    CreditScreen(Game& game, const ScreenRow& row);
};

/// Lies over the welcome screen. The button that opens the game's own store page comes with the row.
class SettingScreen : public Screen {
public:
    SettingScreen(Game& game, const ScreenRow& row);
};

/// The card before a level.
class Tutorial : public Screen {
public:
    using Page = std::function<Frame(const Statics&)>;

    /// Without a `page` it shows the frame that has the current level's number.
    Tutorial(Game& game, const ScreenRow& row, const Page& page = {});
};

/// The row of a game's tutorial cards, whose page the game can tell before the card shows.
ScreenMaker tutorialScreen(const ScreenRow& row, const Tutorial::Page& page = {});

}  // namespace merrimix
