/*
 * Checks the FAUST text made from the speaker table, first as text and then as sound. The early
 * tests compare what faustSource returns and saveDSP writes with the strings below, and look at
 * the messages left on the streams and the status line. The later ones write the one-input plug-in
 * or the several-input renderer into a scratch directory, compile it, and in part run it through
 * the faustrun helpers: write the source, build a runner from it, then run that runner by the same
 * name. Relations between measured levels then stand in for expected samples.
 */
#include "editor/faust_gen.h"

#include "bench/faust_arch/faust_runner.h"
#include "common/status_line.h"
#include "tests/editor/editor_home.h"

#include <cmath>

namespace {

using Faust = EditorHomeTest;

// The closing `with {` stays open here: the speaker lines and the body follow inside it, and the
// body's last `};` ends it. mixing = 0 selects the (0) branch of both case expressions in the
// body, where the gains are applied to the signal.
const std::string header =
    "declare name        \"voxWeaverstudio\"; // modifier le nom de votre greffon\n"
    "declare version     \"1.0\";\n"
    "declare author      \"T.Morvanet\";\n"
    "import(\"stdfaust.lib\");\n"
    "mixing = 0; // 1 : gains appliqu\xc3\xa9s hors de FAUST (buildPlugin.sh)\n"
    "Matrix(N,M) =_:filters(1):delay:freeverb(1) : toSpeakers(1,M) : fromSources(1,M)\n"
    "with {\n";

// Distance from the centre drives the whole chain. With the default controls a source at the
// centre gets a 100 Hz cutoff, the full 100 ms delay and g = 1, reverb only; at distance 1 the
// cutoff is 5100 Hz and the delay 0, while g reaches 0 only at 1.73205. In dgain, max(...,0.001)
// keeps a speaker at the centre from dividing by zero. smoothDelay fades between two taps, and
// when `still` holds it reads just one. The text is compared byte for byte, tabs included.
const std::string body =
    "dtencGen(in, out) = sqrt(pow(tabSpeakerX(out)-x(in),2) + pow(tabSpeakerY(out)-y(in),2) + "
    "pow(tabSpeakerZ(out)-z(in),2));\n"
    "dgain(in, out) = ba.db2linear((-50/max(tabSpeakerD(out),0.001))*dtencGen(in,out));\n"
    "x(i) = hslider(\"/X%i\",0,-1,1,0.01);\n"
    "y(i) = hslider(\"/Y%i\",0,-1,1,0.01);\n"
    "z(i) = hslider(\"/Z%i\",0,-1,1,0.01);\n"
    "Fader(in,out)= vgroup(\"[1]Input %2in\",dgain(in,out));\n"
    "toSpeakers(in,M) = case { (0) => _ <: par(out, M, *(Fader(in,out): si.smoo)); "
    "(1) => attach(_, par(out, M, Fader(in,out) : hbargraph(\"gain %in %out\",0,1)) :> _); "
    "}(mixing);\n"
    "fromSources(I,M) = case { (0) => si.bus(I*M) :> si.bus(M); (1) => si.bus(I); }(mixing);\n"
    "cdistance(in)=sqrt(pow(0-x(in),2) + pow(0-y(in),2) + pow(0-z(in),2));\n"
    "paramDistance(x)=hgroup(\"[2]Distance\",x);\n"
    "//-----------------------------------------------------------\n"
    "//                   LPF \n"
    "//-----------------------------------------------------------\n"
    "minfreq=paramDistance(vslider(\"LPF Min\",100, 20, 2000, 1));\n"
    "ampfreq=paramDistance(vslider(\"LPF Amp\",5000, 20, 19980, 1));\n"
    "rpf(in)=minfreq+(ampfreq*min(1,cdistance(in))):floor;\n"
    "lpTan(in)=tan(ma.PI*rpf(in)/ma.SR) : si.smoo;\n"
    "LPF(in)=fi.tf1(b1,b1,a1) : fi.tf2(b2,2*b2,b2,a21,a22) with { t=lpTan(in); d1=min(1,1/(t+1)); "
    "b1=t*d1; a1=(t-1)*d1; tt=t*t; d2=min(1,1/(tt+t+1)); b2=tt*d2; a21=2*(tt-1)*d2; "
    "a22=(tt-t+1)*d2; };\n"
    "fbp = checkbox(\"[0] Bypass  [tooltip: When this is checked, the filters has no effect]\");\n"
    "filters(in)=paramDistance(vgroup(\"FILTERS\",ba.bypass1(fbp,hgroup(\"[1]\",LPF(in)))));\n"
    "//-----------------------------------------------------------\n"
    "//                  Delay\n"
    "//-----------------------------------------------------------\n"
    "delay_group(x) = paramDistance(vgroup(\"[2]DELAY\", x));\n"
    "cbp =delay_group(vgroup(\"[0]\",checkbox(\"Bypass\t[tooltip: When this is checked, Delay has "
    "no effect]\")));\n"
    "voice   = delay_group(vgroup(\"[1]\",(+ : smoothDelay(N, interp, dtime)) ~ *(fback)));\n"
    "N = int(2^19)-1;\n"
    "// de.sdelay, sans sa logique ni sa seconde ligne quand rien ne bouge\n"
    "smoothDelay(n, it, d) = ctrl, _ : read\n"
    "with {\n"
    "    tap(x, t) = x @ min(n, max(0, t));\n"
    "    read(i, d0, d1, still, x) = ba.if(still, tap(x, ba.if(i == 0.0, d0, d1)), (1.0 - i) * "
    "tap(x, d0) + i * tap(x, d1));\n"
    "    ctrl = \\(v, i, d0, d1).((nv, ni, nd0, nd1, still)\n"
    "    with {\n"
    "        still = ((i == 0.0) & (d == d0)) | ((i == 1.0) & (d == d1));\n"
    "        nv = ba.if(still, 0, ba.if(v != 0.0, ba.if((i > 0.0) & (i < 1.0), v, 0), "
    "ba.if((i == 0.0) & (d != d0), 1.0/it, ba.if((i == 1.0) & (d != d1), -1.0/it, 0))));\n"
    "        ni = ba.if(still, i, i + nv : min(1.0) : max(0.0));\n"
    "        nd0 = ba.if(still, d0, ba.if((i >= 1.0) & (d1 != d), d, d0));\n"
    "        nd1 = ba.if(still, d1, ba.if((i <= 0.0) & (d0 != d), d, d1));\n"
    "    }) ~ (_, _, _, _) : (!, _, _, _, _);\n"
    "};\n"
    "interp  = hslider(\"interpolation[unit:ms][style:knob]\",10,1,100,0.1)*ma.SR/1000.0;\n"
    "maxtime = hslider(\"maxtime[style:knob]\",100,0,5000,0.1);\n"
    "fback = hslider(\"feedback[style:knob]\",0,0,100,0.1)/100.0;\n"
    "dtime = (maxtime-(maxtime*min(1,cdistance(1))))*ma.SR/1000.0;\n"
    "delay = ba.bypass1(cbp,voice);\n"
    "//-----------------------------------------------------------\n"
    "//                 Freeverb\n"
    "//-----------------------------------------------------------\n"
    "scaleroom   = 0.28;\n"
    "offsetroom  = 0.7;\n"
    "allpassfeed = 0.5;\n"
    "scaledamp   = 0.4;\n"
    "fixedgain   = 0.1;\n"
    "origSR = 48000;\n"
    "g=1-((1/1.73205)*min(1.73205,cdistance(1))) : si.smoo;\n"
    "freeverbMono=_<: (*(g)*fixedgain :re.mono_freeverb(combfeed, allpassfeed, damping, "
    "spatSpread)),*(1-g):> _;\n"
    "parameters(x) = paramDistance(hgroup(\"[3]Freeverb\",x));\n"
    "knobGroup(x) = parameters(vgroup(\"[1]\",x));\n"
    "fvbp = knobGroup(checkbox(\"[0] Bypass\t[tooltip: When this is checked, the freeverb\thas no "
    "effect]\"));\n"
    "damping = knobGroup(vslider(\"[1] Damp [style: knob] [tooltip: Somehow control the density of "
    "the reverb.]\",0.5, 0, 1, 0.025)*scaledamp*origSR/ma.SR);\n"
    "combfeed = knobGroup(vslider(\"[2] RoomSize [style: knob] [tooltip: The room size\tbetween 0 "
    "and 1 with 1 for the largest room.]\", 0.5, 0, 1, 0.025)*scaleroom*origSR/ma.SR + "
    "offsetroom);\n"
    "spatSpread = knobGroup(vslider(\"[3] Stereo Spread [style: knob] [tooltip: Spatial spread "
    "between 0 and 1 with 1 for maximum spread.]\",0.5,0,1,0.01)*46*ma.SR/origSR: int);\n"
    "freeverb(in) = ba.bypass1(fvbp,freeverbMono);\n"
    "};\n";

// The output count is that of the speakers that got a number, not of the table's rows: small has
// four rows and closes with Matrix(1,3). The blank line at the end belongs to the expected text.
std::string closing(int outputs) {
    return "process = Matrix(1," + std::to_string(outputs) +
           "); // le deuxi\xc3\xa8me chiffre permet de d\xc3\xa9"
           "finir la dimension de votre espace :9,10, ...\n\n";
}

// Rows of output 0 take no part and no number.
const std::vector<nSpeaker> small = {
    {3, 1, -0.5f, 0.25f, 0},
    {0, 2, 0.9f, 0.9f, 0.9f},
    {3, 3, -0.0004f, 0.5f, -1},
    {7, 4, 0, 0, 0},
};

// X takes the record's y, Y its negated z and Z its x, each with three decimals. The row {3, 3,
// -0.0004, 0.5, -1} is third in the table but becomes speaker 1, since the silent row is skipped:
// X 0.500, Y 1.000, Z -0.000, and D = sqrt(0.25 + 1) = 1.118. Speakers are numbered by position,
// so two rows that share sortie 3 both stay.
const std::string smallSpeakers = "tabSpeakerX(0)=0.250;\n"
                                  "tabSpeakerY(0)=0.000;\n"
                                  "tabSpeakerZ(0)=-0.500;\n"
                                  "tabSpeakerD(0)=0.559;\n"
                                  "tabSpeakerX(1)=0.500;\n"
                                  "tabSpeakerY(1)=1.000;\n" // heights are written downward
                                  "tabSpeakerZ(1)=-0.000;\n"
                                  "tabSpeakerD(1)=1.118;\n"
                                  "tabSpeakerX(2)=0.000;\n"
                                  "tabSpeakerY(2)=0.000;\n"
                                  "tabSpeakerZ(2)=0.000;\n"
                                  "tabSpeakerD(2)=0.000;\n";

TEST_F(Faust, TheFileHoldsTheHeaderTheTakingPartSpeakersTheBodyAndTheClosingLine) {
    tabSpeaker = small;
    newFileString = "studio";
    Capture out;
    Capture err(std::cerr);
    saveDSP();
    // One comparison of the whole file fixes the order of the parts as well as their content.
    EXPECT_EQ(readDsp("studio.dsp"), header + smallSpeakers + body + closing(3));
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(err.text(), "");
    // A temporary file left beside the result would show up here.
    EXPECT_EQ(dspListing(), std::vector<std::string>{"studio.dsp"});
}

TEST_F(Faust, TheNameIsDeclaredAsTypedAfterThePrefix) {
    // The space and the hyphen must come through unchanged; only the first line is compared.
    const auto text = faustSource("Salle 2-b", {{1, 1, 0, 0, 0}});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(0, text->find('\n')),
              "declare name        \"voxWeaverSalle 2-b\"; // modifier le nom de votre greffon");
}

