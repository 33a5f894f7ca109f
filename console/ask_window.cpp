/*
 * Asks what to do when the scene has unsaved changes or a save would replace another scene's file,
 * then carries out the answer. The question and the action behind it wait in `pending` while the
 * window is up. Once a save is chosen, the action moves to `afterSave`, where it outlives the
 * question and can pass through the save window and an overwrite question. A successful save
 * carries it out; a cancel or a failed save drops it, so a later save does not close the console
 * or open a scene unexpectedly.
 */
#include "console/ask_window.h"

#include "common/status_line.h"
#include "common/window_open.h"
#include "console/drawables.h"
#include "console/file_request.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/view_mapping.h"
#include "console/window_set.h"

#include <optional>

namespace {

// What waits for the answer, or for a save.
enum class Then { Nothing, CloseConsole, OpenScene };
enum class Asked { Unsaved, Overwrite };

// One question at a time: asking another replaces this one along with its action.
struct Pending {
    Question question;
    Asked asked;
    Then then;
    std::string name; // the file an overwrite would replace
};
std::optional<Pending> pending;
// Set before the save begins, and read by continueAfterSave() and askBeforeOverwriting().
Then afterSave = Then::Nothing;

// Each answer's tip: its label, and its key where it has one.
struct AnswerTip {
    Answer answer;
    const char* key;
};
const AnswerTip answerTips[] = {
    {Answer::Save, " (Entrée)"},
    {Answer::Discard, ""},
    {Answer::Cancel, " (Échap)"},
};

// French keeps the singular for zero: "0 objet", "1 objet", "2 objets".
std::string objectsText(std::size_t n) {
    return std::to_string(n) + (n > 1 ? " objets" : " objet");
}

void carryOut(Then then) {
    switch (then) {
    case Then::Nothing: break;
    case Then::CloseConsole: closeWindow(ConsoleWindow::Main); break;
    case Then::OpenScene: showFileWindow(false); break;
    }
}

void ask(Pending p) {
    pending = std::move(p);
    openWindow(ConsoleWindow::Question);
}

std::string sceneWords() {
    return savedSceneName.empty() ? "La scène en cours n'a jamais été enregistrée."
                                  : "La scène « " + savedSceneName +
                                        " » a changé depuis son dernier "
                                        "enregistrement.";
}

void answer(Answer a) {
    if (!pending) return;
    // Taken out and cleared before anything else happens, so a second answer finds nothing
    // pending, and the name and action stay at hand for the steps below.
    const Pending p = std::move(*pending);
    pending.reset();
    closeWindow(ConsoleWindow::Question);
    // Cancelling an overwrite also gives up the closing or opening that led to the save. Only the
    // overwrite has something to report, as a save was under way.
    if (a == Answer::Cancel) {
        afterSave = Then::Nothing;
        if (p.asked == Asked::Overwrite)
            showStatus("Scène non enregistrée : « " + p.name + ".obj » reste tel quel");
        return;
    }
    // With Cancel dealt with, any other answer means overwrite. `afterSave` still holds what
    // waited when the question was asked, and saveAndContinue goes on with it.
    if (p.asked == Asked::Overwrite) {
        inpTextFileString = p.name;
        return saveAndContinue(p.name);
    }
    // The action goes ahead without a save; `afterSave` is emptied so that no later save repeats
    // it.
    if (a == Answer::Discard) {
        afterSave = Then::Nothing;
        return carryOut(p.then);
    }
    // Stored before either path below, since saveAndContinue carries it out as soon as the save
    // succeeds.
    afterSave = p.then;
    // A scene never saved needs a name first; the save window's OK goes on.
    if (savedSceneName.empty()) return showFileWindow(true);
    inpTextFileString = savedSceneName;
    saveAndContinue(savedSceneName);
}

} // namespace

// Failures are shown as Refused. A load that skipped unreadable lines still counts as done, with
// their number added to the message.
void sayScene(bool saving, const std::string& name, const SceneResult& result) {
    const std::string scene = "Scène « " + name + " »";
    switch (result.outcome) {
    case SceneOutcome::Done:
        if (saving)
            return showStatus(scene + " enregistrée dans " + sceneFolder() +
                              madeFoldersText(result.save));
        return showStatus(scene + " ouverte : " + objectsText(result.objects) +
                          (result.skipped ? ", " + std::to_string(result.skipped) +
                                                " ligne(s) illisible(s) ignorée(s)"
                                          : ""));
    case SceneOutcome::NoName:
        return showStatus(saving ? "Aucun nom : la scène n'est pas enregistrée"
                                 : "Aucun nom : aucune scène ouverte",
                          StatusKind::Refused);
    case SceneOutcome::ControlInName:
        return showStatus("Nom refusé (caractère de contrôle) : la scène n'est pas enregistrée",
                          StatusKind::Refused);
    case SceneOutcome::NotWritten:
        return showStatus(scene + " non enregistrée : " + whyNotSaved(result.save, scenePath(name)),
                          StatusKind::Refused);
    case SceneOutcome::NotFound:
        return showStatus(scene + " introuvable dans " + sceneFolder(), StatusKind::Refused);
    case SceneOutcome::NoValidLine:
        return showStatus(scene + " refusée : aucune ligne valide, rien n'est chargé",
                          StatusKind::Refused);
    }
}

