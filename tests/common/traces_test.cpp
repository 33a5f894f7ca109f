// Tests and scripts outside this binary wait for these exact lines; a changed
// text or a lost flush fails here rather than as a slow end-to-end time-out.

#include "common/traces.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

// Standard output into a string, counting the flushes that reach it.
class Flushes : public std::stringbuf {
  public:
    // Puts this buffer in the place of standard output's and keeps the one it replaces, which
    // rdbuf returns.
    Flushes() : old_(std::cout.rdbuf(this)) {}
    // Must give the old buffer back before this one is gone, or std::cout would go on writing into
    // a destroyed object.
    ~Flushes() override { std::cout.rdbuf(old_); }
    // A copy would put the old buffer back a second time, so copying is ruled out.
    Flushes(const Flushes&) = delete;
    Flushes& operator=(const Flushes&) = delete;
    int count = 0;

  protected:
    // Flushing std::cout, by std::endl or std::flush, ends up here. The text needs no pushing on,
    // as it already lies in the string; only the count matters.
    int sync() override {
        ++count;
        return std::stringbuf::sync();
    }

  private:
    // Borrowed, not owned.
    std::streambuf* old_;
};

struct Case {
    // Kept as a function so that it runs only once the capturing buffer is in place.
    std::function<void()> trace;
    const char* text;
    int flushes; // one per line but where lines wait for a pass's end
};

// Numbers are wanted as a stream prints them by default, with six significant digits and no zeros
// at the end: 1000 / 810 gives 1.23457, and 600 / 838 gives 0.71599. Followed objects are the
// lines that wait: traceFollowedObject writes its text with no flush, and flushFollowedObjects
// then adds one flush and no text.
const Case cases[] = {
    {[] { traceLeftPress(10, -2); },
     " Palette the left button was pressed\nmouse x: 10\nmouse y: -2\n", 3},
    {[] { traceFilePath("/h/orvilo/DSP/a b.spc"); }, "file :/h/orvilo/DSP/a b.spc\n", 1},
    {[] { traceFileLine("3,4,0.1,0.2,0.3,"); }, "ligne :3,4,0.1,0.2,0.3,\n", 1},
    {[] { traceField(" 1"); }, " 1\n", 1},
    {[] { trace3DPointer(12, 345); }, "Window 3D mouse x: 12\nmouse y: 345\n", 2},
    {[] { trace3DPress(53, 640); }, "buttonPressed 3D mouse x: 53\nmouse y: 640\n", 2},
    {[] { traceMainPointer(300, 500); }, "Window Dessus mouse x: 300\nmouse y: 500\n", 2},
    {[] { traceMainKey(58); }, "event.key.code 58\n", 1},
    {[] { traceMainResized(1000.f / 810, 600.f / 838, 1000, 600); },
     " scaleWidth: 1.23457 scaleHeight: 0.71599\n e.size.width: 1000 e.size.height: 600\n", 2},
    {[] { traceParamPointer(12, 34); }, "Window Param mouse x: 12\nmouse y: 34\n", 2},
    {[] { traceObjectCreated(1); }, " objetCreate 1\n", 1},
    {[] { tracePerspectivePick(0); }, " objActif 3D 0\n", 1},
    {[] { traceSentPosition(2, 0.1f, -0.25f, 1e-05f); }, " dtrack 2 in 2 x 0.1 y -0.25 z 1e-05\n",
     1},
    {[] { traceFollowedObject(1, 0.5f, 0, -1.02f); }, " suivi piste 1 x 0.5 y 0 z -1.02\n", 0},
    {[] { flushFollowedObjects(); }, "", 1},
    {[] { traceDawNews("Suivi du DAW : connecté à 127.0.0.1:3818"); },
     "Suivi du DAW : connecté à 127.0.0.1:3818\n", 1},
    {[] { traceTransport("/transport_play"); }, " transport /transport_play\n", 1},
    {[] { traceSceneSave("concert"); }, " save space concert\n", 1},
    {[] { traceSceneOpen("concert"); }, " open space concert\n", 1},
    {[] { tracePreferencesWritten("/i/preferences.spc"); },
     "write préférences: /i/preferences.spc\n", 1},
    {[] { traceEditorAsked(); }, " newSurface\n", 1},
    {[] { traceEditorStart("/i/quenlay", "/i", "/h"); }, " dest: /i/quenlay /i /h\n", 1},
    {[] { traceEditorPointerAsWindowDessus(880, 30); }, "Window Dessus mouse x: 880\nmouse y: 30\n",
     2},
    {[] { traceEditorKey(66); }, "key 66\n", 1},
    {[] { traceEditorResized(1.2f, 1); }, " scaleX 1.2 scaleY 1\n", 1},
    {[] { traceActivePlane("-0.318"); }, "coordYtxt -0.318\n", 1},
    {[] { traceSpeakerPicked(1); }, "curselect 1\n", 1},
    {[] { traceOutputCell(7); }, "s 7\n", 1},
    {[] { traceChannelCell(); }, "c \n", 1},
    {[] { traceColonDropped(58); }, " key 58\n", 1},
    {[] { traceRenumbered(-2, -3, -3); }, " ct -2 -3 -3\n", 1},
    {[] { tracePlaneLoaded(-0.318f); }, "nsp.z :-0.318\n", 1},
    {[] { tracePluginBuild("Greffon voxWeavera b : construction…"); },
     "Greffon voxWeavera b : construction…\n", 1},
};

TEST(Traces, EachLineKeepsItsTextAndItsFlushes) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new buffer for each case, so text and count start from nothing and no case sees what
        // an earlier one wrote.
        Flushes out;
        cases[i].trace();
        EXPECT_EQ(out.str(), cases[i].text) << "case " << i;
        // Exact in both directions: a flush too many fails just as a lost one does.
        EXPECT_EQ(out.count, cases[i].flushes) << "case " << i;
    }
}

} // namespace
