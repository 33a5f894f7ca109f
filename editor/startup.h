#pragma once
// The editor's start-up, from the command line to the first pass of the loop.

#include "common/startup.h"

// Returns 0, or exitAssetMissing at the first file that will not load.
int quenlayStart(const CommandLine& args);
