#pragma once
// One object of a scene file, "track,groupe,x,y,z,": what the console loads
// and what the DAW session command counts, by the same rule.

#include "common/record_line.h"

// Nothing unless the fields are five numbers and the group is one of the 32.
std::optional<RecordLine> sceneRecordOf(const std::vector<std::string_view>& fields);
