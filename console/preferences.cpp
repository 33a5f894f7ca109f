/*
 * Turns the lines of the preferences file into the console's settings and back. Reading applies
 * each line over what the settings already hold, so a reload resets them first. Reading and saving
 * both record a stamp of the file, which preferencesFileChanged() compares with the present one to
 * notice another program's write.
 */
#include "console/preferences.h"

#include "common/numbers.h"
#include "common/preferences_line.h"
#include "common/startup.h"
#include "common/traces.h"
#include "console/globals.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void errorPreferences() {
    std::cerr << "Erreur à l'ouverture Préférences!" << std::endl;
}

bool enterInstallDir() {
    return chdir(defInstall.c_str()) == 0;
}

std::string userHome() {
    const char* dir = std::getenv("HOME");
    return dir && *dir ? dir : home;
}

PreferencePaths paths() {
    return preferencePaths(defInstall, defDirsGiven, std::getenv("XDG_CONFIG_HOME"), userHome());
}

// The folder that must be there already: the home directory for a file in
// it; a configuration folder elsewhere is made whole.
std::string keptFolder(const std::string& file) {
    const std::string dir = userHome();
    // The slash keeps a sibling out: with home /home/u, /home/u/conf gives /home/u, but
    // /home/u2/conf gives /.
    return file.rfind(dir + "/", 0) == 0 ? dir : "/";
}

// What the file looks like: another program's change shows as another time,
// size or file.
std::string stampOf(const std::string& path) {
    struct stat st;
    // A missing file has a stamp too, so its creation counts as a change. No stamp is empty, which
    // leaves the empty string free to mean never read.
    if (stat(path.c_str(), &st) != 0) return path + "|none";
    return path + "|" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec) + "|" + std::to_string(st.st_size);
}

} // namespace

// A number that does not parse leaves its setting as it was, except admIn, which falls back to 0.
// Unknown keys are skipped, as is the track line that validerParam() writes.
void applyParamLine(const std::string& line) {
    const std::optional<PreferenceEntry> entry = preferenceEntry(line);
    if (!entry) return;
    const std::string& key = entry->key;
    const std::string& value = entry->value;
    if (key == "DAW") {
        if (const auto v = leadingInt(value)) prefDAW = *v;
    } else if (key == "destination") {
        prefServeur = defServeurString = value;
    } else if (key == "suivi") {
        if (const auto v = leadingInt(value)) prefSuivi = *v != 0;
    } else if (key == "destinationW") {
        prefServeurW = value;
    } else if (key == "portW") {
        if (const auto v = portValue(value)) prefPortW = *v;
    } else if (key == "rendu") {
        if (const auto v = leadingInt(value); v && *v >= 0) {
            // sendPosition() reports a track beyond the bus once, remembering it in this set;
            // emptying the set lets that track be reported again for the new bus.
            if (*v != prefRendu) consoleModel.prefs.renduRefused.clear(); // another bus
            prefRendu = *v;
        }
    } else if (key == "adm") {
        // Each adm line adds a destination instead of replacing one; a repeated one is skipped, or
        // it would get each position twice.
        if (const auto d = admDestination(value);
            d && std::find(prefAdm.begin(), prefAdm.end(), *d) == prefAdm.end())
            prefAdm.push_back(*d);
    } else if (key == "admIn") {
        prefAdmIn = admInPort(value).value_or(0);
    } else if (key == "portD") {
        if (const auto v = portValue(value)) {
            prefPortD = *v;
            defPortString = value;
        }
    }
}

void setPortFromText(const std::string& text) {
    if (const auto v = portValue(text)) {
        prefPortD = *v;
        defPortString = std::to_string(*v);
    }
}

void readParam() {
    enterInstallDir();
    const PreferencePaths where = paths();
    // The stamp is taken before the text is read: a write that lands in between then shows as a
    // change later, where the reverse order would miss it.
    consoleModel.paths.prefsSeen = stampOf(where.read);
    const auto text = preferencesText(defInstall, where);
    if (!text) {
        errorPreferences();
        return;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        applyParamLine(line);
}

bool preferencesFileChanged() {
    // Never read (a test's model): nothing to compare with.
    const std::string& seen = consoleModel.paths.prefsSeen;
    return !seen.empty() && stampOf(paths().read) != seen;
}

void reloadParam() {
    const std::int32_t track = lastSentTrack;
    // The file omits settings that equal their start-up values, and adm lines only add, so without
    // this reset a removed line would leave its old value in force. The last sent track is carried
    // across, since no line read here restores it.
    consoleModel.prefs = ConsoleModel::Preferences{};
    lastSentTrack = track;
    readParam();
}

std::string preferencesTarget() {
    return paths().write;
}

SaveOutcome validerParam() {
    enterInstallDir();
    std::ostringstream text;
    text << "DAW=" << prefDAW << "\n"
         << "destination=" << prefServeur << "\n"
         << "portD=" << prefPortD << "\n"
         << "track=" << lastSentTrack << "\n";
    // Following the DAW is written only where it differs from the start-up
    // values: the file stays the four lines older consoles write and read.
    const ConsoleModel::Preferences start;
    if (prefSuivi != start.prefSuivi) text << "suivi=" << (prefSuivi ? 1 : 0) << "\n";
    if (prefServeurW != start.prefServeurW) text << "destinationW=" << prefServeurW << "\n";
    if (prefPortW != start.prefPortW) text << "portW=" << prefPortW << "\n";
    if (prefRendu != start.prefRendu) text << "rendu=" << prefRendu << "\n";
    for (const AdmDestination& d : prefAdm)
        text << "adm=" << admDestinationText(d) << "\n";
    if (prefAdmIn != start.prefAdmIn) text << "admIn=" << prefAdmIn << "\n";
    const std::string file = paths().write;
    SaveOutcome outcome = saveMakingFolders(keptFolder(file), file, text.str());
    if (!outcome.written) errorPreferences();
    // Stamped again after the write, or the console would take its own save for another program's
    // change.
    consoleModel.paths.prefsSeen = stampOf(paths().read);
    tracePreferencesWritten(file);
    return outcome;
}
