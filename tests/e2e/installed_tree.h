#pragma once
// The programs laid out as `cmake --install` lays them out, under a prefix:
// PREFIX/bin with copies of the programs (a link would make them find the
// build's own folder), PREFIX/share/orvilo with the launcher, the images and
// the preferences the package ships.

#include "testsupport/harness.h"

#include <filesystem>
#include <string>

inline void layOutInstalled(const std::string& prefix) {
    namespace fs = std::filesystem;
    const fs::path from = buildInstall();
    const std::string data = prefix + "/share/orvilo";
    fs::create_directories(prefix + "/bin");
    fs::create_directories(data);
    for (const char* program : {"orvilo", "quenlay"})
        fs::copy_file(from / program, prefix + "/bin/" + program);
    fs::copy_file(from / "multiOrvilo.sh", data + "/multiOrvilo.sh");
    fs::create_directory_symlink(from / "gui", data + "/gui");
    fs::copy_file(ORVILO_SOURCE_DIR "/console/preferences.spc", data + "/preferences.spc");
}
