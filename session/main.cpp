// orvilo-session SCENE LAYOUT [SESSION_DIR]: the DAW session of a console
// scene (HOME/orvilo/SCENE.obj) and a layout's plug-in (HOME/orvilo/DSP/
// LAYOUT.spc, built by the editor's FAUST button), ready for the console.

#include "common/numbers.h"
#include "common/preferences_line.h"
#include "common/spawn.h"
#include "common/startup.h"
#include "common/text_file.h"
#include "session/ardour_config.h"
#include "session/session_plan.h"
#include "session/session_xml.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* dawTool = "ardour7-lua";
constexpr const char* dawPackage = "ardour";
constexpr std::int32_t ardourChoice = 0; // DAW=0 in the preferences

int fail(const std::string& why) {
    std::cerr << "orvilo-session : " << why << std::endl;
    return 1;
}

// Where the preferences and the helper scripts are: beside this command as
// it was called in a build tree (a link to it keeps its own folder's files),
// in ../share/orvilo once installed.
std::string installDir(const char* argv0) {
    const std::string called = argv0;
    const std::string dir = called.find('/') != std::string::npos
                                ? fs::path(called).parent_path().string()
                                : programDir();
    return fs::exists(fs::path(dir) / "session.lua") ? dir : dataDirFor(dir);
}

struct Preferences {
    std::int32_t daw = ardourChoice;
    std::int32_t port = dawDefaultOscPort;
};

Preferences readPreferences(const std::string& path) {
    Preferences prefs;
    std::istringstream lines(readWholeFile(path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto entry = preferenceEntry(line);
        if (!entry) continue;
        if (entry->key == "portD") {
            if (const auto port = portValue(entry->value)) prefs.port = *port;
        } else if (entry->key == "DAW") {
            if (const auto daw = leadingInt(entry->value)) prefs.daw = *daw;
        }
    }
    return prefs;
}

struct PluginNames {
    std::string bundle, uri;
};

std::optional<PluginNames> pluginNames(const std::string& install, const std::string& layout) {
    const auto run = runToEnd(install + "/buildPlugin.sh", {"--names", layout});
    if (!run || run->status != 0) return std::nullopt;
    std::istringstream words(run->output);
    PluginNames names;
    if (!(words >> names.bundle >> names.uri)) return std::nullopt;
    return names;
}

// The DAW listens on the port of its own configuration: set it to the console's.
bool aimDaw(std::int32_t port, const std::string& home) {
    const std::string path = dawConfigPath(std::getenv("XDG_CONFIG_HOME"), home);
    const std::string config = readWholeFile(path).value_or("");
    if (oscPortIn(config) == port) return true;
    const auto updated = withOscPort(config, port);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (!updated || !writeFileAtomic(path, *updated)) {
        std::cerr << "orvilo-session : le port OSC du DAW n'a pu être réglé sur " << port
                  << " dans " << path
                  << " ; réglez-le dans ses préférences (Surfaces de contrôle, OSC)" << std::endl;
        return false;
    }
    std::cout << "Port OSC du DAW réglé sur " << port << " dans " << path << std::endl;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: " << argv[0] << " SCENE LAYOUT [SESSION_DIR]" << std::endl;
        return 2;
    }
    const std::string scene = argv[1], layout = argv[2];
    const char* homeEnv = std::getenv("HOME");
    if (!homeEnv || !*homeEnv) return fail("HOME n'est pas défini");
    const std::string home = homeEnv;
    const std::string install = installDir(argv[0]);

    const std::string scenePath = home + "/orvilo/" + scene + ".obj";
    const std::string layoutPath = home + "/orvilo/DSP/" + layout + ".spc";
    const auto sceneText = readWholeFile(scenePath);
    if (!sceneText) return fail("scène introuvable : " + scenePath);
    const auto layoutText = readWholeFile(layoutPath);
    if (!layoutText) return fail("disposition introuvable : " + layoutPath);
    const auto planned = planSession(*sceneText, *layoutText);
    if (const auto* why = std::get_if<std::string>(&planned)) return fail(*why);
    const SessionPlan& plan = std::get<SessionPlan>(planned);
    for (const std::string& warning : plan.warnings)
        std::cerr << warning << std::endl;

    // Read as the console reads it: a build tree's own file, or the user's.
    const bool buildTree = fs::exists(fs::path(install) / "gui") && install == programDir();
    const Preferences prefs = readPreferences(
        preferencePaths(install, buildTree, std::getenv("XDG_CONFIG_HOME"), home).read);
    if (prefs.daw != ardourChoice)
        std::cerr << "Les préférences du pupitre ne visent pas Ardour (DAW=" << prefs.daw
                  << ") : il n'enverra rien à cette session" << std::endl;

    const auto names = pluginNames(install, layout);
    if (!names) return fail("nom du greffon introuvable (buildPlugin.sh dans " + install + ")");
    const std::string bundle = home + "/.lv2/" + names->bundle;
    if (!fs::exists(bundle + "/manifest.ttl"))
        return fail("greffon non installé : " + bundle +
                    " ; cliquez sur FAUST dans l'éditeur, ou lancez buildPlugin.sh « " + layout +
                    " »");

    const fs::path dir = argc == 4 ? fs::path(argv[3]) : fs::path(home) / "orvilo/sessions" / scene;
    const std::string name = dir.filename().string();
    if (name.empty()) return fail("dossier de session sans nom : " + dir.string());
    if (fs::exists(dir)) return fail("la session existe déjà : " + dir.string());
    std::error_code ec;
    fs::create_directories(dir.parent_path(), ec);

    const auto tool = findInPath(dawTool);
    if (!tool)
        return fail(std::string(dawTool) + " introuvable : installez le paquet " + dawPackage);
    std::cout << "Création de la session " << dir.string() << " (" << plan.trackCount << " pistes, "
              << plan.outputs.size() << " sorties)" << std::endl;
    const auto made =
        runToEnd(*tool, {install + "/session.lua", dir.string(), name, names->uri,
                         std::to_string(plan.trackCount), std::to_string(plan.outputs.size())});
    const std::string file = (dir / (name + ".ardour")).string();
    if (!made || made->output.find("session saved") == std::string::npos) {
        if (made) std::cerr << made->output;
        return fail("le DAW n'a pas créé la session");
    }

    std::vector<std::string> tracks;
    for (std::int32_t n = 1; n <= plan.trackCount; ++n)
        tracks.push_back(trackName(n));
    const auto written = readWholeFile(file);
    const auto patched = written ? patchSession(*written, tracks, plan.outputs) : std::nullopt;
    if (!patched || !writeFileAtomic(file, *patched))
        return fail("session créée mais non complétée (OSC, sorties) : " + file);
    aimDaw(prefs.port, home);
    std::cout << "Session prête : " << file << std::endl;
    return 0;
}
