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

std::string dspDir() {
    return home + "/orvilo/DSP";
}

std::string dspFilePath(std::string_view extension) {
    return dspFilePath(newFileString, extension);
}

std::string dspFilePath(const std::string& name, std::string_view extension) {
    return dspDir() + "/" + name + std::string(extension);
}

std::string quotedName(const std::string& name) {
    return "« " + name + " »";
}

std::string countOf(std::size_t n, const std::string& word) {
    return std::to_string(n) + " " + word + (n > 1 ? "s" : "");
}

bool writeDspFile(const std::string& path, const std::string& content) {
    const std::size_t slash = path.rfind('/');
    const bool nameOk = controlFree(slash == std::string::npos ? path : path.substr(slash + 1));
    // HOME itself is never created: a wrong home directory must show as an error.
    const std::string data = home + "/orvilo";
    const bool ok =
        nameOk && ensureDir(data) && ensureDir(data + "/DSP") && writeFileAtomic(path, content);
    if (!ok) std::cerr << fileError << std::endl;
    return ok;
}
