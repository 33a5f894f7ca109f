/*
 * Reads one OSC datagram into a command or a refusal, writes a command as a datagram, and works
 * out where a command moves an object. Reading goes from size checks to liblo's parsing, then the
 * address, then the arguments, and stops at the first refusal. The resulting command holds clamped
 * values, which admApplied combines with the object's current position. The tables of leaves and
 * value counts serve both directions, so what is written can be read back under the same address.
 */
#include "console/adm/message.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <lo/lo.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

// Lets unique_ptr release the liblo message on each way out, the early refusals included.
struct MessageFree {
    void operator()(lo_message m) const { lo_message_free(m); }
};
using OwnedMessage = std::unique_ptr<std::remove_pointer_t<lo_message>, MessageFree>;

constexpr AdmAddress addresses[] = {AdmAddress::Xyz,  AdmAddress::X,    AdmAddress::Y,
                                    AdmAddress::Z,    AdmAddress::Xy,   AdmAddress::Aed,
                                    AdmAddress::Azim, AdmAddress::Elev, AdmAddress::Dist};

// The standard's other object values, and its listener and environment.
constexpr std::string_view unhandledLeaves[] = {"w", "gain", "dref", "dmax", "mute", "name"};
constexpr std::string_view unhandledRoots[] = {"/adm/lis/", "/adm/env/"};
constexpr std::string_view objectRoot = "/adm/obj/";

struct Range {
    float low, high;
};
constexpr Range unitRange{-1, 1};

// The range of the address's i-th value.
Range rangeOf(AdmAddress address, std::size_t i) {
    // Only aed mixes ranges, so it alone looks at i, in the order azimuth, elevation, distance.
    // The caller keeps i below admValueCount(address).
    constexpr Range azimuth{-admAzimuthMax, admAzimuthMax};
    constexpr Range elevation{-admElevationMax, admElevationMax};
    constexpr Range distance{0, 1};
    switch (address) {
    case AdmAddress::Aed: {
        constexpr Range aed[] = {azimuth, elevation, distance};
        return aed[i];
    }
    case AdmAddress::Azim: return azimuth;
    case AdmAddress::Elev: return elevation;
    case AdmAddress::Dist: return distance;
    default: return unitRange;
    }
}

struct Target {
    std::int32_t object = 0;
    AdmAddress address = AdmAddress::Xyz;
};

// Splits "/adm/obj/12/azim" into object 12 and Azim. The leaf is judged before the object's range,
// so "/adm/obj/9999/gain" is Unhandled, while "/adm/obj/9999/xyz" is ObjectOutOfRange.
std::variant<Target, AdmRefusal> targetOf(std::string_view path) {
    for (std::string_view root : unhandledRoots)
        if (path.substr(0, root.size()) == root) return AdmRefusal::Unhandled;
    if (path.substr(0, objectRoot.size()) != objectRoot) return AdmRefusal::UnknownAddress;
    path.remove_prefix(objectRoot.size());
    const std::size_t slash = path.find('/');
    // A slash at 0 means an empty number, as in "/adm/obj//xyz". It has to be refused here: all_of
    // accepts an empty text, and stoi would throw on it.
    if (slash == std::string_view::npos || slash == 0) return AdmRefusal::UnknownAddress;
    const std::string_view number = path.substr(0, slash);
    const std::string_view leaf = path.substr(slash + 1);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return AdmRefusal::UnknownAddress;
    std::optional<AdmAddress> address;
    for (AdmAddress a : addresses)
        if (leaf == admLeaf(a)) address = a;
    if (!address) {
        const bool known = std::find(std::begin(unhandledLeaves), std::end(unhandledLeaves),
                                     leaf) != std::end(unhandledLeaves);
        return known ? AdmRefusal::Unhandled : AdmRefusal::UnknownAddress;
    }
    // More digits than the largest object has cannot be in range.
    constexpr std::size_t digitsMax = 4;
    // Checked before stoi, which throws on a number too large for an int. Leading zeros count as
    // digits: "0012" is object 12, but "00012" is refused.
    if (number.size() > digitsMax) return AdmRefusal::ObjectOutOfRange;
    const std::int32_t object = std::stoi(std::string(number));
    if (object < 1 || object > admObjectMax) return AdmRefusal::ObjectOutOfRange;
    return Target{object, *address};
}

// The arguments lie four bytes apart, not as aligned as lo_arg: bytes.
template <class T> T argument(const lo_arg* arg) {
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(arg), sizeof value);
    return value;
}

// Nothing for the other OSC types, strings and booleans included, which the reader turns into
// WrongTypes.
std::optional<double> number(char type, const lo_arg* arg) {
    switch (type) {
    case LO_FLOAT: return argument<float>(arg);
    case LO_DOUBLE: return argument<double>(arg);
    case LO_INT32: return argument<std::int32_t>(arg);
    // Beyond 2^53 a double may round the integer, which changes nothing here: such values are
    // clamped to the range's limit anyway.
    case LO_INT64: return static_cast<double>(argument<std::int64_t>(arg));
    default: return std::nullopt;
    }
}

} // namespace

// The reader checks the argument count against this and the writer takes its number of floats from
// it, so a new address with several values needs its case here.
std::size_t admValueCount(AdmAddress address) {
    switch (address) {
    case AdmAddress::Xyz:
    case AdmAddress::Aed: return 3;
    case AdmAddress::Xy: return 2;
    default: return 1;
    }
}

const char* admLeaf(AdmAddress address) {
    switch (address) {
    case AdmAddress::Xyz: return "xyz";
    case AdmAddress::X: return "x";
    case AdmAddress::Y: return "y";
    case AdmAddress::Z: return "z";
    case AdmAddress::Xy: return "xy";
    case AdmAddress::Aed: return "aed";
    case AdmAddress::Azim: return "azim";
    case AdmAddress::Elev: return "elev";
    case AdmAddress::Dist: return "dist";
    }
    return "";
}

