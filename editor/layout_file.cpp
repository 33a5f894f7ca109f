/*
 * Saves and opens named layouts, moving data between files on disk and the global table and
 * planes. Saving writes the .spc text, then JSON and HTML, and the .spc file alone decides the
 * result. Opening gathers everything in a Loaded first and lets install replace the globals only
 * once the file has proved usable. Success and refusal alike are reported through the status line.
 */
#include "editor/layout_file.h"

#include "common/messages.h"
#include "common/record_line.h"
#include "common/status_line.h"
#include "common/text_file.h"
#include "common/traces.h"
#include "editor/clashes.h"
#include "editor/dsp_dir.h"
#include "editor/globals.h"
#include "editor/history.h"
#include "editor/html_export.h"
#include "editor/layout_json.h"
#include "editor/plan_mapping.h"

#include <filesystem>
#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

namespace {

constexpr std::string_view layoutExtension = ".spc";
constexpr std::string_view jsonExtension = ".json";
// Nothing unless the line holds exactly five numeric fields.
std::optional<nSpeaker> readRecord(std::string_view line) {
    const std::vector<std::string_view> fields = splitCommaFields(line);
    traceFields(fields);
    const std::optional<RecordLine> r = recordOf(fields);
    if (!r) return std::nullopt;
    return nSpeaker{r->first, r->second, r->x, r->y, r->z};
}

// The table and planes a file gives, kept apart until it proves usable.
struct Loaded {
    std::vector<nSpeaker> table;
    std::vector<float> planes;
    std::vector<sf::Vector2f> boxes;

    // Keeps planes and boxes the same length, so an index names the same plane in both. Only the
    // last plane is compared: heights 0, 0, 1, 0 give the planes 0, 1, 0.
    void append(const nSpeaker& s) {
        table.push_back(s);
        // A plane per run of equal heights, in file order.
        if (planes.empty() || s.z != planes.back()) {
            planes.push_back(s.z);
            boxes.push_back(loadedPlaneBox(s.z));
            tracePlaneLoaded(s.z);
        }
    }
};

void refuse(const std::string& text) {
    showStatus(text, StatusKind::Refused);
}

// The loaded layout replaces the table and the planes; the last plane is
// active. The old selection would name some other speaker: it goes.
void install(Loaded&& loaded, const std::string& name, const std::string& how) {
    tabSpeaker = std::move(loaded.table);
    newPlan = std::move(loaded.planes);
    newBoxPlan = std::move(loaded.boxes);
    // An empty layout has no last plane and back() would be undefined; the active plane and its
    // box then keep their former values.
    if (!newPlan.empty()) {
        posRightRed = rightRedOfLoadedPlane(newPlan.back());
        planActif = newPlan.back();
    }
    curSelect = noSelection;
    nomDisposition = name;
    // Must follow the assignments above: the snapshot is read from the globals and would otherwise
    // hold the old table.
    markLayoutSaved();
    showStatus("Disposition " + quotedName(name) + " " + how + " : " +
               countOf(tabSpeaker.size(), "haut-parleur") + ", " + countOf(newPlan.size(), "plan"));
}

bool fileExists(const std::string& path) {
    // With an error_code, a failed lookup gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// A layout made elsewhere; on any fault the table stays as it was.
bool importJson(const std::string& name, const std::string& path) {
    traceFilePath(path);
    const std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        std::cerr << fileError << std::endl;
        refuse("Disposition " + quotedName(name) + " illisible : " + path);
        return false;
    }
    const JsonImport imported = layoutFromJson(*content);
    // get_if gives null when the variant holds the speakers, so past this block the std::get below
    // cannot throw.
    if (const auto* error = std::get_if<JsonError>(&imported)) {
        std::cerr << path << " : " << error->message << std::endl;
        // data() works as a C string here because the view covers a whole literal, with its
        // closing zero.
        refuse(name + jsonExtension.data() + " : " + error->message + ". Rien n'est chargé.");
        return false;
    }
    // Imported speakers go through the same append as those of a .spc file, so planes follow the
    // same rule.
    Loaded loaded;
    for (const nSpeaker& s : std::get<std::vector<nSpeaker>>(imported))
        loaded.append(s);
    install(std::move(loaded), name, "importée de " + name + jsonExtension.data());
    return true;
}

} // namespace

// The last value gets a comma too. The stream keeps six significant digits: 0.1234567 is written
// as 0.123457, so a reopened table can differ slightly from the one saved.
std::string layoutText(const std::vector<nSpeaker>& table) {
    std::ostringstream out;
    // Commas separate the fields, so the decimal mark must be a point whatever the global locale.
    out.imbue(std::locale::classic());
    for (const nSpeaker& s : table)
        out << s.sortie << ',' << s.canal << ',' << static_cast<double>(s.x) << ','
            << static_cast<double>(s.y) << ',' << static_cast<double>(s.z) << ",\n";
    return out.str();
}

