// orvilo-session [--update | --renderer] SCENE LAYOUT [SESSION_DIR]: the DAW session of a
// console scene (HOME/orvilo/SCENE.obj) and a layout's plug-in (HOME/orvilo/
// DSP/LAYOUT.spc, built by the editor's FAUST button), ready for the console;
// or an existing one brought up to date with the scene.

#include "common/daw_names.h"
#include "common/numbers.h"
#include "common/preferences_line.h"
#include "common/spawn.h"
#include "common/startup.h"
#include "common/text_file.h"
#include "session/ardour_config.h"
#include "session/command_line.h"
#include "session/console_preferences.h"
#include "session/daw_hook.h"
#include "session/daw_open.h"
#include "session/daw_session.h"
#include "session/plugin_bundle.h"
#include "session/renderer_bus.h"
#include "session/session_plan.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* dawTool = "ardour7-lua";
constexpr const char* dawPackage = "ardour";

// Returns the exit status, so a caller can report and stop in one statement: return fail(...).
int fail(const std::string& why) {
    std::cerr << "orvilo-session : " << why << std::endl;
    return 1;
}

// Where the preferences and the helper scripts are: beside this command as
// it was called in a build tree (a link to it keeps its own folder's files),
// in ../share/orvilo once installed.
std::string installDir(const char* argv0) {
    const std::string called = argv0;
    // A slash in argv[0] means the command was called by a path, whose folder is used as given. A
    // bare name found through PATH carries no folder, so programDir() supplies it.
    const std::string dir = called.find('/') != std::string::npos
                                ? fs::path(called).parent_path().string()
                                : programDir();
    // The presence of session.lua beside the command is what tells the two arrangements apart.
    return fs::exists(fs::path(dir) / "session.lua") ? dir : dataDirFor(dir);
}

// What buildPlugin.sh answers to --names: the bundle's folder name under .lv2 in the home
// directory, and the URI handed on to the session script.
struct PluginNames {
    std::string bundle, uri;
};

std::optional<PluginNames> pluginNames(const std::string& install, const std::string& layout) {
    const auto run = runToEnd(install + "/buildPlugin.sh", {"--names", layout});
    if (!run || run->status != 0) return std::nullopt;
    std::istringstream words(run->output);
    PluginNames names;
    // The two names are read as words separated by white space, so neither can contain a space.
    // Fewer than two words count as a failure, like a script that cannot be run or exits with
    // another status than 0.
    if (!(words >> names.bundle >> names.uri)) return std::nullopt;
    return names;
}

