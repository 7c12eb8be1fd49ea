#pragma once

#include "stage/stage.h"

namespace merrimix {

/// A yes-or-no dialog, drawn by the app: the system's own needs fonts or helpers that may be
/// missing, and its buttons are too small for a finger. It takes input on a stage of its own.
class QuestionBox {
public:
    struct Words {
        std::string title, question, yes, no;
    };

    static constexpr Rect kYes{190, 265, 190, 80};
    static constexpr Rect kNo{420, 265, 190, 80};

    explicit QuestionBox(Words words);

    Stage& stage() { return stage_; }
    /// None until a button was pressed and released. The back key says no.
    std::optional<bool> answer() const { return answer_; }
    Picture over(Picture behind) const;

private:
    Words words_;
    Point pressedAt_;
    std::optional<bool> answer_;
    Stage stage_;
};

}  // namespace merrimix