TEST_F(Faust, WithoutANameNothingIsWrittenOrSaid) {
    tabSpeaker = small;
    Capture out;
    Capture err(std::cerr);
    saveDSP();
    // The refusal comes before any folder is made, so even the data directory must be absent. The
    // streams stay silent; the status line carries the reason, as a later test checks.
    EXPECT_FALSE(std::filesystem::exists(tmp / "orvilo"));
    EXPECT_EQ(out.text() + err.text(), "");
}

TEST_F(Faust, WithoutASpeakerThatHasAnOutputNoFileIsWrittenAndTheUserIsTold) {
    // An empty table and one whose rows all have sortie 0 must end alike: no number is given out,
    // so there is nothing to feed.
    for (const auto& table :
         {std::vector<nSpeaker>{}, std::vector<nSpeaker>{{0, 1, 0.5f, 0, 0}, {0, 2, 0, 0, 0}}}) {
        tabSpeaker = table;
        newFileString = "mute";
        Capture out;
        Capture err(std::cerr);
        saveDSP();
        EXPECT_FALSE(dspExists("mute.dsp"));
        EXPECT_EQ(out.text(), "");
        EXPECT_NE(err.text().find("sortie"), std::string::npos) << err.text();
        // The generator itself refuses too, with an empty optional, so a caller that bypasses
        // saveDSP has to check the result.
        EXPECT_FALSE(faustSource("mute", table));
    }
}

