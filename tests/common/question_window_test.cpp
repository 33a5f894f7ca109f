/*
 * Checks how a click or a key becomes an answer to a question. Both are resolved against the
 * answers that this question offers, so a place that answers in one window gives nothing in
 * another.
 */
#include "common/question_window.h"

#include <gtest/gtest.h>

namespace {

TEST(QuestionWindow, EachOfferedButtonAnswersAndNoOtherPlace) {
    const Question unsaved = unsavedQuestion("?");
    const Question overwrite = overwriteQuestion("?");
    for (std::size_t i = 0; i < 3; ++i) {
        // The zone's index is also the value of its Answer, so the two orders must stay the same.
        const ClickZone& z = answerZones[i];
        const int x = (z.x0 + z.x1) / 2, y = (z.y0 + z.y1) / 2;
        EXPECT_EQ(answerAt(unsaved, x, y), static_cast<Answer>(i));
        EXPECT_TRUE(z.x1 < static_cast<int>(questionWidth) &&
                    z.y1 < static_cast<int>(questionHeight));
    }
    EXPECT_EQ(answerAt(overwrite, answerZones[1].x0 + 1, answerZones[1].y0 + 1), std::nullopt)
        << "no discard when overwriting";
    EXPECT_EQ(answerAt(unsaved, 5, 5), std::nullopt);
}

TEST(QuestionWindow, ReturnTakesTheFirstOfferedAnswerAndEscapeCancels) {
    EXPECT_EQ(answerForKey(unsavedQuestion("?"), sf::Keyboard::Return), Answer::Save);
    EXPECT_EQ(answerForKey(overwriteQuestion("?"), sf::Keyboard::Escape), Answer::Cancel);
    EXPECT_EQ(answerForKey(unsavedQuestion("?"), sf::Keyboard::A), std::nullopt);
}

} // namespace
