#pragma once
// The command line both programs share: INSTALL HOME, then anything (ignored);
// or nothing, for an installed program; or --help, --version.

#include <SFML/Graphics/Texture.hpp>
#include <optional>
#include <string>
#include <variant>

constexpr int exitAssetMissing = 1;
constexpr int exitNoDisplay = 1;
constexpr int exitUsage = 2;

struct CommandLine {
    // The two directories typed: the other programs are in the install directory.
    CommandLine(std::string installDir, std::string homeDir)
        : install(installDir), home(std::move(homeDir)), programs(std::move(installDir)) {}
    // Found for an installed program.
    CommandLine(std::string installDir, std::string homeDir, std::string programDir)
        : install(std::move(installDir)), home(std::move(homeDir)), programs(std::move(programDir)),
          given(false) {}

    std::string install;  // images, scripts, shipped preferences
    std::string home;     // holds the data directory "orvilo"
    std::string programs; // where the other programs are
    bool given = true;    // the two directories were typed, as a build tree's set-up does
};

// The two directories given; prints the expected command line on standard
// error when the arguments are short.
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv);

struct ProgramAbout {
    const char* name;    // "orvilo"
    const char* summary; // one line, what it is for
};

// The command line as a user gives it: the two directories; nothing (the
// data beside this program, or in ../share/orvilo from it, and $HOME);
// --help or --version, answered on standard output. An exit status when the
// program is to stop at once.
std::variant<CommandLine, int> readCommandLine(int argc, const char* const* argv,
                                               const ProgramAbout& about);

// For --help and --version: prints the answer and returns true. Safe before
// the program's static objects exist (C output only), so that a program can
// answer without a display, ahead of its global windows.
bool answerOption(int argc, const char* const* argv, const ProgramAbout& about);

// Whether the X display can be opened; when not, says so and what to do on
// standard error. Safe before the program's static objects exist, like
// answerOption: the global windows would abort without a display.
bool displayReachable(const ProgramAbout& about);

// Where the data of a program found in `programDir` is: programDir itself
// when it holds gui/ (a build tree), else programDir/../share/orvilo.
std::string dataDirFor(const std::string& programDir);

// The folder of the running program.
std::string programDir();

// The project's version, as --version prints it.
const char* orviloVersion();

// Anchors a relative path to the current directory, leaving the rest of it as typed.
std::string absolutePath(const std::string& path);

// Loads gui + file into the texture; false when it cannot (SFML says why on stderr).
bool loadGuiTexture(sf::Texture& texture, const std::string& gui, const char* file,
                    bool smooth = false);
