#include "editor/faust_gen.h"

#include "common/status_line.h"
#include "editor/dsp_dir.h"
#include "editor/globals.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <locale>
#include <sstream>

namespace {

constexpr const char* dspExtension = ".dsp";
constexpr int decimals = 3;

constexpr const char* matrixHead =
    "Matrix(N,M) =_:filters(1):delay:freeverb(1) : toSpeakers(1,M) : fromSources(1,M)";

// Built as it is, the text is the whole matrix. buildPlugin.sh builds it with
// `mixing = 1`: each source's chain then goes out alone, with the gains its law
// computes once a block as bargraphs, and the plug-in's glue applies them
// (editor/plugin_mix.h), smoothed as si.smoo does, many times faster.
constexpr const char* mixingLine =
    "mixing = 0; // 1 : gains appliqués hors de FAUST (buildPlugin.sh)";
constexpr const char* toSpeakersLine =
    "toSpeakers(in,M) = case { (0) => _ <: par(out, M, *(Fader(in,out): si.smoo)); "
    "(1) => attach(_, par(out, M, Fader(in,out) : hbargraph(\"gain %in %out\",0,1)) :> _); "
    "}(mixing);";
constexpr const char* fromSourcesLine =
    "fromSources(I,M) = case { (0) => si.bus(I*M) :> si.bus(M); (1) => si.bus(I); }(mixing);";

// The author becomes the plug-in's maintainer, the maker the DAW lists it
// under; built plug-ins and the .dsp files users keep carry it, so it stays.
constexpr const char* header[] = {
    "declare version     \"1.0\";",
    "declare author      \"T.Morvanet\";",
    "import(\"stdfaust.lib\");",
    mixingLine,
    matrixHead,
    "with {",
};

// Lines of the one-input plug-in that the renderer writes per input.
constexpr const char* xLine = "x(i) = hslider(\"/X%i\",0,-1,1,0.01);";
constexpr const char* yLine = "y(i) = hslider(\"/Y%i\",0,-1,1,0.01);";
constexpr const char* zLine = "z(i) = hslider(\"/Z%i\",0,-1,1,0.01);";
constexpr const char* voiceLine =
    "voice   = delay_group(vgroup(\"[1]\",(+ : smoothDelay(N, interp, dtime)) ~ *(fback)));";
constexpr const char* dtimeLine = "dtime = (maxtime-(maxtime*min(1,cdistance(1))))*ma.SR/1000.0;";
constexpr const char* delayLine = "delay = ba.bypass1(cbp,voice);";
// The reverb's share glides as the gains do: a jump of the distance would
// otherwise step the dry level at once, a click.
constexpr const char* wetLine = "g=1-((1/1.73205)*min(1.73205,cdistance(1))) : si.smoo;";
constexpr const char* freeverbMonoLine =
    "freeverbMono=_<: (*(g)*fixedgain :re.mono_freeverb(combfeed, allpassfeed, damping, "
    "spatSpread)),*(1-g):> _;";
constexpr const char* freeverbLine = "freeverb(in) = ba.bypass1(fvbp,freeverbMono);";

// The renderer: each input has the chain of the one-input plug-in, at its
// own position, and the outputs sum every input's share.
constexpr const char* rendererHead =
    "Renderer(I,M) = par(in, I, _:filters(in+1):delay(in+1):freeverb(in+1) : toSpeakers(in+1,M)) "
    ": fromSources(I,M)";
constexpr const char* rendererPerInput[][2] = {
    {voiceLine, "voice(in) = delay_group(vgroup(\"[1]\",(+ : smoothDelay(N, interp, dtime(in))) ~ "
                "*(fback)));"},
    {dtimeLine, "dtime(in) = (maxtime-(maxtime*min(1,cdistance(in))))*ma.SR/1000.0;"},
    {delayLine, "delay(in) = ba.bypass1(cbp,voice(in));"},
    {wetLine, "g(in)=1-((1/1.73205)*min(1.73205,cdistance(in))) : si.smoo;"},
    {freeverbMonoLine,
     "freeverbMono(in)=_<: (*(g(in))*fixedgain :re.mono_freeverb(combfeed, allpassfeed, damping, "
     "spatSpread)),*(1-g(in)):> _;"},
    {freeverbLine, "freeverb(in) = ba.bypass1(fvbp,freeverbMono(in));"},
};

// The longest delay, 5 s at 96 kHz, fits in 2^19 samples; FAUST gives the
// line the next power of two above N, so N = 2^19 would take twice the memory
// (4 MB per source) for nothing.
constexpr const char* delaySizeLine = "N = int(2^19)-1;";

// The gain line divides by the speaker's distance from the centre, floored so
// that a speaker at the centre compiles; the delay is converted to samples as
// a whole, so it runs from maxtime at the centre to 0 at distance 1.
constexpr const char* body[] = {
    "dtencGen(in, out) = sqrt(pow(tabSpeakerX(out)-x(in),2) + pow(tabSpeakerY(out)-y(in),2) + "
    "pow(tabSpeakerZ(out)-z(in),2));",
    "dgain(in, out) = ba.db2linear((-50/max(tabSpeakerD(out),0.001))*dtencGen(in,out));",
    xLine,
    yLine,
    zLine,
    "Fader(in,out)= vgroup(\"[1]Input %2in\",dgain(in,out));",
    toSpeakersLine,
    fromSourcesLine,
    "cdistance(in)=sqrt(pow(0-x(in),2) + pow(0-y(in),2) + pow(0-z(in),2));",
    "paramDistance(x)=hgroup(\"[2]Distance\",x);",
    "//-----------------------------------------------------------",
    "//                   LPF ",
    "//-----------------------------------------------------------",
    "minfreq=paramDistance(vslider(\"LPF Min\",100, 20, 2000, 1));",
    "ampfreq=paramDistance(vslider(\"LPF Amp\",5000, 20, 19980, 1));",
    "rpf(in)=minfreq+(ampfreq*min(1,cdistance(in))):floor;",
    // fi.lowpass(3, rpf(in)) written from its bilinear transform's tangent,
    // worked out once a block. The tangent glides: the coefficients stepping
    // with the distance would click at every move nearer or farther. Gliding
    // the cutoff itself took a tangent every sample, half the chain's time;
    // gliding the coefficients would stall short of them in float, off by
    // tenths of a dB at low cutoffs. Below the Nyquist frequency the tangent
    // is not negative, so min(1, ...) changes no reciprocal; it keeps FAUST
    // from folding each into a division inside the filter's recursions, which
    // made every sample wait for one (the chain about 5 % slower).
    "lpTan(in)=tan(ma.PI*rpf(in)/ma.SR) : si.smoo;",
    "LPF(in)=fi.tf1(b1,b1,a1) : fi.tf2(b2,2*b2,b2,a21,a22) with { t=lpTan(in); d1=min(1,1/(t+1)); "
    "b1=t*d1; a1=(t-1)*d1; tt=t*t; d2=min(1,1/(tt+t+1)); b2=tt*d2; a21=2*(tt-1)*d2; "
    "a22=(tt-t+1)*d2; };",
    "fbp = checkbox(\"[0] Bypass  [tooltip: When this is checked, the filters has no effect]\");",
    "filters(in)=paramDistance(vgroup(\"FILTERS\",ba.bypass1(fbp,hgroup(\"[1]\",LPF(in)))));",
    "//-----------------------------------------------------------",
    "//                  Delay",
    "//-----------------------------------------------------------",
    "delay_group(x) = paramDistance(vgroup(\"[2]DELAY\", x));",
    "cbp =delay_group(vgroup(\"[0]\",checkbox(\"Bypass\t[tooltip: When this is checked, Delay has "
    "no effect]\")));",
    voiceLine,
    delaySizeLine,
    // de.sdelay's cross-fade between two delay lines, with the same states and
    // rules, but told when nothing moves: the fade at one end and the delay
    // that of the line it rests on. Then it reads that one line and its states
    // stay, as de.sdelay's rules would keep them. FAUST otherwise works out the
    // rules and reads both lines every sample, a quarter of the chain's time
    // for a delay that seldom moves. The fade weighs the lines as
    // (1-i)*a + i*b, which rounds as de.sdelay's a+i*(b-a) does within a
    // float's last bits, and reads each line once.
    "// de.sdelay, sans sa logique ni sa seconde ligne quand rien ne bouge",
    "smoothDelay(n, it, d) = ctrl, _ : read",
    "with {",
    "    tap(x, t) = x @ min(n, max(0, t));",
    "    read(i, d0, d1, still, x) = ba.if(still, tap(x, ba.if(i == 0.0, d0, d1)), "
    "(1.0 - i) * tap(x, d0) + i * tap(x, d1));",
    "    ctrl = \\(v, i, d0, d1).((nv, ni, nd0, nd1, still)",
    "    with {",
    "        still = ((i == 0.0) & (d == d0)) | ((i == 1.0) & (d == d1));",
    "        nv = ba.if(still, 0, ba.if(v != 0.0, ba.if((i > 0.0) & (i < 1.0), v, 0), "
    "ba.if((i == 0.0) & (d != d0), 1.0/it, ba.if((i == 1.0) & (d != d1), -1.0/it, 0))));",
    "        ni = ba.if(still, i, i + nv : min(1.0) : max(0.0));",
    "        nd0 = ba.if(still, d0, ba.if((i >= 1.0) & (d1 != d), d, d0));",
    "        nd1 = ba.if(still, d1, ba.if((i <= 0.0) & (d0 != d), d, d1));",
    "    }) ~ (_, _, _, _) : (!, _, _, _, _);",
    "};",
    "interp  = hslider(\"interpolation[unit:ms][style:knob]\",10,1,100,0.1)*ma.SR/1000.0;",
    "maxtime = hslider(\"maxtime[style:knob]\",100,0,5000,0.1);",
    "fback = hslider(\"feedback[style:knob]\",0,0,100,0.1)/100.0;",
    dtimeLine,
    delayLine,
    "//-----------------------------------------------------------",
    "//                 Freeverb",
    "//-----------------------------------------------------------",
    "scaleroom   = 0.28;",
    "offsetroom  = 0.7;",
    "allpassfeed = 0.5;",
    "scaledamp   = 0.4;",
    "fixedgain   = 0.1;",
    "origSR = 48000;",
    wetLine,
    freeverbMonoLine,
    "parameters(x) = paramDistance(hgroup(\"[3]Freeverb\",x));",
    "knobGroup(x) = parameters(vgroup(\"[1]\",x));",
    "fvbp = knobGroup(checkbox(\"[0] Bypass\t[tooltip: When this is checked, the freeverb\thas no "
    "effect]\"));",
    "damping = knobGroup(vslider(\"[1] Damp [style: knob] [tooltip: Somehow control the density "
    "of the reverb.]\",0.5, 0, 1, 0.025)*scaledamp*origSR/ma.SR);",
    "combfeed = knobGroup(vslider(\"[2] RoomSize [style: knob] [tooltip: The room size\tbetween 0 "
    "and 1 with 1 for the largest room.]\", 0.5, 0, 1, 0.025)*scaleroom*origSR/ma.SR + "
    "offsetroom);",
    "spatSpread = knobGroup(vslider(\"[3] Stereo Spread [style: knob] [tooltip: Spatial spread "
    "between 0 and 1 with 1 for maximum spread.]\",0.5,0,1,0.01)*46*ma.SR/origSR: int);",
    freeverbLine,
    "};",
};

constexpr const char* noOutputMessage =
    "Aucune enceinte n'a de sortie : le greffon FAUST n'est pas écrit.";

} // namespace

