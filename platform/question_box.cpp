#include "platform/question_box.h"

namespace merrimix {

QuestionBox::QuestionBox(Words words) : words_(std::move(words)) {
    Clip& root = stage_.root();
    root.on(Signal::Back, [this] { answer_ = false; });
    root.on(Pointer::Press, [this](const PointerEvent& event) { pressedAt_ = event.position; });
    root.on(Pointer::Release, [this](const PointerEvent& event) {
        for (const Rect& button : {kYes, kNo})
            if (button.contains(pressedAt_) && button.contains(event.position)) answer_ = button == kYes;
    });
}

Picture QuestionBox::over(Picture behind) const {
    const Painter painter{behind};
    const auto write = [&](Point at, const Text& text) { painter.with(Matrix::moved(at)).draw(text); };
    const auto plate = [&](const Rect& box, Colour colour) {
        painter.draw(Fill{Rect::around(box.centre(), box.width + 6, box.height + 6), kInk});
        painter.draw(Fill{box, colour});
    };
    painter.with({}, 0.6).draw(Fill{kStageRect, kInk});
    plate({150, 105, 500, 270}, {255, 247, 230});
    write({400, 160}, {words_.title, 34});
    write({400, 215}, {words_.question, 26});
    plate(kYes, {255, 170, 160});
    write(kYes.centre(), {words_.yes, 36});
    plate(kNo, {160, 222, 140});
    write(kNo.centre(), {words_.no, 36});
    return behind;
}

}  // namespace merrimix
