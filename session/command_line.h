#pragma once
// orvilo-session's command line: [--update] [--latch] SCENE LAYOUT [SESSION_DIR], or
// --help, --version answered on standard output as the two programs do.

#include <string>
#include <variant>

struct SessionCommand {
    std::string scene, layout;
    std::string dir; // empty: HOME/orvilo/sessions/SCENE
    bool update = false;
    bool latch = false; // the tracks' position lanes in Latch
};

// The command, or the exit status to stop with at once: 0 once --help or
// --version is answered, 2 after the usage on standard error.
std::variant<SessionCommand, int> readSessionCommand(int argc, const char* const* argv);
