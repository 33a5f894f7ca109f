/*
 * Turns a layout into a built LV2 plug-in and measures what that plug-in does. Generated FAUST
 * text goes through sharedBuild, which runs buildPlugin.sh once per distinct text and keeps the
 * result on disk under a hash; the handle it returns is what the port listing and the rendering
 * functions take. Rendering writes a test tone to a WAV file, has lv2file play it through the
 * plug-in, and parses the resulting file into samples or levels. Failures come back as an empty
 * optional, or as an empty list for the ports.
 */
#include "tests/daw/plugin_tools.h"

#include "common/spawn.h"
#include "editor/faust_gen.h"
#include "testsupport/file_lock.h"
#include "testsupport/temp_dir.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string install = ORVILO_INSTALL_DIR;
const std::string cacheRoot = std::string(ORVILO_BUILD_DIR) + "/test-plugins";

// A file that cannot be opened reads as an empty string. render relies on this: when lv2file
// leaves no output, samplesOf gets empty text and refuses it.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The arithmetic wraps modulo 2^64, and the hex text has no leading zeros, so its length varies up
// to 16 digits.
std::string hashHex(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (const unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    std::ostringstream out;
    out << std::hex << h;
    return out.str();
}

constexpr int sampleRate = 48000;
// One period is 800 samples at 48000 Hz, so the half second that levelsOf measures holds exactly
// 30 periods and the level does not depend on the phase.
constexpr double toneHz = 60; // under the low-pass filter's lowest cut-off
constexpr double toneAmplitude = 0.5;
constexpr double renderSeconds = 1.0;

// Lowest byte first whatever the machine, as WAV wants: 48000 is 0xBB80 and is written 80 BB 00
// 00.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// A mono 32-bit float WAV file of the tone.
std::string toneWav() {
    const auto frames = static_cast<std::uint32_t>(sampleRate * renderSeconds);
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto v =
            static_cast<float>(toneAmplitude * std::sin(2 * M_PI * toneHz * i / sampleRate));
        // Copying the bytes gives the float's bit pattern without breaking the aliasing rules a
        // pointer cast would.
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        put32(data, bits);
    }
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data chunk's header make 36. The tone's 192000 bytes give 192036.
    put32(wav, static_cast<std::uint32_t>(36 + data.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 3); // IEEE float
    put16(wav, 1);
    put32(wav, sampleRate);
    put32(wav, sampleRate * 4);
    put16(wav, 4);
    put16(wav, 32);
    wav += "data";
    put32(wav, static_cast<std::uint32_t>(data.size()));
    return wav + data;
}

// The bytes are not range-checked: the caller must have four of them from `at` on.
std::uint32_t get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// Per channel, the samples of a float WAV file.
std::optional<std::vector<std::vector<float>>> samplesOf(const std::string& wav) {
    if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0) return std::nullopt;
    std::size_t channels = 0, at = 12;
    bool isFloat = false;
    // Walks the chunks by their declared sizes, so unknown ones are skipped. A data chunk counts
    // only after a format chunk announcing 32-bit float; otherwise the walk runs to the end and
    // gives nothing.
    while (at + 8 <= wav.size()) {
        const std::string id = wav.substr(at, 4);
        const std::uint32_t size = get32(wav, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            // Each 32-bit read covers two 16-bit fields: the format tag is the low half and the
            // channel count the high half, so bytes 03 00 02 00 mean float, two channels. The bits
            // per sample are the high half of the word at offset 12.
            isFloat = (get32(wav, body) & 0xffff) == 3 && (get32(wav, body + 12) >> 16) == 32;
            channels = get32(wav, body) >> 16;
        } else if (id == "data" && isFloat && channels > 0) {
            // Bounded by the bytes really present, in case the declared size is larger. The
            // integer divisions drop an incomplete last frame: 26 stereo bytes give 6 samples,
            // then 3 frames.
            const std::size_t frames =
                std::min<std::size_t>(size, wav.size() - body) / 4 / channels;
            std::vector<std::vector<float>> out(channels, std::vector<float>(frames));
            for (std::size_t f = 0; f < frames; ++f)
                for (std::size_t c = 0; c < channels; ++c)
                    std::memcpy(&out[c][f], wav.data() + body + (f * channels + c) * 4, 4);
            return out;
        }
        // Chunks are padded to an even length and the size does not count the pad byte: a 5-byte
        // chunk is followed by the next one 6 bytes on.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// Per channel, the RMS level in dB of the second half of a float WAV file.
std::optional<std::vector<double>> levelsOf(const std::string& wav) {
    const auto samples = samplesOf(wav);
    if (!samples) return std::nullopt;
    std::vector<double> dB;
    for (const std::vector<float>& channel : *samples) {
        double sum = 0;
        // The first half is left out so that the gains' opening glide does not weigh on the level.
        for (std::size_t f = channel.size() / 2; f < channel.size(); ++f)
            sum += double(channel[f]) * channel[f];
        // Ten times the log of the mean square equals twenty times the log of the RMS. A sine of
        // amplitude 0.5 has a mean square of 0.125, so -9.03 dB. The tiny term turns silence into
        // -3000 dB instead of minus infinity.
        dB.push_back(10 * std::log10(sum / double(channel.size() - channel.size() / 2) + 1e-300));
    }
    return dB;
}

} // namespace

// Asks the script itself, so that the naming rule lives in one place. The reply is split at white
// space: bundle name first, URI second. With inputs at 0 the option is not passed and the script
// answers for the one-input plug-in.
std::optional<std::pair<std::string, std::string>> pluginNames(const std::string& name,
                                                               int inputs) {
    std::vector<std::string> args{"--names", name};
    if (inputs > 0) args.insert(args.begin(), {"--inputs", std::to_string(inputs)});
    const auto run = runToEnd(install + "/buildPlugin.sh", args);
    if (!run || run->status != 0) return std::nullopt;
    std::istringstream words(run->output);
    std::pair<std::string, std::string> names;
    if (!(words >> names.first >> names.second)) return std::nullopt;
    return names;
}

namespace {

// The plug-in of a text, built once: inputs 0 for the layout's one-input
// plug-in, else its renderer of that many sources.
std::optional<BuiltPlugin> sharedBuild(const std::string& name,
                                       const std::optional<std::string>& text, int inputs,
                                       std::string& why) {
    const auto names = pluginNames(name, inputs);
    if (!text || !names) {
        why = "no source or no names for " + name;
        return std::nullopt;
    }
    // The script and the mixing header are part of the key, so editing either one leads to a fresh
    // build. Nothing else enters it: a further file that shapes the build must be added here, or
    // old results will be reused.
    const std::string key =
        hashHex(name + '\n' + std::to_string(inputs) + '\n' + *text +
                readAll(install + "/buildPlugin.sh") + readAll(install + "/plugin_mix.h"));
    const std::string home = cacheRoot + "/" + key;
    fs::create_directories(cacheRoot);
    // The lock file sits beside the build directory, not in it, because remove_all below would
    // delete it. It is taken before the marker is looked for, so a second caller that waited finds
    // the finished build.
    const FileLock lock(home + ".lock");
    const BuiltPlugin plugin{home + "/.lv2", home + "/.lv2/" + names->first, names->second};
    // The marker is written last, after the script has succeeded. A failed or interrupted build
    // leaves none, and the next call wipes the directory and starts again.
    if (fs::exists(home + "/built")) return plugin;

    std::error_code ec;
    fs::remove_all(home, ec);
    const std::string dspDir =
        home + "/orvilo/DSP" + (inputs > 0 ? "/inputs" + std::to_string(inputs) : "");
    fs::create_directories(dspDir);
    // The temporary stream closes at the end of this statement, so the text is fully on disk
    // before the script reads it.
    std::ofstream(dspDir + "/" + name + ".dsp", std::ios::binary) << *text;
    std::vector<std::string> args{name, home};
    if (inputs > 0) args.insert(args.begin(), {"--inputs", std::to_string(inputs)});
    const auto run = runToEnd(install + "/buildPlugin.sh", args);
    if (!run || run->status != 0) {
        why = run ? run->output : "buildPlugin.sh did not start";
        return std::nullopt;
    }
    std::ofstream(home + "/built") << run->output;
    return plugin;
}

} // namespace

std::optional<BuiltPlugin> sharedPlugin(const std::string& name, const std::vector<nSpeaker>& table,
                                        std::string& why) {
    return sharedBuild(name, faustSource(name, table), 0, why);
}

namespace {

// The script builds a text whose mixing line it does not know as it stands.
std::optional<std::string> wholeText(std::optional<std::string> text) {
    // The leading newline ties the match to the start of a line. The spelling must stay that of
    // the generator: a text without this line comes back unchanged, gets the ordinary plug-in's
    // key, and would be compared with itself.
    const std::string mixing = "\nmixing = 0;";
    if (text && text->find(mixing) != std::string::npos)
        text->replace(text->find(mixing), mixing.size(), "\nmixing=0;");
    return text;
}

} // namespace

// Carries the same names as sharedPlugin's build, but the altered text gives another key, so the
// two lie in separate LV2 paths.
std::optional<BuiltPlugin> sharedWholePlugin(const std::string& name,
                                             const std::vector<nSpeaker>& table, std::string& why) {
    return sharedBuild(name, wholeText(faustSource(name, table)), 0, why);
}

std::optional<BuiltPlugin> sharedWholeRenderer(const std::string& name,
                                               const std::vector<nSpeaker>& table, int inputs,
                                               std::string& why) {
    return sharedBuild(name, wholeText(rendererSource(name, table, inputs)), inputs, why);
}

// The count goes both into the generated text and to the script, which must agree on it. It has to
// be above 0, since sharedBuild takes 0 for the one-input plug-in.
std::optional<BuiltPlugin> sharedRenderer(const std::string& name,
                                          const std::vector<nSpeaker>& table, int inputs,
                                          std::string& why) {
    return sharedBuild(name, rendererSource(name, table, inputs), inputs, why);
}

std::vector<PortInfo> lv2Ports(const BuiltPlugin& plugin) {
    // Going through env sets LV2_PATH for the child alone and limits the search to this build's
    // directory, which matters because two builds may share a URI.
    const auto run =
        runToEnd("/usr/bin/env", {"LV2_PATH=" + plugin.lv2Path, "lv2info", plugin.uri});
    std::vector<PortInfo> ports;
    if (!run || run->status != 0) return ports;
    std::istringstream lines(run->output);
    const auto after = [](const std::string& line, const std::string& key) {
        const std::size_t at = line.find(key);
        if (at == std::string::npos) return std::string();
        const std::size_t start = line.find_first_not_of(' ', at + key.size());
        return start == std::string::npos ? std::string() : line.substr(start);
    };
    for (std::string line; std::getline(lines, line);) {
        // A port's heading opens a new entry, and the lines after it fill the last one.
        if (line.find("\tPort ") == 0 && line.back() == ':') {
            ports.emplace_back();
            continue;
        }
        // Lines ahead of the first port describe the plug-in itself, and its "Name:" must not be
        // taken for a port's.
        if (ports.empty()) continue;
        PortInfo& p = ports.back();
        // A port's types come on several lines, so each flag is accumulated and a later line
        // cannot clear it.
        p.control |= line.find("lv2core#ControlPort") != std::string::npos;
        p.audio |= line.find("lv2core#AudioPort") != std::string::npos;
        p.input |= line.find("lv2core#InputPort") != std::string::npos;
        p.output |= line.find("lv2core#OutputPort") != std::string::npos;
        if (const std::string v = after(line, "Symbol:"); !v.empty()) p.symbol = v;
        if (const std::string v = after(line, "Name:"); !v.empty()) p.name = v;
        if (const std::string v = after(line, "Minimum:"); !v.empty()) p.minimum = std::stod(v);
        if (const std::string v = after(line, "Maximum:"); !v.empty()) p.maximum = std::stod(v);
        if (const std::string v = after(line, "Default:"); !v.empty()) p.fallback = std::stod(v);
    }
    return ports;
}

std::string portSymbol(const std::vector<PortInfo>& ports, const std::string& name) {
    for (const PortInfo& p : ports)
        if (p.name == name) return p.symbol;
    return {};
}

// Outputs are counted from 1 and samples from 0. The loudest level is taken from the reference
// alone, and among equal gaps the first one found is kept.
std::optional<Apart> apart(const std::vector<std::vector<float>>& built,
                           const std::vector<std::vector<float>>& reference) {
    if (built.size() != reference.size()) return std::nullopt;
    Apart a;
    for (std::size_t c = 0; c < built.size(); ++c) {
        if (built[c].size() != reference[c].size()) return std::nullopt;
        for (std::size_t f = 0; f < built[c].size(); ++f) {
            const double gap = std::fabs(double(built[c][f]) - reference[c][f]);
            if (gap > a.worst) a.worst = gap, a.output = c + 1, a.sample = f;
            a.loudest = std::max(a.loudest, std::fabs(double(reference[c][f])));
        }
    }
    return a;
}

namespace {

// lv2file's output file for the tone, read by `read`.
template <class Read>
auto render(const BuiltPlugin& plugin, const std::vector<std::pair<std::string, float>>& controls,
            const std::string& inputPort, std::string& why, Read read)
    -> decltype(read(std::string())) {
    const TempDir dir("orvilo-render");
    if (dir.path().empty()) return std::nullopt;
    const std::string in = dir / "in.wav", out = dir / "out.wav";
    std::ofstream(in, std::ios::binary) << toneWav();
    std::vector<std::string> args{"LV2_PATH=" + plugin.lv2Path, "lv2file", "-i", in, "-o", out};
    if (!inputPort.empty()) args.insert(args.end(), {"-c", "1:" + inputPort});
    for (const auto& [symbol, v] : controls) {
        std::ostringstream value;
        // The classic locale keeps a point as the decimal sign, and nine significant digits are
        // enough to give back the same float: 0.3f is passed as 0.300000012.
        value.imbue(std::locale::classic());
        value.precision(9);
        value << v;
        args.insert(args.end(), {"-p", symbol + ":" + value.str()});
    }
    args.push_back(plugin.uri);
    const auto run = runToEnd("/usr/bin/env", args);
    // Success is judged by whether the output file can be read, not by the exit status. The file
    // must be read here, while the temporary directory still exists.
    const auto result = read(readAll(out));
    if (!result) why = run ? run->output : "lv2file did not start";
    return result;
}

} // namespace

std::optional<std::vector<double>>
renderLevels(const BuiltPlugin& plugin, const std::vector<std::pair<std::string, float>>& controls,
             const std::string& inputPort, std::string& why) {
    return render(plugin, controls, inputPort, why, levelsOf);
}

std::optional<std::vector<std::vector<float>>>
renderOutputs(const BuiltPlugin& plugin, const std::vector<std::pair<std::string, float>>& controls,
              std::string& why) {
    return render(plugin, controls, "", why, samplesOf);
}

std::optional<std::vector<std::vector<float>>>
renderOutputs(const BuiltPlugin& plugin, const std::vector<std::pair<std::string, float>>& controls,
              const std::string& inputPort, std::string& why) {
    return render(plugin, controls, inputPort, why, samplesOf);
}

// The symbols are those of the one-input plug-in's first three controls.
std::optional<std::vector<double>> renderLevels(const BuiltPlugin& plugin, float x, float y,
                                                float z, std::string& why) {
    return renderLevels(plugin, {{"X1_0", x}, {"Y1_1", y}, {"Z1_2", z}}, "", why);
}

// Changes axes from the editor's record to the plug-in's: a front speaker at (0.9, 0, 0) lands on
// z = 0.9, and one above at (0, 0, 0.9) on y = -0.9. Swaps and a sign change keep distances as
// they are.
PlugPoint plugPoint(const nSpeaker& s) {
    return {s.y, -double(s.z), s.x};
}

double lawLevel(const nSpeaker& s, PlugPoint p) {
    const PlugPoint q = plugPoint(s);
    const double d =
        std::sqrt(std::pow(q.x - p.x, 2) + std::pow(q.y - p.y, 2) + std::pow(q.z - p.z, 2));
    // The fall-off scales with the speaker's own distance from the centre: a source on the speaker
    // gives 0 dB, and one at the centre gives -50 dB for a speaker at 0.9 or at 0.5 alike. The
    // 0.001 floor avoids dividing by zero for a speaker at the centre.
    const double fromCentre = std::sqrt(double(s.x) * s.x + double(s.y) * s.y + double(s.z) * s.z);
    return -50 * d / std::max(fromCentre, 0.001);
}
