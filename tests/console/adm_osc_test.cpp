/*
 * Tests the console's side of ADM-OSC from end to end. A room position is turned into ADM axes,
 * written as an OSC message, and read back as either an AdmCommand or an AdmRefusal; a command is
 * then applied to a point to move it. Incoming datagrams are mostly built with liblo, so the
 * reader is not judged by the console's own writer alone. The rate limiter is driven with made-up
 * times and needs no sleeping, and the last tests cover the destinations and the listening port as
 * written in the preferences.
 */
#include "console/adm/axes.h"
#include "console/adm/destinations.h"
#include "console/adm/message.h"
#include "console/adm/rate.h"

#include "common/preferences_line.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <lo/lo.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// For lengths that went through sines and roots. Angles in degrees get the wider 1e-3, and plain
// axis swaps are compared exactly.
constexpr float tolerance = 1e-5f;

// A datagram as any controller could send it, arguments of any OSC type.
class Osc {
  public:
    explicit Osc(std::string path) : path_(std::move(path)) {}
    Osc& f(float v) { return add(lo_message_add_float(m_.get(), v)); }
    Osc& d(double v) { return add(lo_message_add_double(m_.get(), v)); }
    Osc& i(std::int32_t v) { return add(lo_message_add_int32(m_.get(), v)); }
    Osc& h(std::int64_t v) { return add(lo_message_add_int64(m_.get(), v)); }
    Osc& s(const char* v) { return add(lo_message_add_string(m_.get(), v)); }
    Osc& t() { return add(lo_message_add_true(m_.get())); }
    // Asks liblo for the full length first, path, type tags and padding included, then has it
    // write into a buffer of that size. The null pointer declines the written size, which is known
    // already.
    std::vector<char> bytes() const {
        std::vector<char> out(lo_message_length(m_.get(), path_.c_str()));
        lo_message_serialise(m_.get(), path_.c_str(), out.data(), nullptr);
        return out;
    }

  private:
    // Drops liblo's result and hands back the object, which is what lets arguments be chained in
    // the order they take in the message.
    Osc& add(int) { return *this; }
    struct Free {
        void operator()(lo_message m) const { lo_message_free(m); }
    };
    std::string path_;
    // lo_message is itself a pointer type, so unique_ptr is given what it points to. Owning the
    // message this way makes an Osc movable but not copyable.
    std::unique_ptr<std::remove_pointer_t<lo_message>, Free> m_{lo_message_new()};
};

AdmReading read(const std::vector<char>& bytes) {
    return readAdmMessage(bytes.data(), bytes.size());
}

// An accepted message gives a text of its own, so a failed comparison shows that nothing was
// refused.
std::string refusalOf(const AdmReading& r) {
    const auto* refused = std::get_if<AdmRefusal>(&r);
    return refused ? admRefusalText(*refused) : "(accepted)";
}

