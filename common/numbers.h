#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The integer at the start of a text, as a C string-to-int conversion reads it
// (leading blanks, one sign, digits; the rest ignored). Nothing when no digit
// comes first or the number does not fit in 32 bits.
std::optional<std::int32_t> leadingInt(std::string_view text);

// The same for a float; nothing when no number starts the text or it is not
// finite (an overflow). A number too small for a float reads as the nearest one.
std::optional<float> leadingFloat(std::string_view text);