// The DAW listens on the port of its own configuration: set it to the console's.
bool aimDaw(std::int32_t port, const std::string& home) {
    const std::string path = dawConfigPath(std::getenv("XDG_CONFIG_HOME"), home);
    const std::string config = readWholeFile(path).value_or("");
    // A configuration that sets no port counts as the default, so a console on 3819 leaves a
    // missing or silent file untouched.
    if (oscPortIn(config) == port) return true;
    const auto updated = withOscPort(config, port);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // The error from making the folder is not looked at, because the write then fails and is
    // reported here. The test on updated must come first: it is empty when the text is not the
    // DAW's configuration.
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

// Speakers on outputs the DAW's interface lacks sound nowhere, and the DAW
// drops their wires at its next save.
void warnUnwiredSpeakers(const SessionPlan& plan, const std::string& home) {
    const std::string config =
        readWholeFile(dawConfigPath(std::getenv("XDG_CONFIG_HOME"), home)).value_or("");
    // Nothing comes back for a sound card or an unreadable configuration, and then there is no
    // count to compare the plan with.
    const auto outputs = interfaceOutputs(config);
    if (!outputs) return;
    // Output numbers count from 1, so with 8 outputs the eighth is still there: a plan using 7, 8,
    // 9 and 12 lists "9, 12".
    std::string beyond;
    for (const std::int32_t o : plan.outputs)
        if (o > *outputs) beyond += (beyond.empty() ? "" : ", ") + std::to_string(o);
    if (beyond.empty()) return;
    std::cerr << "L'interface du DAW (son moteur Dummy, sans carte son) n'a que " << *outputs
              << " sorties : les haut-parleurs des sorties " << beyond
              << " n'y sonneront pas, et le DAW retirera leurs fils à son prochain "
                 "enregistrement. Choisissez une carte son qui les a dans la fenêtre Audio/MIDI "
                 "du DAW avant d'ouvrir la session"
              << std::endl;
}

std::string outputsText(std::size_t count) {
    // French takes the plural from 2 up, so 0 and 1 both give "sortie".
    return std::to_string(count) + (count > 1 ? " sorties" : " sortie");
}

// The DAW's window touches the lanes the console's hand holds: its hook,
// installed or brought up to date in the DAW's configuration. Empty on
// success, else why, with what to do.
std::string installHandHook(const std::string& install, const std::string& home) {
    const std::string path = dawHooksPath(std::getenv("XDG_CONFIG_HOME"), home);
    // Read first, so that a missing script ends the installation before any folder or file is
    // made.
    const auto script = readWholeFile(install + "/daw_hand.lua");
    if (!script) return install + "/daw_hand.lua est introuvable ; réinstallez orvilo";
    // The console writes its hand's file only where this folder is.
    const fs::path hand = handFilePath(home);
    std::error_code made;
    fs::create_directories(hand.parent_path(), made);
    if (made)
        return "le dossier " + hand.parent_path().string() + " n'a pu être créé (" +
               made.message() + ") ; vérifiez les droits, puis relancez";
    // A missing ui_scripts file is passed as empty text, which yields a new file holding just this
    // hook. Text that is not the DAW's gives nothing, and the file is then left as it is.
    const auto updated = withHandHook(readWholeFile(path).value_or(""), *script, hand.string());
    if (!updated)
        return path + " n'est pas un fichier de scripts du DAW : renommez-le, puis relancez";
    // An unreadable file compares as an empty optional, different from the updated text, so it
    // goes on to the write. When the hook is already up to date, nothing is written or printed.
    if (readWholeFile(path) == updated) return {};
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (!writeFileAtomic(path, *updated))
        return "le relais du pupitre n'a pu être écrit dans " + path + " (" + std::strerror(errno) +
               ") ; vérifiez les droits sur ce dossier, puis relancez";
    std::cout << "Relais du pupitre installé dans le DAW : " << path
              << " (un DAW déjà ouvert le prend à la prochaine session qu'il ouvre)" << std::endl;
    return {};
}

// What the DAW holding the session would lose, and what to do.
std::string heldBy(const std::vector<int>& pids, const std::string& dir) {
    std::string list;
    for (const int pid : pids)
        list += (list.empty() ? "" : ", ") + std::to_string(pid);
    return "la session " + dir + " est ouverte dans le DAW (processus " + list +
           ") : il écrirait son état par-dessus à son prochain enregistrement. Enregistrez-la et "
           "fermez-la dans le DAW (Session > Fermer, ou quittez-le ; une fenêtre du DAW qui l'a "
           "ouverte depuis son lancement compte tant qu'elle reste ouverte), puis relancez ; "
           "rien n'a été changé";
}

// The console addresses the bus, or each track again, without a hand edit.
int pointConsoleAt(const PreferencePaths& paths, const std::string& home, std::int32_t rendu) {
    // A rendu of 0 becomes an empty optional, which makes pointConsole remove the line instead of
    // writing rendu=0.
    const std::string why =
        pointConsole(paths, home, rendu > 0 ? std::optional(rendu) : std::nullopt);
    // The session is already in place by now, so the message says so and gives the line to change
    // by hand as another way out.
    if (!why.empty())
        return fail("la session est prête, mais les préférences du pupitre n'ont pu être "
                    "changées : " +
                    why +
                    (rendu > 0 ? " ; ou mettez-y la ligne rendu=" + std::to_string(rendu)
                               : std::string(" ; ou retirez-en la ligne rendu=")));
    if (rendu > 0)
        std::cout << "Pupitre dirigé vers le bus « " << rendererBusName << " » (rendu=" << rendu
                  << " dans " << paths.write << ") : un pupitre ouvert le prend dans la seconde"
                  << std::endl;
    else
        std::cout << "Pupitre dirigé vers les pistes de la session (ligne rendu= retirée de "
                  << paths.write << ") : un pupitre ouvert le prend dans la seconde" << std::endl;
    return 0;
}

} // namespace

