// The one way logic talks to the person at the screen.
//
// Every message, question, input box, file chooser and progress window that a
// command needs goes through a Prompt.  The program implements it with Qt
// dialogs; tests implement it with a script of answers that records every text
// shown, so a command can be driven and checked without a window.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace velder {

enum class Answer { Yes, No, Cancel, Abort, Retry, Ignore, Close, Ok };

enum class Buttons { YesNo, YesNoCancel, AbortRetryIgnore, IgnoreClose, OkCancel };

// What a question is, shown by its icon: a deletion, dismissal or removal
// asks as a warning.
enum class QuestionKind { Information, Warning, Confirmation };

// A progress window for a long step: the caller sets the maximum, steps once
// per item and may change the label; the window goes when the object is freed.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setMaximum(int maximum) = 0;
    virtual void step() = 0;
    virtual void setLabel(const QString &text) = 0;
};

class Prompt {
public:
    virtual ~Prompt() = default;

    virtual void inform(const QString &text, const QString &caption = {}) = 0;
    virtual void warn(const QString &text, const QString &caption = {}) = 0;
    virtual void error(const QString &text, const QString &caption = {}) = 0;
    // `defaultAnswer` is the button that Enter presses; without one the
    // dialog's own choice (its first affirmative button).
    virtual Answer ask(const QString &text, QuestionKind kind, Buttons buttons,
                       const QString &caption = {},
                       std::optional<Answer> defaultAnswer = std::nullopt) = 0;

    // An input box; nothing when the person cancels.
    virtual std::optional<QString> inputText(const QString &caption, const QString &label,
                                             const QString &initial = {}, bool masked = false) = 0;
    // A file or folder chooser; nothing when the person cancels.
    virtual std::optional<QString> chooseFile(const QString &caption, const QString &folder,
                                              const QString &filter, bool forSaving = false) = 0;
    virtual std::optional<QString> chooseFolder(const QString &caption, const QString &folder) = 0;

    // Shows the shared progress window ("Status") until the returned object is freed.
    virtual std::unique_ptr<Progress> progress(const QString &label = {}) = 0;

    // Says that what the window the person works in shows may be out of date
    // (a step was undone and some of it could not be read again) and closes
    // that window, so that it opens afresh on what is stored.  Said after the
    // failure of the step that left it so; a prompt without windows only
    // warns.
    virtual void screenOutOfDate(const QString &text) { warn(text); }
};

} // namespace velder
