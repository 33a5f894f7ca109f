/*
 * Sends object positions and checks what reaches a local receiver, what the trace prints and what
 * a failure says. A typical test fills tabEntree, sets the preferences it is about, calls
 * sendObjectPosition with an index, then reads daw, out and err. Each send looks at the current
 * preferences, so assigning prefServeur, prefPortD, prefDAW or prefAdm is enough to redirect the
 * next one. Host look-ups and held-back ADM-OSC messages finish later, and pollOsc moves them on.
 * The trace is printed whether or not a message could go.
 */
#include "console/osc.h"

#include "console/objects.h"
#include "console/preferences.h"

#include "tests/support/console_fixture.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <sstream>
#include <thread>

using Osc = ConsoleModelTest;

TEST_F(Osc, ArdourGetsOneMessagePerCoordinateInOrder) {
    tabEntree = {object(4, 0, 0.5f, -0.25f, 0)};
    Capture out;
    sendObjectPosition(0);
    const auto got = daw.receive(3);
    ASSERT_EQ(got.size(), 3u);
    // The track number picks the strip, the second number stays 1, and the third runs 1, 2, 3 for
    // x, y, z.
    EXPECT_EQ(ardourArgs(got),
              (std::vector<ArdourArgs>{{4, 1, 1, 0.5f}, {4, 1, 2, -0.25f}, {4, 1, 3, 0}}));
    EXPECT_EQ(out.text(), " dtrack 4 in 4 x 0.5 y -0.25 z 0\n");
    EXPECT_EQ(lastSentTrack, 4);
}

TEST_F(Osc, ValuesPushedPastTheRoomGoUnscaled) {
    tabEntree = {object(1, 0, 1.02f, -1.5f, 1e-05f)};
    Capture out;
    sendObjectPosition(0);
    EXPECT_EQ(ardourArgs(daw.receive(3)),
              (std::vector<ArdourArgs>{{1, 1, 1, 1.02f}, {1, 1, 2, -1.5f}, {1, 1, 3, 1e-05f}}));
    EXPECT_EQ(out.text(), " dtrack 1 in 1 x 1.02 y -1.5 z 1e-05\n");
}

TEST_F(Osc, ReaperGetsEachCoordinateOnItsOwnParameterNormalised) {
    prefDAW = dawReaper;
    tabEntree = {object(4, 0, 0.5f, -0.25f, 1.02f)};
    Capture out;
    sendObjectPosition(0);
    const auto got = daw.receive(3);
    ASSERT_EQ(got.size(), 3u);
    const char* paths[] = {"/track/4/fx/1/fxparam/1/value", "/track/4/fx/1/fxparam/2/value",
                           "/track/4/fx/1/fxparam/3/value"};
    // Each value is (v + 1) / 2: 0.5 gives 0.75, -0.25 gives 0.375, and 1.02 gives 1.01, cut to 1.
    const float values[] = {0.75f, 0.375f, 1.0f}; // the last one clamped
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].path, paths[i]);
        ASSERT_EQ(got[i].types, "f");
        EXPECT_FLOAT_EQ(std::get<float>(got[i].args[0]), values[i]);
    }
    EXPECT_EQ(out.text(), " dtrack 4 in 4 x 0.5 y -0.25 z 1.02\n");
}

TEST_F(Osc, ReaperScaleCoversTheRoomAndClampsOutside) {
    // The room's -1 to 1 maps linearly onto 0 to 1; -3 and 2 would land on -1 and 1.5 and stop at
    // the nearer end.
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0.5f}, {1, 1}, {-3, 0}, {2, 1}};
    for (const auto& [room, reaper] : cases)
        EXPECT_FLOAT_EQ(reaperValue(room), reaper) << room;
}

TEST_F(Osc, AnotherDawChoiceSendsNothingButStillTraces) {
    prefDAW = 2;
    tabEntree = {object(6, 0, 0.1f)};
    Capture out;
    sendObjectPosition(0);
    EXPECT_TRUE(daw.drain().empty());
    EXPECT_EQ(out.text(), " dtrack 6 in 6 x 0.1 y 0 z 0\n");
    EXPECT_EQ(lastSentTrack, 6);
}

