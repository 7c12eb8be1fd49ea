#pragma once

#include <string_view>

namespace merrimix {

/// The instance names that the shared rooms look for in a level's scene. A game whose scenes spell one
/// of them otherwise gives its own row, `GameTable::names`.
struct SceneNames {
    std::string_view hintHand = "hand1";  ///< frame 1 points at nothing
    std::string_view cursor = "bigHand";  ///< the hand drawn at the pointer
    std::string_view pauseButton = "btnPause";
    std::string_view clockText = "txtTime";
    std::string_view bar = "gameBar";
    std::string_view scoreText = "scoreText";
    std::string_view soundPanel = "soundPannel";  ///< over the toggles; where a scene has one, it takes
                                                  ///< presses only while something is carried
    std::string_view levelUpBox = "levelUp";
    std::string_view boxRest = "end";  ///< the box's label where it rests, from which its buttons answer
    // In the box:
    std::string_view scoreBox = "scoreBox";
    std::string_view levelScore = "levelScore";  ///< in the score box, as are the bonus and the face
    std::string_view face = "mySmiley";
    std::string_view next = "btnNext";
    std::string_view replay = "btnReplay";
    std::string_view home = "btnHome";
};

}  // namespace merrimix
