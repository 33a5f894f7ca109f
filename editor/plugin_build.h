#pragma once
// The LV2 plug-in of a layout, built and installed in the background by the
// install directory's buildPlugin.sh: the loop polls it and never waits.

#include <string>

enum class PluginBuild { None, Building, Installed, Failed };

// Builds NAME's plug-in from HOME/orvilo/DSP/NAME.dsp into HOME/.lv2/. A
// build still running is stopped first, so the newest source wins. The
// status line keeps what it said before and adds the build's state under it.
void startPluginBuild(const std::string& name);

// Stops a running build (its script and the compilers it started); the
// window then shows nothing of it.
void stopPluginBuild();

// Takes what the build has printed and whether it ended; true when what the
// window shows changed. Prints the outcome (stdout, or stderr on failure).
bool pollPluginBuild();

PluginBuild pluginBuildState();
// "Greffon NAME : " and the build's last word; empty before the first build.
const std::string& pluginBuildText();

// The script's name in the install directory.
constexpr const char* buildScript = "buildPlugin.sh";
