#pragma once
// The console's start-up, from the command line to the first pass of the loop.

#include "common/startup.h"

// Sets paths, reads the preferences, loads every asset and creates the first
// object. Returns 0, or exitAssetMissing at the first file that will not load.
// The marker atlas is left to the loop, once the main window shows.
int orviloStart(const CommandLine& args);

// Loads the asset table in order; false at the first failure (nothing after it
// is tried).
bool loadConsoleAssets();
