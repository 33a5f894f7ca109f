#pragma once
// The line scene and layout files are made of: two integers, then three
// coordinates, each field ended by a comma (track, group, x, y, z in a scene;
// output, channel, x, y, z in a layout).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct RecordLine {
    std::int32_t first, second;
    float x, y, z;
};

// Nothing unless the fields are exactly five numbers, as the loaders read them.
std::optional<RecordLine> recordOf(const std::vector<std::string_view>& fields);

// Each field on a line of standard output, as the loaders trace what they read.
void traceFields(const std::vector<std::string_view>& fields);
