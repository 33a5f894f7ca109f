/*
 * Turns one text frame into a typed message, and a strip's name into a track number, keeping no
 * state between calls. A frame first meets a strict reader for the commonest message; if that
 * declines, the JSON library parses it and the node's name picks the checks to apply. Whatever
 * fails a check comes back as nothing, so a caller sees only complete messages with indices and
 * numbers in range.
 */
#include "console/daw_feed.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Indices the surface sends are small; anything else is not its message.
std::optional<std::int32_t> index(const json& v) {
    // A float such as 3.0 is refused here. An unsigned value too large for 64 signed bits turns
    // negative in the conversion below and falls to the range test.
    if (!v.is_number_integer()) return std::nullopt;
    const auto n = v.get<std::int64_t>();
    if (n < 0 || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

// Booleans count as 1 and 0, so a caller that wants a true number must refuse them itself, as
// transport_time does.
std::optional<double> number(const json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// Reads `what` at the front of `text`, then drops it.
bool skip(std::string_view& text, std::string_view what) {
    // On a mismatch `text` stays whole; substr stops at the end of a shorter text.
    if (text.substr(0, what.size()) != what) return false;
    text.remove_prefix(what.size());
    return true;
}

// Reads the longest number at the front and leaves the rest: "12,0" gives 12 and leaves ",0". A
// leading space or plus sign is an error.
template <class Number> bool take(std::string_view& text, Number& n) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// A playing lane's value, as the surface writes it, many thousand times a
// second with 64 tracks: read without building a document. Anything else,
// even the same message written otherwise, goes to the JSON library.
std::optional<ParamChanged> quickParamValue(std::string_view text) {
    std::int32_t strip = 0, plugin = 0, param = 0;
    double value = 0;
    // Each step starts where the one before stopped, so the order is the message's own: addr
    // [3,0,1] with val [0.25] gives strip 3, plugin 0, param 1, value 0.25.
    if (!skip(text, R"({"node":"strip_plugin_param_value","addr":[)") || !take(text, strip) ||
        !skip(text, ",") || !take(text, plugin) || !skip(text, ",") || !take(text, param) ||
        !skip(text, R"(],"val":[)") || !take(text, value) || text != "]}")
        return std::nullopt;
    // from_chars also accepts "inf" and "nan", and a double beyond a float's range must not reach
    // the cast.
    if (strip < 0 || plugin < 0 || param < 0 || !std::isfinite(value) ||
        std::abs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return ParamChanged{strip, plugin, param, static_cast<float>(value)};
}

} // namespace

std::optional<DawMessage> parseDawMessage(std::string_view frame) {
    if (const auto quick = quickParamValue(frame)) return *quick;
    // With exceptions off, bad JSON gives a discarded value, which is not an object.
    const json message = json::parse(frame, nullptr, false);
    if (!message.is_object()) return std::nullopt;
    const auto node = message.find("node");
    const auto val = message.find("val");
    if (node == message.end() || !node->is_string() || val == message.end() || !val->is_array() ||
        val->empty())
        return std::nullopt;
    const std::string& kind = node->get_ref<const std::string&>();
    const json& first = val->front();
    const auto addr = message.find("addr");
    const bool hasAddr = addr != message.end() && addr->is_array();

    if (kind == "strip_description") {
        if (!hasAddr || addr->size() != 1 || !first.is_string()) return std::nullopt;
        const auto strip = index((*addr)[0]);
        if (!strip) return std::nullopt;
        return StripNamed{*strip, first.get<std::string>()};
    }
    if (kind == "strip_plugin_param_value") {
        if (!hasAddr || addr->size() != 3) return std::nullopt;
        const auto strip = index((*addr)[0]), plugin = index((*addr)[1]), param = index((*addr)[2]);
        const auto value = number(first);
        if (!strip || !plugin || !param || !value) return std::nullopt;
        if (std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
        return ParamChanged{*strip, *plugin, *param, static_cast<float>(*value)};
    }
    if (kind == "transport_time") {
        const auto seconds = number(first);
        if (!seconds || first.is_boolean()) return std::nullopt;
        return TransportTime{*seconds};
    }
    if (kind == "transport_roll") {
        if (!first.is_boolean()) return std::nullopt;
        return TransportRolling{first.get<bool>()};
    }
    return std::nullopt;
}

std::optional<std::int32_t> trackOfStrip(std::string_view name) {
    constexpr std::string_view prefix = trackStripPrefix;
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    name.remove_prefix(prefix.size());
    // Nine digits at most keep the sum below within 32 bits. Refusing a leading zero leaves one
    // spelling a track and no track 0.
    if (name.empty() || name.size() > 9 || name[0] == '0') return std::nullopt;
    std::int32_t n = 0;
    for (const char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}
