/*
 * Checks two parsers that read a number at the start of a text and give an empty optional when
 * they find none they accept. Tables pair a text with the wanted result; the failing text is
 * printed in quotes, so that an empty or blank one can still be recognised.
 */
#include "common/numbers.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(LeadingInt, ReadsTheNumberAtTheStartOrNothing) {
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int,
    // and the minus sign is no part of the literal.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"12", 12},
        {"  -7", -7},
        {"+3", 3},
        {"007", 7},
        {"12ab", 12},
        {"3,1", 3},
        {"", std::nullopt},
        {"a1", std::nullopt},
        {"-", std::nullopt},
        {" ", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(leadingInt(text), want) << '"' << text << '"';
}

TEST(LeadingFloat, ReadsFiniteNumbersOnly) {
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"0.5", 0.5f},         {" -0.25,", -0.25f},    {"1e-05", 1e-05f},
        {"", std::nullopt},    {"x", std::nullopt},    {"nan", std::nullopt},
        {"inf", std::nullopt}, {"1e60", std::nullopt}, {"-1e39", std::nullopt},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(leadingFloat(text), want) << '"' << text << '"';
}

// Below the smallest normal float the C library reports a range error, yet
// gives the nearest float: the programs write such values themselves.
TEST(LeadingFloat, ReadsTooSmallNumbersAsTheNearestFloat) {
    const std::pair<const char*, float> cases[] = {
        {"1.17549e-38", 1.17549e-38f}, // how 1.1754944e-38 is saved
        {"1e-40", 1e-40f},
        {"-1.4013e-45", -1.4013e-45f}, // the smallest subnormal
        {"1e-50", 0.0f},
        {"-1e-50", -0.0f},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        const auto got = leadingFloat(text);
        // Stops here on an empty result, since the next lines dereference it.
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, want);
        // 0.0f == -0.0f holds, so only the sign bit shows that "-1e-50" kept its minus.
        EXPECT_EQ(std::signbit(*got), std::signbit(want));
    }
}
