/*
 * Drives the editor window with synthetic mouse, key and close events and checks when it asks a
 * question and what each answer then does. A dispatchCreate call may leave a pending question,
 * readable through asking and askedQuestion; answer, or dispatchQuestion with a raw event, settles
 * it and carries on with the close, open, save or build that was waiting. Results are read from
 * the recorded windowCalls, the global speaker table and status line, and the files on disk. The
 * screen positions stand for buttons, so moving a button means changing them here.
 */
#include "editor/question_window.h"

#include "common/status_line.h"
#include "editor/create_window.h"
#include "editor/dsp_dir.h"
#include "editor/history.h"
#include "editor/layout_file.h"
#include "editor/plugin_build.h"
#include "tests/editor/editor_home.h"
#include "tests/support/events.h"

namespace {

using Asking = EditorHomeTest;

sf::Event event(sf::Event::EventType type) {
    // The braces zero the event, so fields that a test does not set have a known value.
    sf::Event e{};
    e.type = type;
    return e;
}

// A speaker on a plane, as a user makes them.
void placeSpeaker(int x = 800, int y = 200) {
    // A plane is made by a right click only when there is none, so a second call adds its speaker
    // to the existing plane.
    if (newPlan.empty()) {
        sf::Event right = press(560, 450);
        right.mouseButton.button = sf::Mouse::Right;
        dispatchCreate(right);
        dispatchCreate(event(sf::Event::MouseButtonReleased));
    }
    dispatchCreate(press(x, y));
    dispatchCreate(event(sf::Event::MouseButtonReleased));
}

// The flag tells opening (true) from closing (false). Tests compare whole lists of these calls, so
// an extra call or a wrong order fails too.
const WindowCall closesEditor{EditorWindow::Create, false};
const WindowCall asks{EditorWindow::Question, true};
const WindowCall answered{EditorWindow::Question, false};

TEST_F(Asking, ClosingWithNothingUnsavedClosesAtOnce) {
    dispatchCreate(event(sf::Event::Closed));
    EXPECT_EQ(windowCalls, std::vector<WindowCall>{closesEditor});
    EXPECT_FALSE(asking());
}

struct CloseCase {
    Answer answer;
    bool closed, saved;
};

TEST_F(Asking, ClosingWithUnsavedChangesAsksAndDoesWhatTheAnswerSays) {
    const CloseCase cases[] = {
        {Answer::Cancel, false, false}, {Answer::Discard, true, false}, {Answer::Save, true, true}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The three cases share one fixture, so each starts by resetting the model and deleting
        // the files left by the one before.
        resetEditorModel();
        home = tmp.path();
        std::filesystem::remove_all(tmp / "orvilo");
        windowCalls.clear();
        Capture out;
        placeSpeaker();
        newFileString = "salle";
        ASSERT_TRUE(saveSpace());
        placeSpeaker(900, 300);
        // Emptying the file after the first save makes a second save visible: it has content again
        // only if the answer wrote it.
        writeDsp("salle.spc", "");
        dispatchCreate(event(sf::Event::Closed));
        ASSERT_EQ(asking(), Asked::Close);
        EXPECT_EQ(windowCalls, std::vector<WindowCall>{asks});
        EXPECT_NE(askedQuestion().text.find("« salle »"), std::string::npos);
        EXPECT_EQ(askedQuestion().labels[0], "Enregistrer");
        // Meanwhile the editor window takes nothing but the pointer's traces.
        dispatchCreate(press(700, 100));
        // The click would have made a third speaker, but while a question is pending the table
        // stays at two.
        EXPECT_EQ(tabSpeaker.size(), 2u);
        EXPECT_EQ(out.lines().back(), "mouse y: 100");

        answer(c.answer);
        EXPECT_FALSE(asking());
        // The question window closes whatever the answer; the editor's own closing call comes
        // after it, and only for Discard and Save.
        std::vector<WindowCall> expected{asks, answered};
        if (c.closed) expected.push_back(closesEditor);
        EXPECT_EQ(windowCalls, expected);
        EXPECT_EQ(readDsp("salle.spc").empty(), !c.saved);
        EXPECT_EQ(layoutUnsaved(), !c.saved);
    }
}

TEST_F(Asking, WithoutANameTheSaveAnswerLeadsToTypingOne) {
    placeSpeaker();
    dispatchCreate(event(sf::Event::Closed));
    ASSERT_EQ(asking(), Asked::Close);
    EXPECT_NE(askedQuestion().text.find("n'a pas de nom"), std::string::npos);
    // Save cannot go through without a name, so the waiting close is dropped: the editor stays
    // open, ready for a name to be typed, and the status reports a refusal.
    answer(Answer::Save);
    EXPECT_EQ(windowCalls, (std::vector<WindowCall>{asks, answered})); // not closed
    EXPECT_EQ(tabType, Typing::Name);
    EXPECT_EQ(currentStatus().kind, StatusKind::Refused);
}

TEST_F(Asking, OpeningAnotherLayoutOverUnsavedChangesAsksFirst) {
    writeDsp("autre.spc", "5,5,0.5,0.5,0,\n");
    Capture out;
    placeSpeaker();
    newFileString = "autre";
    dispatchCreate(press(655, 485)); // open
    dispatchCreate(event(sf::Event::MouseButtonReleased));
    ASSERT_EQ(asking(), Asked::Open);
    EXPECT_NE(askedQuestion().text.find("ouvrir « autre »"), std::string::npos);
    answer(Answer::Cancel);
    // Cancel keeps the speaker placed by hand, whose sortie is 1; the file's speaker has 5, so
    // this number tells which layout is in the table.
    EXPECT_EQ(tabSpeaker.size(), 1u);
    EXPECT_EQ(tabSpeaker[0].sortie, 1);

    dispatchCreate(press(655, 485));
    answer(Answer::Discard);
    ASSERT_EQ(tabSpeaker.size(), 1u);
    EXPECT_EQ(tabSpeaker[0].sortie, 5);
    EXPECT_EQ(nomDisposition, "autre");

    // Saved first under its own name, then the other one opened.
    placeSpeaker(700, 100);
    writeDsp("troisieme.spc", "7,7,0,0,0,\n");
    newFileString = "troisieme";
    dispatchCreate(press(655, 485));
    ASSERT_EQ(asking(), Asked::Open);
    EXPECT_NE(askedQuestion().text.find("« autre »"), std::string::npos);
    answer(Answer::Save);
    // The save goes to "autre", the name of the layout on screen, although "troisieme" is already
    // typed. The first 15 characters are the line that was loaded, and the line beginning with 2,2
    // is the speaker added since.
    EXPECT_EQ(readDsp("autre.spc").substr(0, 15), "5,5,0.5,0.5,0,\n");
    EXPECT_NE(readDsp("autre.spc").find("\n2,2,"), std::string::npos);
    EXPECT_EQ(nomDisposition, "troisieme");
    EXPECT_EQ(tabSpeaker[0].sortie, 7);
    // Nothing unsaved: opened at once.
    newFileString = "autre";
    dispatchCreate(press(655, 485));
    EXPECT_FALSE(asking());
    EXPECT_EQ(nomDisposition, "autre");
}

TEST_F(Asking, SavingOverAnotherLayoutsFileAsksSavingOverItsOwnDoesNot) {
    writeDsp("vieux.spc", "9,9,0,0,0,\n");
    Capture out;
    placeSpeaker();
    // Typing the name of an existing file does not make it this layout's own. Only saving to it or
    // opening it does, which is why the later save asks nothing.
    newFileString = "vieux";
    dispatchCreate(press(685, 485)); // save
    ASSERT_EQ(asking(), Asked::Overwrite);
    EXPECT_EQ(askedQuestion().labels[1], ""); // overwrite or cancel
    answer(Answer::Cancel);
    EXPECT_EQ(readDsp("vieux.spc"), "9,9,0,0,0,\n");
    EXPECT_NE(currentStatus().text.find("annulé"), std::string::npos);

    dispatchCreate(press(685, 485));
    answer(Answer::Save);
    EXPECT_NE(readDsp("vieux.spc").find("1,1,"), std::string::npos);
    // Now it is this layout's own file: saved again without a question.
    placeSpeaker(900, 300);
    windowCalls.clear();
    dispatchCreate(press(685, 485));
    EXPECT_FALSE(asking());
    EXPECT_TRUE(windowCalls.empty());
    EXPECT_NE(readDsp("vieux.spc").find("2,2,"), std::string::npos);
    // A JSON-only layout is a layout too.
    writeDsp("importe.json", "{}");
    // The question depends on the file being there, not on its content: {} is no valid layout and
    // still must not be overwritten silently.
    newFileString = "importe";
    dispatchCreate(press(685, 485));
    EXPECT_EQ(asking(), Asked::Overwrite);
}

TEST_F(Asking, TheQuestionWindowAnswersByItsButtonsAndKeys) {
    struct Case {
        sf::Event input;
        bool closed;
        bool stillAsking;
    };
    const Case cases[] = {
        {event(sf::Event::Closed), false, false},  // its close button cancels
        {key(sf::Keyboard::Escape), false, false}, // so does Escape
        {key(sf::Keyboard::Return), true, false},  // Return: the first offered, save
        {press(220, 85), true, false},             // "Ne pas enregistrer"
        {press(360, 85), false, false},            // "Annuler"
        {press(220, 30), false, true},             // the text: nothing
        {key(sf::Keyboard::A), false, true},
    };
    for (const Case& c : cases) {
        resetEditorModel();
        home = tmp.path();
        windowCalls.clear();
        placeSpeaker();
        // Return answers with Save, which needs a name; without one the close would turn into
        // typing a name and the editor would stay open.
        newFileString = "q";
        Capture out;
        dispatchCreate(event(sf::Event::Closed));
        ASSERT_TRUE(asking());
        dispatchQuestion(c.input);
        EXPECT_EQ(asking().has_value(), c.stillAsking) << static_cast<int>(c.input.type);
        // The last call is enough: when the editor closes, its call follows the question window's,
        // and otherwise the last one concerns the question window.
        EXPECT_EQ(windowCalls.back() == closesEditor, c.closed) << static_cast<int>(c.input.type);
    }
}

// The FAUST button builds from the layout as saved: an imported layout gets
// its layout file, which the session command reads.
TEST_F(Asking, TheFaustButtonSavesTheLayoutItBuilds) {
    writeDsp("dome.json", R"({"LoudspeakerLayout": {"Loudspeakers": [
        {"Azimuth": 0, "Elevation": 0, "Radius": 1, "IsImaginary": false, "Channel": 1},
        {"Azimuth": 90, "Elevation": 30, "Radius": 1, "IsImaginary": false, "Channel": 2}]}})");
    Capture out, err(std::cerr);
    newFileString = "dome";
    dispatchCreate(press(655, 485)); // open: imported
    dispatchCreate(event(sf::Event::MouseButtonReleased));
    ASSERT_EQ(tabSpeaker.size(), 2u);
    // Opening a JSON layout only fills the table. The layout file must not exist yet, or finding
    // it later would not show that the button wrote it.
    ASSERT_FALSE(dspExists("dome.spc"));

    dispatchCreate(press(716, 485)); // FAUST
    EXPECT_FALSE(asking());          // its own files: no question
    EXPECT_EQ(readDsp("dome.spc"), layoutText(tabSpeaker));
    EXPECT_TRUE(dspExists("dome.html"));
    EXPECT_NE(readDsp("dome.json").find("\"Channel\": 2"), std::string::npos);
    EXPECT_NE(readDsp("dome.dsp").find("process = Matrix(1,2)"), std::string::npos);
    EXPECT_FALSE(layoutUnsaved());
    const std::string said = currentStatus().text;
    EXPECT_NE(said.find(dspDir() + " : dome.spc, .json, .html, .dsp"), std::string::npos) << said;
    EXPECT_NE(said.find(pluginBuildText()), std::string::npos) << said; // the build under it
    // Only the beginning is compared, since what follows the colon depends on how far the build
    // has got or whether it could start.
    EXPECT_EQ(pluginBuildText().rfind("Greffon voxWeaverdome : ", 0), 0u) << pluginBuildText();
    stopPluginBuild();
}

