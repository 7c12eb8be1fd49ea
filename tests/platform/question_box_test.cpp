#include "platform/question_box.h"

#include <gtest/gtest.h>

namespace merrimix {
namespace {

TEST(QuestionBox, AnswersOnlyToAPressAndReleaseOnOneButton) {
    const Point yes = QuestionBox::kYes.centre(), no = QuestionBox::kNo.centre(), beside{10, 10};
    const std::tuple<Point, Point, std::optional<bool>> cases[] = {
        {yes, yes, true}, {no, no, false}, {no, yes, {}}, {yes, beside, {}}, {beside, beside, {}}};
    for (const auto& [from, to, expected] : cases) {
        QuestionBox box({});
        box.stage().pointer().press(from);
        box.stage().pointer().release(to);
        box.stage().tick();
        EXPECT_EQ(box.answer(), expected) << from.x << " to " << to.x;
    }
}

}  // namespace
}  // namespace merrimix
