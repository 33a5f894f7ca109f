/*
 * Polls the preferences file at a limited rate and applies it again when it changed. A call that
 * comes too early returns at once; otherwise the destination fields are copied, the file is read
 * again, and the two states are compared. Just a differing destination makes every object be sent
 * again, while the status line reports the reload in both cases.
 */
#include "console/preferences_watch.h"

#include "common/status_line.h"
#include "common/traces.h"
#include "console/globals.h"
#include "console/objects.h"
#include "console/preferences.h"

#include <string>
#include <vector>

namespace {

// A file written by hand is read a second later at most: a stat a second
// costs nothing at rest.
constexpr std::chrono::seconds lookEvery{1};

std::chrono::steady_clock::time_point nextLook{};

struct Destination {
    std::int32_t daw, port, rendu;
    std::string host;
    std::vector<AdmDestination> adm;
    bool operator==(const Destination& o) const {
        return daw == o.daw && port == o.port && rendu == o.rendu && host == o.host && adm == o.adm;
    }
};

Destination destinationNow() {
    return {prefDAW, prefPortD, prefRendu, prefServeur, prefAdm};
}

} // namespace

bool takeChangedPreferences(std::chrono::steady_clock::time_point now) {
    if (now < nextLook) return false;
    // Moved on before the file is looked at, so an unchanged file also waits out the full second.
    nextLook = now + lookEvery;
    if (!preferencesFileChanged()) return false;
    // Copied before reloadParam overwrites the globals, or there would be nothing left to compare
    // with.
    const Destination before = destinationNow();
    reloadParam();
    const std::string file = preferencesTarget();
    tracePreferencesRead(file);
    if (destinationNow() == before) {
        showStatus("Préférences relues (" + file + ")");
        return true;
    }
    for (std::size_t i = 0; i < tabEntree.size(); ++i)
        sendObjectPosition(static_cast<std::int32_t>(i));
    showStatus(prefRendu > 0 ? "Préférences relues : les positions vont au bus de rendu (piste " +
                                   std::to_string(prefRendu) + ")"
                             : "Préférences relues : les positions vont aux pistes de la session");
    return true;
}
