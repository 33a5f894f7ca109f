#include "console/ask_window.h"

#include "common/status_line.h"
#include "common/tooltip.h"
#include "common/window_open.h"
#include "console/drawables.h"
#include "console/globals.h"
#include "console/history.h"
#include "console/view_mapping.h"
#include "console/window_set.h"

#include <optional>

namespace {

// What waits for the answer, or for a save.
enum class Then { Nothing, CloseConsole, OpenScene };
enum class Asked { Unsaved, Overwrite };

struct Pending {
    Question question;
    Asked asked;
    Then then;
    std::string name; // the file an overwrite would replace
};
std::optional<Pending> pending;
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

TooltipTracker tips;

void carryOut(Then then) {
    switch (then) {
    case Then::Nothing: break;
    case Then::CloseConsole: closeWindow(ConsoleWindow::Main); break;
    case Then::OpenScene: sceneFileSteps.showFileWindow(false); break;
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
    const Pending p = std::move(*pending);
    pending.reset();
    closeWindow(ConsoleWindow::Question);
    if (a == Answer::Cancel) {
        afterSave = Then::Nothing;
        if (p.asked == Asked::Overwrite)
            showStatus("Scène non enregistrée : « " + p.name + ".obj » reste tel quel");
        return;
    }
    if (p.asked == Asked::Overwrite) {
        inpTextFileString = p.name;
        return sceneFileSteps.saveAndContinue();
    }
    if (a == Answer::Discard) {
        afterSave = Then::Nothing;
        return carryOut(p.then);
    }
    afterSave = p.then;
    // A scene never saved needs a name first; the save window's OK goes on.
    if (savedSceneName.empty()) return sceneFileSteps.showFileWindow(true);
    inpTextFileString = savedSceneName;
    sceneFileSteps.saveAndContinue();
}

} // namespace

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
    ask({overwriteQuestion("Le fichier « " + name +
                           ".obj » existe déjà et contient une autre scène. L'écraser ?"),
         Asked::Overwrite, afterSave, name});
}

void continueAfterSave() {
    const Then then = afterSave;
    afterSave = Then::Nothing;
    carryOut(then);
}

void forgetAfterSave() {
    afterSave = Then::Nothing;
}

const Question* askedQuestion() {
    return pending ? &pending->question : nullptr;
}

void forgetQuestion() {
    pending.reset();
    afterSave = Then::Nothing;
}

void openQuestion() {
    const sf::Vector2i centred(static_cast<int>(mainWidth - questionWidth) / 2,
                               static_cast<int>(mainHeight - questionHeight) / 2);
    openPlaced(winQuestion, {questionWidth, questionHeight}, questionTitle,
               sf::Style::Titlebar | sf::Style::Close, winPrincipale.getPosition() + centred);
}

void dispatchQuestion(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed: answer(Answer::Cancel); break;
    case sf::Event::MouseButtonPressed:
        tips.hide();
        onClickQuestion(event);
        break;
    case sf::Event::KeyPressed:
        tips.hide();
        onKeyPressedQuestion(event);
        break;
    case sf::Event::MouseMoved:
        tips.moved({event.mouseMove.x, event.mouseMove.y}, TooltipTracker::Clock::now());
        break;
    case sf::Event::MouseLeft: tips.hide(); break;
    default: break;
    }
}

void onClickQuestion(sf::Event event) {
    printClickTrace(event.mouseButton);
    if (!pending) return;
    if (const auto a = answerAt(pending->question, event.mouseButton.x, event.mouseButton.y))
        answer(*a);
}

void onKeyPressedQuestion(sf::Event event) {
    if (!pending) return;
    if (const auto a = answerForKey(pending->question, event.key.code)) answer(*a);
}

bool questionAnimating() {
    return tips.waiting(TooltipTracker::Clock::now());
}

void questionWindowDraw() {
    drawFrame(winQuestion, backgroundColour, [] {
        if (!pending) return;
        const Question& q = pending->question;
        questionDraw(winQuestion, questionText, q);
        const auto at = tips.restingAt(TooltipTracker::Clock::now());
        if (!at) return;
        for (const AnswerTip& t : answerTips) {
            const std::string& label = q.labels[static_cast<std::size_t>(t.answer)];
            if (!label.empty() &&
                answerZones[static_cast<std::size_t>(t.answer)].contains(at->x, at->y))
                drawTooltip(winQuestion, tipText, label + t.key, *at);
        }
    });
}
