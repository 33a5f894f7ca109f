/*
 * Converts the split fields of a scene or layout line into a record, and prints fields for
 * tracing.
 */
#include "common/record_line.h"

#include "common/numbers.h"
#include "common/traces.h"

namespace {

constexpr std::size_t fieldCount = 5;

} // namespace

std::optional<RecordLine> recordOf(const std::vector<std::string_view>& fields) {
    // Checked before any indexing, so a short line never reaches fields[4].
    if (fields.size() != fieldCount) return std::nullopt;
    const auto first = leadingInt(fields[0]);
    const auto second = leadingInt(fields[1]);
    const auto x = leadingFloat(fields[2]);
    const auto y = leadingFloat(fields[3]);
    const auto z = leadingFloat(fields[4]);
    // One bad field rejects the whole line, but trailing text does not: "12abc" reads as 12.
    if (!first || !second || !x || !y || !z) return std::nullopt;
    return RecordLine{*first, *second, *x, *y, *z};
}

void traceFields(const std::vector<std::string_view>& fields) {
    for (const std::string_view field : fields)
        traceField(field);
}