void expectPoint(const AdmPoint& got, const AdmPoint& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

// --- Axes ---------------------------------------------------------------

// The console's room: x right, y the height with +1 at the floor, z front.
struct Place {
    const char* name;
    RoomPoint room;
    AdmPoint adm;
};

// x stays, ADM's y is the room's z, and ADM's z is the room's y with its sign turned. The last row
// has three different sizes, so a swap of axes that the corners would hide shows there: room
// (0.25, -0.5, 0.75) is ADM (0.25, 0.75, 0.5).
const Place places[] = {
    {"right", {1, 0, 0}, {1, 0, 0}},
    {"left", {-1, 0, 0}, {-1, 0, 0}},
    {"front", {0, 0, 1}, {0, 1, 0}},
    {"back", {0, 0, -1}, {0, -1, 0}},
    {"up (ceiling)", {0, -1, 0}, {0, 0, 1}},
    {"down (floor)", {0, 1, 0}, {0, 0, -1}},
    {"right front up", {1, -1, 1}, {1, 1, 1}},
    {"right front down", {1, 1, 1}, {1, 1, -1}},
    {"right back up", {1, -1, -1}, {1, -1, 1}},
    {"right back down", {1, 1, -1}, {1, -1, -1}},
    {"left front up", {-1, -1, 1}, {-1, 1, 1}},
    {"left front down", {-1, 1, 1}, {-1, 1, -1}},
    {"left back up", {-1, -1, -1}, {-1, -1, 1}},
    {"left back down", {-1, 1, -1}, {-1, -1, -1}},
    {"centre", {0, 0, 0}, {0, 0, 0}},
    {"inside", {0.25f, -0.5f, 0.75f}, {0.25f, 0.75f, 0.5f}},
};

// Exact comparison holds because the mapping moves and negates values without rounding. A negated
// zero is no trouble either: -0 equals 0.
TEST(AdmAxes, EachAxisEndAndCornerMapsBothWays) {
    for (const Place& p : places) {
        const AdmPoint adm = admFromRoom(p.room);
        EXPECT_EQ(adm.x, p.adm.x) << p.name;
        EXPECT_EQ(adm.y, p.adm.y) << p.name;
        EXPECT_EQ(adm.z, p.adm.z) << p.name;
        const RoomPoint room = roomFromAdm(p.adm);
        EXPECT_EQ(room.x, p.room.x) << p.name;
        EXPECT_EQ(room.y, p.room.y) << p.name;
        EXPECT_EQ(room.z, p.room.z) << p.name;
    }
}

TEST(AdmAxes, OutOfRoomValuesAreClampedBothWays) {
    // Dragged past the ceiling, the right wall and the back.
    expectPoint(admFromRoom({1.5f, -2, -1.02f}), {1, -1, 1}, "room to ADM");
    // The axes cross over on the way: 1.2 in ADM's y ends as the room's z of 1, and -1.5 in ADM's
    // z becomes 1.5 and then 1 in the room's y.
    const RoomPoint room = roomFromAdm({-3, 1.2f, -1.5f});
    EXPECT_EQ(room.x, -1);
    EXPECT_EQ(room.y, 1); // below the floor
    EXPECT_EQ(room.z, 1);
}

// --- Polar ---------------------------------------------------------------

struct Direction {
    const char* name;
    AdmPolar polar;
    AdmPoint adm;
};

// Half a unit at 45 degrees between two axes, about 0.354 along each.
const float halfDiagonal = 0.5f / std::sqrt(2.0f);

// Azimuth counts from the front, positive to the left, so its sine is taken negative for x. In the
// last row the distance 0.5 at 30 degrees up splits into 0.5 * cos 30 = 0.433 forwards and 0.5 *
// sin 30 = 0.25 upwards.
const Direction directions[] = {
    {"front", {0, 0, 1}, {0, 1, 0}},
    {"left: positive azimuth", {90, 0, 1}, {-1, 0, 0}},
    {"right: negative azimuth", {-90, 0, 1}, {1, 0, 0}},
    {"back", {180, 0, 1}, {0, -1, 0}},
    {"up", {0, 90, 1}, {0, 0, 1}},
    {"down", {0, -90, 1}, {0, 0, -1}},
    {"front left, half way", {45, 0, 0.5f}, {-halfDiagonal, halfDiagonal, 0}},
    {"back right, half way", {-135, 0, 0.5f}, {halfDiagonal, -halfDiagonal, 0}},
    {"front, 30 up, half way", {0, 30, 0.5f}, {0, 0.5f * std::sqrt(3.0f) / 2, 0.25f}},
};

TEST(AdmPolar, StandardsFormulaPlacesEachDirection) {
    for (const Direction& d : directions)
        expectPoint(admFromPolar(d.polar), d.adm, d.name);
}

// The back has to come out as 180 and not as -180, although both name the same direction.
TEST(AdmPolar, InverseGivesTheAzimuthsSignTheRightWayRound) {
    for (const Direction& d : directions) {
        if (std::fabs(d.polar.elevation) == admElevationMax) continue; // no azimuth straight up
        const AdmPolar back = polarFromAdm(d.adm);
        EXPECT_NEAR(back.azimuth, d.polar.azimuth, 1e-3f) << d.name;
        EXPECT_NEAR(back.elevation, d.polar.elevation, 1e-3f) << d.name;
        EXPECT_NEAR(back.distance, d.polar.distance, tolerance) << d.name;
    }
    // A source on the listener's left, by either road.
    EXPECT_NEAR(polarFromAdm(admFromRoom({-1, 0, 0})).azimuth, 90, 1e-3f);
    EXPECT_NEAR(polarFromAdm(admFromRoom({1, 0, 0})).azimuth, -90, 1e-3f);
}

TEST(AdmPolar, UpAndDownReadAsFullElevation) {
    EXPECT_NEAR(polarFromAdm({0, 0, 1}).elevation, 90, 1e-3f);
    EXPECT_NEAR(polarFromAdm({0, 0, -0.5f}).elevation, -90, 1e-3f);
    // Full elevation must not swallow the length: half way down stays half way.
    EXPECT_NEAR(polarFromAdm({0, 0, -0.5f}).distance, 0.5f, tolerance);
}

// The ranges avoid directions with two names. Elevation stops at 75 either way, because at 90 the
// azimuth is lost, and azimuth starts at -165, because -180 would come back as 180. The steps of
// 15 are exact in a float, so the last azimuth, 180, is reached.
TEST(AdmPolar, PolarToCartesianAndBackKeepsEveryDirection) {
    for (float d : {0.25f, 1.0f})
        for (float e = -75; e <= 75; e += 15)
            for (float a = -165; a <= 180; a += 15) {
                const AdmPolar back = polarFromAdm(admFromPolar({a, e, d}));
                const std::string what = "a " + std::to_string(a) + " e " + std::to_string(e) +
                                         " d " + std::to_string(d);
                EXPECT_NEAR(back.azimuth, a, 1e-3f) << what;
                EXPECT_NEAR(back.elevation, e, 1e-3f) << what;
                EXPECT_NEAR(back.distance, d, tolerance) << what;
            }
}

// The farthest points, with 0.5 on the three axes, lie about 0.866 from the centre, so the clamp
// at distance 1 never plays a part. The grid includes the centre and the vertical axis, where the
// angles are not determined but the point must still return.
TEST(AdmPolar, CartesianToPolarAndBackInsideTheSphere) {
    for (float x = -0.5f; x <= 0.5f; x += 0.25f)
        for (float y = -0.5f; y <= 0.5f; y += 0.25f)
            for (float z = -0.5f; z <= 0.5f; z += 0.25f)
                expectPoint(admFromPolar(polarFromAdm({x, y, z})), {x, y, z},
                            std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
}

// The one trip that does not end where it began. The corner is sqrt(3), about 1.732, from the
// centre; its distance is clamped to 1, and the way back gives about 0.577 on each axis.
TEST(AdmPolar, ACornerComesBackOnTheSphereInItsDirection) {
    const AdmPolar corner = polarFromAdm({1, 1, 1});
    EXPECT_NEAR(corner.azimuth, -45, 1e-3f);         // right front
    EXPECT_NEAR(corner.elevation, 35.26439f, 1e-3f); // asin(1 / sqrt(3))
    EXPECT_EQ(corner.distance, 1);
    const float third = 1 / std::sqrt(3.0f);
    expectPoint(admFromPolar(corner), {third, third, third}, "corner");
}

// An elevation of 120 stops at 90, straight up, rather than tipping over to the back.
TEST(AdmPolar, OutOfRangePolarValuesAreClamped) {
    expectPoint(admFromPolar({0, 0, 2}), {0, 1, 0}, "distance past 1");
    expectPoint(admFromPolar({0, 0, -1}), {0, 0, 0}, "negative distance");
    expectPoint(admFromPolar({0, 120, 1}), {0, 0, 1}, "elevation past the top");
    // Clamped, not wrapped: 270 would be the right.
    expectPoint(admFromPolar({270, 0, 1}), {0, -1, 0}, "azimuth past the back");
}

// --- The message sent ----------------------------------------------------

std::vector<char> bigEndian(float v) {
    std::uint32_t bits;
    // Copying the bytes reads the float's bits without breaking the aliasing rules. The shifts
    // then pick the high byte first whatever the host's own order: 1.0f gives 3F 80 00 00.
    std::memcpy(&bits, &v, sizeof bits);
    return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
            static_cast<char>(bits >> 8), static_cast<char>(bits)};
}

TEST(AdmMessage, XyzIsLaidOutAsTheStandardsOscMessage) {
    std::vector<char> want;
    // The path has 15 characters and one zero, 16 bytes; the type tags have four characters and
    // need four zeros more, since a string must end in at least one. With three floats behind
    // these 24 bytes the message is 36 long.
    const char head[] = "/adm/obj/12/xyz\0,fff\0\0\0\0"; // each string padded to four bytes
    // One less than the array, whose last byte is the terminator the compiler adds to the literal.
    want.insert(want.end(), head, head + sizeof head - 1);
    for (float v : {0.5f, -0.25f, 1.0f}) {
        const std::vector<char> b = bigEndian(v);
        want.insert(want.end(), b.begin(), b.end());
    }
    EXPECT_EQ(admXyzMessage(12, {0.5f, -0.25f, 1}), want);
}

// Objects count from 1; below that the empty result means there is nothing to send.
TEST(AdmMessage, NothingForAnObjectWithoutTrack) {
    EXPECT_TRUE(admXyzMessage(0, {0.5f, 0, 0}).empty());
    EXPECT_TRUE(admXyzMessage(-3, {0.5f, 0, 0}).empty());
    EXPECT_FALSE(admXyzMessage(1, {0.5f, 0, 0}).empty());
}

// Floats travel bit for bit, so the values read are compared exactly with those of the table.
TEST(AdmMessage, WhatTheConsoleSendsReadsBack) {
    for (const Place& p : places) {
        const AdmReading r = read(admXyzMessage(7, admFromRoom(p.room)));
        const auto* c = std::get_if<AdmCommand>(&r);
        ASSERT_TRUE(c) << p.name << ": " << refusalOf(r);
        EXPECT_EQ(c->object, 7);
        EXPECT_EQ(c->address, AdmAddress::Xyz);
        EXPECT_FALSE(c->query);
        EXPECT_EQ(c->values[0], p.adm.x) << p.name;
        EXPECT_EQ(c->values[1], p.adm.y) << p.name;
        EXPECT_EQ(c->values[2], p.adm.z) << p.name;
    }
}

// --- Reading -------------------------------------------------------------

struct Accepted {
    const char* name;
    std::vector<char> bytes;
    std::int32_t object;
    AdmAddress address;
    std::vector<float> values;
};

const std::vector<Accepted>& acceptedCases() {
    // Built at the first call and kept, since two tests share it. The double 1e300 is the telling
    // case: it is finite and has to be clamped to 1, whereas narrowing it to a float before
    // checking would make it look like the infinity that is refused.
    static const std::vector<Accepted> cases = {
        {"xyz",
         Osc("/adm/obj/1/xyz").f(0.5f).f(-0.25f).f(1).bytes(),
         1,
         AdmAddress::Xyz,
         {0.5f, -0.25f, 1}},
        {"x", Osc("/adm/obj/2/x").f(-0.5f).bytes(), 2, AdmAddress::X, {-0.5f}},
        {"y", Osc("/adm/obj/3/y").f(0.5f).bytes(), 3, AdmAddress::Y, {0.5f}},
        {"z", Osc("/adm/obj/4/z").f(0.75f).bytes(), 4, AdmAddress::Z, {0.75f}},
        {"xy", Osc("/adm/obj/5/xy").f(0.1f).f(0.2f).bytes(), 5, AdmAddress::Xy, {0.1f, 0.2f}},
        {"aed",
         Osc("/adm/obj/6/aed").f(90).f(-30).f(0.5f).bytes(),
         6,
         AdmAddress::Aed,
         {90, -30, 0.5f}},
        {"azim", Osc("/adm/obj/7/azim").f(-45).bytes(), 7, AdmAddress::Azim, {-45}},
        {"elev", Osc("/adm/obj/8/elev").f(60).bytes(), 8, AdmAddress::Elev, {60}},
        {"dist", Osc("/adm/obj/9/dist").f(0.25f).bytes(), 9, AdmAddress::Dist, {0.25f}},
        {"last object", Osc("/adm/obj/1024/x").f(0).bytes(), 1024, AdmAddress::X, {0}},
        {"integers and doubles",
         Osc("/adm/obj/1/xyz").i(1).d(-0.5).h(0).bytes(),
         1,
         AdmAddress::Xyz,
         {1, -0.5f, 0}},
        // Clamped to the standard's ranges.
        {"x past the right", Osc("/adm/obj/1/x").f(1.5f).bytes(), 1, AdmAddress::X, {1}},
        {"xyz past every wall",
         Osc("/adm/obj/1/xyz").f(-2).f(3).i(-9).bytes(),
         1,
         AdmAddress::Xyz,
         {-1, 1, -1}},
        {"a double past a float's range",
         Osc("/adm/obj/1/y").d(1e300).bytes(),
         1,
         AdmAddress::Y,
         {1}},
        {"an int64 far out",
         Osc("/adm/obj/1/z").h(-(std::int64_t(1) << 62)).bytes(),
         1,
         AdmAddress::Z,
         {-1}},
        {"aed out of its ranges",
         Osc("/adm/obj/1/aed").f(200).f(-100).f(1.5f).bytes(),
         1,
         AdmAddress::Aed,
         {180, -90, 1}},
        {"azimuth past the back",
         Osc("/adm/obj/1/azim").f(-270).bytes(),
         1,
         AdmAddress::Azim,
         {-180}},
        {"elevation past the top", Osc("/adm/obj/1/elev").f(95).bytes(), 1, AdmAddress::Elev, {90}},
        {"negative distance", Osc("/adm/obj/1/dist").f(-0.5f).bytes(), 1, AdmAddress::Dist, {0}},
    };
    return cases;
}

TEST(AdmReader, EachAddressFormIsReadWithItsValuesInRange) {
    for (const Accepted& a : acceptedCases()) {
        const AdmReading r = read(a.bytes);
        const auto* c = std::get_if<AdmCommand>(&r);
        ASSERT_TRUE(c) << a.name << ": " << refusalOf(r);
        EXPECT_EQ(c->object, a.object) << a.name;
        EXPECT_EQ(c->address, a.address) << a.name;
        EXPECT_FALSE(c->query) << a.name;
        // Stops here on a mismatch, so the loop below does not compare places that the address
        // does not use.
        ASSERT_EQ(admValueCount(c->address), a.values.size()) << a.name;
        for (std::size_t i = 0; i < a.values.size(); ++i)
            EXPECT_FLOAT_EQ(c->values[i], a.values[i]) << a.name << " value " << i;
    }
}

// No argument is not the same as no type tags: liblo still writes the comma that starts the tag
// string. A message that ends after its path is refused as malformed instead.
TEST(AdmReader, AMessageWithoutArgumentIsAQuery) {
    const std::pair<const char*, AdmAddress> queries[] = {
        {"xyz", AdmAddress::Xyz},   {"x", AdmAddress::X},       {"y", AdmAddress::Y},
        {"z", AdmAddress::Z},       {"xy", AdmAddress::Xy},     {"aed", AdmAddress::Aed},
        {"azim", AdmAddress::Azim}, {"elev", AdmAddress::Elev}, {"dist", AdmAddress::Dist},
    };
    for (const auto& [leaf, address] : queries) {
        const AdmReading r = read(Osc(std::string("/adm/obj/33/") + leaf).bytes());
        const auto* c = std::get_if<AdmCommand>(&r);
        ASSERT_TRUE(c) << leaf << ": " << refusalOf(r);
        EXPECT_TRUE(c->query) << leaf;
        EXPECT_EQ(c->object, 33) << leaf;
        EXPECT_EQ(c->address, address) << leaf;
    }
}

struct Refused {
    const char* name;
    std::vector<char> bytes;
    AdmRefusal why;
};

// The size is given because the texts contain zero bytes, at which a plain string would end. It
// also lets a case cut the text short, as with 19 of its bytes.
std::vector<char> raw(const char* text, std::size_t size) {
    return std::vector<char>(text, text + size);
}

// A valid message of exactly `size` bytes: its string argument fills it.
std::vector<char> messageOfSize(std::size_t size) {
    // An empty string already takes four bytes, so the overhead is 16 for the path, 4 for the tags
    // and 4 for the string, 24 in all. For a size of 28 the string gets four letters, which with
    // their zero and padding fill 8 bytes. The size must therefore be a multiple of four and no
    // less than the overhead.
    const std::size_t overhead = Osc("/adm/obj/1/name").s("").bytes().size();
    return Osc("/adm/obj/1/name").s(std::string(size - overhead, 'a').c_str()).bytes();
}

TEST(AdmReader, BadInputIsRefusedWithItsReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The cases also fix which reason wins. The oversized message has an address that would be
    // unhandled, so its size is judged first; it exceeds the limit by four because messageOfSize
    // works in steps of four. An object number too big for 32 bits is out of range, not an unknown
    // address.
    const Refused cases[] = {
        {"empty", {}, AdmRefusal::Malformed},
        {"not a multiple of four bytes", raw("/adm/obj/1/x\0\0\0\0,f\0\0\0\0\0\0\0", 19),
         AdmRefusal::Malformed},
        {"path without its end", raw("/adm/obj", 8), AdmRefusal::Malformed},
        {"no type tags", raw("/adm/obj/1/x\0\0\0\0", 16), AdmRefusal::Malformed},
        {"type tags without comma", raw("/adm/obj/1/x\0\0\0\0fff\0", 20), AdmRefusal::Malformed},
        {"fewer bytes than the tags say", raw("/adm/obj/1/xyz\0\0,fff\0\0\0\0\0\0\0\0", 28),
         AdmRefusal::Malformed},
        {"bundle", raw("#bundle\0\0\0\0\0\0\0\0\1", 16), AdmRefusal::Malformed},
        {"garbage", raw("\xff\xfe\x00\x01\x80\x7f\x00\x00", 8), AdmRefusal::Malformed},
        {"one byte too long", messageOfSize(admDatagramMax + 4), AdmRefusal::Oversized},
        {"not ADM", Osc("/strip/plugin/parameter").f(1).bytes(), AdmRefusal::UnknownAddress},
        {"upper case", Osc("/ADM/obj/1/xyz").f(0).f(0).f(0).bytes(), AdmRefusal::UnknownAddress},
        {"unknown leaf", Osc("/adm/obj/1/xyzz").f(0).f(0).f(0).bytes(), AdmRefusal::UnknownAddress},
        {"trailing slash", Osc("/adm/obj/1/xyz/").f(0).f(0).f(0).bytes(),
         AdmRefusal::UnknownAddress},
        {"no leaf", Osc("/adm/obj/1").f(0).bytes(), AdmRefusal::UnknownAddress},
        {"no object", Osc("/adm/obj//x").f(0).bytes(), AdmRefusal::UnknownAddress},
        {"negative object", Osc("/adm/obj/-1/x").f(0).bytes(), AdmRefusal::UnknownAddress},
        {"object in letters", Osc("/adm/obj/one/x").f(0).bytes(), AdmRefusal::UnknownAddress},
        {"pattern", Osc("/adm/obj/*/x").f(0).bytes(), AdmRefusal::UnknownAddress},
        {"gain", Osc("/adm/obj/1/gain").f(0.5f).bytes(), AdmRefusal::Unhandled},
        {"name", Osc("/adm/obj/1/name").s("voix").bytes(), AdmRefusal::Unhandled},
        {"listener", Osc("/adm/lis/xyz").f(0).f(0).f(0).bytes(), AdmRefusal::Unhandled},
        {"object 0", Osc("/adm/obj/0/xyz").f(0).f(0).f(0).bytes(), AdmRefusal::ObjectOutOfRange},
        {"object past the last", Osc("/adm/obj/1025/x").f(0).bytes(), AdmRefusal::ObjectOutOfRange},
        {"object past 32 bits", Osc("/adm/obj/99999999999/x").f(0).bytes(),
         AdmRefusal::ObjectOutOfRange},
        {"string", Osc("/adm/obj/1/x").s("0.5").bytes(), AdmRefusal::WrongTypes},
        {"one string among floats", Osc("/adm/obj/1/xyz").f(0).s("a").f(0).bytes(),
         AdmRefusal::WrongTypes},
        {"true", Osc("/adm/obj/1/x").t().bytes(), AdmRefusal::WrongTypes},
        {"xyz with two", Osc("/adm/obj/1/xyz").f(0).f(0).bytes(), AdmRefusal::WrongCount},
        {"xyz with four", Osc("/adm/obj/1/xyz").f(0).f(0).f(0).f(0).bytes(),
         AdmRefusal::WrongCount},
        {"x with two", Osc("/adm/obj/1/x").f(0).f(0).bytes(), AdmRefusal::WrongCount},
        {"xy with three", Osc("/adm/obj/1/xy").f(0).f(0).f(0).bytes(), AdmRefusal::WrongCount},
        {"aed with one", Osc("/adm/obj/1/aed").f(0).bytes(), AdmRefusal::WrongCount},
        {"NaN", Osc("/adm/obj/1/x").f(nan).bytes(), AdmRefusal::NotFinite},
        {"infinity", Osc("/adm/obj/1/xyz").f(0).f(inf).f(0).bytes(), AdmRefusal::NotFinite},
        {"minus infinity", Osc("/adm/obj/1/dist").f(-inf).bytes(), AdmRefusal::NotFinite},
        {"double NaN", Osc("/adm/obj/1/aed").f(0).f(0).d(std::nan("")).bytes(),
         AdmRefusal::NotFinite},
    };
    for (const Refused& c : cases) {
        const AdmReading r = read(c.bytes);
        const auto* refused = std::get_if<AdmRefusal>(&r);
        ASSERT_TRUE(refused) << c.name << " accepted";
        // Compared as text, so a failure prints both reasons in words.
        EXPECT_EQ(admRefusalText(*refused), std::string(admRefusalText(c.why))) << c.name;
    }
}

TEST(AdmReader, TheSizeLimitIsAtItsBound) {
    // Makes sure the helper hits the limit exactly; otherwise the next check would prove nothing
    // about the bound.
    ASSERT_EQ(messageOfSize(admDatagramMax).size(), admDatagramMax);
    // Refused for what it is, not for its size.
    EXPECT_EQ(refusalOf(read(messageOfSize(admDatagramMax))),
              admRefusalText(AdmRefusal::Unhandled));
}

// The reader gets a pointer into the vector, and one that turned the byte order in place would
// change the caller's data. The copy made beforehand would show it.
TEST(AdmReader, TheBytesReadAreLeftAsTheyCame) {
    const std::vector<char> bytes = Osc("/adm/obj/1/xyz").f(0.5f).f(0).f(0).bytes();
    const std::vector<char> kept = bytes;
    read(bytes);
    EXPECT_EQ(bytes, kept);
}

// What was clamped at the first reading is in range by now, so it survives the second: 1.5 was
// read as 1, is written as 1 and is read as 1.
TEST(AdmReader, EveryCommandWrittenBackReadsTheSame) {
    for (const Accepted& a : acceptedCases()) {
        const AdmReading first = read(a.bytes);
        // c refers into first, which must stay alive as long as c is used. std::get throws if the
        // message was refused, which fails the test.
        const AdmCommand& c = std::get<AdmCommand>(first);
        const AdmReading again = read(admMessage(c));
        const auto* d = std::get_if<AdmCommand>(&again);
        ASSERT_TRUE(d) << a.name << ": " << refusalOf(again);
        EXPECT_EQ(d->object, c.object) << a.name;
        EXPECT_EQ(d->address, c.address) << a.name;
        // Compares the whole array, so the places that an address does not use have to agree as
        // well.
        EXPECT_EQ(d->values, c.values) << a.name;
    }
}

// --- A command applied to an object --------------------------------------

AdmCommand command(AdmAddress address, std::array<float, 3> values) {
    // Always object 1 and not a query. Values left out by the caller are zero.
    return {1, address, false, values};
}

TEST(AdmApplied, EachFormMovesOnlyWhatItNames) {
    // No coordinate is zero, so a form that wrongly applied its unused zeros would be seen to move
    // the point.
    const AdmPoint at{0.25f, 0.5f, -0.5f};
    expectPoint(admApplied(command(AdmAddress::X, {-1}), at), {-1, 0.5f, -0.5f}, "x");
    expectPoint(admApplied(command(AdmAddress::Y, {1}), at), {0.25f, 1, -0.5f}, "y");
    expectPoint(admApplied(command(AdmAddress::Z, {0}), at), {0.25f, 0.5f, 0}, "z");
    expectPoint(admApplied(command(AdmAddress::Xy, {0, 0}), at), {0, 0, -0.5f}, "xy");
    expectPoint(admApplied(command(AdmAddress::Xyz, {1, 1, 1}), at), {1, 1, 1}, "xyz");
    // The values are zero, so a query taken for a move would send the point to the centre.
    AdmCommand query = command(AdmAddress::Xyz, {});
    query.query = true;
    expectPoint(admApplied(query, at), at, "a query moves nothing");
}

TEST(AdmApplied, PolarAndCartesianFormsAgree) {
    // Half way, front left, 30 degrees up: as aed, and as xyz of the same.
    const AdmPoint aed = admApplied(command(AdmAddress::Aed, {45, 30, 0.5f}), {});
    // Starting from the centre shows that aed replaces the whole position. The result is about
    // (-0.306, 0.306, 0.25).
    expectPoint(aed, admFromPolar({45, 30, 0.5f}), "aed");
    EXPECT_LT(aed.x, 0); // left
    EXPECT_GT(aed.y, 0); // front
    EXPECT_GT(aed.z, 0); // up

    // A single polar value replaces its own part of the point's polar form and keeps the other
    // two: here azimuth 0, elevation 0 and distance 0.5.
    const AdmPoint front{0, 0.5f, 0};
    expectPoint(admApplied(command(AdmAddress::Azim, {90}), front), {-0.5f, 0, 0},
                "azimuth 90 turns the front to the left at the same distance");
    expectPoint(admApplied(command(AdmAddress::Elev, {90}), front), {0, 0, 0.5f},
                "elevation 90 lifts it straight up");
    expectPoint(admApplied(command(AdmAddress::Dist, {1}), front), {0, 1, 0},
                "distance 1 takes it to the front wall");
    const AdmPoint left{-0.5f, 0, 0};
    expectPoint(admApplied(command(AdmAddress::Azim, {-90}), left), {0.5f, 0, 0},
                "azimuth -90 takes the left to the right");
}

// At distance 0 a new azimuth changes nothing, and it is not remembered, because a point holds
// three coordinates and no direction. A distance given to the centre therefore starts from azimuth
// 0 and elevation 0, the front.
TEST(AdmApplied, AzimuthAloneLeavesTheCentreWhereItIs) {
    expectPoint(admApplied(command(AdmAddress::Azim, {90}), {}), {}, "centre");
    expectPoint(admApplied(command(AdmAddress::Dist, {0.5f}), {}), {0, 0.5f, 0},
                "a distance from the centre goes to the front");
}

// --- Rate ----------------------------------------------------------------

using Ms = std::chrono::milliseconds;
// A fixed moment well past the clock's epoch, so that at(0) cannot be mistaken for a default time
// point.
const AdmRate::Clock::time_point t0{std::chrono::seconds(1000)};

AdmRate::Clock::time_point at(int ms) {
    return t0 + Ms(ms);
}

// A turn is 20 ms. The offer at 0 goes out, those at 5 and 15 are held with the later one
// replacing the earlier, and 0.3 leaves at 20. The next turn is then at 40, so the offer at 39
// waits one more millisecond.
TEST(AdmRate, AMoveSendsAtOnceThenHoldsTheLatestForItsTurn) {
    AdmRate rate;
    EXPECT_TRUE(rate.offer(0, 1, {0.1f, 0, 0}, at(0)));
    EXPECT_FALSE(rate.offer(0, 1, {0.2f, 0, 0}, at(5)));
    EXPECT_FALSE(rate.offer(0, 1, {0.3f, 0, 0}, at(15)));
    EXPECT_TRUE(rate.due(at(19)).empty());
    ASSERT_EQ(rate.nextDue(), at(20));
    const auto sent = rate.due(at(20));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].destination, 0);
    EXPECT_EQ(sent[0].object, 1);
    EXPECT_EQ(sent[0].position.x, 0.3f);
    // Nothing is held any more, so there is no time to wake up for.
    EXPECT_FALSE(rate.nextDue());
    // The turn counts from that send.
    EXPECT_FALSE(rate.offer(0, 1, {0.4f, 0, 0}, at(39)));
    EXPECT_TRUE(rate.due(at(39)).empty());
    ASSERT_EQ(rate.due(at(40)).size(), 1u);
    EXPECT_TRUE(rate.due(at(100)).empty()); // sent once only
}

