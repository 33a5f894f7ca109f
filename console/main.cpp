#include "console/loop.h"

#include <cstdlib>

namespace {

// --help and --version answer before the global windows are built: they need
// a display, and these must work without one; without one the program stops
// here, saying why. The C library hands the program's arguments to such early
// functions.
__attribute__((constructor(101))) void answerBeforeTheWindows(int argc, char** argv, char**) {
    if (answerOption(argc, argv, orviloAbout)) std::exit(0);
    if (!displayReachable(orviloAbout)) std::exit(exitNoDisplay);
}

} // namespace

int main(int argc, char** argv) {
    return orviloMain(argc, argv);
}
