/*
 * Narrows recordOf to scene objects: a record passes unchanged when its second field lies between
 * 0 and groupCount - 1.
 */
#include "console/scene_line.h"

#include "console/entree.h"

std::optional<RecordLine> sceneRecordOf(const std::vector<std::string_view>& fields) {
    const std::optional<RecordLine> record = recordOf(fields);
    // The group indexes the marker textures.
    if (!record || record->second < 0 || record->second >= groupCount) return std::nullopt;
    return record;
}
