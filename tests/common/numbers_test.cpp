#include "common/numbers.h"

#include <gtest/gtest.h>

TEST(LeadingInt, ReadsTheNumberAtTheStartOrNothing) {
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
        {"0.5", 0.5f},       {" -0.25,", -0.25f},   {"1e-05", 1e-05f},     {"", std::nullopt},
        {"x", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e60", std::nullopt},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(leadingFloat(text), want) << '"' << text << '"';
}
