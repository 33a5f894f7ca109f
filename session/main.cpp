// orvilo-session [--update] SCENE LAYOUT [SESSION_DIR]: the DAW session of a
// console scene (HOME/orvilo/SCENE.obj) and a layout's plug-in (HOME/orvilo/
// DSP/LAYOUT.spc, built by the editor's FAUST button), ready for the console;
// or an existing one brought up to date with the scene.

#include "common/numbers.h"
#include "common/preferences_line.h"
#include "common/spawn.h"
#include "common/startup.h"
#include "common/text_file.h"
#include "session/ardour_config.h"
#include "session/command_line.h"
#include "session/daw_session.h"
#include "session/plugin_bundle.h"
#include "session/session_plan.h"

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
                  << " ; réglez-le dans les préférences du DAW (Surfaces de contrôle, OSC)"
                  << std::endl;
        return false;
    }
    std::cout << "Port OSC du DAW réglé sur " << port << " dans " << path << std::endl;
    return true;
}

std::string outputsText(std::size_t count) {
    return std::to_string(count) + (count > 1 ? " sorties" : " sortie");
}

} // namespace

int main(int argc, char** argv) {
    const auto read = readSessionCommand(argc, argv);
    if (const int* status = std::get_if<int>(&read)) return *status;
    const SessionCommand& command = std::get<SessionCommand>(read);
    const std::string &scene = command.scene, &layout = command.layout;
    const char* homeEnv = std::getenv("HOME");
    if (!homeEnv || !*homeEnv)
        return fail(
            "HOME n'est pas défini ; lancez la commande depuis votre session d'utilisateur");
    const std::string home = homeEnv;
    const std::string install = installDir(argv[0]);

    const std::string scenePath = home + "/orvilo/" + scene + ".obj";
    const std::string layoutPath = home + "/orvilo/DSP/" + layout + ".spc";
    const auto sceneText = readWholeFile(scenePath);
    if (!sceneText)
        return fail("scène introuvable : " + scenePath +
                    " ; enregistrez-la sous ce nom dans le pupitre, ou vérifiez le nom");
    const auto layoutText = readWholeFile(layoutPath);
    if (!layoutText)
        return fail("disposition introuvable : " + layoutPath +
                    " ; enregistrez-la sous ce nom dans l'éditeur, ou vérifiez le nom");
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
                  << ") : il n'enverra rien à cette session ; choisissez Ardour dans ses "
                     "préférences"
                  << std::endl;

    const auto names = pluginNames(install, layout);
    if (!names)
        return fail("nom du greffon introuvable (buildPlugin.sh dans " + install +
                    ") ; réinstallez orvilo");
    const std::string bundle = home + "/.lv2/" + names->bundle;
    const std::string rebuild = " ; cliquez sur FAUST dans l'éditeur, ou lancez buildPlugin.sh « " +
                                layout + " », puis relancez orvilo-session";
    if (!fs::exists(bundle + "/manifest.ttl"))
        return fail("greffon non installé : " + bundle + rebuild);
    const auto built = bundleAudioOutputs(bundle);
    if (built && *built != static_cast<int>(plan.outputs.size()))
        return fail("le greffon installé (" + bundle + ") a " +
                    outputsText(static_cast<std::size_t>(*built)) + ", la disposition « " + layout +
                    " » en a " + std::to_string(plan.outputs.size()) +
                    " : elle a changé depuis sa construction" + rebuild);

    const fs::path dir =
        !command.dir.empty() ? fs::path(command.dir) : fs::path(home) / "orvilo/sessions" / scene;
    const std::string name = dir.filename().string();
    if (name.empty())
        return fail("dossier de session sans nom : " + dir.string() +
                    " ; donnez un dossier sans / final");
    const std::string file = (dir / (name + ".ardour")).string();
    if (command.update && !fs::exists(file))
        return fail("pas de session à mettre à jour : " + file +
                    " introuvable ; lancez orvilo-session sans --update pour la créer");
    if (!command.update && fs::exists(dir))
        return fail("la session existe déjà : " + dir.string() +
                    " ; relancez avec --update pour y ajouter les pistes manquantes et refaire "
                    "ses sorties (avec --latch pour mettre ses automations en Latch), ou donnez "
                    "un autre dossier");

    const auto tool = findInPath(dawTool);
    if (!tool)
        return fail(std::string(dawTool) + " introuvable : installez le paquet " + dawPackage +
                    ", puis relancez");
    std::cout << (command.update ? "Mise à jour de la session " : "Création de la session ")
              << dir.string() << " (" << plan.trackCount << " pistes, " << plan.outputs.size()
              << " sorties)" << std::endl;
    const SessionJob job{*tool, install + "/session.lua", names->uri,
                         dir,   command.update,           command.latch};
    if (const std::string why = buildSession(job, plan); !why.empty()) return fail(why);
    aimDaw(prefs.port, home);
    if (command.latch)
        std::cout << "Automations X, Y, Z des pistes en Latch : pendant la lecture, un objet "
                     "déplacé au pupitre s'enregistre jusqu'à l'arrêt ; transport arrêté, le DAW "
                     "rejoue ses automations et défait les déplacements"
                  << std::endl;
    std::cout << "Session prête : " << file << std::endl;
    return 0;
}
