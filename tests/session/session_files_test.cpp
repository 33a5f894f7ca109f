/*
 * Checks the edits made to two of the DAW's XML files: a session and the user's configuration. The
 * session tests wire track outputs, switch on control surfaces and put position lanes in Latch;
 * the configuration tests read and set the OSC port, the interface's output count and the file's
 * path. Each builds or loads a text, passes it to the function and parses the result again to
 * compare. Functions that return an edited text are also given input they must refuse, and several
 * edits are run twice to show that the second pass changes nothing.
 */
#include "session/ardour_config.h"
#include "session/session_xml.h"

#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace {

const std::string guiConfig = ORVILO_SOURCE_DIR "/../shared/fixtures/ardour7-config-after-gui.xml";

// A file that cannot be opened reads as an empty string, so tests that need the fixture check for
// that first.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The OSC element as the DAW copies it from its configuration into a new
// session: bare from the headless tool, with every setting once the GUI has run.
const std::string bareOsc = R"x(<Protocol name="Open Sound Control (OSC)" active="0"/>)x";

// Copies from the start of the tag up to and including the first '>': a tag at 100 that closes at
// 180 gives 81 characters. Only that one tag is taken, so it must close itself for the session
// built around it to stay well-formed.
std::string guiOsc() {
    const std::string config = readAll(guiConfig);
    const std::size_t at = config.find(R"x(<Protocol name="Open Sound Control (OSC)")x");
    return at == std::string::npos ? "" : config.substr(at, config.find('>', at) + 1 - at);
}

// As the DAW writes a track's outputs and its control surfaces, cut short.
std::string sessionWith(const std::string& osc) {
    // The three outputs differ on purpose: the first and third have no connection, while the
    // second has one that a patch may have to take away. The input port, the plug-in and the
    // comment are there to show that they survive.
    return R"x(<?xml version="1.0" encoding="UTF-8"?>
<Session version="7003" name="s">
  <Routes>
    <Route version="7002" id="121" name="Piste 1" strict-io="0">
      <IO name="Piste 1" id="122" direction="Input" default-type="audio">
        <Port type="audio" name="Piste 1/audio_in 1"/>
      </IO>
      <IO name="Piste 1" id="129" direction="Output" default-type="audio">
        <Port type="audio" name="Piste 1/audio_out 1"/>
        <Port type="audio" name="Piste 1/audio_out 2">
          <Connection other="system:playback_7"/>
        </Port>
        <Port type="audio" name="Piste 1/audio_out 3"/>
      </IO>
      <Processor id="190" name="voxWeaverring8" type="lv2"/>
    </Route>
  </Routes>
  <!-- kept -->
  <ControlProtocols>
    <Protocol name="Generic MIDI" active="0"/>
    )x" + osc +
           R"x(
  </ControlProtocols>
</Session>
)x";
}

// The name goes into the XPath between single quotes, so it must not hold one. A port that does
// not exist gives an empty list, just as an unconnected one does.
std::vector<std::string> connections(const pugi::xml_document& doc, const std::string& port) {
    std::vector<std::string> out;
    const auto node = doc.select_node(("//Port[@name='" + port + "']").c_str()).node();
    for (const auto c : node.children("Connection"))
        out.push_back(c.attribute("other").value());
    return out;
}

// The parameter is the text of the OSC element that is put into the session.
class SessionOsc : public ::testing::TestWithParam<std::string> {};

