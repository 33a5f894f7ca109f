#pragma once
// Saving a data file whose folders may not exist yet (a first run, a console
// started before the editor), and saying what was made, or why nothing was
// saved and what to do about it.

#include <string>
#include <vector>

enum class SaveFault {
    None,
    BadName,       // a control character in the file's name
    FolderNotMade, // one of the folders leading to the file
    NotWritten,    // the file itself
};

struct SaveOutcome {
    bool written = false;
    std::vector<std::string> made; // folders made for this save, outermost first
    SaveFault fault = SaveFault::None;
    std::string folder; // the folder not made, or the file's folder when the file was not written
    int error = 0;      // errno of the fault

    explicit operator bool() const { return written; }
};

// Makes every missing folder below `base` down to the file's folder, then
// writes the file as writeFileAtomic does. `base` itself is never made: a
// wrong home directory must show as an error, not as a new folder.
SaveOutcome saveMakingFolders(const std::string& base, const std::string& path,
                              const std::string& content);

// " (dossier X créé)", " (dossiers X, Y créés)"; empty when none was made.
std::string madeFoldersText(const SaveOutcome& outcome);

// Why the file at path was not saved, and what the user may do, in one
// clause: "le dossier X n'a pas pu être créé (...) : vérifiez ...".
std::string whyNotSaved(const SaveOutcome& outcome, const std::string& path);
