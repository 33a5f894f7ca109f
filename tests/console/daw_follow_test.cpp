// What the DAW's WebSockets surface says, read and followed: frames as the
// DAW sends them (seen from Ardour 7.3), garbage, and the console's own
// sends coming back.

#include "console/daw_feed.h"
#include "console/daw_follow.h"
#include "console/daw_following.h"
#include "console/globals.h"
#include "tests/support/test_surface.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace std::chrono_literals;

TEST(DawFeed, ReadsTheSurfacesFramesAndSkipsEverythingElse) {
    const auto strip =
        parseDawMessage(R"({"node":"strip_description","addr":[1],"val":["Piste 1",1025]})");
    ASSERT_TRUE(strip && std::holds_alternative<StripNamed>(*strip));
    EXPECT_EQ(std::get<StripNamed>(*strip).strip, 1);
    EXPECT_EQ(std::get<StripNamed>(*strip).name, "Piste 1");

    const auto param =
        parseDawMessage(R"({"node":"strip_plugin_param_value","addr":[3,0,2],"val":[-0.25]})");
    ASSERT_TRUE(param && std::holds_alternative<ParamChanged>(*param));
    const auto& p = std::get<ParamChanged>(*param);
    EXPECT_EQ((std::array<std::int32_t, 3>{p.strip, p.plugin, p.param}),
              (std::array<std::int32_t, 3>{3, 0, 2}));
    EXPECT_FLOAT_EQ(p.value, -0.25f);

    const auto time = parseDawMessage(R"({"node":"transport_time","val":[1.77067]})");
    ASSERT_TRUE(time && std::holds_alternative<TransportTime>(*time));
    EXPECT_DOUBLE_EQ(std::get<TransportTime>(*time).seconds, 1.77067);
    const auto roll = parseDawMessage(R"({"node":"transport_roll","val":[true]})");
    ASSERT_TRUE(roll && std::holds_alternative<TransportRolling>(*roll));
    EXPECT_TRUE(std::get<TransportRolling>(*roll).rolling);

    // A boolean parameter is 0 or 1, as the DAW's plug-ins mean it.
    const auto flag =
        parseDawMessage(R"({"node":"strip_plugin_param_value","addr":[1,0,9],"val":[true]})");
    ASSERT_TRUE(flag);
    EXPECT_EQ(std::get<ParamChanged>(*flag).value, 1.0f);

    // Written otherwise (blanks, another key order), the same message.
    const auto spaced = parseDawMessage(
        R"({ "val" : [ -0.25 ], "addr" : [ 3, 0, 2 ], "node" : "strip_plugin_param_value" })");
    ASSERT_TRUE(spaced && std::holds_alternative<ParamChanged>(*spaced));
    EXPECT_FLOAT_EQ(std::get<ParamChanged>(*spaced).value, -0.25f);
    EXPECT_EQ(std::get<ParamChanged>(*spaced).param, 2);

    const char* skipped[] = {
        "",
        "not json",
        "{\"node\":\"strip_plugin_param_value\",\"addr\":[1,0,0],\"val\":[0.5]",
        R"([1,2,3])",
        R"({"node":"strip_gain","addr":[1],"val":[0]})",
        R"({"node":"strip_plugin_param_value","addr":[1,0],"val":[0.5]})",
        R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[]})",
        R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":["0.5"]})",
        R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[1e300]})",
        R"({"node":"strip_plugin_param_value","addr":[-1,0,0],"val":[0.5]})",
        R"({"node":"strip_plugin_param_value","addr":[1.5,0,0],"val":[0.5]})",
        R"({"node":"strip_plugin_param_value","addr":[99999999999,0,0],"val":[0.5]})",
        R"({"node":"strip_description","addr":[1],"val":[7]})",
        R"({"node":7,"addr":[1],"val":["Piste 1"]})",
        R"({"node":"transport_roll","val":[1]})",
        R"({"node":"transport_time","val":[true]})",
        // The playing lane's usual shape is read apart: it must refuse the same.
        R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[0.5]}])",
        R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[0.5]}x)",
        R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[1e400]})",
        R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[inf]})",
        R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[nan]})",
        R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[0.5,]})",
    };
    for (const char* frame : skipped)
        EXPECT_FALSE(parseDawMessage(frame)) << frame;
}

