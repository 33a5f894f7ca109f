/*
 * Launches the editor or another console in the background and keeps their process ids until
 * reapCompanions() collects those that have ended.
 */
#include "console/companion.h"

#include "common/spawn.h"
#include "common/traces.h"
#include "console/globals.h"

#include <string>
#include <vector>

namespace {

std::vector<pid_t> started; // not yet collected

bool start(const std::string& program, std::vector<std::string> args) {
    // Collecting at each launch keeps ended programs from piling up even if the loop never does
    // it.
    reapCompanions();
    // A failed start leaves nothing to collect.
    const auto pid = spawnInBackground(program, std::move(args));
    if (pid) started.push_back(*pid);
    return pid.has_value();
}

} // namespace

void reapCompanions() {
    reapEnded(started);
}

bool startEditor() {
    const std::string editor = defPrograms + "/quenlay";
    traceEditorStart(editor, defInstall, home);
    return start(editor, {defInstall, home});
}

bool newInstanceSpace() {
    return start(defInstall + "/multiOrvilo.sh", {});
}
