/*
 * Works out a program's directories from its command line, its own location and HOME, and checks
 * for a display. readCommandLine leads: answerOption gets the first look, a bare start takes the
 * data directory from programDir and dataDirFor, and other command lines go to parseCommandLine.
 * Its result holds either the directories or the status to exit with. The last two functions are
 * independent helpers for paths and textures.
 */
#include "common/startup.h"

#include "common/window_open.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv) {
    if (argc < 3) {
        // argc can be 0, and argv[0] is then null.
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "program") << " INSTALL_DIR HOME_DIR"
                  << std::endl;
        return std::nullopt;
    }
    return CommandLine{argv[1], argv[2]};
}

const char* orviloVersion() {
    return ORVILO_VERSION;
}

std::string programDir() {
    std::error_code ec;
    // The link names the real executable, so a program started through a symbolic link still finds
    // the data near its true place.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string dataDirFor(const std::string& dir) {
    std::error_code ec;
    if (fs::is_directory(fs::path(dir) / "gui", ec)) return dir;
    // "/usr/bin" gives "/usr/share/orvilo". The path is only rewritten as text; nothing checks
    // that it exists.
    return (fs::path(dir) / ".." / "share" / "orvilo").lexically_normal().string();
}

bool answerOption(int argc, const char* const* argv, const ProgramAbout& about) {
    if (argc < 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", about.name, orviloVersion());
    } else if (std::strcmp(argv[1], "--help") == 0) {
        const std::string data = dataDirFor(programDir());
        std::printf("usage: %s [INSTALL_DIR HOME_DIR]\n%s\n\n"
                    "Without arguments it reads its images and scripts from\n  %s\n"
                    "and keeps its files in $HOME/orvilo.\n\n"
                    "  --help     this text\n"
                    "  --version  the version\n",
                    about.name, about.summary, data.c_str());
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

bool displayReachable(const ProgramAbout& about) {
    if (connectDisplay()) return true;
    const char* named = std::getenv("DISPLAY");
    // An empty DISPLAY is reported like a missing one.
    if (named && *named)
        std::fprintf(stderr,
                     "%s : impossible d'ouvrir l'écran graphique « %s » (DISPLAY). Lancez-le "
                     "dans une session graphique, ou donnez dans DISPLAY un écran qui existe "
                     "(par exemple DISPLAY=:0).\n",
                     about.name, named);
    else
        std::fprintf(stderr,
                     "%s : aucun écran graphique, DISPLAY n'est pas défini. Lancez-le dans une "
                     "session graphique, ou donnez l'écran dans DISPLAY (par exemple "
                     "DISPLAY=:0).\n",
                     about.name);
    return false;
}

std::variant<CommandLine, int> readCommandLine(int argc, const char* const* argv,
                                               const ProgramAbout& about) {
    if (answerOption(argc, argv, about)) return 0;
    // A single argument that is no known option falls through to parseCommandLine, which prints
    // the usage and leads to exitUsage.
    if (argc == 1) {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            std::cerr << about.name << ": HOME is not set; give INSTALL_DIR HOME_DIR" << std::endl;
            return exitUsage;
        }
        const std::string dir = programDir();
        // This constructor also sets given to false, and keeps the program's folder apart from the
        // data directory.
        return CommandLine{dataDirFor(dir), home, dir};
    }
    const auto args = parseCommandLine(argc, argv);
    if (!args) return exitUsage;
    return *args;
}

std::string absolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    std::vector<char> buf(4096);
    while (getcwd(buf.data(), buf.size()) == nullptr) {
        // ERANGE only means the buffer is too small, so it doubles, 4096 to 8192 and on. After
        // another error the path comes back unchanged, still relative.
        if (errno != ERANGE) return path;
        buf.resize(buf.size() * 2);
    }
    std::string cwd(buf.data());
    if (path.empty()) return cwd;
    return cwd + "/" + path;
}

bool loadGuiTexture(sf::Texture& texture, const std::string& gui, const char* file, bool smooth) {
    // The two are joined as they are, so gui must end with a slash or file begin with one.
    if (!texture.loadFromFile(gui + file)) return false;
    texture.setSmooth(smooth);
    return true;
}
