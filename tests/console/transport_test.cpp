/*
 * Checks the console's transport commands and its clock text. The command tests call sendTransport
 * against the fixture's receiver: a good send must return true, deliver one message and trace it,
 * while a refused one must return false, trace nothing and leave a Refused status. DAW and
 * destination come from global preferences, which the refusal test changes case by case and puts
 * right at the end. The clock test just compares transportClockText with a table of playhead
 * times.
 */
#include "console/transport.h"

#include "tests/support/console_fixture.h"

#include <cmath>
#include <limits>

namespace {

using Transport = ConsoleModelTest;

TEST_F(Transport, EachCommandIsOneMessageWithoutArgumentsToThePositionsDestination) {
    const struct {
        TransportCommand command;
        const char* path;
    } cases[] = {{TransportCommand::Start, "/goto_start"},
                 {TransportCommand::Play, "/transport_play"},
                 {TransportCommand::Stop, "/transport_stop"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Capture out;
        EXPECT_TRUE(sendTransport(c.command));
        const auto got = daw.receive(1);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].path, c.path);
        EXPECT_EQ(got[0].types, "");
        EXPECT_EQ(out.text(), std::string(" transport ") + c.path + "\n");
        // The size check of 1 holds for the next command only if this one's message is gone.
        daw.clear();
    }
}

// Nothing is traced as sent that was not: another DAW, no server, a bad port.
TEST_F(Transport, WhatCannotBeSentIsRefusedAndSaid) {
    const struct {
        const char* name;
        std::int32_t daw;
        const char* host;
        std::int32_t port; // 0: the receiver's
        const char* said;
    } cases[] = {
        {"another DAW", dawReaper, "127.0.0.1", 0, "seul Ardour"},
        {"no server", dawArdour, "", 0, "aucun serveur"},
        {"no port", dawArdour, "127.0.0.1", 70000, "port hors de 1 à 65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefDAW = c.daw;
        prefServeur = c.host;
        // A case with port 0 gets the receiver's own port, so the field under test is what makes
        // the send fail; 70000 stays as it is.
        prefPortD = c.port ? c.port : daw.port();
        clearStatus();
        Capture out;
        EXPECT_FALSE(sendTransport(TransportCommand::Play));
        EXPECT_EQ(out.text(), "");
        EXPECT_NE(currentStatus().text.find(c.said), std::string::npos) << currentStatus().text;
        EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
        // Said again, by the transport, when the destination has said it already.
        clearStatus();
        EXPECT_FALSE(sendTransport(TransportCommand::Stop));
        EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
        EXPECT_FALSE(currentStatus().text.empty());
    }
    // Six sends were refused by now, Play and Stop in three cases, and not one may have reached
    // the receiver.
    EXPECT_TRUE(daw.drain().empty());
    // Once the preferences are right, it goes.
    prefDAW = dawArdour;
    prefServeur = "127.0.0.1";
    prefPortD = daw.port();
    EXPECT_TRUE(sendTransport(TransportCommand::Start));
    EXPECT_EQ(daw.receive(1).size(), 1u);
}

TEST(TransportClock, TenthsAreCutAndUnknownOrAbsurdPlayheadsShowDashes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Tenths are cut, not rounded: 59.95 gives 59.9. The double 2.3 is slightly below 2.3 and must
    // still read .3. At 360000 s, which is 100 hours, two hour digits no longer suffice. -0.04
    // cuts to zero and loses its sign.
    const struct {
        std::optional<double> seconds;
        const char* text;
    } cases[] = {
        {std::nullopt, "--:--"},
        {0.0, "00:00:00.0"},
        {83.4, "00:01:23.4"},
        {1.99, "00:00:01.9"},
        {2.3, "00:00:02.3"},
        {59.95, "00:00:59.9"},
        {3600 * 2 + 61.05, "02:01:01.0"},
        {359999.9, "99:59:59.9"},
        {360000.0, "--:--"},
        {1e300, "--:--"},
        {-1.5, "-00:00:01.5"},
        {-0.04, "00:00:00.0"},
        {-1e300, "--:--"},
        {nan, "--:--"},
        {inf, "--:--"},
        {-inf, "--:--"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transportClockText(c.seconds), c.text) << (c.seconds ? *c.seconds : -999);
}

} // namespace
