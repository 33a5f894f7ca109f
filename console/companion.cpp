#include "console/companion.h"

#include "common/spawn.h"
#include "console/globals.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<pid_t> started; // not yet collected

void start(const std::string& program, std::vector<std::string> args) {
    reapCompanions();
    // A failed start leaves nothing to collect.
    if (const auto pid = spawnInBackground(program, std::move(args))) started.push_back(*pid);
}

} // namespace

void reapCompanions() {
    reapEnded(started);
}

void newSurface() {
    const std::string editor = defPrograms + "/quenlay";
    std::cout << " dest: " << editor << " " << defInstall << " " << home << std::endl;
    start(editor, {defInstall, home});
}

void newInstanceSpace() {
    start(defInstall + "/multiOrvilo.sh", {});
}