// The result is announced first, so the status line is already set when the action closes the
// console or opens the load window.
void saveAndContinue(const std::string& name) {
    const SceneResult result = saveSpace(name);
    sayScene(true, name, result);
    if (result.outcome == SceneOutcome::Done)
        continueAfterSave();
    else
        forgetAfterSave();
}

void askBeforeClosing() {
    if (!sceneUnsaved()) return carryOut(Then::CloseConsole);
    ask({unsavedQuestion(sceneWords() + " L'enregistrer avant de fermer la console ?"),
         Asked::Unsaved,
         Then::CloseConsole,
         {}});
}

void askBeforeOpening() {
    if (!sceneUnsaved()) return carryOut(Then::OpenScene);
    ask({unsavedQuestion(sceneWords() + " L'enregistrer avant d'ouvrir une autre scène ?"),
         Asked::Unsaved,
         Then::OpenScene,
         {}});
}

void askBeforeOverwriting(const std::string& name) {
    // The waiting action goes along with the question. Closing an unsaved, unnamed scene can thus
    // lead to the save window, then to this question, and still close the console once the file is
    // written.
    ask({overwriteQuestion("Le fichier « " + name +
                           ".obj » existe déjà et contient une autre scène. L'écraser ?"),
         Asked::Overwrite, afterSave, name});
}

void continueAfterSave() {
    // Cleared before it is carried out, so the action runs once and whatever it starts finds
    // nothing left waiting.
    const Then then = afterSave;
    afterSave = Then::Nothing;
    carryOut(then);
}

void forgetAfterSave() {
    afterSave = Then::Nothing;
}

// Points into `pending`, so it must not be kept past an answer, a new question or
// forgetQuestion().
const Question* askedQuestion() {
    return pending ? &pending->question : nullptr;
}

void forgetQuestion() {
    pending.reset();
    afterSave = Then::Nothing;
}

// Half the difference in size, added to the main window's position, keeps the question centred
// wherever that window has been moved.
void openQuestion() {
    const sf::Vector2i centred(static_cast<int>(mainWidth - questionWidth) / 2,
                               static_cast<int>(mainHeight - questionHeight) / 2);
    openPlaced(winQuestion, {questionWidth, questionHeight}, questionTitle,
               sf::Style::Titlebar | sf::Style::Close, winPrincipale.getPosition() + centred);
}

void dispatchQuestion(const sf::Event& event) {
    switch (event.type) {
    // The title bar's close button counts as Cancel, so closing the window neither saves nor
    // discards anything.
    case sf::Event::Closed: answer(Answer::Cancel); break;
    case sf::Event::MouseButtonPressed: onClickQuestion(event.mouseButton); break;
    case sf::Event::KeyPressed: onKeyPressedQuestion(event.key); break;
    default: break;
    }
}

void onClickQuestion(const sf::Event::MouseButtonEvent& press) {
    printClickTrace(press);
    if (!pending) return;
    // A press outside the answers gives nothing, and the question stays up.
    if (const auto a = answerAt(pending->question, press.x, press.y)) answer(*a);
}

void onKeyPressedQuestion(const sf::Event::KeyEvent& key) {
    if (!pending) return;
    if (const auto a = answerForKey(pending->question, key.code)) answer(*a);
}

std::string questionTipAt(int x, int y) {
    if (!pending) return {};
    // The answer's number indexes both the labels and the zones, so the three must keep the same
    // order. An empty label gives no tip.
    for (const AnswerTip& t : answerTips) {
        const std::string& label = pending->question.labels[static_cast<std::size_t>(t.answer)];
        if (!label.empty() && answerZones[static_cast<std::size_t>(t.answer)].contains(x, y))
            return label + t.key;
    }
    return {};
}

void questionWindowDraw() {
    winQuestion.clear(backgroundColour);
    // The window may be drawn with no question pending; it then shows the background alone.
    if (pending) questionDraw(winQuestion, questionText, pending->question);
}
