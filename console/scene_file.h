#pragma once
// Scenes as text files: home/orvilo/NAME.obj, one line per object,
// "track,groupe,x,y,z,".

#include "common/save_file.h"

#include <cstddef>
#include <string>

enum class SceneOutcome { Done, NoName, ControlInName, NotWritten, NotFound, NoValidLine };
struct SceneResult {
    SceneOutcome outcome;
    std::size_t objects = 0; // in the scene written or loaded
    long skipped = 0;        // lines that could not be read
    SaveOutcome save{};      // of a save: the folders made, or why nothing was written
};

std::string scenePath(const std::string& name);
// The folder every scene goes to.
std::string sceneFolder();

// Writes the object list, making the scenes' folder when it is missing (never
// the home directory); on failure the previous file stays whole. A name
// with a control character is refused whatever path led here. Once written,
// the file is the scene's own (savedSceneName) and the scene counts as saved.
SceneResult saveSpace(const std::string& name);

// Replaces the object list with the file's objects and sends each of them.
// A file that cannot be read, or that holds text but no valid line, leaves the
// list as it was and sends nothing; a malformed line is skipped and reported.
// Once loaded, the scene counts as saved under its name.
SceneResult openSpace(const std::string& name);

// A file of that name is there, and it is not the file of the scene on screen:
// saving would replace another scene.
bool savingOverAnotherScene(const std::string& name);
