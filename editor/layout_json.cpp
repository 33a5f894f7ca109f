/*
 * Converts between the table's Cartesian positions and JSON given as azimuth, elevation and
 * radius. Writing takes each row as it is, without scaling. Reading first checks and converts all
 * real speakers in double precision, then makes a second pass, since the scale depends on the
 * farthest one. The reading helpers throw Invalid, and layoutFromJson turns that and the library's
 * own exceptions into a JsonError, so bad input reaches the caller as a value.
 */
#include "editor/layout_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

constexpr double pi = 3.14159265358979323846;
constexpr double degrees = 180 / pi;
constexpr double anglePrecision = 1e6;    // decimals kept in the file: trig dust stays out
constexpr double positionPrecision = 1e6; // across and along the plan, after import
constexpr double heightPrecision = 1e3;   // one ring, one plane: as a plane made with the cursor
constexpr int jsonIndent = 2;

// At a precision of 1e3, 0.12345 gives 0.123, and -0.0001 gives -0, which equals 0 and is returned
// as plain 0.
double roundTo(double v, double precision) {
    const double r = std::round(v * precision) / precision;
    return r == 0 ? 0 : r; // no "-0.000" in the table
}

// Thrown only inside layoutFromJson, which turns it into a JsonError.
struct Invalid {
    std::string message;
};

// The reference points into the parsed document and must not outlive it. Callers check that object
// is an object first, so a wrong type gets its own message rather than one about an absent key.
const Json& member(const Json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end())
        throw Invalid{"Disposition JSON incomplète : clé \"" + std::string(key) + "\" absente" +
                      where};
    return *it;
}

double number(const Json& object, const char* key, const std::string& where) {
    const Json& v = member(object, key, where);
    // The type is tested first, because get<double> throws the library's exception on a string and
    // the message naming the key would be lost.
    if (!v.is_number() || !std::isfinite(v.get<double>()))
        throw Invalid{"Disposition JSON invalide : \"" + std::string(key) +
                      "\" n'est pas un nombre" + where};
    return v.get<double>();
}

std::int32_t channel(const Json& object, const std::string& where) {
    const Json& v = member(object, "Channel", where);
    // A value that is no number becomes 0.5, which fails the whole-number test below, so both
    // faults share one message. 3.0 passes as 3.
    const double c = v.is_number() ? v.get<double>() : 0.5;
    // The range is tested while c is still a double: converting 3e9 to int32_t would be undefined.
    if (c != std::floor(c) || c < std::numeric_limits<std::int32_t>::min() ||
        c > std::numeric_limits<std::int32_t>::max())
        throw Invalid{"Disposition JSON invalide : \"Channel\" n'est pas un entier sur 32 bits" +
                      where};
    return static_cast<std::int32_t>(c);
}

struct Position {
    double x, y, z;
    std::int32_t output;
};

std::vector<Position> realSpeakers(const Json& root) {
    if (!root.is_object()) throw Invalid{"Disposition JSON invalide : un objet est attendu"};
    const Json& layout = member(root, "LoudspeakerLayout", "");
    if (!layout.is_object())
        throw Invalid{"Disposition JSON invalide : \"LoudspeakerLayout\" n'est pas un objet"};
    const Json& speakers = member(layout, "Loudspeakers", "");
    if (!speakers.is_array())
        throw Invalid{"Disposition JSON invalide : \"Loudspeakers\" n'est pas une liste"};

    std::vector<Position> out;
    for (std::size_t i = 0; i < speakers.size(); ++i) {
        // Numbered from 1, with imaginary speakers counted, to match the place in the file.
        const std::string where = " (haut-parleur " + std::to_string(i + 1) + ")";
        const Json& s = speakers[i];
        if (!s.is_object()) throw Invalid{"Disposition JSON invalide : objet attendu" + where};
        const Json& imaginary = member(s, "IsImaginary", where);
        if (!imaginary.is_boolean())
            throw Invalid{"Disposition JSON invalide : \"IsImaginary\" n'est pas un booléen" +
                          where};
        // Skipped before its other members are read, so an imaginary speaker may lack them.
        if (imaginary.get<bool>()) continue;
        const double az = number(s, "Azimuth", where) / degrees;
        const double el = number(s, "Elevation", where) / degrees;
        const double r = number(s, "Radius", where);
        if (r < 0) throw Invalid{"Disposition JSON invalide : \"Radius\" négatif" + where};
        const double flat = r * std::cos(el);
        // y is negated because azimuth grows to the left, where y is negative: azimuth 90,
        // elevation 0, radius 1 lands at x 0, y -1, z 0.
        out.push_back(
            {flat * std::cos(az), -flat * std::sin(az), r * std::sin(el), channel(s, where)});
    }
    return out;
}

} // namespace

std::string layoutJson(const std::vector<nSpeaker>& table, const std::string& name) {
    Json speakers = Json::array();
    for (const nSpeaker& s : table) {
        const double x = s.x, y = s.y, z = s.z;
        // Distance from the centre in the horizontal plane. For x 0, y -1, z 1 it is 1, which
        // gives azimuth 90, elevation 45 and radius 1.414214.
        const double flat = std::hypot(x, y);
        // The azimuth takes 0.0 - y because -y would be -0 for y = 0, and atan2 then gives -180
        // when x is negative.
        speakers.push_back({
            {"Azimuth",
             roundTo(std::atan2(0.0 - y, x) * degrees, anglePrecision)}, // 180, not -180, behind
            {"Elevation", roundTo(std::atan2(z, flat) * degrees, anglePrecision)},
            {"Radius", roundTo(std::hypot(flat, z), anglePrecision)},
            {"IsImaginary", false},
            {"Channel", s.sortie},
            {"Gain", 1.0},
        });
    }
    const Json root = {
        {"Name", name},
        {"Description", "quenlay layout " + name},
        {"LoudspeakerLayout", {{"Name", name}, {"Loudspeakers", speakers}}},
    };
    // A name that is not UTF-8 must not stop the save.
    return root.dump(jsonIndent, ' ', false, Json::error_handler_t::replace) + "\n";
}

JsonImport layoutFromJson(const std::string& text) {
    std::vector<Position> found;
    // The parse_error handler must stay ahead of the one for its base class, or the byte position
    // would be lost.
    try {
        found = realSpeakers(Json::parse(text));
    } catch (const Json::parse_error& e) {
        return JsonError{"Disposition JSON illisible : erreur de syntaxe à l'octet " +
                         std::to_string(e.byte)};
    } catch (const Json::exception&) {
        return JsonError{"Disposition JSON illisible"};
    } catch (const Invalid& e) {
        return JsonError{e.message};
    }

    double farthest = 0;
    for (const Position& p : found)
        farthest = std::max({farthest, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    // If the largest coordinate is 2, the scale is 0.5 and -1 becomes -0.5. With no speakers, or
    // all at the centre, it stays 1 to avoid dividing by zero.
    const double scale = farthest > 0 ? 1 / farthest : 1;

    // Heights are rounded more coarsely because the loader compares them exactly: 0.70710 and
    // 0.70711 both become 0.707 and share a plane.
    std::vector<nSpeaker> table;
    for (const Position& p : found)
        table.push_back({p.output, p.output,
                         static_cast<float>(roundTo(p.x * scale, positionPrecision)),
                         static_cast<float>(roundTo(p.y * scale, positionPrecision)),
                         static_cast<float>(roundTo(p.z * scale, heightPrecision))});
    return table;
}