TEST_F(Faust, AFailedWriteIsReported) {
    // A plain file under the directory's name makes it impossible to create orvilo/DSP below it.
    tmp.write("orvilo", "not a directory");
    tabSpeaker = small;
    newFileString = "studio";
    Capture err(std::cerr);
    saveDSP();
    EXPECT_EQ(err.text(), "Erreur \xc3\xa0 l'ouverture du fichier!\n");
}

// The status line names the folders the first source made, or why none
// could be made and what to do.
TEST_F(Faust, TheStatusLineSaysWhichFoldersWereMadeOrWhyNot) {
    const std::string data = tmp.path() + "/orvilo";
    tabSpeaker = small;
    newFileString = "studio";
    Capture err(std::cerr);
    EXPECT_TRUE(saveDSP());
    EXPECT_EQ(currentStatus().text, "Source FAUST écrite : " + data + "/DSP/studio.dsp (dossiers " +
                                        data + ", " + data + "/DSP créés)");
    // The folders exist by now, so the same save reports the path alone.
    EXPECT_TRUE(saveDSP());
    EXPECT_EQ(currentStatus().text, "Source FAUST écrite : " + data + "/DSP/studio.dsp");

    // The tree has to go first: the plain file takes the very path the directory had.
    std::filesystem::remove_all(data);
    tmp.write("orvilo", "not a directory");
    EXPECT_FALSE(saveDSP());
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
    EXPECT_NE(currentStatus().text.find("le dossier " + data +
                                        " n'a pas pu être créé, un fichier occupe ce chemin"),
              std::string::npos)
        << currentStatus().text;
}