TEST_P(SessionOsc, IsSwitchedOnKeepingItsSettingsAndEachOutputIsWiredToTheLayoutsOnly) {
    // An empty parameter means the fixture was not read or has no OSC element.
    ASSERT_FALSE(GetParam().empty()) << guiConfig;
    const std::string before = sessionWith(GetParam());
    // Entry k of the list is for the track's output k + 1: the first goes to playback 12, the
    // second, being 0, to none, and the third to playback 3.
    const auto patched = patchSession(before, {"Piste 1"}, {12, 0, 3});
    ASSERT_TRUE(patched);
    pugi::xml_document doc, old;
    ASSERT_TRUE(doc.load_string(patched->c_str(), pugi::parse_full));
    ASSERT_TRUE(old.load_string(before.c_str()));
    const auto osc = doc.select_nodes("//Protocol[@name='Open Sound Control (OSC)']");
    ASSERT_EQ(osc.size(), 1u);
    const auto was = old.select_node("//Protocol[@name='Open Sound Control (OSC)']").node();
    // Goes through the attributes of the old element, so a setting lost or altered on the way
    // shows up by name; "active" alone may differ.
    for (const auto a : was.attributes())
        EXPECT_STREQ(osc.first().node().attribute(a.name()).value(),
                     std::string_view(a.name()) == "active" ? "1" : a.value())
            << a.name();
    EXPECT_EQ(connections(doc, "Piste 1/audio_out 1"),
              std::vector<std::string>{"system:playback_12"});
    // The console follows what the DAW plays through its WebSockets surface.
    const auto ws = doc.select_nodes("//Protocol[@name='WebSockets Server (Experimental)']");
    // The session had no such element, so the patch has to add it, and only once.
    ASSERT_EQ(ws.size(), 1u);
    EXPECT_STREQ(ws.first().node().attribute("active").value(), "1");
    EXPECT_TRUE(connections(doc, "Piste 1/audio_out 2").empty()) << "no output in the layout";
    EXPECT_EQ(connections(doc, "Piste 1/audio_out 3"),
              std::vector<std::string>{"system:playback_3"});
    EXPECT_TRUE(connections(doc, "Piste 1/audio_in 1").empty());
    EXPECT_TRUE(doc.select_node("//Processor[@name='voxWeaverring8']"));
    EXPECT_NE(patched->find("<!-- kept -->"), std::string::npos);
    // Equal text shows that a session already patched gains no second connection or surface.
    EXPECT_EQ(patchSession(*patched, {"Piste 1"}, {12, 0, 3}), patched) << "a second pass";
}

INSTANTIATE_TEST_SUITE_P(AsTheDawCopiesIt, SessionOsc, ::testing::Values(bareOsc, guiOsc()));

TEST(SessionFile, AFileThatIsNotTheExpectedSessionIsRefused) {
    const std::string session = sessionWith(bareOsc);
    EXPECT_FALSE(patchSession(session, {"Piste 2"}, {1})) << "no such track";
    // The track has three output ports, so a list of four has one entry with nowhere to go.
    EXPECT_FALSE(patchSession(session, {"Piste 1"}, {1, 2, 3, 4})) << "a fourth output";
    // No track is asked for here, so the refusal comes from the document itself.
    EXPECT_FALSE(patchSession("<Session/>", {}, {})) << "no control surfaces";
    EXPECT_FALSE(patchSession("<Session><Routes>", {}, {})) << "not well-formed";
}

// A track's plug-in as the DAW writes it, cut short: its lanes, the user's
// points on Y, and its controls (out of order, as a user's edits may leave them).
std::string sessionWithLanes(const std::string& yState, const std::string& zLane) {
    // Parameters 0 to 2 are X, Y and Z, and 3 is Bypass. X's lane has no points and Y's has two,
    // while the caller gives Y's state and the whole Z lane, or leaves that out. Bypass comes
    // first among the controls, so a value looked up by position instead of by its parameter
    // number would give X 0 and not 0.25.
    return R"x(<?xml version="1.0" encoding="UTF-8"?>
<Session version="7003" name="s">
  <Routes>
    <Route version="7002" id="121" name="Piste 1">
      <Processor id="188" name="other" type="lv2" unique-id="urn:other"/>
      <Processor id="190" name="voxWeaverring8" type="lv2" unique-id="urn:orvilo:layout/x">
        <Automation>
          <AutomationList automation-id="parameter-0" id="189" interpolation-style="Linear" time-domain="BeatTime" state="Off"/>
          <AutomationList automation-id="parameter-1" id="191" interpolation-style="Linear" time-domain="BeatTime" state=")x" +
           yState + R"x(">
            <events>b3840 -0.5
b7680 0.5
</events>
          </AutomationList>
          )x" +
           zLane +
           R"x(
          <AutomationList automation-id="parameter-3" id="195" interpolation-style="Discrete" time-domain="BeatTime" state="Off"/>
        </Automation>
        <Controllable name="Bypass" id="196" flags="Toggle" value="0" parameter="3" symbol="Bypass_3"/>
        <Controllable name="X1" id="192" flags="" value="0.25" parameter="0" symbol="X1_0"/>
        <Controllable name="Y1" id="193" flags="" value="-0.125" parameter="1" symbol="Y1_1"/>
        <Controllable name="Z1" id="194" flags="" value="0.5" parameter="2" symbol="Z1_2"/>
      </Processor>
    </Route>
  </Routes>
