// The ADM-OSC reader, as the console's listener calls it, on any datagram.

#include "console/adm/message.h"
#include "fuzz/fuzz_home.h"

namespace {

// Both bounds count as inside; infinities and NaN do not.
bool within(float v, float low, float high) {
    return std::isfinite(v) && v >= low && v <= high;
}

bool inRoom(const AdmPoint& p) {
    return within(p.x, -1, 1) && within(p.y, -1, 1) && within(p.z, -1, 1);
}

// The polar addresses have their own limits, the distance running from 0 to 1. The others fall to
// the default case, where as many values as the address carries must lie in -1 to 1; with no
// values it holds at once.
bool valuesInRange(const AdmCommand& c) {
    switch (c.address) {
    case AdmAddress::Aed:
        return within(c.values[0], -admAzimuthMax, admAzimuthMax) &&
               within(c.values[1], -admElevationMax, admElevationMax) && within(c.values[2], 0, 1);
    case AdmAddress::Azim: return within(c.values[0], -admAzimuthMax, admAzimuthMax);
    case AdmAddress::Elev: return within(c.values[0], -admElevationMax, admElevationMax);
    case AdmAddress::Dist: return within(c.values[0], 0, 1);
    default:
        for (std::size_t i = 0; i < admValueCount(c.address); ++i)
            if (!within(c.values[i], -1, 1)) return false;
        return true;
    }
}

} // namespace

// Input that does not read as a command ends the run early, without a failure. A command must pass
// the range checks, survive being written and read again, and keep an object in the room from
// three starting points, one of them the corner 1, 1, 1.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AdmReading reading = readAdmMessage(reinterpret_cast<const char*>(data), size);
    const auto* c = std::get_if<AdmCommand>(&reading);
    if (!c) return 0;
    require(c->object >= 1 && c->object <= admObjectMax, "the object is a track");
    // A query's values are not checked against the ranges.
    require(c->query || valuesInRange(*c), "the values are within the standard's ranges");

    // Written back as the console would send it, it reads the same.
    const std::vector<char> again = admMessage(*c);
    const AdmReading reread = readAdmMessage(again.data(), again.size());
    const auto* d = std::get_if<AdmCommand>(&reread);
    // d is tested first, so a failed second reading breaks the invariant instead of following a
    // null pointer. The values are compared exactly, with no tolerance.
    require(d && d->object == c->object && d->address == c->address && d->query == c->query &&
                d->values == c->values,
            "a command written back reads the same");

    // Wherever the object was, it stays in the room.
    for (const AdmPoint& from : {AdmPoint{}, AdmPoint{1, 1, 1}, AdmPoint{-0.5f, 0.25f, 0}})
        require(inRoom(admApplied(*c, from)), "the command keeps the object in the room");
    return 0;
}