TEST_F(Faust, TheStatusLineSaysWhichFileWasWrittenOrWhyNone) {
    const std::string path = tmp.path() + "/orvilo/DSP/studio.dsp";
    const std::pair<std::string, std::vector<nSpeaker>> cases[] = {
        {"", small}, {"studio", {{0, 1, 0, 0, 0}}}, {"studio", small}};
    const std::pair<StatusKind, std::string> said[] = {
        {StatusKind::Refused, "tapez d'abord le nom"},
        {StatusKind::Refused, "Aucune enceinte n'a de sortie"},
        {StatusKind::Done, "Source FAUST écrite : " + path}};
    // cases and said run in parallel. The first case has speakers but no name, the second a name
    // but no speaker with an output; only the last has both, hence i == 2 for success.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        newFileString = cases[i].first;
        tabSpeaker = cases[i].second;
        Capture err(std::cerr);
        EXPECT_EQ(saveDSP(), i == 2);
        EXPECT_EQ(currentStatus().kind, said[i].first);
        EXPECT_NE(currentStatus().text.find(said[i].second), std::string::npos)
            << currentStatus().text;
    }
}

// count speakers on two planes, the first at the centre, with a silent row among them.
std::vector<nSpeaker> twoPlanes(int count) {
    // The silent second row makes the table one longer than count: twoPlanes(8) has nine rows and
    // gives a plug-in with 8 outputs.
    std::vector<nSpeaker> table{{1, 1, 0, 0, 0}, {0, 9, 0.3f, 0.3f, 0.5f}};
    for (int i = 1; i < count; ++i) {
        // The others stand on a circle of radius 0.8, odd i at height 0.5 and even i at 0. With
        // count 8, i = 2 is a quarter turn: about (0, 0.8, 0), on output 3.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        table.push_back(
            {i + 1, i + 1, 0.8f * std::cos(angle), 0.8f * std::sin(angle), i % 2 ? 0.5f : 0.0f});
    }
    return table;
}

// TEST_P needs a fixture with a parameter; the value is the number of speakers that have an
// output.
class FaustCompiler : public Faust, public ::testing::WithParamInterface<int> {};

TEST_P(FaustCompiler, AcceptsTheGeneratedPlugIn) {
    faustrun::ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    const auto text = faustSource("layout", twoPlanes(GetParam()));
    ASSERT_TRUE(text);
    // The silent row must not be counted in the output total.
    EXPECT_NE(text->find("process = Matrix(1," + std::to_string(GetParam()) + ");"),
              std::string::npos);
    ASSERT_TRUE(faustrun::writeFile(dir / "layout.dsp", *text));
    const faustrun::Step step = faustrun::compileDsp(dir, dir / "layout.dsp");
    EXPECT_TRUE(step.ok) << step.output;
}

INSTANTIATE_TEST_SUITE_P(Speakers, FaustCompiler, ::testing::Values(2, 8, 24));

// What the text gives as a speaker's distance from the centre.
double writtenDistance(const nSpeaker& s) {
    // Rounded to thousandths because the text holds D with three decimals; dividing by the exact
    // distance would predict a slightly different gain than the plug-in computes.
    return std::round(std::sqrt(double(s.x) * s.x + double(s.y) * s.y + double(s.z) * s.z) * 1000) /
           1000;
}

