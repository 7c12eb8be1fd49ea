/*
 * Presses and releases the pointer at chosen points of a QuestionBox, ticks its stage and reads
 * the answer, with a fresh box for each case so that no answer carries over.
 */
#include "platform/question_box.h"

#include <gtest/gtest.h>

namespace merrimix {
namespace {

TEST(QuestionBox, AnswersOnlyToAPressAndReleaseOnOneButton) {
    const Point yes = QuestionBox::kYes.centre(), no = QuestionBox::kNo.centre(), beside{10, 10};
    // An empty optional means still unanswered, unlike false, which is a no.
    const std::tuple<Point, Point, std::optional<bool>> cases[] = {
        {yes, yes, true}, {no, no, false}, {no, yes, {}}, {yes, beside, {}}, {beside, beside, {}}};
    for (const auto& [from, to, expected] : cases) {
        QuestionBox box({.no = "no"});
        box.stage().pointer().press(from);
        box.stage().pointer().release(to);
        box.stage().tick();
        EXPECT_EQ(box.answer(), expected) << from.x << " to " << to.x;
    }
}

TEST(QuestionBox, WithoutAWordForNoItHasOneButtonInTheMiddle) {
    // Taken 80 points left of the centre of kYes, this point misses the middle button, so pressing
    // there must answer nothing.
    const Point only = QuestionBox::kOnly.centre(), yes = QuestionBox::kYes.centre() - Point{80, 0};
    const std::pair<Point, std::optional<bool>> cases[] = {
        {only, true}, {yes, {}}, {QuestionBox::kNo.centre(), {}}};
    for (const auto& [at, expected] : cases) {
        QuestionBox box({.title = "Closing", .yes = "Close"});
        box.stage().pointer().press(at);
        box.stage().pointer().release(at);
        box.stage().tick();
        EXPECT_EQ(box.answer(), expected) << at.x;
    }
}

}  // namespace
}  // namespace merrimix
