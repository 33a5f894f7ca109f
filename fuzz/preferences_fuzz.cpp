// The preferences reader, as the console calls it at start-up, on any bytes.

#include "console/globals.h"
#include "console/preferences.h"
#include "fuzz/fuzz_home.h"

#include "common/numbers.h"

namespace {

struct Preferences {
    std::int32_t daw, port;
    std::string host, hostText, portText;
    bool operator==(const Preferences& o) const {
        return daw == o.daw && port == o.port && host == o.host && hostText == o.hostText &&
               portText == o.portText;
    }
};

Preferences current() {
    return {prefDAW, prefPortD, prefServeur, defServeurString, defPortString};
}

// The start-up values, which a file only changes line by line.
void setDefaults() {
    prefDAW = 0;
    prefPortD = 0;
    prefServeur.clear();
    defServeurString.clear();
    defPortString.clear();
}

void checkLoaded(const Preferences& p) {
    require(p.port >= 0 && p.port <= maxPort, "the port is a port");
    require(p.host == p.hostText, "the host shown is the host used");
    require(p.portText.empty() ? p.port == 0 : leadingInt(p.portText) == p.port,
            "the port shown is the port used");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzHome dir;
    static QuietStreams quiet;
    quiet.clear();
    defInstall = dir.path();
    setDefaults();
    writeInput(dir.path() + "/" + preferencesFile, data, size);
    readParam();
    const Preferences loaded = current();
    checkLoaded(loaded);

    // The file written back gives the same preferences to a fresh start; the
    // port's text is then the number as written.
    validerParam();
    setDefaults();
    readParam();
    const Preferences again = current();
    checkLoaded(again);
    require(again.daw == loaded.daw && again.port == loaded.port && again.host == loaded.host,
            "saved preferences read back the same");
    return 0;
}