// A renderer bus on strip 5 takes tracks 1 to 4 on its inputs: track k's
// X, Y, Z are its plug-in's parameters 3k-2 to 3k. Other tracks would set
// the plug-in's other controls: nothing goes, said once on standard error
// (and the status line); the trace still goes.
TEST_F(Osc, WithARendererBusEachTrackSetsItsInputsParametersOnTheBus) {
    struct Case {
        std::int32_t track;
        std::vector<ArdourArgs> sent;
    };
    // The strip is the bus's 5 and the track shows in the parameters instead: track 4 gets 3 * 4 -
    // 2 = 10 for x, then 11 and 12.
    const Case cases[] = {
        {1, {{5, 1, 1, 0.5f}, {5, 1, 2, -0.25f}, {5, 1, 3, 0.125f}}},
        {2, {{5, 1, 4, 0.5f}, {5, 1, 5, -0.25f}, {5, 1, 6, 0.125f}}},
        {4, {{5, 1, 10, 0.5f}, {5, 1, 11, -0.25f}, {5, 1, 12, 0.125f}}},
        {5, {}},
        {0, {}},
        {-3, {}},
    };
    prefRendu = 5;
    for (const Case& c : cases) {
        tabEntree = {object(c.track, 0, 0.5f, -0.25f, 0.125f)};
        // receive leaves the messages it returns in place, so the previous track's must be dropped
        // before counting again.
        daw.clear();
        Capture out;
        Capture err(std::cerr);
        // Sent twice: a refusal is said on the first send alone, while an accepted track's three
        // messages go out both times, six in all.
        sendObjectPosition(0);
        sendObjectPosition(0);
        EXPECT_EQ(err.text().empty(), !c.sent.empty()) << "said once: " << err.text();
        // Searching from both ends finds the same place when the word occurs once, and npos twice
        // when it is absent.
        EXPECT_EQ(err.text().find("Piste "), err.text().rfind("Piste ")) << err.text();
        auto sent = c.sent;
        sent.insert(sent.end(), c.sent.begin(), c.sent.end());
        EXPECT_EQ(ardourArgs(c.sent.empty() ? daw.drain() : daw.receive(6)), sent)
            << "track " << c.track;
        const std::string trace = " dtrack " + std::to_string(c.track) + " in " +
                                  std::to_string(c.track) + " x 0.5 y -0.25 z 0.125\n";
        EXPECT_EQ(out.text(), trace + trace);
    }
    // Reaper has no such bus: each track's own plug-in, as without one.
    prefDAW = dawReaper;
    // prefRendu is still 5 here: on Ardour track 2 would set parameter 4 of strip 5, but Reaper
    // gets track 2's own parameter 1.
    tabEntree = {object(2, 0, 0.5f)};
    daw.clear();
    sendObjectPosition(0);
    const auto got = daw.receive(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].path, "/track/2/fx/1/fxparam/1/value");
}

// Track 0 first, then two refused tracks moved in turn: each is said once
// for the bus, and again once the console addresses another bus.
TEST_F(Osc, EachTrackTheRendererBusRefusesIsSaidOnceForThatBus) {
    prefRendu = 5;
    Capture out;
    Capture err(std::cerr);
    // Taking 0 and 7 in turn would print five lines if just the last refused track were
    // remembered. Track 2 is one the bus takes and adds none.
    for (const std::int32_t track : {0, 7, 0, 7, 0, 2}) {
        tabEntree = {object(track, 0, 0.5f)};
        sendObjectPosition(0);
    }
    // Reads everything said so far and keeps each line up to " :", so the second check lists the
    // first two refusals again.
    const auto said = [&] {
        std::istringstream lines(err.text());
        std::vector<std::string> firstWords;
        for (std::string line; std::getline(lines, line);)
            firstWords.push_back(line.substr(0, line.find(" :")));
        return firstWords;
    };
    EXPECT_EQ(said(), (std::vector<std::string>{"Piste 0", "Piste 7"})) << err.text();
    applyParamLine("rendu=8");
    tabEntree = {object(0, 0, 0.5f)};
    sendObjectPosition(0);
    EXPECT_EQ(said(), (std::vector<std::string>{"Piste 0", "Piste 7", "Piste 0"}));
    daw.drain();
}

TEST_F(Osc, HostNamesResolveAndPortChangesTakeEffectAtTheNextSend) {
    OscReceiver other;
    ASSERT_TRUE(other.ok());
    tabEntree = {object(3, 0)};
    prefServeur = "localhost";
    Capture out;
    sendObjectPosition(0);
    EXPECT_EQ(daw.receive(3).size(), 3u);
    prefPortD = other.port();
    sendObjectPosition(0);
    EXPECT_EQ(other.receive(3).size(), 3u);
    // Still the three of the first send, which receive left there; six would mean the second went
    // to the old port as well.
    EXPECT_EQ(daw.drain().size(), 3u);
}