double between(const nSpeaker& a, const nSpeaker& b) {
    return std::sqrt(std::pow(double(a.x) - b.x, 2) + std::pow(double(a.y) - b.y, 2) +
                     std::pow(double(a.z) - b.z, 2));
}

// The filter, the delay and the reverb come before the split to the speakers, so they are common
// to the outputs, and subtracting dB[0] leaves only the gain. On speaker 0 that gain is 0 dB;
// elsewhere it is -50 dB times the distance to the source over the speaker's own distance from the
// centre.
TEST_F(Faust, ASourceOnSpeakerZeroIsLoudestThereAndFallsByFiftyDecibelsPerSpeakerDistance) {
    const std::vector<nSpeaker> table = {
        {1, 1, -0.5f, 0.25f, 0},     // k 0: the source sits here
        {0, 5, -0.5f, 0.3f, 0},      // no output: no number, no signal
        {2, 2, -0.5f, -0.25f, 0.5f}, // k 1
        {3, 3, 0.9f, 0.9f, 0.5f},    // k 2
        {4, 4, 0, 0, 0},             // k 3, at the centre: silent
    };
    faustrun::ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(faustrun::writeFile(dir / "matrix.dsp", *faustSource("matrix", table)));
    const faustrun::Step built = faustrun::buildRunner(dir, dir / "matrix.dsp", "matrix");
    ASSERT_TRUE(built.ok) << built.output;
    // The plug-in's X, Y, Z are the record's y, z, x.
    const auto report = faustrun::runRunner(dir, "matrix", 2.0, {"X1=0.25", "Y1=0", "Z1=-0.5"});
    ASSERT_TRUE(report);
    ASSERT_EQ(report->levels.size(), 4u);
    const std::vector<double>& dB = report->levels;
    // Without this floor, the comparisons below could be made between outputs that carry no usable
    // signal.
    EXPECT_GT(dB[0], -40.0); // the noise comes through
    for (std::size_t k = 1; k < dB.size(); ++k)
        EXPECT_LT(dB[k], dB[0]) << k;
    // Row 1 has no number, so row 2 is output 1. Its distance to the source is sqrt(0.5) = 0.707
    // and its written distance 0.75, which gives -50 * 0.707 / 0.75 = -47.1 dB. Row 4 is left out,
    // as its written distance is 0 and would be the divisor.
    for (const std::size_t row : {2u, 3u}) {
        const std::size_t k = row - 1;
        const double expected = -50 * between(table[0], table[row]) / writtenDistance(table[row]);
        EXPECT_NEAR(dB[k] - dB[0], expected, 0.1) << "speaker " << k;
    }
    // The centre speaker's D of 0 is raised to 0.001, so at distance 0.559 its gain is about
    // -27,950 dB: silence for any practical measure.
    EXPECT_LT(dB[3] - dB[0], -200.0);
}

} // namespace