const char* admRefusalText(AdmRefusal refusal) {
    switch (refusal) {
    case AdmRefusal::Oversized: return "paquet trop long";
    case AdmRefusal::Malformed: return "message OSC mal formé";
    case AdmRefusal::UnknownAddress: return "adresse inconnue";
    case AdmRefusal::Unhandled: return "adresse ADM-OSC sans effet sur la console";
    case AdmRefusal::ObjectOutOfRange: return "objet hors de 1 à 1024";
    case AdmRefusal::WrongTypes: return "argument qui n'est pas un nombre";
    case AdmRefusal::WrongCount: return "nombre d'arguments inattendu";
    case AdmRefusal::NotFinite: return "valeur NaN ou infinie";
    }
    return "";
}

AdmReading readAdmMessage(const char* data, std::size_t size) {
    if (size > admDatagramMax) return AdmRefusal::Oversized;
    constexpr std::size_t oscAlignment = 4;
    // OSC pads its strings and arguments to four bytes, so a message of any other length is cut or
    // is not OSC.
    if (size == 0 || size % oscAlignment != 0) return AdmRefusal::Malformed;
    // liblo takes the bytes as writable; the caller's stay as they came.
    std::vector<char> copy(data, data + size);
    int result = 0;
    const OwnedMessage message(lo_message_deserialise(copy.data(), size, &result));
    if (!message) return AdmRefusal::Malformed;
    // The path ends within the bytes: liblo checked it.
    const auto target = targetOf(copy.data());
    if (const auto* refused = std::get_if<AdmRefusal>(&target)) return *refused;
    const Target& to = std::get<Target>(target);

    AdmCommand command;
    command.object = to.object;
    command.address = to.address;
    const int argc = lo_message_get_argc(message.get());
    // An address without arguments is a query; its values stay zero and are not to be applied.
    if (argc == 0) {
        command.query = true;
        return command;
    }
    const char* types = lo_message_get_types(message.get());
    lo_arg** argv = lo_message_get_argv(message.get());
    std::array<double, 3> values{};
    // The arguments past the third are still checked for their type, but not stored. Four floats
    // sent to xyz therefore end as WrongCount, and three floats and a string as WrongTypes.
    for (int i = 0; i < argc; ++i) {
        const auto v = number(types[i], argv[i]);
        if (!v) return AdmRefusal::WrongTypes;
        if (static_cast<std::size_t>(i) < values.size()) values[i] = *v;
    }
    if (static_cast<std::size_t>(argc) != admValueCount(to.address)) return AdmRefusal::WrongCount;
    for (std::size_t i = 0; i < admValueCount(to.address); ++i) {
        // Tested before clamping, which would turn an infinity into a plausible limit and let NaN
        // through.
        if (!std::isfinite(values[i])) return AdmRefusal::NotFinite;
        const Range r = rangeOf(to.address, i);
        // Clamped, not wrapped: an azimuth of 270 becomes 180, not -90. The clamp is done in
        // double, so a large double is brought into range before it is narrowed to float.
        command.values[i] = static_cast<float>(std::clamp<double>(values[i], r.low, r.high));
    }
    return command;
}

std::vector<char> admMessage(const AdmCommand& command) {
    if (command.object < 1) return {};
    const OwnedMessage message(lo_message_new());
    // A query goes out without arguments, which is what readAdmMessage recognises it by.
    if (!command.query)
        for (std::size_t i = 0; i < admValueCount(command.address); ++i)
            lo_message_add_float(message.get(), command.values[i]);
    const std::string path =
        std::string(objectRoot) + std::to_string(command.object) + "/" + admLeaf(command.address);
    // The length counts the path, the type tags and their padding, so the buffer is exactly what
    // lo_message_serialise fills.
    std::vector<char> datagram(lo_message_length(message.get(), path.c_str()));
    lo_message_serialise(message.get(), path.c_str(), datagram.data(), nullptr);
    return datagram;
}

std::vector<char> admXyzMessage(std::int32_t object, const AdmPoint& p) {
    return admMessage({object, AdmAddress::Xyz, false, {p.x, p.y, p.z}});
}

// The cartesian cases copy the command's values as they are, counting on the clamping done when it
// was read; the polar ones go through admFromPolar, which clamps again.
AdmPoint admApplied(const AdmCommand& command, const AdmPoint& current) {
    if (command.query) return current;
    const auto& v = command.values;
    AdmPoint cartesian = current;
    // For an object at the front, (0, 1, 0), this reads azimuth 0, elevation 0, distance 1. An
    // Azim of 90 then replaces the first and gives about (-1, 0, 0), the left.
    AdmPolar polar = polarFromAdm(current);
    switch (command.address) {
    case AdmAddress::Xyz: return {v[0], v[1], v[2]};
    case AdmAddress::X: cartesian.x = v[0]; return cartesian;
    case AdmAddress::Y: cartesian.y = v[0]; return cartesian;
    case AdmAddress::Z: cartesian.z = v[0]; return cartesian;
    case AdmAddress::Xy:
        cartesian.x = v[0];
        cartesian.y = v[1];
        return cartesian;
    case AdmAddress::Aed: return admFromPolar({v[0], v[1], v[2]});
    case AdmAddress::Azim: polar.azimuth = v[0]; break;
    case AdmAddress::Elev: polar.elevation = v[0]; break;
    // From the centre, azimuth and elevation both read 0, so a distance of 0.5 alone moves the
    // object to (0, 0.5, 0), straight ahead.
    case AdmAddress::Dist: polar.distance = v[0]; break;
    }
    return admFromPolar(polar);
}