TEST(DawFeed, OnlyTheSessionCommandsTrackNamesAreTracks) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"Piste 1", 1},   {"Piste 64", 64},          {"Piste 1024", 1024},
        {"Master", {}},   {"Piste 0", {}},           {"Piste 01", {}},
        {"Piste ", {}},   {"Piste 1 bis", {}},       {"piste 1", {}},
        {"Piste -1", {}}, {"Piste 12345678901", {}},
    };
    for (const auto& [name, track] : cases)
        EXPECT_EQ(trackOfStrip(name), track) << name;
}

class Following : public ::testing::Test {
  protected:
    std::optional<AxisPlayed> param(std::int32_t strip, std::int32_t plugin, std::int32_t index,
                                    float value) {
        return follow.take(ParamChanged{strip, plugin, index, value}, now);
    }
    DawFollow follow;
    DawFollow::Clock::time_point now = DawFollow::Clock::now();
};

TEST_F(Following, StripsAreTracksByNameNotByPosition) {
    follow.take(StripNamed{0, "Master"}, now);
    follow.take(StripNamed{1, "Piste 3"}, now);
    follow.take(StripNamed{2, "Bus"}, now);
    EXPECT_FALSE(param(0, 0, 0, 0.5f));
    EXPECT_FALSE(param(2, 0, 0, 0.5f));
    EXPECT_FALSE(param(7, 0, 0, 0.5f)); // never named
    const auto played = param(1, 0, 2, -0.5f);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->track, 3);
    EXPECT_EQ(played->axis, 2);
    EXPECT_EQ(played->value, -0.5f);
    // Only X, Y, Z of the first plug-in are the console's.
    EXPECT_FALSE(param(1, 0, 3, 0.5f));
    EXPECT_FALSE(param(1, 1, 0, 0.5f));

    // A new connection names the strips again; a renamed strip is no track.
    follow.forgetStrips();
    EXPECT_FALSE(param(1, 0, 0, 0.5f));
    follow.take(StripNamed{1, "Piste 3"}, now);
    follow.take(StripNamed{1, "Voix"}, now);
    EXPECT_FALSE(param(1, 0, 0, 0.5f));
}

// A renderer bus session: the bus's plug-in holds every track's X, Y, Z, in
// order, then the settings all inputs share.
TEST_F(Following, TheRendererBusesParametersAreEachTracksAxes) {
    for (std::int32_t s = 1; s <= 3; ++s)
        follow.take(StripNamed{s, "Piste " + std::to_string(s)}, now);
    follow.take(StripNamed{4, std::string(rendererBusName)}, now);
    const std::tuple<std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {0, 1, 0}, {2, 1, 2}, {3, 2, 0}, {7, 3, 1}, {8, 3, 2}};
    for (const auto& [index, track, axis] : cases) {
        const auto played = param(4, 0, index, 0.25f);
        ASSERT_TRUE(played) << index;
        EXPECT_EQ(played->track, track) << index;
        EXPECT_EQ(played->axis, axis) << index;
    }
    EXPECT_FALSE(param(4, 0, 9, 0.5f)); // a shared setting, past the third track
    EXPECT_FALSE(param(4, 1, 0, 0.5f)); // another plug-in
    // The console's sends to a track come back from the bus as echoes.
    follow.sent(2, 1, 0.75f, now);
    EXPECT_FALSE(param(4, 0, 4, 0.75f));
    // Renamed, or a new connection: no bus until it is named again.
    follow.take(StripNamed{4, "Reverb"}, now);
    EXPECT_FALSE(param(4, 0, 0, 0.5f));
    follow.take(StripNamed{4, std::string(rendererBusName)}, now);
    follow.forgetStrips();
    EXPECT_FALSE(param(4, 0, 0, 0.5f));
}