</Session>
)x";
}

// This lane has no state attribute and keeps AudioTime where the others keep BeatTime, so both
// differences are tried.
const std::string zLane =
    R"x(<AutomationList automation-id="parameter-2" id="193" interpolation-style="Linear" time-domain="AudioTime"/>)x";

// Gives the lane's state, or its points for any other value of what. A lane that is not there
// reads as an empty string.
std::string lane(const pugi::xml_document& doc, int parameter, const char* what) {
    const auto node =
        doc.select_node(("//Processor[@id='190']//AutomationList[@automation-id='parameter-" +
                         std::to_string(parameter) + "']")
                            .c_str())
            .node();
    return std::string_view(what) == "state" ? node.attribute("state").value()
                                             : node.child("events").text().get();
}

TEST(SessionLanes, ThePositionLanesGoToLatchEmptyOnesStartingAtTheHeldValue) {
    const std::string before = sessionWithLanes("Play", zLane);
    const auto latched = latchPositionLanes(before, {"Piste 1"}, "urn:orvilo:layout/x");
    ASSERT_TRUE(latched);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(latched->c_str()));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(lane(doc, k, "state"), "Latch") << k;
    EXPECT_EQ(lane(doc, 3, "state"), "Off") << "not a position";
    // A point's letter follows the lane's time-domain, b for BeatTime and a for AudioTime. X is
    // held at 0.25, which gives "b0 0.25", and Z at 0.5, which gives "a0 0.5".
    EXPECT_EQ(lane(doc, 0, "events"), "b0 0.25\n") << "in the lane's own time";
    EXPECT_EQ(lane(doc, 1, "events"), "b3840 -0.5\nb7680 0.5\n") << "the user's points kept";
    EXPECT_EQ(lane(doc, 2, "events"), "a0 0.5\n");
    EXPECT_FALSE(doc.select_node("//Processor[@id='188']//AutomationList")) << "another plug-in";
    // The lanes that were empty now have their starting point, and must not get another.
    EXPECT_EQ(latchPositionLanes(*latched, {"Piste 1"}, "urn:orvilo:layout/x"), latched)
        << "a second pass";
    // Before the edit Y is in Play, X is Off and Z has no state, so none counts as Latch.
    EXPECT_FALSE(anyPositionLaneInLatch(before, {"Piste 1"}, "urn:orvilo:layout/x"));
    EXPECT_TRUE(anyPositionLaneInLatch(*latched, {"Piste 1"}, "urn:orvilo:layout/x"));
    EXPECT_FALSE(anyPositionLaneInLatch(*latched, {"Piste 2"}, "urn:orvilo:layout/x"));

    // A renderer's plug-in: its first 3 x inputs parameters are positions.
    const auto wider = latchPositionLanes(before, {"Piste 1"}, "urn:orvilo:layout/x", 4);
    // The last argument counts parameters, not inputs, and stands for 3 when left out. With 4 the
    // lane of parameter 3 is taken too, here Bypass; 5 would need a parameter 4, which the plug-in
    // lacks.
    ASSERT_TRUE(wider);
    // Loading again replaces what doc held from the first edit.
    ASSERT_TRUE(doc.load_string(wider->c_str()));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(lane(doc, k, "state"), "Latch") << k;
    EXPECT_FALSE(latchPositionLanes(before, {"Piste 1"}, "urn:orvilo:layout/x", 5))
        << "more positions than parameters";
}

TEST(SessionLanes, ASessionWithoutThePluginOrItsLanesIsRefused) {
    const std::string session = sessionWithLanes("Off", zLane);
    EXPECT_FALSE(latchPositionLanes(session, {"Piste 2"}, "urn:orvilo:layout/x")) << "no track";
    EXPECT_FALSE(latchPositionLanes(session, {"Piste 1"}, "urn:orvilo:layout/y")) << "no plug-in";
    // One missing lane refuses the whole edit, rather than leaving X and Y in Latch without Z.
    EXPECT_FALSE(
        latchPositionLanes(sessionWithLanes("Off", ""), {"Piste 1"}, "urn:orvilo:layout/x"))
        << "no Z lane";
    EXPECT_FALSE(latchPositionLanes("<Session><Routes>", {}, "urn:orvilo:layout/x"));
}

