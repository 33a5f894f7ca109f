/*
 * Turns the argument list into either a filled SessionCommand or an exit status, so that the
 * caller has a single value to test. Options may stand anywhere among the words, which are
 * gathered in order and given their meaning by position once the loop ends. Arguments are taken
 * left to right, and the first one that settles the outcome ends the reading.
 */
#include "session/command_line.h"

#include "common/startup.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr const char* commandName = "orvilo-session";
constexpr const char* usage =
    "usage: orvilo-session [--update | --renderer] [--latch] SCENE LAYOUT [SESSION_DIR]\n";
constexpr const char* help =
    "Makes the DAW session of a console scene ($HOME/orvilo/SCENE.obj) for the\n"
    "plug-in of a layout ($HOME/orvilo/DSP/LAYOUT.spc, built by the editor's\n"
    "FAUST button), in SESSION_DIR (default $HOME/orvilo/sessions/SCENE).\n\n"
    "  --update   bring an existing session up to date with the scene: add the\n"
    "             tracks it lacks and wire the outputs again, keeping the rest.\n"
    "             Refused while the DAW has the session open: close it there\n"
    "             first\n"
    "  --latch    put the X, Y, Z automation lanes in Latch at once. Without\n"
    "             it they start off (Manual), and the DAW's window puts a\n"
    "             track's lanes in Latch the first time the console records\n"
    "             it: with the hook the command installs in its\n"
    "             configuration, a move made while stopped stays and an object\n"
    "             is recorded while it is held during a roll. Without the\n"
    "             DAW's window, a Latch lane records from a move until the\n"
    "             stop and plays while stopped, undoing moves made then.\n"
    "             With --update, brings a session made without it to Latch,\n"
    "             keeping the automation it holds; a session in Latch gets its\n"
    "             new tracks in Latch without it\n"
    "  --renderer one bus renders every track: its plug-in, built for the\n"
    "             scene's tracks, takes track N on its input N and feeds the\n"
    "             speakers. The DAW carries tracks + speakers channels instead\n"
    "             of tracks x speakers: choose it for real pieces, when tracks\n"
    "             x speakers passes a few hundred (16 x 16); keep the default\n"
    "             for small ones, which --update can extend\n\n"
    "The console's preferences are set to address what the session holds (the\n"
    "line rendu=STRIP for a renderer bus, none for a track's own plug-in); a\n"
    "running console takes them within a second.\n"
    "  --help     this text\n"
    "  --version  the version\n";

} // namespace

std::variant<SessionCommand, int> readSessionCommand(int argc, const char* const* argv) {
    SessionCommand command;
    std::vector<std::string> words;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Answered as soon as it is met: whatever follows is not looked at, but an unknown option
        // before it has already ended the command with exitUsage.
        if (arg == "--help") {
            std::printf("%s%s", usage, help);
            std::fflush(stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s %s\n", commandName, orviloVersion());
            std::fflush(stdout);
            return 0;
        }
        if (arg == "--update") {
            command.update = true;
        } else if (arg == "--latch") {
            command.latch = true;
        } else if (arg == "--renderer") {
            // A single dash has size 1, so it passes this test and is kept as a word. An option
            // placed after the words is still recognised: "SCENE LAYOUT --latch" reads like
            // "--latch SCENE LAYOUT".
            command.renderer = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // Prints argv[i] rather than arg, because %s needs a terminated string and a
            // string_view does not promise one.
            std::fprintf(stderr, "%s: unknown option %s\n%s", commandName, argv[i], usage);
            return exitUsage;
        } else {
            words.emplace_back(arg);
        }
    }
    // Two words are the scene and the layout, and a third is the folder; one or four give the
    // usage. The pair --update and --renderer is refused even with the right number of words, and
    // its reason is printed before the usage.
    if (words.size() < 2 || words.size() > 3 || (command.update && command.renderer)) {
        if (command.update && command.renderer)
            std::fprintf(stderr,
                         "%s: --update does not apply to a renderer session: make it again\n",
                         commandName);
        std::fputs(usage, stderr);
        return exitUsage;
    }
    command.scene = words[0];
    command.layout = words[1];
    // With two words dir stays empty, which the caller takes as the sign to use its default
    // folder.
    if (words.size() == 3) command.dir = words[2];
    return command;
}
