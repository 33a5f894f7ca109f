#include "editor/plugin_save.h"

#include "common/status_line.h"
#include "editor/clashes.h"
#include "editor/dsp_dir.h"
#include "editor/faust_gen.h"
#include "editor/globals.h"
#include "editor/layout_file.h"
#include "editor/plugin_build.h"

#include <string>

bool pluginPossible() {
    if (!newFileString.empty() && faustSource(newFileString, tabSpeaker)) return true;
    saveDSP(); // writes nothing here, and says why
    return false;
}

bool savePlugin() {
    const std::string name = newFileString;
    if (!saveLayout(name)) return false; // its status says why
    const Status saved = currentStatus();
    if (!saveDSP()) {
        showStatus(saved.text + "\n" + currentStatus().text, StatusKind::Refused);
        return false;
    }
    // The build's state goes under this: a short line leaves it room.
    const bool plain = saved.kind == StatusKind::Done && clashWarnings(tabSpeaker).empty();
    showStatus(plain ? "Enregistrés dans " + dspDir() + " : " + name + ".spc, .json, .html, .dsp"
                     : saved.text + "\nSource FAUST écrite : " + name + ".dsp",
               saved.kind);
    startPluginBuild(name);
    return true;
}