namespace {

// What the text holds from `from` up to the line that starts with `to`.
std::string slice(const std::string& text, const std::string& from, const std::string& to) {
    // `from` may match anywhere, `to` only at the start of a line. The piece keeps its last
    // newline; if either marker is missing, the result is empty.
    const std::size_t start = text.find(from);
    const std::size_t end = text.find("\n" + to, start);
    if (start == std::string::npos || end == std::string::npos) return {};
    return text.substr(start, end + 1 - start);
}

// par counts its index from 0 while the inputs are numbered from 1, hence in+1 throughout the
// Renderer line. The definitions that depend on a source's distance take the input as an argument,
// where the one-input text has fixed names.
TEST_F(Faust, TheRendererHasTheSpeakersAndTheBodyOfTheOneInputPlugInWithEachInputsOwnChain) {
    const auto one = faustSource("studio", small);
    const auto three = rendererSource("studio", small, 3);
    ASSERT_TRUE(one && three);
    EXPECT_EQ(three->substr(0, three->find('\n') + 1),
              "declare name        \"voxWeaverstudio_3in\";\n");
    EXPECT_NE(three->find("Renderer(I,M) = par(in, I, _:filters(in+1):delay(in+1):freeverb(in+1) : "
                          "toSpeakers(in+1,M)) : fromSources(I,M)\nwith {\n" +
                          smallSpeakers),
              std::string::npos);
    // These two stretches must match byte for byte: the gain law, and all from the fader through
    // the filter to the delay's bypass box. The position sliders between them differ, so the
    // slices stop short of them.
    EXPECT_EQ(slice(*three, "dtencGen", "x(1)"), slice(*one, "dtencGen", "x(i)"));
    EXPECT_EQ(slice(*three, "Fader(in,out)", "voice"), slice(*one, "Fader(in,out)", "voice"));
    for (const char* perInput :
         {"voice(in) = delay_group(vgroup(\"[1]\",(+ : smoothDelay(N, interp, dtime(in))) ~ "
          "*(fback)));\n",
          "dtime(in) = (maxtime-(maxtime*min(1,cdistance(in))))*ma.SR/1000.0;\n",
          "delay(in) = ba.bypass1(cbp,voice(in));\n",
          "g(in)=1-((1/1.73205)*min(1.73205,cdistance(in))) : si.smoo;\n",
          "freeverbMono(in)=_<: (*(g(in))*fixedgain :re.mono_freeverb(combfeed, allpassfeed, "
          "damping, spatSpread)),*(1-g(in)):> _;\n",
          "freeverb(in) = ba.bypass1(fvbp,freeverbMono(in));\n"})
        EXPECT_NE(three->find(perInput), std::string::npos) << perInput;
    // In the one-input text the delay and the reverb read cdistance(1); a copy of that here would
    // tie every input to the position of input 1.
    EXPECT_EQ(three->find("cdistance(1)"), std::string::npos) << "no input borrows the first's";
    const std::string tail = "process = Renderer(3,3); // entrées, sorties\n\n";
    EXPECT_EQ(three->substr(three->size() - tail.size()), tail);
}

// The plug-in lists its controls by label, order key included: the keys
// start with 0 and have one width, so that input 10 comes after input 9 and
// every position before the shared controls' groups ("[2]Distance").
TEST_F(Faust, EachInputsPositionIsLabelledSoThatTheControlsKeepTheInputsOrder) {
    // Each input takes three keys in a row: x(i) has 3(i-1)+1 and z(i) has 3i. With 12 inputs the
    // highest key is 36, so keys get three digits and x(4) is [010]; with 100 it is 300, so keys
    // get four and x(9) is [0025]. The number after the letter is padded on its own, to at least
    // two digits.
    struct Case {
        int inputs;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1,
         {"x(1) = hslider(\"/[01]X01\",0,-1,1,0.01);\ny(1) = hslider(\"/[02]Y01\",0,-1,1,0.01);\n"
          "z(1) = hslider(\"/[03]Z01\",0,-1,1,0.01);\nFader"}},
        {3, {"z(3) = hslider(\"/[09]Z03\",0,-1,1,0.01);\nFader"}},
        {12,
         {"x(1) = hslider(\"/[001]X01\",", "z(3) = hslider(\"/[009]Z03\",",
          "x(4) = hslider(\"/[010]X04\",", "z(12) = hslider(\"/[036]Z12\",0,-1,1,0.01);\nFader"}},
        {100, {"x(9) = hslider(\"/[0025]X009\",", "z(100) = hslider(\"/[0300]Z100\","}},
    };
    for (const Case& c : cases) {
        const auto text = rendererSource("studio", small, c.inputs);
        ASSERT_TRUE(text);
        for (const std::string& line : c.lines)
            EXPECT_NE(text->find(line), std::string::npos) << c.inputs << " inputs: " << line;
        EXPECT_EQ(text->find("/X%i"), std::string::npos) << "no label left to FAUST's numbering";
    }
    // Zero inputs are refused, and so is a table without an output whatever the number of inputs.
    EXPECT_FALSE(rendererSource("studio", small, 0));
    EXPECT_FALSE(rendererSource("studio", {{0, 1, 0.5f, 0, 0}}, 2));
}

TEST_F(Faust, TheCompilerAcceptsTheRenderer) {
    faustrun::ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    // Eleven inputs bring two-digit input numbers, and so both padded and unpadded labels, before
    // the compiler.
    ASSERT_TRUE(faustrun::writeFile(dir / "renderer.dsp", *rendererSource("r", twoPlanes(8), 11)));
    const faustrun::Step step = faustrun::compileDsp(dir, dir / "renderer.dsp");
    EXPECT_TRUE(step.ok) << step.output;
}

