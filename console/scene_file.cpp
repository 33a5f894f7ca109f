/*
 * Turns the object list into comma-separated text and back, and keeps savedSceneName and the saved
 * mark in step with the file. Saving checks the name, writes the text of tabEntree, and takes the
 * name over only after the write succeeded. Opening parses into a separate list and replaces
 * tabEntree at the end, so an early return leaves the scene and its name untouched.
 */
#include "console/scene_file.h"

#include "common/messages.h"
#include "common/record_line.h"
#include "common/text_file.h"
#include "common/traces.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/objects.h"
#include "console/scene_line.h"

#include <filesystem>
#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The classic locale keeps the decimal point a point and adds no digit grouping: a comma from the
// user's locale would split a number into two fields. An object on track 3, group 1, at (0.5, 0,
// -1) becomes "3,1,0.5,0,-1,".
std::string sceneText() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    for (const entree& e : tabEntree)
        out << e.track << ',' << e.groupe << ',' << e.x << ',' << e.y << ',' << e.z << ",\n";
    return out.str();
}

std::optional<entree> objectOf(const std::vector<std::string_view>& fields) {
    const std::optional<RecordLine> record = sceneRecordOf(fields);
    if (!record) return std::nullopt;
    entree e;
    e.track = record->first;
    e.groupe = record->second;
    e.x = record->x;
    e.y = record->y;
    e.z = record->z;
    // The text holds no r, so every loaded object gets the default one.
    e.r = defautR;
    return e;
}

} // namespace

std::string sceneFolder() {
    return home + "/orvilo";
}

std::string scenePath(const std::string& name) {
    return sceneFolder() + "/" + name + ".obj";
}

bool savingOverAnotherScene(const std::string& name) {
    struct stat st;
    // The scene's own file is exempt, so saving again under the same name does not count as
    // replacing another.
    return !name.empty() && name != savedSceneName && stat(scenePath(name).c_str(), &st) == 0;
}

SceneResult saveSpace(const std::string& name) {
    traceSceneSave(name);
    const std::string path = scenePath(name);
    traceFilePath(path);
    if (name.empty()) return {SceneOutcome::NoName};
    // A Return or a Tab typed elsewhere must never become part of a file name.
    if (!controlFree(name)) {
        std::cerr << fileError << std::endl;
        return {SceneOutcome::ControlInName};
    }
    // The scenes' folder is made when missing; a name reaching into a folder
    // of its own never makes that one.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // The name "mix" has the scenes' folder as parent, so home is passed; "a/b" has the folder "a"
    // inside it as parent, and that one is passed.
    SaveOutcome save =
        saveMakingFolders(folder == sceneFolder() ? home : folder, path, sceneText());
    if (!save.written) {
        std::cerr << fileError << std::endl;
        return {SceneOutcome::NotWritten, 0, 0, std::move(save)};
    }
    savedSceneName = name;
    markSceneSaved();
    return {SceneOutcome::Done, tabEntree.size(), 0, std::move(save)};
}

SceneResult openSpace(const std::string& name) {
    traceSceneOpen(name);
    const std::string path = scenePath(name);
    traceFilePath(path);
    if (name.empty()) return {SceneOutcome::NoName};
    const auto content = readWholeFile(path);
    if (!content) {
        std::cerr << fileError << std::endl;
        return {SceneOutcome::NotFound};
    }

    std::vector<entree> scene;
    std::istringstream lines(*content);
    std::string line;
    long skipped = 0;
    // Skipped lines are counted too, so the reported number is the line's place in the file, from
    // 1.
    for (long number = 1; std::getline(lines, line); ++number) {
        traceFileLine(line);
        const std::vector<std::string_view> fields = splitCommaFields(line);
        traceFields(fields);
        if (const auto e = objectOf(fields)) {
            scene.push_back(*e);
        } else {
            std::cerr << "Ligne " << number << " ignorée dans " << path << std::endl;
            ++skipped;
        }
    }
    // The wrong file chosen must not cost the user the scene on screen.
    if (scene.empty() && !content->empty()) {
        std::cerr << noValidLine(path) << std::endl;
        return {SceneOutcome::NoValidLine, 0, skipped};
    }
    tabEntree = std::move(scene);
    // The active index survives if it still fits: with three objects loaded, 2 stays and 3 becomes
    // noObject.
    if (objActif < 0 || static_cast<size_t>(objActif) >= tabEntree.size()) objActif = noObject;
    // The DAW's panners would otherwise keep the previous scene's positions.
    for (size_t i = 0; i < tabEntree.size(); ++i)
        sendObjectPosition(static_cast<std::int32_t>(i));
    savedSceneName = name;
    markSceneSaved();
    return {SceneOutcome::Done, tabEntree.size(), skipped};
}