TEST(AdmRate, AnOfferOnItsTurnGoesAtOnceAndReplacesTheHeldOne) {
    AdmRate rate;
    EXPECT_TRUE(rate.offer(0, 1, {0.1f, 0, 0}, at(0)));
    EXPECT_FALSE(rate.offer(0, 1, {0.2f, 0, 0}, at(10)));
    // True tells the caller to send this position itself. The held 0.2 is dropped, or due would
    // later take the object back to an older place.
    EXPECT_TRUE(rate.offer(0, 1, {0.3f, 0, 0}, at(20)));
    EXPECT_TRUE(rate.due(at(40)).empty()); // 0.2 was older than what went
}

TEST(AdmRate, EachDestinationAndObjectHasItsOwnTurn) {
    AdmRate rate;
    EXPECT_TRUE(rate.offer(0, 1, {}, at(0)));
    EXPECT_TRUE(rate.offer(1, 1, {}, at(1)));
    EXPECT_TRUE(rate.offer(0, 2, {}, at(2)));
    EXPECT_FALSE(rate.offer(1, 1, {0, 0.5f, 0}, at(3)));
    EXPECT_FALSE(rate.offer(0, 1, {0, 0.25f, 0}, at(4)));
    // By 21 both held positions have had their 20 ms, counted from 0 and from 1. Object 2 of
    // destination 0 was sent and holds nothing. The result is ordered by destination, although
    // destination 1 made its offer first.
    const auto sent = rate.due(at(21));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].destination, 0);
    EXPECT_EQ(sent[0].position.y, 0.25f);
    EXPECT_EQ(sent[1].destination, 1);
    EXPECT_EQ(sent[1].position.y, 0.5f);
}

