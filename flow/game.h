#pragma once

#include "flow/statics.h"
#include "sound/sound_controller.h"
#include "stage/module.h"

namespace merrimix {

class Library;

/// The base of every game's main object.
class Game : public HostedGame {
public:
    Statics& statics;
    Library& library;
    Device& device;
    URLHandler& links;
    SoundController sound;

    /// 0 means that the level was lost; any other number that it was won.
    virtual void endLevel(int n);
    void pauseGame() override;
    void showPointer(bool shown = true);
    /// A new instance of one of the game's symbols.
    ClipPtr create(const std::string& symbol);
};

}  // namespace merrimix
