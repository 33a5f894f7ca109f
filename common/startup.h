#pragma once
// The command line both programs share: INSTALL HOME, then anything (ignored).

#include <SFML/Graphics/Texture.hpp>
#include <optional>
#include <string>

constexpr int exitAssetMissing = 1;
constexpr int exitUsage = 2;

struct CommandLine {
    std::string install;
    std::string home;
};

// Prints the expected command line on standard error when the arguments are short.
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv);

// Anchors a relative path to the current directory, leaving the rest of it as typed.
std::string absolutePath(const std::string& path);

// Loads gui + file into the texture; false when it cannot (SFML says why on stderr).
bool loadGuiTexture(sf::Texture& texture, const std::string& gui, const char* file,
                    bool smooth = false);
