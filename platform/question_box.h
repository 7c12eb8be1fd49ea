#pragma once

#include <optional>

#include "stage/services.h"
#include "stage/stage.h"

namespace merrimix {

/// The system's yes-or-no question, drawn over the stage that stands still behind it.
class QuestionBox {
public:
    /// Where each answer is pressed: its picture and its word beneath.
    static constexpr Rect kYes{190, 218, 190, 156};
    static constexpr Rect kNo{420, 218, 190, 156};
    /// Without a word for no, the one answer stands here.
    static constexpr Rect kOnly{305, 218, 190, 156};

    explicit QuestionBox(Question question);

    Stage& stage() { return stage_; }
    /// None until a button was pressed and released. The back key says no.
    std::optional<bool> answer() const { return answer_; }
    Picture over(Picture behind) const;

private:
    Question question_;
    Point pressedAt_;
    std::optional<bool> answer_;
    Stage stage_;
};

}  // namespace merrimix