// Turns fall at 0, 20 and so on to 980, which makes 50 sends. The offers from 981 to 999 are held,
// and the last of them leaves at 1000 as the fifty-first.
TEST(AdmRate, ADragAtAThousandStepsASecondSendsFiftyAndEndsWhereItStopped) {
    AdmRate rate;
    std::vector<std::pair<int, float>> sends; // when, what
    constexpr int steps = 1000;
    for (int ms = 0; ms < steps; ++ms) {
        const float x = static_cast<float>(ms) / steps;
        if (rate.offer(3, 9, {x, 0, 0}, at(ms))) sends.push_back({ms, x});
        for (const AdmRate::Send& s : rate.due(at(ms)))
            sends.push_back({ms, s.position.x});
    }
    // No offers any more, just time passing, so that the position still held can go out.
    for (int ms = steps; ms < steps + 50; ++ms)
        for (const AdmRate::Send& s : rate.due(at(ms)))
            sends.push_back({ms, s.position.x});
    ASSERT_FALSE(sends.empty());
    EXPECT_LE(sends.size(), 51u);
    EXPECT_GE(sends.size(), 50u);
    for (std::size_t i = 1; i < sends.size(); ++i)
        EXPECT_GE(sends[i].first - sends[i - 1].first, 20) << "send " << i;
    // The object must come to rest at 0.999, the last position offered, and no later than one turn
    // after it.
    EXPECT_EQ(sends.back().second, static_cast<float>(steps - 1) / steps);
    EXPECT_LE(sends.back().first, steps - 1 + 20);
}