// The file as the DAW's GUI leaves it: only the port's value changes.
TEST(DawConfig, TheOscPortIsSetInAConfigurationTheGuiWroteKeepingAllElse) {
    const std::string config = readAll(guiConfig);
    ASSERT_FALSE(config.empty()) << guiConfig;
    EXPECT_EQ(oscPortIn(config), 3819);
    const auto changed = withOscPort(config, 9000);
    ASSERT_TRUE(changed);
    EXPECT_EQ(oscPortIn(*changed), 9000);
    // The expected document is the original with that one attribute set by hand. Both are parsed
    // with comments and declarations kept and saved without indentation, so any difference but
    // layout between tags fails the comparison.
    pugi::xml_document want, got;
    ASSERT_TRUE(want.load_string(config.c_str(), pugi::parse_full));
    ASSERT_TRUE(got.load_string(changed->c_str(), pugi::parse_full));
    want.select_node("//Option[@name='osc-port']").node().attribute("value") = "9000";
    std::ostringstream a, b;
    want.save(a, "", pugi::format_raw);
    got.save(b, "", pugi::format_raw);
    EXPECT_EQ(b.str(), a.str());
}

TEST(DawConfig, TheOscPortIsAddedWhenTheFileHasNone) {
    const std::string config = "<?xml version=\"1.0\"?>\n<Ardour>\n  <Config>\n"
                               "    <Option name=\"audio-search-path\" value=\"\"/>\n"
                               "  </Config>\n  <Extra/>\n</Ardour>\n";
    // Without the option, the port read is the DAW's default.
    EXPECT_EQ(oscPortIn(config), dawDefaultOscPort);
    const auto added = withOscPort(config, 9000);
    ASSERT_TRUE(added);
    EXPECT_EQ(oscPortIn(*added), 9000);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(added->c_str()));
    // The search path that was there and the new port make two; Extra, outside Config, has to stay
    // as well.
    EXPECT_EQ(doc.select_nodes("/Ardour/Config/Option").size(), 2u);
    EXPECT_TRUE(doc.select_node("/Ardour/Extra"));
    const auto changed = withOscPort(*added, 7000);
    ASSERT_TRUE(changed);
    EXPECT_EQ(oscPortIn(*changed), 7000);
    // Both ports have four digits, so the length stays the same only if the old value gave way to
    // the new one.
    EXPECT_EQ(changed->size(), added->size()) << "replaced, not added twice";
}

// An empty text stands for the missing file. For broken XML or another root element there is no
// result, so the caller has nothing to write over the file.
TEST(DawConfig, AMissingFileBecomesOneWithThePortOnlyAndAStrangeOneIsLeftAlone) {
    const auto made = withOscPort("", 4000);
    ASSERT_TRUE(made);
    EXPECT_EQ(oscPortIn(*made), 4000);
    EXPECT_FALSE(withOscPort("not the DAW's file", 4000));
    EXPECT_FALSE(withOscPort("<Other/>", 4000));
}

// The Dummy backend the GUI left active has 8 outputs; a sound card's are
// known only to the running DAW.
TEST(DawConfig, TheInterfacesOutputsAreKnownForTheDummyBackendOnly) {
    EXPECT_EQ(interfaceOutputs(readAll(guiConfig)), 8);
    std::string alsa = readAll(guiConfig);
    const std::string dummy = R"x(backend="None (Dummy)")x";
    // If the fixture stopped naming this backend, find would give npos and replace would throw, so
    // the test cannot pass on a text left unaltered.
    alsa.replace(alsa.find(dummy), dummy.size(), R"x(backend="ALSA")x");
    EXPECT_EQ(interfaceOutputs(alsa), std::nullopt);
    EXPECT_EQ(interfaceOutputs(""), std::nullopt);
    EXPECT_EQ(interfaceOutputs("<Ardour/>"), std::nullopt);
}

// An absolute first argument takes the place of the .config folder under home. A null or relative
// one is passed over, as the XDG rules ask for relative paths.
TEST(DawConfig, TheFileIsInTheUsersConfigFolder) {
    EXPECT_EQ(dawConfigPath(nullptr, "/home/u"), "/home/u/.config/ardour7/config");
    EXPECT_EQ(dawConfigPath("/x/cfg", "/home/u"), "/x/cfg/ardour7/config");
    EXPECT_EQ(dawConfigPath("relative", "/home/u"), "/home/u/.config/ardour7/config");
}

} // namespace
