/*
 * Checks that a plug-in's audio outputs are counted from its Turtle description, first from the
 * text alone and then from a bundle folder. A folder that declares no ports, or does not exist,
 * gives no count rather than zero.
 */
#include "session/plugin_bundle.h"
#include "testsupport/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A plug-in description as the FAUST tools write it, cut short: a control
// with scale points (brackets of its own), one audio input, two outputs.
constexpr const char* described = R"x(<urn:orvilo:layout/orvilo_two>
       a lv2:Plugin ;
    lv2:port [
	a lv2:InputPort ;
	a lv2:ControlPort ;
	lv2:index 0 ;
	lv2:symbol "X1_0" ;
	lv2:scalePoint [ rdfs:label "a" ; rdf:value 0 ] ;
    ] , [
	a lv2:OutputPort ;
	a lv2:ControlPort ;
	lv2:index 1 ;
	lv2:symbol "meter_1" ;
    ] , [
	a lv2:InputPort ;
	a lv2:AudioPort ;
	lv2:index 2 ;
	lv2:symbol "in0" ;
    ] , [
	a lv2:OutputPort ;
	a lv2:AudioPort ;
	lv2:index 3 ;
	lv2:symbol "out0" ;
    ] , [
	a lv2:OutputPort ;
	a lv2:AudioPort ;
	lv2:index 4 ;
	lv2:symbol "out1" ;
    ]
.
)x";

// Only ports 3 and 4 are both output and audio: port 1 is an output for control and port 2 an
// audio input. The .so file holds text that would make the count 3 if it were read.
TEST(PluginBundle, CountsTheAudioOutputsItsDescriptionDeclares) {
    EXPECT_EQ(audioOutputsIn(described), 2);
    const TempDir bundle("orvilo-bundle");
    bundle.write("manifest.ttl", "<urn:x> a lv2:Plugin ; rdfs:seeAlso <two.ttl> .\n");
    bundle.write("two.ttl", described);
    bundle.write("two.so", "a lv2:OutputPort ; a lv2:AudioPort ; lv2:index 9 ;");
    EXPECT_EQ(bundleAudioOutputs(bundle.path()), 2) << "its .ttl files only";
}

TEST(PluginBundle, SaysNothingOfABundleWithoutPorts) {
    const TempDir bundle("orvilo-bundle");
    bundle.write("manifest.ttl", "<urn:x> a lv2:Plugin .\n");
    EXPECT_FALSE(bundleAudioOutputs(bundle.path()));
    EXPECT_FALSE(bundleAudioOutputs(bundle / "missing"));
}

} // namespace
