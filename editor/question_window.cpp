/*
 * Puts a yes, no or cancel question between a request that could lose work and the action itself.
 * The request functions act at once when nothing is at stake; otherwise they store what was asked,
 * build the text and open the question window. Clicks, keys and the window's own close button all
 * end in one answering function, which clears the pending question, closes the window and then
 * resumes or drops the request. The pending request lives in the shared questionAsked, its text
 * and buttons in a variable private to this code.
 */
#include "editor/question_window.h"

#include "common/status_line.h"
#include "common/ui.h"
#include "common/window_open.h"
#include "editor/drawables.h"
#include "editor/dsp_dir.h"
#include "editor/globals.h"
#include "editor/history.h"
#include "editor/layout_file.h"
#include "editor/plugin_save.h"
#include "editor/window_set.h"

namespace {

Question question; // the text and buttons of questionAsked

// The name the unsaved layout would be saved under: its own, or the typed
// one when it has none yet and no other layout has it. Empty: none.
std::string saveName() {
    if (!nomDisposition.empty()) return nomDisposition;
    if (!newFileString.empty() && !layoutExists(newFileString)) return newFileString;
    return {};
}

// Without a name, "Enregistrer…" leads the user to type one.
Question unsavedFor(const std::string& whatThen) {
    const std::string name = saveName();
    if (name.empty()) {
        Question q = unsavedQuestion("La disposition en cours n'est pas enregistrée et n'a pas "
                                     "de nom : " +
                                     whatThen + " sans l'enregistrer ?");
        // Labels are indexed by the Answer value, so this renames the Save button alone.
        q.labels[static_cast<std::size_t>(Answer::Save)] = "Enregistrer…";
        return q;
    }
    return unsavedQuestion("La disposition " + quotedName(name) +
                           " a des changements non enregistrés. Les enregistrer avant de " +
                           whatThen + " ?");
}

void ask(Asked what) {
    switch (what) {
    case Asked::Close: question = unsavedFor("fermer"); break;
    case Asked::Open: question = unsavedFor("ouvrir " + quotedName(newFileString)); break;
    case Asked::Overwrite:
    case Asked::OverwriteForPlugin:
        question = overwriteQuestion("Une autre disposition " + quotedName(newFileString) +
                                     " existe déjà dans " + dspDir() + ". L'écraser ?");
        break;
    }
    questionAsked = what;
    openWindow(EditorWindow::Question);
}

void openTyped() {
    oneLayoutStep([] { loadSpace(); });
}

// True when the layout was saved; without a name the user is led to type one.
bool saveUnsaved() {
    const std::string name = saveName();
    if (name.empty()) {
        // Reached only when the layout has no name and the typed one is empty or taken by another
        // layout, so that text is dropped. Returning false makes the pending close or open stop
        // here.
        tabType = Typing::Name;
        apptxt.clear();
        newFileString.clear();
        showStatus("Tapez le nom de la disposition, puis cliquez sur Enregistrer.",
                   StatusKind::Refused);
        return false;
    }
    return saveLayout(name);
}

// Saving under the typed name would replace the files of another layout.
bool replacesAnother() {
    // With "a" open, typing "a" saves without a question; typing "b" asks only if a layout "b"
    // exists.
    return newFileString != nomDisposition && layoutExists(newFileString);
}

void cancelled(Asked what) {
    switch (what) {
    case Asked::Close: showStatus("Fermeture annulée."); break;
    case Asked::Open: showStatus("Ouverture annulée."); break;
    case Asked::Overwrite: showStatus("Enregistrement annulé."); break;
    case Asked::OverwriteForPlugin:
        showStatus("Enregistrement annulé : le greffon n'est pas construit.");
        break;
    }
}

} // namespace

void requestClose() {
    if (layoutUnsaved()) return ask(Asked::Close);
    closeWindow(EditorWindow::Create);
}

void requestOpen() {
    if (!newFileString.empty() && layoutUnsaved()) return ask(Asked::Open);
    openTyped();
}

void requestSave() {
    if (replacesAnother()) return ask(Asked::Overwrite);
    saveSpace();
}

void requestPlugin() {
    // Checked before the overwrite question, so nobody is asked about a plug-in that cannot be
    // made.
    if (!pluginPossible()) return;
    if (replacesAnother()) return ask(Asked::OverwriteForPlugin);
    savePlugin();
}

std::optional<Asked> asking() {
    return questionAsked;
}

const Question& askedQuestion() {
    return question;
}

void answer(Answer a) {
    if (!questionAsked) return;
    // Copied before the reset, which empties the optional. Clearing it first also means a second
    // answer to the same question does nothing.
    const Asked what = *questionAsked;
    questionAsked.reset();
    closeWindow(EditorWindow::Question);
    if (a == Answer::Cancel) return cancelled(what);
    switch (what) {
    case Asked::Close:
        // Discard short-circuits past the save; a save that fails leaves the editor open with its
        // changes.
        if (a == Answer::Discard || saveUnsaved()) closeWindow(EditorWindow::Create);
        break;
    case Asked::Open:
        if (a == Answer::Discard || saveUnsaved()) openTyped();
        break;
    case Asked::Overwrite: saveSpace(); break;
    case Asked::OverwriteForPlugin: savePlugin(); break;
    }
}

void openQuestion() {
    const sf::Vector2i at = winCreate.getPosition();
    const sf::Vector2u size = winCreate.getSize();
    openPlaced(winQuestion, {questionWidth, questionHeight}, questionTitle,
               sf::Style::Titlebar | sf::Style::Close,
               {at.x + (static_cast<int>(size.x) - static_cast<int>(questionWidth)) / 2,
                at.y + (static_cast<int>(size.y) - static_cast<int>(questionHeight)) / 2});
}

void onClickQuestion(const sf::Event::MouseButtonEvent& press) {
    if (press.button != sf::Mouse::Left) return;
    if (const auto a = answerAt(question, press.x, press.y)) answer(*a);
}

void onKeyPressedQuestion(const sf::Event::KeyEvent& key) {
    if (const auto a = answerForKey(question, key.code)) answer(*a);
}

void dispatchQuestion(const sf::Event& event) {
    switch (event.type) {
    // Closing by the title bar must go through answer too, or questionAsked would stay set.
    case sf::Event::Closed: answer(Answer::Cancel); break;
    case sf::Event::MouseButtonPressed: onClickQuestion(event.mouseButton); break;
    case sf::Event::KeyPressed: onKeyPressedQuestion(event.key); break;
    default: break;
    }
}

void questionWindowDraw() {
    winQuestion.clear(backgroundColour);
    questionDraw(winQuestion, txtQuestion, question);
}
