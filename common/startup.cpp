#include "common/startup.h"

#include <cerrno>
#include <iostream>
#include <unistd.h>
#include <vector>

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv) {
    if (argc < 3) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "program") << " INSTALL_DIR HOME_DIR"
                  << std::endl;
        return std::nullopt;
    }
    return CommandLine{argv[1], argv[2]};
}

std::string absolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    std::vector<char> buf(4096);
    while (getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE) return path;
        buf.resize(buf.size() * 2);
    }
    std::string cwd(buf.data());
    if (path.empty()) return cwd;
    return cwd + "/" + path;
}

bool loadGuiTexture(sf::Texture& texture, const std::string& gui, const char* file, bool smooth) {
    if (!texture.loadFromFile(gui + file)) return false;
    texture.setSmooth(smooth);
    return true;
}
