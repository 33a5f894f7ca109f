// The connection to the DAW's surface against a WebSockets server of the
// test's own, which can do what a DAW should not: send garbage, flood,
// close, vanish and come back.

#include "console/daw_link.h"
#include "tests/support/test_surface.h"

#include <gtest/gtest.h>

namespace {

std::string value(int strip, int param, double v) {
    return R"({"node":"strip_plugin_param_value","addr":[)" + std::to_string(strip) + ",0," +
           std::to_string(param) + "],\"val\":[" + std::to_string(v) + "]}";
}

TEST(DawLink, ReadsInOrderKeepsTheLatestOfEachParameterAndSkipsGarbage) {
    std::vector<std::string> frames{
        R"({"node":"strip_description","addr":[1],"val":["Piste 1",1025]})"};
    for (int i = 0; i <= 5000; ++i) // a flood: only the last of each counts
        frames.push_back(value(1, i % 3, i / 5000.0));
    frames.push_back(R"({"node":"transport_time","val":[2.5]})");
    frames.push_back("garbage"); // last: once both are skipped, all was read
    frames.push_back(std::string(100, '{'));
    Surface surface(frames, true);
    DawLink link;
    link.aim("127.0.0.1", surface.port());
    ASSERT_TRUE(waitFor([&] { return link.skipped() == 2; })) << link.why();
    EXPECT_EQ(link.state(), DawLink::State::Connected);
    const std::vector<DawMessage> got = link.take();
    // The flood reached the loop as one message per parameter, in order.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<StripNamed>(got.front()));
    EXPECT_TRUE(std::holds_alternative<TransportTime>(got.back()));
    float last[3] = {-1, -1, -1};
    for (const auto& m : got)
        if (const auto* p = std::get_if<ParamChanged>(&m)) last[p->param] = p->value;
    EXPECT_FLOAT_EQ(last[0], 4998 / 5000.0f);
    EXPECT_FLOAT_EQ(last[1], 4999 / 5000.0f);
    EXPECT_FLOAT_EQ(last[2], 1.0f);
}

TEST(DawLink, ConnectsAgainWhenTheDawComesBackAndSaysWhyItCouldNot) {
    unsigned short port = 0;
    DawLink link;
    {
        Surface first({R"({"node":"strip_description","addr":[1],"val":["Piste 1",1025]})"});
        port = first.port();
        link.aim("127.0.0.1", port);
        ASSERT_TRUE(waitFor([&] { return link.connections() == 1; })) << link.why();
    }
    // The DAW is gone: the link says why and keeps trying.
    ASSERT_TRUE(
        waitFor([&] { return link.state() == DawLink::State::Waiting && !link.why().empty(); }));
    Surface second({R"({"node":"strip_description","addr":[1],"val":["Piste 2",1025]})"}, true,
                   port);
    ASSERT_TRUE(waitFor([&] { return link.connections() == 2; })) << link.why();
    std::vector<DawMessage> got;
    ASSERT_TRUE(waitFor([&] {
        for (auto& m : link.take())
            got.push_back(m);
        return !got.empty() && std::holds_alternative<StripNamed>(got.back()) &&
               std::get<StripNamed>(got.back()).name == "Piste 2";
    }));

    link.aim("", 0);
    EXPECT_TRUE(waitFor([&] { return link.state() == DawLink::State::Off; }));
}

TEST(DawLink, AHostThatDoesNotResolveIsSaidAndNothingHangs) {
    DawLink link;
    link.aim("no-such-host.invalid", 3818);
    EXPECT_TRUE(waitFor([&] { return !link.why().empty(); })) << "no reason given";
    EXPECT_NE(link.state(), DawLink::State::Connected);
}

} // namespace