TEST_F(Osc, AnUnresolvableHostIsLookedUpOncePerChangeAndSendsNothing) {
    tabEntree = {object(3, 0)};
    prefServeur = "no-such-host.invalid";
    Capture out;
    const unsigned before = oscLookupCount();
    for (int i = 0; i < 5; ++i)
        sendObjectPosition(0);
    EXPECT_EQ(oscLookupCount() - before, 1u);
    // Host and port are remembered together: a new port with the same bad host costs one more
    // look-up, and the repeat after it costs none.
    prefPortD = prefPortD + 1;
    sendObjectPosition(0);
    sendObjectPosition(0);
    EXPECT_EQ(oscLookupCount() - before, 2u);
    prefServeur = "127.0.0.1";
    prefPortD = daw.port();
    sendObjectPosition(0);
    EXPECT_EQ(oscLookupCount() - before, 3u);
    EXPECT_EQ(daw.receive(3).size(), 3u); // the good host works again at once
    EXPECT_EQ(out.lines().size(), 8u);    // one trace per send, sent or not
}

TEST_F(Osc, AnEmptyHostOrAnImpossiblePortSendsNothing) {
    tabEntree = {object(3, 0)};
    Capture out;
    prefServeur = "";
    sendObjectPosition(0);
    prefServeur = "127.0.0.1";
    // The host is good again, so the port alone stops this send. Cut down to 16 bits, 70000 would
    // become 4464, a possible port, so the range has to be judged on the full number.
    prefPortD = 70000;
    sendObjectPosition(0);
    EXPECT_TRUE(daw.drain().empty());
}

// The trace prints each coordinate as a stream prints a float by default.
TEST_F(Osc, TheTracePrintsCoordinatesAsAStreamDoes) {
    prefDAW = 2;
    // These cover rounding to six digits (0.123457), exponents both ways (1e-05, 1.23457e+08), the
    // sign of -0, a value near the largest float and one below the smallest normal float.
    const float values[] = {0.123456789f, 1e-05f,       -0.25f,   0.0f,  -0.0f,
                            1.02f,        123456789.0f, -3.4e38f, 1e-40f};
    for (const float v : values) {
        std::ostringstream stream;
        stream << " dtrack 2 in 2 x " << v << " y " << -v << " z " << v << "\n";
        Capture out;
        sendPosition(2, v, -v, v);
        EXPECT_EQ(out.text(), stream.str());
    }
}

// Preferences that name no destination (an empty or unreadable file gives an
// empty host and port 0) are said like any failed send: never silence.
struct Unusable {
    const char* host;
    int port;
    const char* said;
};

// WithParamInterface is added beside the fixture because TestWithParam would bring in a second
// ::testing::Test base.
class UnusableDestination : public ConsoleModelTest,
                            public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableDestination, IsSaidOnceOnStandardErrorAndTheStatusLineWithTheMark) {
    const Unusable c = GetParam();
    tabEntree = {object(3, 0)};
    prefServeur = c.host;
    prefPortD = c.port;
    Capture out;
    Capture err(std::cerr);
    sendObjectPosition(0);
    sendObjectPosition(0);
    EXPECT_TRUE(daw.drain().empty());
    EXPECT_TRUE(oscFailing());
    const std::string said = err.text();
    // rfind with position 0 can match at the very start alone, so this asks whether the text
    // begins with the phrase.
    EXPECT_EQ(said.rfind("Envoi OSC impossible vers ", 0), 0u) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("dans les préférences"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(currentStatus().text + "\n", said);
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);

    prefServeur = "127.0.0.1";
    prefPortD = daw.port();
    sendObjectPosition(0);
    EXPECT_EQ(daw.receive(3).size(), 3u);
    EXPECT_FALSE(oscFailing());
}

// Port 0 has wording of its own, while 70000 and -1 are out of range. The row without a host has a
// usable port, so the host alone is blamed.
INSTANTIATE_TEST_SUITE_P(Cases, UnusableDestination,
                         ::testing::Values(Unusable{"", 3819, "aucun serveur"},
                                           Unusable{"127.0.0.1", 0, "aucun port"},
                                           Unusable{"127.0.0.1", 70000, "port hors de 1 à 65535"},
                                           Unusable{"127.0.0.1", -1, "port hors de 1 à 65535"}));