bool saveSpace() {
    return saveLayout(newFileString);
}

bool saveLayout(const std::string& name) {
    const std::string path = dspFilePath(name, layoutExtension);
    traceFilePath(path);
    // Stays at its initial value for an empty name; that case returns before it is read.
    SaveOutcome layout;
    bool json = false;
    std::vector<std::string> warnings;
    if (!name.empty()) {
        warnings = clashWarnings(tabSpeaker);
        for (const std::string& warning : warnings)
            std::cerr << warning << std::endl;
        layout = writeDspFile(path, layoutText(tabSpeaker));
        // JSON follows only a written .spc file: loadLayout would import a NAME.json left alone
        // after a failed save.
        if (layout)
            json = static_cast<bool>(
                writeDspFile(dspFilePath(name, jsonExtension), layoutJson(tabSpeaker, name)));
    }
    // Also reached with an empty name, where it writes nothing and returns true; the refusal below
    // handles that case.
    const bool html = saveTableauHtml(name);

    if (name.empty()) {
        refuse(
            "Rien n'est enregistré : tapez d'abord le nom de la disposition dans la case du nom.");
        return false;
    }
    if (!layout) {
        refuse("Échec : " + quotedName(name) + " n'est pas enregistrée dans " + dspDir() + " : " +
               whyNotSaved(layout, path) + ".");
        return false;
    }
    nomDisposition = name;
    markLayoutSaved();
    std::string said = "Disposition " + quotedName(name) + " enregistrée dans " + dspDir() +
                       madeFoldersText(layout) + " : " + name + std::string(layoutExtension);
    if (json) said += ", " + name + std::string(jsonExtension);
    if (html) said += ", " + name + ".html";
    if (!json || !html) said += " (les autres fichiers n'ont pas pu être écrits)";
    for (const std::string& warning : warnings)
        said += "\n" + warning;
    // A side file that failed gives the message the refused look, yet the result stays true
    // because the .spc file holds the layout.
    showStatus(said, json && html ? StatusKind::Done : StatusKind::Refused);
    return true;
}

bool layoutExists(const std::string& name) {
    return !name.empty() && (fileExists(dspFilePath(name, layoutExtension)) ||
                             fileExists(dspFilePath(name, jsonExtension)));
}

bool loadSpace() {
    return loadLayout(newFileString);
}

bool loadLayout(const std::string& name) {
    const std::string path = dspFilePath(name, layoutExtension);
    traceFilePath(path);
    if (name.empty()) {
        refuse("Rien n'est ouvert : tapez d'abord le nom de la disposition dans la case du nom.");
        return false;
    }
    // NAME.spc wins when both files exist. With neither, the read below fails and the message says
    // the layout was not found.
    if (!fileExists(path)) {
        const std::string jsonPath = dspFilePath(name, jsonExtension);
        if (fileExists(jsonPath)) return importJson(name, jsonPath);
    }
    const std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        std::cerr << fileError << std::endl;
        // Looked up again to tell a file that is there but unreadable from one that is absent.
        refuse(fileExists(path)
                   ? "Disposition " + quotedName(name) + " illisible : " + path
                   : "Disposition " + quotedName(name) + " introuvable dans " + dspDir() + ".");
        return false;
    }

    Loaded loaded;
    std::size_t skipped = 0;
    // These views point into content, which must stay alive and unchanged through the loop.
    std::string_view rest = *content;
    // Skipped lines are counted too, so the number in the message is the line's place in the file.
    // A final newline leaves rest empty and adds no line.
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // On a last line without a newline, end is npos and end + 1 would wrap to 0, so the loop
        // would never advance; the whole rest goes instead.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);

        traceFileLine(line);
        const std::optional<nSpeaker> record = readRecord(line);
        if (!record) {
            std::cerr << "Ligne " << number
                      << " ignorée : cinq nombres suivis chacun d'une virgule attendus"
                      << std::endl;
            ++skipped;
            continue;
        }
        loaded.append(*record);
    }
    // The wrong file chosen must not cost the user the table on screen.
    if (loaded.table.empty() && !content->empty()) {
        // An empty file does not come here: it opens as a layout without speakers.
        std::cerr << noValidLine(path) << std::endl;
        refuse(noValidLine(path));
        return false;
    }
    install(std::move(loaded), name,
            skipped == 0 ? std::string("ouverte")
                         : "ouverte (" + countOf(skipped, "ligne") + " ignorée" +
                               (skipped > 1 ? "s" : "") + ", voir le terminal)");
    return true;
}
