#pragma once
// The plug-in chain's real tools for the tests: the install directory's
// build script (each test plug-in built once and shared), lv2info's view of
// its ports and lv2file's rendering of its outputs.

#include "editor/speaker.h"

#include <optional>
#include <string>
#include <vector>

struct BuiltPlugin {
    std::string lv2Path; // a folder holding the bundle, for LV2_PATH
    std::string bundle;  // the bundle's folder
    std::string uri;
};

// NAME's plug-in of the table, built by buildPlugin.sh as the FAUST button
// builds it. Built once for a given name, text and script, and kept under the
// build tree for every later test; `why` says what failed.
std::optional<BuiltPlugin> sharedPlugin(const std::string& name, const std::vector<nSpeaker>& table,
                                        std::string& why);

// The same plug-in as FAUST builds its whole text, gains and smoothing
// included: the script builds a text whose mixing line it does not know as it
// stands, as it builds texts written before the line existed.
std::optional<BuiltPlugin> sharedWholePlugin(const std::string& name,
                                             const std::vector<nSpeaker>& table, std::string& why);

// The renderer as FAUST builds its whole text, in the same way.
std::optional<BuiltPlugin> sharedWholeRenderer(const std::string& name,
                                               const std::vector<nSpeaker>& table, int inputs,
                                               std::string& why);

// NAME's renderer of `inputs` sources, built by buildPlugin.sh --inputs.
std::optional<BuiltPlugin> sharedRenderer(const std::string& name,
                                          const std::vector<nSpeaker>& table, int inputs,
                                          std::string& why);

// "BUNDLE URI" as the script names NAME's plug-in, or with inputs its
// renderer of that many sources.
std::optional<std::pair<std::string, std::string>> pluginNames(const std::string& name,
                                                               int inputs = 0);

struct PortInfo {
    std::string symbol, name;
    bool control = false, audio = false, input = false, output = false;
    double minimum = 0, maximum = 0, fallback = 0; // fallback: the default value
};
// The ports lv2info lists, in index order; empty when it cannot read them.
std::vector<PortInfo> lv2Ports(const BuiltPlugin& plugin);

// The symbol of the port of that name; empty when there is none.
std::string portSymbol(const std::vector<PortInfo>& ports, const std::string& name);

// What a plug-in's ports come to: its input controls in order, its audio ports.
struct PortSummary {
    std::vector<PortInfo> controls;
    std::size_t audioIn = 0, audioOut = 0;
};
inline PortSummary summary(const std::vector<PortInfo>& ports) {
    PortSummary s;
    for (const PortInfo& p : ports) {
        if (p.control && p.input) s.controls.push_back(p);
        s.audioIn += p.audio && p.input;
        s.audioOut += p.audio && p.output;
    }
    return s;
}

// Each output's level in dB once the plug-in's gains have settled, from a
// steady mono tone, with X1, Y1, Z1 set; nothing when lv2file fails.
std::optional<std::vector<double>> renderLevels(const BuiltPlugin& plugin, float x, float y,
                                                float z, std::string& why);
// The same with any controls set (port symbol, value) and the tone fed to
// the audio input of that symbol, the plug-in's other inputs left silent.
std::optional<std::vector<double>>
renderLevels(const BuiltPlugin& plugin, const std::vector<std::pair<std::string, float>>& controls,
             const std::string& inputPort, std::string& why);

// Every output's samples for the tone, with those controls set.
std::optional<std::vector<std::vector<float>>>
renderOutputs(const BuiltPlugin& plugin, const std::vector<std::pair<std::string, float>>& controls,
              std::string& why);
// The same with the tone fed to the audio input of that symbol.
std::optional<std::vector<std::vector<float>>>
renderOutputs(const BuiltPlugin& plugin, const std::vector<std::pair<std::string, float>>& controls,
              const std::string& inputPort, std::string& why);

// How far a rendering lies from a reference: the largest gap between two
// samples, where (output from 1, sample), and the reference's loudest sample;
// nothing when their outputs or lengths differ.
struct Apart {
    double worst = 0, loudest = 0;
    std::size_t output = 0, sample = 0;
};
std::optional<Apart> apart(const std::vector<std::vector<float>>& built,
                           const std::vector<std::vector<float>>& reference);

// The plug-in's speakers in its own axes: X is the record's y, Y its height
// turned downward as the console sends it, Z its x.
struct PlugPoint {
    double x, y, z;
};
PlugPoint plugPoint(const nSpeaker& s);

// The generator's law: the level of speaker s, in dB, for a source at p.
double lawLevel(const nSpeaker& s, PlugPoint p);