TEST_F(Osc, AHostThatDoesNotResolveIsSaidOnceNamingHostPortAndWhyThenAgainForAnother) {
    tabEntree = {object(3, 0)};
    prefServeur = "no-such-host.invalid";
    prefPortD = 4000;
    Capture out;
    Capture err(std::cerr);
    for (int i = 0; i < 5; ++i) {
        sendObjectPosition(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pollOsc();
    }
    // The look-up runs beside the loop: wait for its answer.
    for (int i = 0; i < 300 && !oscFailing(); ++i) {
        // 300 rounds of 50 ms give the resolver about 15 seconds more; the loop stops as soon as
        // the failure is marked.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pollOsc();
    }
    ASSERT_TRUE(oscFailing());
    const std::string said = err.text();
    EXPECT_EQ(said.rfind("Envoi OSC impossible vers no-such-host.invalid:4000 : ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    prefServeur = "127.0.0.1";
    prefPortD = daw.port();
    sendObjectPosition(0);
    EXPECT_EQ(daw.receive(3).size(), 3u);
    EXPECT_FALSE(oscFailing()) << "a send that went clears the mark";
}

namespace {

// One position in both systems: admX is x, admY is the console's z and admZ is -y, so up is y = -1
// here and z = 1 there. An x of 1.5 is cut to 1.
struct AdmPlace {
    const char* name;
    float x, y, z;          // the console's: right, down, front
    float admX, admY, admZ; // the standard's: right, front, up
};

// Needs three float arguments; the caller asserts the types "fff" first, as std::get throws on
// another type.
std::array<float, 3> admValues(const OscMessage& m) {
    return {std::get<float>(m.args[0]), std::get<float>(m.args[1]), std::get<float>(m.args[2])};
}

} // namespace

// Every position also goes to each ADM-OSC destination, beside the DAW's,
// in the standard's axes; track 0 reaches no object there either.
TEST_F(Osc, EveryPositionGoesToEachAdmDestinationInTheStandardsAxes) {
    OscReceiver venue, other;
    ASSERT_TRUE(venue.ok());
    ASSERT_TRUE(other.ok());
    prefAdm = {{"127.0.0.1", venue.port()}, {"127.0.0.1", other.port()}};
    const AdmPlace places[] = {
        {"right", 1, 0, 0, 1, 0, 0},   {"left", -1, 0, 0, -1, 0, 0},
        {"front", 0, 0, 1, 0, 1, 0},   {"back", 0, 0, -1, 0, -1, 0},
        {"up", 0, -1, 0, 0, 0, 1},     {"down", 0, 1, 0, 0, 0, -1},
        {"corner", 1, -1, 1, 1, 1, 1}, {"past the room", 1.5f, 0, 0, 1, 0, 0},
    };
    Capture out;
    std::int32_t track = 1;
    for (const AdmPlace& p : places) {
        tabEntree = {object(track, 0, p.x, p.y, p.z)};
        venue.clear();
        other.clear();
        sendObjectPosition(0);
        for (OscReceiver* r : {&venue, &other}) {
            const auto got = r->receive(1);
            ASSERT_EQ(got.size(), 1u) << p.name;
            EXPECT_EQ(got[0].path, "/adm/obj/" + std::to_string(track) + "/xyz") << p.name;
            ASSERT_EQ(got[0].types, "fff") << p.name;
            EXPECT_EQ(admValues(got[0]), (std::array<float, 3>{p.admX, p.admY, p.admZ})) << p.name;
        }
        ++track; // a new object each time: no rate to wait for
    }
    // daw is not cleared in the loop, so it holds three messages for each of the eight places.
    EXPECT_EQ(daw.drain().size(), 3 * std::size(places)) << "the DAW still gets its own";
    tabEntree = {object(0, 0, 0.5f)};
    venue.clear();
    sendObjectPosition(0);
    EXPECT_TRUE(venue.drain().empty());
}

// At most one message each 20 ms per object and destination (the limiter's
// own tests take the time as an argument); the last position of a move
// always goes, once its time has come.
TEST_F(Osc, AnAdmDestinationGetsAMovesLastPositionAtTheStandardsRate) {
    OscReceiver venue;
    ASSERT_TRUE(venue.ok());
    prefAdm = {{"127.0.0.1", venue.port()}};
    Capture out;
    tabEntree = {object(7, 0, 0.1f)};
    // The first send goes at once; the next two normally fall within its 20 ms, and 0.3 takes the
    // place of 0.2 as the position waiting.
    for (float x : {0.1f, 0.2f, 0.3f}) {
        tabEntree[0].x = x;
        sendObjectPosition(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    pollOsc();
    const auto got = venue.drain();
    // Just the first and last are checked, as a slow machine may let 0.2 through between them.
    ASSERT_FALSE(got.empty());
    EXPECT_FLOAT_EQ(std::get<float>(got.front().args[0]), 0.1f) << "the first goes at once";
    EXPECT_FLOAT_EQ(std::get<float>(got.back().args[0]), 0.3f) << "the move's last position";
    daw.drain();
}