namespace {

std::ostringstream textStream() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(decimals);
    return out;
}

// The speakers' lines; how many take part.
int writeSpeakers(std::ostream& out, const std::vector<nSpeaker>& table) {
    int k = 0; // counts only the speakers that take part
    for (const nSpeaker& s : table) {
        if (s.sortie == 0) continue;
        const float distance = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        // The console sends its height growing downward (its views draw -1 at
        // the top); the editor's planes grow upward. The plug-in's Y follows
        // the console, so an object drawn above plays on the speakers drawn
        // above. 0 - z keeps a height of 0 from being written -0.000.
        const float downward = 0.0f - s.z;
        out << "tabSpeakerX(" << k << ")=" << static_cast<double>(s.y) << ";\n"
            << "tabSpeakerY(" << k << ")=" << static_cast<double>(downward) << ";\n"
            << "tabSpeakerZ(" << k << ")=" << static_cast<double>(s.x) << ";\n"
            << "tabSpeakerD(" << k << ")=" << static_cast<double>(distance) << ";\n";
        ++k;
    }
    return k;
}

int digitsOf(int n) {
    return static_cast<int>(std::to_string(n).size());
}

// Every input's sliders. The plug-in lists its controls sorted by label,
// order key included; fixed-width keys that start with 0 put them before the
// shared controls' groups, as X, Y, Z of input 1, then of input 2, and so on.
void writePositionSliders(std::ostream& out, int inputs) {
    constexpr int minLabelDigits = 2;
    constexpr char axes[] = {'X', 'Y', 'Z'};
    const int labelDigits = std::max(minLabelDigits, digitsOf(inputs));
    const int keyDigits = digitsOf(static_cast<int>(std::size(axes)) * inputs) + 1;
    int key = 0;
    for (int k = 1; k <= inputs; ++k)
        for (const char axis : axes) {
            out << static_cast<char>(std::tolower(axis)) << '(' << k << ") = hslider(\"/["
                << std::setfill('0') << std::setw(keyDigits) << ++key << ']' << axis
                << std::setw(labelDigits) << k << std::setfill(' ') << "\",0,-1,1,0.01);\n";
        }
}