// Checks the request first, then builds, then adjusts the programs around the session. The scene,
// the layout, the target folder, the DAW's processes and the plug-in are all examined before
// buildSession, so a refusal there leaves the session's folder as it was. After buildSession the
// session exists, and a later failure still returns 1 but does not take it back. Keep new refusals
// above that call.
int run(int argc, char** argv) {
    const auto read = readSessionCommand(argc, argv);
    // An int means the command line is already answered or refused, and its value is the exit
    // status.
    if (const int* status = std::get_if<int>(&read)) return *status;
    const SessionCommand& command = std::get<SessionCommand>(read);
    const std::string &scene = command.scene, &layout = command.layout;
    const char* homeEnv = std::getenv("HOME");
    // Scenes, layouts, the default session folder and the plug-in bundles are all looked for under
    // HOME, so an empty value would send these paths to the root directory.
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
    // A string in place of a plan is the reason there is none, ready to show to the user.
    if (const auto* why = std::get_if<std::string>(&planned)) return fail(*why);
    const SessionPlan& plan = std::get<SessionPlan>(planned);
    for (const std::string& warning : plan.warnings)
        std::cerr << warning << std::endl;
    // A warning alone: the speakers stay in the plan, and the session is built with them.
    warnUnwiredSpeakers(plan, home);

    // Read as the console reads it: a build tree's own file, or the user's.
    const bool buildTree = fs::exists(fs::path(install) / "gui") && install == programDir();
    const auto prefsPaths =
        preferencePaths(install, buildTree, std::getenv("XDG_CONFIG_HOME"), home);
    const ConsolePreferences prefs = readConsolePreferences(
        preferencesText(install, prefsPaths).value_or(""), dawDefaultOscPort);
    // The session is still made, as the choice of DAW can be changed in the console afterwards.
    if (prefs.daw != ardourChoice)
        std::cerr << "Les préférences du pupitre ne visent pas Ardour (DAW=" << prefs.daw
                  << ") : il n'enverra rien à cette session ; choisissez Ardour dans ses "
                     "préférences"
                  << std::endl;

    const fs::path dir =
        !command.dir.empty() ? fs::path(command.dir) : fs::path(home) / "orvilo/sessions" / scene;
    const std::string name = dir.filename().string();
    // A path ending in a slash has an empty filename: /tmp/piece/ gives no name, while /tmp/piece
    // gives "piece". The name is needed because it is both the session's and its file's, here
    // /tmp/piece/piece.ardour.
    if (name.empty())
        return fail("dossier de session sans nom : " + dir.string() +
                    " ; donnez un dossier sans / final");
    const std::string file = (dir / (name + ".ardour")).string();
    // An update asks for the session's file itself, not just its folder, since that file is what
    // gets completed.
    if (command.update && !fs::exists(file))
        return fail("pas de session à mettre à jour : " + file +
                    " introuvable ; lancez orvilo-session sans --update pour la créer");
    // A new session refuses an existing folder, even an empty one, because buildSession renames
    // its finished folder into that place.
    if (!command.update && fs::exists(dir))
        return fail("la session existe déjà : " + dir.string() +
                    (command.renderer
                         ? std::string(" ; donnez un autre dossier, ou supprimez celui-ci")
                         : std::string(" ; relancez avec --update pour y ajouter les pistes "
                                       "manquantes et refaire ses sorties, ou donnez un autre "
                                       "dossier")));
    // Asked before buildSession changes anything, which is what lets the message say that nothing
    // was changed.
    if (const auto pids = dawsHolding(dir); !pids.empty()) return fail(heldBy(pids, dir.string()));
    // A session whose tracks are rendered by one bus has a plug-in built for its number of tracks,
    // so adding tracks to it is refused.
    if (command.update && hasRendererBus(readWholeFile(file).value_or("")))
        return fail("la session " + file +
                    " a un bus de rendu : --update ne s'y applique pas ; "
                    "refaites-la avec --renderer dans un autre dossier");

    const auto tool = findInPath(dawTool);
    if (!tool)
        return fail(std::string(dawTool) + " introuvable : installez le paquet " + dawPackage +
                    ", puis relancez");
    // The URI is left empty here and filled in by whichever branch below applies; session.lua
    // stands unless the renderer branch replaces it.
    SessionJob job{*tool, install + "/session.lua", {}, dir, command.update, command.latch, {}};
    if (command.renderer) {
        std::string why;
        // The renderer is built for this plan's track and output counts, unlike the layout's
        // plug-in, which has to be installed beforehand. An empty URI means failure, with the
        // reason left in why.
        job.uri =
            installRenderer({install + "/buildPlugin.sh", home, layout, plan.trackCount},
                            layoutTable(*layoutText), static_cast<int>(plan.outputs.size()), why);
        if (job.uri.empty()) return fail(why);
        job.script = install + "/renderer.lua";
        // Names the strip to wire and latch: with this list empty, buildSession uses the scene's
        // numbered tracks instead.
        job.wired = {rendererBusName};
    } else {
        const auto names = pluginNames(install, layout);
        if (!names)
            return fail("nom du greffon introuvable (buildPlugin.sh dans " + install +
                        ") ; réinstallez orvilo");
        const std::string bundle = home + "/.lv2/" + names->bundle;
        const std::string rebuild =
            " ; cliquez sur FAUST dans l'éditeur, ou lancez buildPlugin.sh « " + layout +
            " », puis relancez orvilo-session";
        // The manifest is what makes the folder an LV2 bundle, so a folder without it counts as
        // not installed.
        if (!fs::exists(bundle + "/manifest.ttl"))
            return fail("greffon non installé : " + bundle + rebuild);
        const auto built = bundleAudioOutputs(bundle);
        // When the count cannot be told, the check is passed over. A known one must match: a
        // plug-in built with 8 outputs is refused once the layout has 10, since the wiring follows
        // the layout.
        if (built && *built != static_cast<int>(plan.outputs.size()))
            return fail("le greffon installé (" + bundle + ") a " +
                        outputsText(static_cast<std::size_t>(*built)) + ", la disposition « " +
                        layout + " » en a " + std::to_string(plan.outputs.size()) +
                        " : elle a changé depuis sa construction" + rebuild);
        job.uri = names->uri;
    }
    std::cout << (command.update ? "Mise à jour de la session " : "Création de la session ")
              << dir.string() << " (" << plan.trackCount << " pistes, " << plan.outputs.size()
              << " sorties)" << std::endl;
    // Returning here keeps the DAW's port, the console's preferences and the hook as they were
    // when the session could not be made.
    if (const std::string why = buildSession(job, plan); !why.empty()) return fail(why);
    // The result is not used: a port that could not be set has already been explained on standard
    // error, and the remaining steps do not depend on it.
    aimDaw(prefs.port, home);
    std::cout << "Session prête : " << file << std::endl;
    // The console reads where it sends positions from its preferences.
    const std::int32_t rendu = command.renderer ? plan.trackCount + 1 : 0;
    // The bus's strip comes after the tracks, so 16 tracks give 17, and a session without a bus
    // wants 0. The preferences are rewritten just when they differ from that, and success there
    // carries on to the hook.
    if (prefs.rendu != rendu)
        if (const int status = pointConsoleAt(prefsPaths, home, rendu)) return status;
    if (const std::string why = installHandHook(install, home); !why.empty())
        return fail("la session est prête, mais " + why);
    std::cout << "Une session pour placer et enregistrer, dans la fenêtre du DAW : transport "
                 "arrêté, un déplacement reste où il est lâché ; pendant la lecture, un objet "
                 "s'enregistre tant qu'il est tenu, les autres pistes jouent leurs automations"
              << std::endl;
    if (command.latch)
        std::cout << "Automations X, Y, Z des pistes en Latch dès maintenant : sans la fenêtre du "
                     "DAW (sans son relais), un objet déplacé pendant la lecture s'enregistre "
                     "jusqu'à l'arrêt, et à l'arrêt le DAW rejoue ses automations et défait les "
                     "déplacements"
                  << std::endl;
    return 0;
}

int main(int argc, char** argv) {
    // A folder that cannot be read or written is said, never an abort.
    try {
        // Calls such as fs::exists without an error_code throw when a path cannot be examined, for
        // example in a folder without access rights; the handler turns that into a message and
        // status 1.
        return run(argc, argv);
    } catch (const fs::filesystem_error& e) {
        // The exception may carry no path, in which case the parentheses are left out too.
        const std::string where =
            e.path1().empty() ? std::string() : " (" + e.path1().string() + ")";
        return fail("erreur du système de fichiers" + where + " : " + e.code().message() +
                    " ; vérifiez les droits et la place libre sur ce dossier, puis relancez");
    }
}