// Input k of the renderer, alone and at a position, gives every output the
// level the one-input plug-in gives at that position.
TEST_F(Faust, EachRendererInputSoundsAsTheOneInputPlugInAtItsPosition) {
    const std::vector<nSpeaker> table = twoPlanes(6);
    faustrun::ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(faustrun::writeFile(dir / "one.dsp", *faustSource("one", table)));
    ASSERT_TRUE(faustrun::writeFile(dir / "three.dsp", *rendererSource("three", table, 3)));
    for (const char* name : {"one", "three"}) {
        const faustrun::Step built =
            faustrun::buildRunner(dir, dir / (std::string(name) + ".dsp"), name);
        ASSERT_TRUE(built.ok) << built.output;
    }
    // The distance here is sqrt(0.36 + 0.09 + 0.04) = 0.7, a cutoff near 3600 Hz and a 30 ms
    // delay. Input 1 of the renderer stands at 0.866, which would give about 4430 Hz, so an input
    // that used another's distance would not match.
    const auto one = faustrun::runRunner(dir, "one", 2.0, {"X1=0.6", "Y1=-0.3", "Z1=0.2"});
    ASSERT_TRUE(one);
    // Input 2 alone; the others stand elsewhere, silent.
    const auto three =
        faustrun::runRunner(dir, "three", 2.0,
                            {"input=2", "X01=-0.7", "Y01=0.5", "Z01=0.1", "X02=0.6", "Y02=-0.3",
                             "Z02=0.2", "X03=0.1", "Y03=0.9", "Z03=-0.8"});
    ASSERT_TRUE(three);
    ASSERT_EQ(three->levels.size(), one->levels.size());
    for (std::size_t k = 0; k < one->levels.size(); ++k)
        EXPECT_NEAR(three->levels[k], one->levels[k], 0.01) << "output " << k;
}

} // namespace

namespace {

// A source moved at once on a constant input: every output glides to its new
// level, no step between two samples is more than a small share of the whole
// change, and the change is there. At the same distance from the centre only
// the gains move; from distance 1 outward the reverb's share moves too, the
// filter and the delay staying as they were.
TEST_F(Faust, AJumpOfTheSourceGlidesWithoutAClick) {
    struct Case {
        const char* name;
        bool renderer;
        std::vector<std::string> settings;
    };
    // What follows "then" is the move itself. The first case goes from (0.6, 0, 0) to (0, 0,
    // -0.6), both at distance 0.6. "farther" goes from 1 to 1.414, beyond the limit of cutoff and
    // delay, so g alone falls from 0.42 to 0.18. "nearer" moves everything: from 0.6 to 0.2 the
    // cutoff drops from 3100 to 1100 Hz and the delay grows from 40 to 80 ms. "two" moves the
    // second input at constant distance.
    const Case cases[] = {
        {"one", false, {"constant=0.5", "X1=0.6", "Y1=0", "Z1=0", "then", "X1=0", "Z1=-0.6"}},
        {"farther", false, {"constant=0.5", "X1=1", "Y1=0", "Z1=0", "then", "Y1=1"}},
        {"nearer", false, {"constant=0.5", "X1=0.6", "Y1=0", "Z1=0", "then", "X1=0.2"}},
        {"two",
         true,
         {"constant=0.5", "input=2", "X01=0.3", "X02=0", "Y02=0.6", "Z02=0", "then", "Y02=0",
          "X02=-0.6"}},
    };
    constexpr double largestShare = 0.01; // an unsmoothed jump takes it all in one step
    constexpr double quiet = 1e-5;        // a settled output's wobble
    constexpr double audible = 0.01;
    const std::vector<nSpeaker> table = twoPlanes(6);
    faustrun::ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    for (const Case& c : cases) {
        const std::string dsp = dir / (std::string(c.name) + ".dsp");
        ASSERT_TRUE(faustrun::writeFile(dsp, c.renderer ? *rendererSource(c.name, table, 2)
                                                        : *faustSource(c.name, table)));
        const faustrun::Step built = faustrun::buildRunner(dir, dsp, c.name);
        ASSERT_TRUE(built.ok) << built.output;
        const auto report = faustrun::runRunner(dir, c.name, 2.0, c.settings);
        ASSERT_TRUE(report) << c.name;
        ASSERT_EQ(report->steps.size(), report->levels.size());
        ASSERT_EQ(report->after.size(), report->levels.size());
        double largestChange = 0;
        for (std::size_t k = 0; k < report->steps.size(); ++k) {
            const double change = std::fabs(report->after[k] - report->before[k]);
            largestChange = std::max(largestChange, change);
            // The bound scales with the output's own change: a change of 0.2 allows a step of
            // 0.00201. An output that hardly changes is left with the quiet term, without which
            // its slightest wobble would fail.
            EXPECT_LE(report->steps[k], largestShare * change + quiet)
                << c.name << " output " << k << " changed by " << change;
        }
        // If the move had no effect, the step checks would pass on still outputs; at least one
        // output must really change.
        EXPECT_GT(largestChange, audible) << c.name;
    }
}

} // namespace

