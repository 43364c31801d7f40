// The prompt the tests use: a script of answers instead of a person.
//
// A test queues the answers a command will need, runs the command and then
// checks what it showed.  Every box, question, input box and chooser is
// recorded in order with its kind.  Asking for an answer that was not
// scripted fails the test, and so does leaving a scripted answer unused: the
// command did not ask what the test expected.
#pragma once

#include "platform/prompt/prompt.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velder {

enum class ShownKind { Inform, Warn, Error, Ask, Input, ChooseFile, ChooseFolder, OutOfDate };

struct Shown {
    ShownKind kind;
    QString text;                   // the message, the input box's label or the chooser's caption
    QString caption;                // the window caption
    std::optional<Buttons> buttons; // the buttons of a question
    std::optional<QuestionKind> question; // what kind of question it was
    std::optional<Answer> defaultAnswer;  // the question's default button, when it named one
    bool masked = false;                  // an input box showing '*' for what is typed
    QString folder = {};                  // where a file chooser opened
    QString filter = {};                  // the file chooser's filter
};

// What one progress window went through.
struct ProgressRecord {
    QStringList labels; // the first label (when one was given) and every later one
    int maximum = 0;
    int steps = 0;
    bool closed = false;
};

class ScriptedPrompt : public Prompt {
public:
    ~ScriptedPrompt() override;

    void queueAnswer(Answer answer);
    // Nothing stands for the person cancelling.
    void queueInput(std::optional<QString> text);
    void queueFile(std::optional<QString> path);
    void queueFolder(std::optional<QString> path);

    // Runs `hook` on each message (inform, warn, error) while it is "open",
    // after it is recorded: what the screen and the database hold meanwhile.
    void whileShown(std::function<void(const Shown &)> hook) { whileShown_ = std::move(hook); }

    const std::vector<Shown> &shown() const { return shown_; }
    QStringList texts() const;
    int count(ShownKind kind) const;
    // The questions asked without No (or Cancel) as their default button:
    // none, for a command whose every question guards a lasting step.
    QStringList questionsNotDefaultingToNo() const;
    // The default button of the last question asked with `text`; nothing when
    // it named none or was never asked.
    std::optional<Answer> defaultAnswerOf(const QString &text) const;
    const std::vector<std::shared_ptr<ProgressRecord>> &progresses() const { return progresses_; }

    void inform(const QString &text, const QString &caption = {}) override;
    void warn(const QString &text, const QString &caption = {}) override;
    void error(const QString &text, const QString &caption = {}) override;
    Answer ask(const QString &text, QuestionKind kind, Buttons buttons, const QString &caption = {},
               std::optional<Answer> defaultAnswer = std::nullopt) override;
    std::optional<QString> inputText(const QString &caption, const QString &label,
                                     const QString &initial = {}, bool masked = false) override;
    std::optional<QString> chooseFile(const QString &caption, const QString &folder,
                                      const QString &filter, bool forSaving = false) override;
    std::optional<QString> chooseFolder(const QString &caption, const QString &folder) override;
    std::unique_ptr<Progress> progress(const QString &label = {}) override;
    void screenOutOfDate(const QString &text) override;

private:
    std::optional<QString> takeText(std::deque<std::optional<QString>> &queue, ShownKind kind,
                                    const QString &text, const QString &caption);
    // Records a message and runs the whileShown hook.
    void show(ShownKind kind, const QString &text, const QString &caption);

    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::optional<QString>> files_;
    std::deque<std::optional<QString>> folders_;
    std::vector<Shown> shown_;
    std::function<void(const Shown &)> whileShown_;
    std::vector<std::shared_ptr<ProgressRecord>> progresses_;
};

} // namespace velder