TEST_F(Asking, TheFaustButtonAsksBeforeSavingOverAnotherLayout) {
    writeDsp("vieux.spc", "9,9,0,0,0,\n");
    Capture out, err(std::cerr);
    placeSpeaker();
    newFileString = "vieux";
    dispatchCreate(press(716, 485));
    // The plug-in button has its own kind of overwrite question, because Save must here lead to
    // the build as well as to the files; Cancel stops both.
    ASSERT_EQ(asking(), Asked::OverwriteForPlugin);
    EXPECT_NE(askedQuestion().text.find("« vieux »"), std::string::npos);
    answer(Answer::Cancel);
    EXPECT_EQ(readDsp("vieux.spc"), "9,9,0,0,0,\n");
    EXPECT_FALSE(dspExists("vieux.dsp"));
    EXPECT_NE(currentStatus().text.find("annulé"), std::string::npos);
    EXPECT_EQ(currentStatus().text.find("Greffon"), std::string::npos); // no build

    dispatchCreate(press(716, 485));
    answer(Answer::Save);
    EXPECT_EQ(readDsp("vieux.spc"), layoutText(tabSpeaker));
    EXPECT_TRUE(dspExists("vieux.dsp"));
    EXPECT_NE(currentStatus().text.find("Greffon voxWeavervieux : "), std::string::npos);
    stopPluginBuild();

    // What cannot make a plug-in asks nothing and saves nothing, and says why.
    writeDsp("muet.spc", "9,9,0,0,0,\n");
    // The only speaker loses its output, so there is nothing to build. That is checked before the
    // overwrite question: muet.spc exists and belongs to another layout, yet nothing is asked.
    tabSpeaker[0].sortie = 0;
    newFileString = "muet";
    dispatchCreate(press(716, 485));
    EXPECT_FALSE(asking());
    EXPECT_EQ(readDsp("muet.spc"), "9,9,0,0,0,\n");
    EXPECT_FALSE(dspExists("muet.dsp"));
    EXPECT_NE(currentStatus().text.find("Aucune enceinte n'a de sortie"), std::string::npos);
    EXPECT_EQ(currentStatus().text.find("Greffon"), std::string::npos);
    newFileString.clear();
    dispatchCreate(press(716, 485));
    EXPECT_NE(currentStatus().text.find("tapez d'abord le nom"), std::string::npos);
    // The full listing proves that neither refused attempt left a file behind: muet has just the
    // one written above, while vieux has the four from the accepted build.
    EXPECT_EQ(dspListing(), (std::vector<std::string>{"muet.spc", "vieux.dsp", "vieux.html",
                                                      "vieux.json", "vieux.spc"}));
}

// Closing the editor window again while it asks asks about closing.
TEST_F(Asking, AnotherCloseWhileAskingAsksAboutClosing) {
    writeDsp("b.spc", "1,1,0,0,0,\n");
    placeSpeaker();
    newFileString = "b";
    dispatchCreate(press(655, 485));
    ASSERT_EQ(asking(), Asked::Open);
    // One question is pending at a time, and the close takes the place of the open, so an answer
    // given now decides about closing.
    dispatchCreate(event(sf::Event::Closed));
    EXPECT_EQ(asking(), Asked::Close);
}

} // namespace
