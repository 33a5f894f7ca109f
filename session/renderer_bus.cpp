/*
 * Builds and checks the renderer plug-in of a layout, and finds its bus in a session.
 * installRenderer generates the FAUST text, asks the script for the bundle's name and URI, builds
 * if needed, then counts the bundle's outputs before it gives the URI. The .dsp file doubles as
 * the record of what the installed bundle was built from, which is why a failed build removes it.
 */
#include "session/renderer_bus.h"

#include "common/record_line.h"
#include "common/spawn.h"
#include "common/text_file.h"
#include "editor/faust_gen.h"
#include "session/plugin_bundle.h"
#include "session/xml_text.h"

#include <filesystem>
#include <iostream>
#include <pugixml.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The script's last line: what it says happened.
std::string lastLine(const std::string& output) {
    std::string last;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    return last;
}

} // namespace

std::vector<nSpeaker> layoutTable(std::string_view layout) {
    std::vector<nSpeaker> table;
    while (!layout.empty()) {
        const std::size_t end = layout.find('\n');
        // A line that gives no record adds no speaker and raises no warning here.
        if (const auto r = recordOf(splitCommaFields(layout.substr(0, end))))
            table.push_back({r->first, r->second, r->x, r->y, r->z});
        // The last line may lack its newline: the whole rest is then removed, which ends the loop.
        layout.remove_prefix(end == std::string_view::npos ? layout.size() : end + 1);
    }
    return table;
}

bool hasRendererBus(std::string_view xml) {
    pugi::xml_document doc;
    if (!parseXml(doc, xml)) return false;
    // A missing Session or Routes gives a null node, on which the search also finds nothing, so
    // the answer is false.
    return doc.child("Session").child("Routes").find_child_by_attribute("Route", "name",
                                                                        rendererBusName);
}

std::string installRenderer(const RendererBuild& build, const std::vector<nSpeaker>& table,
                            int outputs, std::string& why) {
    const std::string inputs = std::to_string(build.inputs);
    const auto text = rendererSource(build.layout, table, build.inputs);
    const auto names = runToEnd(build.script, {"--inputs", inputs, "--names", build.layout});
    // A script that didn't start or exited with an error leaves this stream empty, so reading the
    // two words below fails and takes the same error path.
    std::istringstream words(names && names->status == 0 ? names->output : "");
    std::string bundleName, uri;
    if (!text || !(words >> bundleName >> uri)) {
        why = "nom du greffon de rendu introuvable (" + build.script + ") ; réinstallez orvilo";
        return {};
    }
    const std::string dsp =
        build.home + "/orvilo/DSP/inputs" + inputs + "/" + build.layout + ".dsp";
    const std::string bundle = build.home + "/.lv2/" + bundleName;
    // Both must hold: the bundle is there, and the stored text equals the one just generated. A
    // .dsp that can't be read compares unequal and leads to a build.
    const bool current =
        fs::exists(bundle + "/manifest.ttl") && readWholeFile(dsp) == std::optional(*text);
    if (!current) {
        std::cout << "Construction du greffon de rendu à " << inputs << " entrées : " << bundle
                  << " (une vingtaine de secondes)" << std::endl;
        std::error_code ec;
        // The error is not looked at here: without the folder, the write that follows fails and
        // reports it.
        fs::create_directories(fs::path(dsp).parent_path(), ec);
        if (!writeFileAtomic(dsp, *text)) {
            why = "écriture impossible de " + dsp + " ; vérifiez la place libre et les droits";
            return {};
        }
        const auto run = runToEnd(build.script, {"--inputs", inputs, build.layout, build.home});
        if (!run || run->status != 0) {
            // A later run must build again, not take the old bundle for this text.
            fs::remove(dsp, ec);
            if (run) std::cerr << run->output;
            why = "le greffon de rendu n'a pu être construit (" +
                  (run ? lastLine(run->output) : build.script + " ne démarre pas") +
                  ") ; vérifiez les paquets faust, g++, lv2-dev, puis relancez";
            return {};
        }
    }
    // Done for a bundle that was already current too, since matching text says nothing of what the
    // folder now holds.
    const auto built = bundleAudioOutputs(bundle);
    if (!built || *built != outputs) {
        why = "le greffon de rendu " + bundle + " n'a pas les " + std::to_string(outputs) +
              " sorties de la disposition ; supprimez ce dossier, puis relancez";
        return {};
    }
    return uri;
}
