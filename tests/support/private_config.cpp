// Every test process keeps its preferences in a folder of its own: tests run
// side by side, and none may read or leave a user's preferences.

#include "testsupport/temp_dir.h"

#include <cstdlib>

namespace {

struct PrivateConfig {
    TempDir dir;
    PrivateConfig() { setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1); }
};

const PrivateConfig privateConfig;

} // namespace
