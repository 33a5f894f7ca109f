#include "session/ardour_config.h"
#include "session/session_xml.h"

#include <gtest/gtest.h>

namespace {

// As the DAW writes a track's outputs and its control surfaces, cut short.
const std::string written = R"x(    <Route version="7002" id="121" name="Piste 1" strict-io="0">
      <IO name="Piste 1" id="129" direction="Output" default-type="audio">
        <Port type="audio" name="Piste 1/audio_out 1"/>
        <Port type="audio" name="Piste 1/audio_out 2"/>
        <Port type="audio" name="Piste 1/audio_out 3"/>
      </IO>
    </Route>
  <ControlProtocols>
    <Protocol name="Generic MIDI" active="0"/>
    <Protocol name="Open Sound Control (OSC)" active="0"/>
  </ControlProtocols>
)x";

TEST(SessionFile, TheOscSurfaceIsSwitchedOnAndEachOutputWiredAsTheDawWritesIt) {
    const auto patched = patchSession(written, {"Piste 1"}, {12, 0, 3});
    ASSERT_TRUE(patched);
    EXPECT_EQ(*patched, R"x(    <Route version="7002" id="121" name="Piste 1" strict-io="0">
      <IO name="Piste 1" id="129" direction="Output" default-type="audio">
        <Port type="audio" name="Piste 1/audio_out 1">
          <Connection other="system:playback_12"/>
        </Port>
        <Port type="audio" name="Piste 1/audio_out 2"/>
        <Port type="audio" name="Piste 1/audio_out 3">
          <Connection other="system:playback_3"/>
        </Port>
      </IO>
    </Route>
  <ControlProtocols>
    <Protocol name="Generic MIDI" active="0"/>
    <Protocol name="Open Sound Control (OSC)" active="1"/>
  </ControlProtocols>
)x");
}

TEST(SessionFile, AFileNotLaidOutAsExpectedIsRefused) {
    EXPECT_FALSE(patchSession(written, {"Piste 2"}, {1})) << "no such track";
    EXPECT_FALSE(patchSession("<Session/>", {}, {})) << "no OSC surface";
    EXPECT_FALSE(patchSession(written, {"Piste 1"}, {1, 2, 3, 4})) << "a fourth output";
}

TEST(DawConfig, TheOscPortIsSetInPlaceOrAdded) {
    const std::string config = "<?xml version=\"1.0\"?>\n<Ardour>\n  <Config>\n"
                               "    <Option name=\"audio-search-path\" value=\"\"/>\n"
                               "  </Config>\n</Ardour>\n";
    EXPECT_EQ(oscPortIn(config), dawDefaultOscPort);
    const auto added = withOscPort(config, 9000);
    ASSERT_TRUE(added);
    EXPECT_EQ(*added, "<?xml version=\"1.0\"?>\n<Ardour>\n  <Config>\n"
                      "    <Option name=\"audio-search-path\" value=\"\"/>\n"
                      "    <Option name=\"osc-port\" value=\"9000\"/>\n"
                      "  </Config>\n</Ardour>\n");
    EXPECT_EQ(oscPortIn(*added), 9000);
    const auto changed = withOscPort(*added, 7000);
    ASSERT_TRUE(changed);
    EXPECT_EQ(oscPortIn(*changed), 7000);
    EXPECT_EQ(changed->size(), added->size()) << "replaced, not added twice";
}

TEST(DawConfig, AMissingFileBecomesOneWithThePortOnlyAndAStrangeOneIsLeftAlone) {
    const auto made = withOscPort("", 4000);
    ASSERT_TRUE(made);
    EXPECT_EQ(oscPortIn(*made), 4000);
    EXPECT_FALSE(withOscPort("not the DAW's file", 4000));
}

TEST(DawConfig, TheFileIsInTheUsersConfigFolder) {
    EXPECT_EQ(dawConfigPath(nullptr, "/home/u"), "/home/u/.config/ardour7/config");
    EXPECT_EQ(dawConfigPath("/x/cfg", "/home/u"), "/x/cfg/ardour7/config");
    EXPECT_EQ(dawConfigPath("relative", "/home/u"), "/home/u/.config/ardour7/config");
}

} // namespace
