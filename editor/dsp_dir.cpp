/*
 * Builds the paths of the layout files under home, words names and counts for messages, and writes
 * files. Paths follow home and the typed name at the moment of the call, so home must be set
 * first.
 */
#include "editor/dsp_dir.h"

#include "common/text_file.h"
#include "editor/globals.h"

#include <filesystem>
#include <iostream>

namespace {

std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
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
    // 0 and 1 keep the singular, as in French: "0 haut-parleur", "2 haut-parleurs".
    return std::to_string(n) + " " + word + (n > 1 ? "s" : "");
}

SaveOutcome writeDspFile(const std::string& path, const std::string& content) {
    const std::size_t slash = path.rfind('/');
    SaveOutcome outcome;
    // Only the part after the last slash is checked, or the whole path without one. Files in
    // dspDir() pass home as the base folder, others their own folder.
    if (controlFree(slash == std::string::npos ? path : path.substr(slash + 1)))
        outcome =
            saveMakingFolders(folderOf(path) == dspDir() ? home : folderOf(path), path, content);
    else
        outcome.fault = SaveFault::BadName;
    if (!outcome.written) std::cerr << fileError << std::endl;
    return outcome;
}
