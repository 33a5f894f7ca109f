#pragma once
// ADM-OSC object messages, as OSC datagrams: those the console sends, and
// those it reads from a controller, refused with a reason when they are not
// what the standard defines.

#include "console/adm/axes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

// The addresses under /adm/obj/N/ that place an object.
enum class AdmAddress { Xyz, X, Y, Z, Xy, Aed, Azim, Elev, Dist };

// How many values the address takes: xyz and aed 3, xy 2, the others 1.
std::size_t admValueCount(AdmAddress address);
// "xyz", "azim"...
const char* admLeaf(AdmAddress address);

struct AdmCommand {
    std::int32_t object = 0; // 1 to admObjectMax
    AdmAddress address = AdmAddress::Xyz;
    bool query = false;            // no argument: the sender asks for the value
    std::array<float, 3> values{}; // admValueCount(address) of them, within the standard's range
};

enum class AdmRefusal {
    Oversized,        // longer than admDatagramMax
    Malformed,        // not an OSC message
    UnknownAddress,   // not /adm/obj/N/ and a placing address
    Unhandled,        // the standard's, but nothing the console places (gain, name, listener...)
    ObjectOutOfRange, // N not within 1 to admObjectMax
    WrongTypes,       // an argument that is not a number
    WrongCount,       // neither none (a query) nor the address's count
    NotFinite,        // NaN or an infinity
};

// Why, as the console says it.
const char* admRefusalText(AdmRefusal refusal);

using AdmReading = std::variant<AdmCommand, AdmRefusal>;

// Far above the console's tracks and the 256 objects a venue drives, low
// enough that a number in an address cannot make the console allocate.
constexpr std::int32_t admObjectMax = 1024;
// A placing message is a few dozen bytes.
constexpr std::size_t admDatagramMax = 4096;

// One datagram. Integers and doubles are taken as numbers; out-of-range
// values are clamped.
AdmReading readAdmMessage(const char* data, std::size_t size);

// The command's message, with "f" arguments (none for a query); nothing for
// an object below 1.
std::vector<char> admMessage(const AdmCommand& command);
// "/adm/obj/N/xyz" with "fff".
std::vector<char> admXyzMessage(std::int32_t object, const AdmPoint& p);

// Where the command puts an object that is at `current`. A single polar value
// keeps the other two as the current position reads in polar (past the unit
// sphere, at distance 1); from the centre, azimuth and elevation alone leave
// the object there.
AdmPoint admApplied(const AdmCommand& command, const AdmPoint& current);