TEST(AdmRate, AForgottenDestinationSendsNothingHeld) {
    AdmRate rate;
    rate.offer(0, 1, {}, at(0));
    rate.offer(1, 1, {}, at(0));
    rate.offer(0, 1, {0.5f, 0, 0}, at(5));
    rate.offer(1, 1, {0.5f, 0, 0}, at(5));
    // Both destinations hold a position offered at 5; forgetting one must leave the other's in
    // place.
    rate.forget(0);
    const auto sent = rate.due(at(20));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].destination, 1);
    // A destination put back under that number starts afresh.
    EXPECT_TRUE(rate.offer(0, 1, {}, at(21)));
}

// --- Preferences ---------------------------------------------------------

TEST(AdmDestinations, LinesGiveHostAndPort) {
    // Without a port the value gets 4001. An address with several colons is taken whole, so
    // fe80::1 is not host fe80 with port 1; it needs brackets to carry a port.
    const std::pair<const char*, AdmDestination> cases[] = {
        {"10.0.0.2", {"10.0.0.2", 4001}},
        {"10.0.0.2:5000", {"10.0.0.2", 5000}},
        {"renderer.local:1", {"renderer.local", 1}},
        {"localhost:65535", {"localhost", 65535}},
        {"[::1]:9000", {"::1", 9000}},
        {"[::1]", {"::1", 4001}},
        {"fe80::1", {"fe80::1", 4001}},
    };
    for (const auto& [value, want] : cases) {
        const auto got = admDestination(value);
        ASSERT_TRUE(got) << value;
        EXPECT_EQ(got->host, want.host) << value;
        EXPECT_EQ(got->port, want.port) << value;
    }
}

