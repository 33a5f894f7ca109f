/*
 * Saves a file after making the folders it lacks below a base folder, and words the result for the
 * user in French. saveMakingFolders records the folders made, and on failure the kind of fault,
 * the folder concerned and the errno value. madeFoldersText and whyNotSaved then turn that outcome
 * into text without trying the save again. The base folder itself is never created.
 */
#include "common/save_file.h"

#include "common/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr mode_t folderMode = 0777; // narrowed by the umask

// Works on the text alone: "a" gives ".", "/a" gives "/", and "/a/b" gives "/a".
std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string withoutTrailingSlash(std::string path) {
    // The size test keeps "/" itself from becoming empty.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool isUnder(const std::string& dir, const std::string& base) {
    // The root already ends in the slash that the general test looks for after the base.
    if (base == "/") return dir.size() > 1 && dir[0] == '/';
    // The slash test keeps "/home/ab" from passing as a folder under "/home/a". A folder is not
    // under itself.
    return dir.size() > base.size() && dir.compare(0, base.size(), base) == 0 &&
           dir[base.size()] == '/';
}

bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat does not follow links, so a link whose target is gone still counts as occupying the path.
bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The folders below base down to dir, outermost first.
std::vector<std::string> foldersBetween(const std::string& base, const std::string& dir) {
    std::vector<std::string> chain;
    // Climbs one parent at a time until it reaches the base. From "/home/u" to "/home/u/a/b" it
    // yields "/home/u/a/b" then "/home/u/a". A dir outside the base yields nothing, so no folder
    // is made for it.
    for (std::string d = dir; isUnder(d, base); d = directoryOf(d))
        chain.push_back(d);
    // mkdir makes one level only, so parents must come first.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// What the system said, in the user's words, and what to do when it is the
// disk rather than a folder's rights.
std::string reasonOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "disque plein : libérez de la place, puis recommencez";
    case EROFS: return "disque en lecture seule : enregistrez sur un disque accessible en écriture";
    case ENAMETOOLONG: return "nom trop long : choisissez un nom plus court";
    default: return std::string("erreur du système : ") + std::strerror(error);
    }
}

std::string folderNotMade(const SaveOutcome& o) {
    const std::string parent = directoryOf(o.folder);
    switch (o.error) {
    case EACCES:
    case EPERM:
        return "le dossier " + o.folder + " n'a pas pu être créé, faute de droit d'écrire dans " +
               parent + " : vérifiez les droits de ce dossier";
    // Folders are made outermost first, so a missing parent normally means that the base is
    // missing, hence the advice about the start-up folder.
    case ENOENT:
        return "le dossier " + parent +
               " n'existe pas : vérifiez le dossier personnel donné au démarrage";
    // An existing folder never gets here, since saveMakingFolders accepts it; EEXIST means
    // something else holds the name.
    case EEXIST:
    case ENOTDIR:
        return "le dossier " + o.folder +
               " n'a pas pu être créé, un fichier occupe ce chemin : renommez ou déplacez ce "
               "fichier, puis recommencez";
    default: return "le dossier " + o.folder + " n'a pas pu être créé (" + reasonOf(o.error) + ")";
    }
}

std::string fileNotWritten(const SaveOutcome& o, const std::string& path) {
    switch (o.error) {
    case EACCES:
    case EPERM:
        // Both errors can concern the file or its folder; whether something already stands at the
        // path decides which one the message names.
        if (exists(path))
            return "le fichier " + path +
                   " est protégé en écriture : changez ses droits ou choisissez un autre nom";
        return "pas le droit d'écrire dans le dossier " + o.folder +
               " : vérifiez les droits de ce dossier";
    case EISDIR: return "un dossier porte déjà ce nom : choisissez un autre nom";
    case ENOENT:
        return "le dossier " + o.folder + " a disparu pendant l'enregistrement : recommencez";
    default: return path + " n'a pas pu être écrit (" + reasonOf(o.error) + ")";
    }
}

} // namespace

SaveOutcome saveMakingFolders(const std::string& base, const std::string& path,
                              const std::string& content) {
    SaveOutcome outcome;
    const std::string dir = directoryOf(path);
    for (const std::string& folder : foldersBetween(withoutTrailingSlash(base), dir)) {
        if (::mkdir(folder.c_str(), folderMode) == 0) {
            // Only folders made by this call are listed, and they stay on disk and in the list if
            // a later step fails.
            outcome.made.push_back(folder);
            continue;
        }
        // Kept at once, because the stat inside isFolder may overwrite errno.
        const int error = errno;
        if (error == EEXIST && isFolder(folder)) continue; // a link to a folder serves
        outcome.fault = SaveFault::FolderNotMade;
        outcome.folder = folder;
        outcome.error = error;
        return outcome;
    }
    if (!writeFileAtomic(path, content)) {
        outcome.fault = SaveFault::NotWritten;
        outcome.folder = dir;
        outcome.error = errno;
        return outcome;
    }
    outcome.written = true;
    return outcome;
}

// Gives a suffix for a status message, with its leading space: empty for no folder, singular for
// one, comma-separated for more.
std::string madeFoldersText(const SaveOutcome& outcome) {
    if (outcome.made.empty()) return "";
    if (outcome.made.size() == 1) return " (dossier " + outcome.made.front() + " créé)";
    std::string list;
    for (const std::string& folder : outcome.made)
        list += (list.empty() ? "" : ", ") + folder;
    return " (dossiers " + list + " créés)";
}

std::string whyNotSaved(const SaveOutcome& outcome, const std::string& path) {
    switch (outcome.fault) {
    case SaveFault::None: return "";
    // saveMakingFolders never sets this fault; it is for callers that refuse a name before saving.
    case SaveFault::BadName: return "nom refusé (caractère de contrôle) : tapez un autre nom";
    case SaveFault::FolderNotMade: return folderNotMade(outcome);
    case SaveFault::NotWritten: return fileNotWritten(outcome, path);
    }
    return "";
}
