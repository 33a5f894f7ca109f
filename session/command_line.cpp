#include "session/command_line.h"

#include "common/startup.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr const char* commandName = "orvilo-session";
constexpr const char* usage =
    "usage: orvilo-session [--update] [--latch] SCENE LAYOUT [SESSION_DIR]\n";
constexpr const char* help =
    "Makes the DAW session of a console scene ($HOME/orvilo/SCENE.obj) for the\n"
    "plug-in of a layout ($HOME/orvilo/DSP/LAYOUT.spc, built by the editor's\n"
    "FAUST button), in SESSION_DIR (default $HOME/orvilo/sessions/SCENE).\n\n"
    "  --update   bring an existing session up to date with the scene: add the\n"
    "             tracks it lacks and wire the outputs again, keeping the rest\n"
    "             (close the session in the DAW first)\n"
    "  --latch    put the X, Y, Z automation lanes of every track's plug-in in\n"
    "             Latch: while the transport rolls, a lane plays what it holds\n"
    "             until the console moves that track's object, then records the\n"
    "             movement until the transport stops. The DAW then also plays\n"
    "             the lanes while stopped: a move made while stopped is undone.\n"
    "             With --update, brings a session made without it to Latch,\n"
    "             keeping the automation it holds; a session in Latch gets its\n"
    "             new tracks in Latch without it\n"
    "  --help     this text\n"
    "  --version  the version\n";

} // namespace

std::variant<SessionCommand, int> readSessionCommand(int argc, const char* const* argv) {
    SessionCommand command;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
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
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "%s: unknown option %s\n%s", commandName, argv[i], usage);
            return exitUsage;
        } else {
            words.emplace_back(arg);
        }
    }
    if (words.size() < 2 || words.size() > 3) {
        std::fputs(usage, stderr);
        return exitUsage;
    }
    command.scene = words[0];
    command.layout = words[1];
    if (words.size() == 3) command.dir = words[2];
    return command;
}
