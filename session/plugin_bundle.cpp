/*
 * Counts audio outputs by searching Turtle text for type names, without a real parse.
 * bundleAudioOutputs sums these over a folder and counts index entries beside them, so that a
 * bundle with inputs alone gives 0 while one with no port gives nothing.
 */
#include "session/plugin_bundle.h"

#include "common/text_file.h"

#include <filesystem>

namespace {

constexpr std::string_view audioPort = "lv2:AudioPort";
constexpr std::string_view outputPort = "lv2:OutputPort";
constexpr std::string_view anyPort = "lv2:index";

int countPorts(std::string_view ttl, std::string_view kind) {
    int count = 0;
    for (std::size_t at = ttl.find(kind); at != std::string_view::npos;
         at = ttl.find(kind, at + kind.size()))
        ++count;
    return count;
}

} // namespace

int audioOutputsIn(std::string_view ttl) {
    // An audio port's block has no nested brackets: the nearest ones around
    // its type are its own.
    int outputs = 0;
    // With "[ a lv2:InputPort, lv2:AudioPort ] , [ a lv2:OutputPort, lv2:AudioPort ]", both blocks
    // match the audio type but the second alone holds the output type: the result is 1.
    for (std::size_t at = ttl.find(audioPort); at != std::string_view::npos;
         at = ttl.find(audioPort, at + audioPort.size())) {
        const std::size_t open = ttl.rfind('[', at);
        const std::size_t close = ttl.find(']', at);
        if (open == std::string_view::npos || close == std::string_view::npos) continue;
        if (ttl.substr(open, close - open).find(outputPort) != std::string_view::npos) ++outputs;
    }
    return outputs;
}

std::optional<int> bundleAudioOutputs(const std::string& bundle) {
    std::error_code ec;
    int outputs = 0, ports = 0;
    // Given ec, a folder that can't be opened yields an empty loop instead of an exception; ec is
    // tested after it.
    for (const auto& entry : std::filesystem::directory_iterator(bundle, ec)) {
        if (entry.path().extension() != ".ttl") continue;
        const auto text = readWholeFile(entry.path().string());
        if (!text) continue;
        outputs += audioOutputsIn(*text);
        ports += countPorts(*text, anyPort);
    }
    if (ec || ports == 0) return std::nullopt;
    return outputs;
}