TEST(AdmDestinations, RefusedAsTheDawsHostAndPortAre) {
    // A host may not be empty or contain blanks, and after a colon there must be a port of plain
    // digits from 1 to 65535. A closing bracket may be followed by a colon and port or by nothing,
    // so [::1]5000 fails.
    for (const char* value : {"", ":4001", "host:", "host:0", "host:65536", "host:99999999999",
                              "host:+5", "host:5x", "host:-1", "host: 5", "a b:4001", "a\tb",
                              "[::1", "[::1]5000", "[]:4001", "[::1]:", "[a]b]:1"})
        EXPECT_FALSE(admDestination(value)) << '"' << value << '"';
}

TEST(AdmDestinations, WrittenValuesReadBackTheSame) {
    for (const AdmDestination& d :
         {AdmDestination{"10.0.0.2", 4001}, AdmDestination{"renderer.local", 9000},
          AdmDestination{"::1", 4001}, AdmDestination{"fe80::1", 5}}) {
        // The last address has a port other than 4001, so the text must set it apart from the
        // address's own colons.
        const std::string text = admDestinationText(d);
        EXPECT_EQ(admDestination(text), d) << text;
        // As a line of the file: the reader takes the first word after "adm=".
        const auto entry = preferenceEntry("adm=" + text);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->key, "adm");
        EXPECT_EQ(admDestination(entry->value), d) << text;
    }
}

TEST(AdmDestinations, ListeningPortFromOneTo65535) {
    EXPECT_EQ(admInPort("9000"), 9000);
    EXPECT_EQ(admInPort("1"), 1);
    EXPECT_EQ(admInPort("65535"), 65535);
    // Unlike a destination, the listening port has no default to fall back on: an empty value
    // gives no port, just as 0 or a stray sign does.
    for (const char* off : {"", "0", "65536", "-4001", "+4001", "4001x", "x", "99999999999"})
        EXPECT_FALSE(admInPort(off)) << '"' << off << '"';
}

} // namespace
