#include "editor/faust_gen.h"

#include "common/status_line.h"
#include "editor/dsp_dir.h"
#include "editor/globals.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>

namespace {

constexpr const char* dspExtension = ".dsp";
constexpr int decimals = 3;

constexpr const char* header[] = {
    "declare version     \"1.0\";",
    "declare author      \"T.Morvanet\";",
    "import(\"stdfaust.lib\");",
    "Matrix(N,M) =_:filters(1):delay:freeverb(1)<: par(out, M, *(Fader(1,out): si.smoo)) :> "
    "par(out, M, _)",
    "with {",
};

// The gain line divides by the speaker's distance from the centre, floored so
// that a speaker at the centre compiles; the delay is converted to samples as
// a whole, so it runs from maxtime at the centre to 0 at distance 1.
constexpr const char* body[] = {
    "dtencGen(in, out) = sqrt(pow(tabSpeakerX(out)-x(in),2) + pow(tabSpeakerY(out)-y(in),2) + "
    "pow(tabSpeakerZ(out)-z(in),2));",
    "dgain(in, out) = ba.db2linear((-50/max(tabSpeakerD(out),0.001))*dtencGen(in,out));",
    "x(i) = hslider(\"/X%i\",0,-1,1,0.01);",
    "y(i) = hslider(\"/Y%i\",0,-1,1,0.01);",
    "z(i) = hslider(\"/Z%i\",0,-1,1,0.01);",
    "Fader(in,out)= vgroup(\"[1]Input %2in\",dgain(in,out));",
    "cdistance(in)=sqrt(pow(0-x(in),2) + pow(0-y(in),2) + pow(0-z(in),2));",
    "paramDistance(x)=hgroup(\"[2]Distance\",x);",
    "//-----------------------------------------------------------",
    "//                   LPF ",
    "//-----------------------------------------------------------",
    "minfreq=paramDistance(vslider(\"LPF Min\",100, 20, 2000, 1));",
    "ampfreq=paramDistance(vslider(\"LPF Amp\",5000, 20, 19980, 1));",
    "rpf(in)=minfreq+(ampfreq*min(1,cdistance(in))):floor;",
    "LPF(in)=fi.lowpass(3,rpf(in));",
    "fbp = checkbox(\"[0] Bypass  [tooltip: When this is checked, the filters has no effect]\");",
    "filters(in)=paramDistance(vgroup(\"FILTERS\",ba.bypass1(fbp,hgroup(\"[1]\",LPF(in)))));",
    "//-----------------------------------------------------------",
    "//                  Delay",
    "//-----------------------------------------------------------",
    "delay_group(x) = paramDistance(vgroup(\"[2]DELAY\", x));",
    "cbp =delay_group(vgroup(\"[0]\",checkbox(\"Bypass\t[tooltip: When this is checked, Delay has "
    "no effect]\")));",
    "voice   = delay_group(vgroup(\"[1]\",(+ : de.sdelay(N, interp, dtime)) ~ *(fback)));",
    "N = int(2^19);",
    "interp  = hslider(\"interpolation[unit:ms][style:knob]\",10,1,100,0.1)*ma.SR/1000.0;",
    "maxtime = hslider(\"maxtime[style:knob]\",100,0,5000,0.1);",
    "fback = hslider(\"feedback[style:knob]\",0,0,100,0.1)/100.0;",
    "dtime = (maxtime-(maxtime*min(1,cdistance(1))))*ma.SR/1000.0;",
    "delay = ba.bypass1(cbp,voice);",
    "//-----------------------------------------------------------",
    "//                 Freeverb",
    "//-----------------------------------------------------------",
    "scaleroom   = 0.28;",
    "offsetroom  = 0.7;",
    "allpassfeed = 0.5;",
    "scaledamp   = 0.4;",
    "fixedgain   = 0.1;",
    "origSR = 48000;",
    "g=1-((1/1.73205)*min(1.73205,cdistance(1)));",
    "freeverbMono=_<: (*(g)*fixedgain :re.mono_freeverb(combfeed, allpassfeed, damping, "
    "spatSpread)),*(1-g):> _;",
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
    "freeverb(in) = ba.bypass1(fvbp,freeverbMono);",
    "};",
};

constexpr const char* noOutputMessage =
    "Aucune enceinte n'a de sortie : le greffon FAUST n'est pas écrit.";

} // namespace

std::optional<std::string> faustSource(const std::string& name,
                                       const std::vector<nSpeaker>& table) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(decimals);
    out << "declare name        \"" << pluginDisplayName(name)
        << "\"; // modifier le nom de votre greffon\n";
    for (const char* line : header)
        out << line << '\n';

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
    if (k == 0) return std::nullopt;

    for (const char* line : body)
        out << line << '\n';
    out << "process = Matrix(1," << k
        << "); // le deuxième chiffre permet de définir la dimension de votre espace :9,10, "
           "...\n\n";
    return out.str();
}

std::string pluginDisplayName(const std::string& name) {
    return "voxWeaver" + name;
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
