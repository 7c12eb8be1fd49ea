/*
 * Asks a question on a small stage of its own, which takes the input, while the picture is painted
 * separately over whatever lies behind. The handlers set up at the start record the answer; `over`
 * only reads the question, so it can be called for one frame after another.
 */
#include "platform/question_box.h"

namespace merrimix {
namespace {

constexpr Rect kSheet{150, 84, 500, 316};
constexpr double kAnswerSize = 104;  ///< of an answer's picture

/// Puts a drawing over a box around `centre`: stretched to fill it, or as large as fits.
Matrix fitted(const Drawing& drawing, Point centre, double width, double height, bool stretched = false) {
    // Unless stretched, the smaller factor serves both ways: a 50 by 100 drawing in a 104 square
    // has 2.08 and 1.04, so it becomes 52 by 104.
    double across = width / drawing.box.width, down = height / drawing.box.height;
    if (!stretched) across = down = std::min(across, down);
    const Point middle = drawing.box.centre();
    // Read from the right: the drawing's middle goes to the origin, is scaled there, then moves to
    // `centre`.
    return Matrix::moved(centre) * Matrix::scaled(across, down) * Matrix::moved({-middle.x, -middle.y});
}

}  // namespace

QuestionBox::QuestionBox(Question question) : question_(std::move(question)) {
    Clip& root = stage_.root();
    // The handlers hold `this`, so the box must stay where it was built.
    root.on(Signal::Back, [this] { answer_ = false; });
    root.on(Pointer::Press, [this](const PointerEvent& event) { pressedAt_ = event.position; });
    root.on(Pointer::Release, [this](const PointerEvent& event) {
        const auto buttons = question_.no.empty() ? std::vector{kOnly} : std::vector{kYes, kNo};
        // Press and release must fall on the same button, so sliding off takes a press back.
        // `kOnly` is not `kNo`, so the single answer counts as yes.
        for (const Rect& button : buttons)
            if (button.contains(pressedAt_) && button.contains(event.position)) answer_ = button != kNo;
    });
}

Picture QuestionBox::over(Picture behind) const {
    const Painter painter{behind};
    const auto write = [&](Point at, const Text& text) { painter.with(Matrix::moved(at)).draw(text); };
    const auto plate = [&](const Rect& box, Colour colour) {
        painter.draw(Fill{Rect::around(box.centre(), box.width + 6, box.height + 6), kInk});
        painter.draw(Fill{box, colour});
    };
    // Without the app's drawings, plain plates stand in for the sheet and the answers.
    const auto answer = [&](const Rect& button, const std::vector<DrawingPtr>& look, const std::string& word,
                            Colour plain) {
        // For `kYes`, at y 218, the picture is centred at 270 and the word stands at 350, within
        // the button's 156 of height.
        const Point middle{button.centre().x, button.y + kAnswerSize / 2};
        if (look.empty()) plate(Rect::around(middle, kAnswerSize, kAnswerSize), plain);
        // Layers are drawn in order, the later over the earlier, each fitted by its own box.
        for (const DrawingPtr& layer : look)
            if (layer) painter.with(fitted(*layer, middle, kAnswerSize, kAnswerSize)).draw(layer);
        write({middle.x, button.y + kAnswerSize + 28}, {word, 30});
    };

    painter.with({}, 0.6).draw(Fill{kStageRect, kInk});
    if (question_.sheet)
        painter.with(fitted(*question_.sheet, kSheet.centre(), kSheet.width, kSheet.height, true))
            .draw(question_.sheet);
    else
        plate(kSheet, {255, 247, 230});
    write({400, 130}, {question_.title, 34});
    write({400, 180}, {question_.question, 26});
    if (question_.no.empty()) {
        answer(kOnly, question_.yesLook, question_.yes, {255, 170, 160});
        return behind;
    }
    answer(kYes, question_.yesLook, question_.yes, {255, 170, 160});
    answer(kNo, question_.noLook, question_.no, {160, 222, 140});
    return behind;
}

}  // namespace merrimix