TEST_F(Following, TheConsolesOwnSendsComingBackAreNotPlayback) {
    follow.take(StripNamed{1, "Piste 1"}, now);
    // A drag: sixty sends a second, each echo coming back a few sends later.
    constexpr int lag = 3;
    const auto sendAt = [&](int i) { return now + i * 16ms; };
    for (int i = 1; i <= 60 + lag; ++i) {
        if (i <= 60) follow.sent(1, 0, static_cast<float>(i) / 100, sendAt(i));
        if (i > lag) {
            const float echo = static_cast<float>(i - lag) / 100;
            EXPECT_FALSE(follow.take(ParamChanged{1, 0, 0, echo}, sendAt(i) + 2ms)) << echo;
        }
    }
    now = sendAt(60 + lag);
    // The same values played back later (a recorded pass) are playback.
    now += 5s;
    EXPECT_TRUE(param(1, 0, 0, 0.3f));
    // So is a value the console never sent, even at once; and another axis.
    follow.sent(1, 1, 0.2f, now);
    EXPECT_TRUE(param(1, 0, 0, 0.21f));
    EXPECT_TRUE(param(1, 2, 0, 0.2f) == std::nullopt); // param 0 of plugin 2: not the panner
    EXPECT_FALSE(param(1, 0, 1, 0.2f));
    EXPECT_TRUE(param(1, 0, 2, 0.2f));
}

TEST_F(Following, ThePlayheadAndTheTransport) {
    follow.take(TransportTime{12.5}, now);
    follow.take(TransportRolling{true}, now);
    EXPECT_DOUBLE_EQ(follow.seconds(), 12.5);
    EXPECT_TRUE(follow.rolling());
    follow.take(TransportRolling{false}, now);
    EXPECT_FALSE(follow.rolling());
    EXPECT_TRUE(follow.timeTold());
    // A new connection: nothing is known until the DAW tells it again.
    follow.take(TransportRolling{true}, now);
    follow.forgetTransport();
    EXPECT_FALSE(follow.timeTold());
    EXPECT_FALSE(follow.rolling());
    follow.take(TransportRolling{true}, now);
    EXPECT_FALSE(follow.timeTold()); // the playhead has not come yet
    follow.take(TransportTime{0}, now);
    EXPECT_TRUE(follow.timeTold());
}

// A lane in Latch undoes a move made while the transport is stopped: the DAW
// says so while the object is still in the hand, once. Let go, the object
// shows what the DAW holds, unless the hand sent again after.
TEST(FollowingLetGo, WhatTheDawPlayedDuringTheHandShowsOnceLetGoUnlessSentAfter) {
    for (const bool sentAfter : {false, true}) {
        SCOPED_TRACE(sentAfter ? "sent after" : "not sent after");
        tabEntree.assign(1, entree{});
        tabEntree[0].track = 1;
        objActif = 0;
        objMove = MoveMode::Object;
        flagObjActif = true; // dragged
        tabEntree[0].x = 0.5f;
        noteSentPosition(1, 0, 0.5f, 0, 0);
        Surface surface(
            {R"({"node":"strip_description","addr":[1],"val":["Piste 1",1025]})",
             R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[0.5]})",  // the echo
             R"({"node":"strip_plugin_param_value","addr":[1,0,0],"val":[0.1]})"}, // undone
            true);
        const auto poll = [&] { pollDawFollowing(true, "127.0.0.1", surface.port()); };
        ASSERT_TRUE(waitFor([&] {
            poll();
            return dawLinkState() == DawLink::State::Connected;
        }));
        std::this_thread::sleep_for(200ms); // every frame read
        poll();
        EXPECT_EQ(tabEntree[0].x, 0.5f) << "moved in the hand";
        if (sentAfter) {
            tabEntree[0].x = 0.7f;
            noteSentPosition(1, 0, 0.7f, 0, 0);
        }
        flagObjActif = false; // let go
        const float shown = sentAfter ? 0.7f : 0.1f;
        EXPECT_TRUE(waitFor([&] {
            poll();
            return tabEntree[0].x == shown;
        }));
        std::this_thread::sleep_for(500ms); // the hand's moment is over
        poll();
        EXPECT_EQ(tabEntree[0].x, shown);
        pollDawFollowing(false, "", 0);
    }
    tabEntree.clear();
}

} // namespace
