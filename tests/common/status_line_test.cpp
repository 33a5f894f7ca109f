#include "common/status_line.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(StatusLine, HoldsThenFadesOutAndANewLineStartsAgain) {
    clearStatus();
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(statusOpacity(t0), 0) << "nothing said yet";
    EXPECT_FALSE(statusFading(t0));
    showStatus("Scène enregistrée", StatusKind::Done);
    const auto said = currentStatus().since;
    EXPECT_EQ(currentStatus().text, "Scène enregistrée");
    EXPECT_EQ(statusOpacity(said + statusHold), 1);
    EXPECT_NEAR(statusOpacity(said + statusHold + statusFade / 2), 0.5, 1e-3);
    EXPECT_TRUE(statusFading(said + statusHold + statusFade / 2));
    EXPECT_EQ(statusOpacity(said + statusHold + statusFade), 0);
    EXPECT_FALSE(statusFading(said + statusHold + statusFade));
    showStatus("Refusé", StatusKind::Refused);
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
    EXPECT_EQ(statusOpacity(currentStatus().since + 1s), 1);
    clearStatus();
}

} // namespace
