#include "editor/dsp_dir.h"

#include "common/text_file.h"
#include "editor/globals.h"

#include <cerrno>
#include <iostream>
#include <sys/stat.h>

namespace {

constexpr mode_t dirMode = 0777; // narrowed by the umask

bool ensureDir(const std::string& path) {
    return ::mkdir(path.c_str(), dirMode) == 0 || errno == EEXIST;
}

} // namespace

std::string dspFilePath(std::string_view extension) {
    return home + "/orvilo/DSP/" + newFileString + std::string(extension);
}

bool writeDspFile(const std::string& path, const std::string& content) {
    // HOME itself is never created: a wrong home directory must show as an error.
    const std::string data = home + "/orvilo";
    const bool ok = ensureDir(data) && ensureDir(data + "/DSP") && writeFileAtomic(path, content);
    if (!ok) std::cerr << fileError << std::endl;
    return ok;
}
