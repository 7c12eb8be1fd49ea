#pragma once

#include "games/crumbleton/baby.h"
#include "games/crumbleton/crumbleton.h"
#include "play/story_level.h"

namespace merrimix::crumbleton {

/// The task map: six pictures, each of a task still to do or of what the child has made, the
/// game's clock, and, once all six are done, the button that wins the game. Quindle greets the
/// child on the first visit, and nothing but the link answers until she has spoken. It has no pause
/// button, and the game's clock stands on it.
class DisturbScreen_Crumbleton : public StoryLevel {
public:
    explicit DisturbScreen_Crumbleton(Crumbleton& game);

    void init() override;
    void onClick(const PointerEvent& event) override;
    void onOver(const PointerEvent& event) override;
    void onOut(const PointerEvent& event) override;

    static void addScripts(Scripts& clip);

    struct Picture;

private:
    static const Picture* pictureNamed(const std::string& name);
    bool speaking() const { return babyText.currentFrame() != 1; }
    int shownScore() const override { return statics.levelScore; }
    void endSpeech();

    Crumbleton& main;
    CrumbletonStatics& statics;
    Clip& tip = part("tip");
    Clip& babyText = part("babyText");
    Baby_Crumbleton& baby;
    Clip& btnFinish = part("btnFinish");
    int timeCounter = 0;  ///< ticks that the balloon has shown the whole speech
};

}  // namespace merrimix::crumbleton