const char* rendererLine(const char* line) {
    for (const auto& pair : rendererPerInput)
        if (line == pair[0]) return pair[1];
    return line;
}

} // namespace

std::optional<std::string> faustSource(const std::string& name,
                                       const std::vector<nSpeaker>& table) {
    std::ostringstream out = textStream();
    out << "declare name        \"" << pluginDisplayName(name)
        << "\"; // modifier le nom de votre greffon\n";
    for (const char* line : header)
        out << line << '\n';
    const int k = writeSpeakers(out, table);
    if (k == 0) return std::nullopt;

    for (const char* line : body)
        out << line << '\n';
    out << "process = Matrix(1," << k
        << "); // le deuxième chiffre permet de définir la dimension de votre espace :9,10, "
           "...\n\n";
    return out.str();
}

std::optional<std::string> rendererSource(const std::string& name,
                                          const std::vector<nSpeaker>& table, int inputs) {
    if (inputs < 1) return std::nullopt;
    std::ostringstream out = textStream();
    out << "declare name        \"" << rendererDisplayName(name, inputs) << "\";\n";
    for (const char* line : header)
        out << (line == matrixHead ? rendererHead : line) << '\n';
    const int k = writeSpeakers(out, table);
    if (k == 0) return std::nullopt;

    for (const char* line : body) {
        if (line == xLine) writePositionSliders(out, inputs);
        if (line == xLine || line == yLine || line == zLine) continue;
        out << rendererLine(line) << '\n';
    }
    out << "process = Renderer(" << inputs << ',' << k << "); // entrées, sorties\n\n";
    return out.str();
}

// The prefix is the name the DAW lists the plug-in under and the name its
// saved sessions show; users find their plug-ins by it, so it stays.
std::string pluginDisplayName(const std::string& name) {
    return "voxWeaver" + name;
}

std::string rendererDisplayName(const std::string& name, int inputs) {
    return pluginDisplayName(name) + "_" + std::to_string(inputs) + "in";
}

bool saveDSP() {
    const auto refuse = [](const std::string& text) {
        showStatus(text, StatusKind::Refused);
        return false;
    };
    if (newFileString.empty())
        return refuse("Pas de greffon FAUST : tapez d'abord le nom de la disposition dans la case "
                      "du nom.");
    const std::optional<std::string> text = faustSource(newFileString, tabSpeaker);
    if (!text) {
        std::cerr << noOutputMessage << std::endl;
        return refuse(noOutputMessage);
    }
    const std::string path = dspFilePath(dspExtension);
    const SaveOutcome saved = writeDspFile(path, *text);
    if (!saved)
        return refuse("Échec : " + path + " n'est pas écrit : " + whyNotSaved(saved, path) + ".");
    showStatus("Source FAUST écrite : " + path + madeFoldersText(saved));
    return true;
}