namespace {

// The text's smooth delay plays what FAUST's de.sdelay plays, sample for
// sample within float rounding, with a delay that stands still, jumps, and
// jumps again in the middle of a fade, for quick and slow fades.
TEST_F(Faust, TheSmoothDelayPlaysWhatFaustsSdelayPlays) {
    const std::optional<std::string> text = faustSource("d", twoPlanes(4));
    ASSERT_TRUE(text);
    // The leading newline picks the definition, not the earlier use inside voice.
    const std::size_t at = text->find("\nsmoothDelay(");
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = text->find("\n};\n", at);
    ASSERT_NE(end, std::string::npos);
    // The definition ends at the first closing brace in column one. The length end + 3 - at,
    // counted from at + 1, takes in that line and its newline, so the next definition starts on a
    // line of its own.
    const std::string smoothDelay = text->substr(at + 1, end + 3 - at);
    faustrun::ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    // The test signal's delay stands at 100 samples for the first 5,000. At sample 5,100 the
    // factors are 17 % 7 = 3 and 1, which gives 100 + 450 = 550; the longest delay is 1,000.
    const std::string dsp = dir / "delay.dsp";
    // Every 300 samples a new delay for 5,000 samples, then 5,000 still.
    ASSERT_TRUE(faustrun::writeFile(
        dsp, "import(\"stdfaust.lib\");\n" + smoothDelay +
                 "N = int(2^19)-1;\n"
                 "fade = hslider(\"fade\",10,1,100,0.1)*ma.SR/1000.0;\n"
                 "d = 100 + 150*((ba.time/300 : int) % 7)*((ba.time/5000 : int) % 2);\n"
                 "process = _ <: smoothDelay(N, fade, d), de.sdelay(N, fade, d) <: _, _, -;\n"));
    const faustrun::Step built = faustrun::buildRunner(dir, dsp, "delay");
    ASSERT_TRUE(built.ok) << built.output;
    constexpr double belowTheSound = 100; // dB: float rounding; a wrong fade is tens of dB
    // At 44.1 kHz, for instance, 1 ms is 44 samples and ends before the next jump 300 samples
    // later, while 10 ms is 441 and is interrupted by it.
    for (const char* fade : {"fade=1", "fade=10", "fade=100"}) {
        const auto report = faustrun::runRunner(dir, "delay", 2.0, {fade});
        ASSERT_TRUE(report) << fade;
        // The outputs are the text's delay, FAUST's delay and their difference. Equal levels alone
        // could hide a shift in time; the difference would show it.
        ASSERT_EQ(report->levels.size(), 3u);
        EXPECT_NEAR(report->levels[0], report->levels[1], 0.001) << fade;
        EXPECT_LT(report->levels[2], report->levels[1] - belowTheSound) << fade;
    }
}

// The text's own low-pass, its tangent gliding once a block, is FAUST's
// third-order low-pass when the source stands still, from the lowest cutoff a
// source can have to the highest.
TEST_F(Faust, TheFilterIsFaustsThirdOrderLowPassOnceSettled) {
    const std::optional<std::string> text = faustSource("f", twoPlanes(4));
    ASSERT_TRUE(text);
    // Each of the two definitions is a single line of the text and is copied with its newline. rpf
    // is left behind on purpose: the program below defines it as a slider, so the cutoff is set
    // directly and not through a position.
    std::string filter;
    for (const char* name : {"lpTan(in)=", "LPF(in)="}) {
        const std::size_t at = text->find(std::string("\n") + name);
        ASSERT_NE(at, std::string::npos) << name;
        filter += text->substr(at + 1, text->find('\n', at + 1) - at);
    }
    faustrun::ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string dsp = dir / "filter.dsp";
    ASSERT_TRUE(faustrun::writeFile(dsp, "import(\"stdfaust.lib\");\n"
                                         "rpf(in) = hslider(\"fc\",100,20,20000,1);\n" +
                                             filter +
                                             "process = _ <: LPF(1), fi.lowpass(3, rpf(1));\n"));
    const faustrun::Step built = faustrun::buildRunner(dir, dsp, "filter");
    ASSERT_TRUE(built.ok) << built.output;
    // With the default controls 100 Hz is the cutoff at the centre, and 100 + 5000 = 5100 Hz the
    // one from distance 1 outward.
    for (const char* cutoff : {"fc=100", "fc=1000", "fc=5100"}) {
        const auto report = faustrun::runRunner(dir, "filter", 2.0, {cutoff});
        ASSERT_TRUE(report) << cutoff;
        ASSERT_EQ(report->levels.size(), 2u);
        EXPECT_NEAR(report->levels[0], report->levels[1], 0.01) << cutoff;
    }
}

} // namespace
