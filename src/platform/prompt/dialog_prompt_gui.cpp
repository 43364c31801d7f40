// Qt dialogs behind the prompt service.
#include "platform/prompt/dialog_prompt_gui.h"

#include "platform/forms/progress/progress_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <utility>

namespace velder {

namespace {

QString captionOr(const QString &caption)
{
    return caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
}

// Indexed by Buttons, in its order.
const QMessageBox::StandardButtons kStandardButtons[] = {
    QMessageBox::Yes | QMessageBox::No,
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
    QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
    QMessageBox::Ignore | QMessageBox::Close,
    QMessageBox::Ok | QMessageBox::Cancel,
};

// Indexed by QuestionKind, in its order.
const QMessageBox::Icon kQuestionIcons[] = {
    QMessageBox::Information,
    QMessageBox::Warning,
    QMessageBox::Question,
};

// Each answer and its button; Cancel also stands for a box closed otherwise.
const std::pair<Answer, QMessageBox::StandardButton> kAnswerButtons[] = {
    {Answer::Yes, QMessageBox::Yes},       {Answer::No, QMessageBox::No},
    {Answer::Cancel, QMessageBox::Cancel}, {Answer::Abort, QMessageBox::Abort},
    {Answer::Retry, QMessageBox::Retry},   {Answer::Ignore, QMessageBox::Ignore},
    {Answer::Close, QMessageBox::Close},   {Answer::Ok, QMessageBox::Ok},
};

Answer answerOf(int button)
{
    for (const auto &[answer, standard] : kAnswerButtons)
        if (standard == button)
            return answer;
    return Answer::Cancel;
}

QMessageBox::StandardButton buttonOf(Answer answer)
{
    for (const auto &[each, standard] : kAnswerButtons)
        if (each == answer)
            return standard;
    return QMessageBox::NoButton;
}

std::optional<QString> unlessEmpty(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// The "Status" window for as long as its owner lives; each change is painted at
// once.  Held by QPointer because a parent that goes first takes the window with it.
class FormProgress : public Progress {
public:
    FormProgress(QWidget *parent, const QString &label) : form_(new ProgressForm(parent))
    {
        if (!label.isEmpty())
            form_->statusLabel->setText(label);
        QCoreApplication::processEvents();
    }
    ~FormProgress() override { delete form_; }

    void setMaximum(int maximum) override
    {
        if (form_)
            form_->progress->setMaximum(maximum);
    }
    void step() override
    {
        if (form_)
            form_->stepIt();
        QCoreApplication::processEvents();
    }
    void setLabel(const QString &text) override
    {
        if (form_)
            form_->statusLabel->setText(text);
        QCoreApplication::processEvents();
    }

private:
    QPointer<ProgressForm> form_;
};

// How long an out-of-date notice waits, each time, for the message before it to go.
constexpr int MessageWait = 50; // ms

// Once no message box covers it (the failed step's own message goes first),
// the notice shows over the window the person works in, which then closes.
void sayOutOfDate(const QPointer<QWidget> &parent, const QString &text)
{
    QWidget *window = QApplication::activeModalWidget();
    if (qobject_cast<QMessageBox *>(window)) {
        QTimer::singleShot(MessageWait, qApp, [parent, text] { sayOutOfDate(parent, text); });
        return;
    }
    QMessageBox::warning(window ? window : parent.data(), captionOr({}), text);
    if (window)
        window->close();
}

} // namespace

DialogPrompt::DialogPrompt(QWidget *parent) : parent_(parent) {}

void DialogPrompt::inform(const QString &text, const QString &caption)
{
    QMessageBox::information(parent_, captionOr(caption), text);
}

void DialogPrompt::warn(const QString &text, const QString &caption)
{
    QMessageBox::warning(parent_, captionOr(caption), text);
}

void DialogPrompt::error(const QString &text, const QString &caption)
{
    QMessageBox::critical(parent_, captionOr(caption), text);
}

Answer DialogPrompt::ask(const QString &text, QuestionKind kind, Buttons buttons,
                         const QString &caption, std::optional<Answer> defaultAnswer)
{
    QMessageBox box(kQuestionIcons[static_cast<int>(kind)], captionOr(caption), text,
                    kStandardButtons[static_cast<int>(buttons)], parent_);
    if (defaultAnswer)
        box.setDefaultButton(buttonOf(*defaultAnswer));
    return answerOf(box.exec());
}

std::optional<QString> DialogPrompt::inputText(const QString &caption, const QString &label,
                                               const QString &initial, bool masked)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent_, captionOr(caption), label,
                              masked ? QLineEdit::Password : QLineEdit::Normal, initial, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<QString> DialogPrompt::chooseFile(const QString &caption, const QString &folder,
                                                const QString &filter, bool forSaving)
{
    return unlessEmpty(forSaving ? QFileDialog::getSaveFileName(parent_, caption, folder, filter)
                                 : QFileDialog::getOpenFileName(parent_, caption, folder, filter));
}

std::optional<QString> DialogPrompt::chooseFolder(const QString &caption, const QString &folder)
{
    return unlessEmpty(QFileDialog::getExistingDirectory(parent_, caption, folder));
}

std::unique_ptr<Progress> DialogPrompt::progress(const QString &label)
{
    return std::make_unique<FormProgress>(parent_, label);
}

// Said when the event loop next runs: never in the middle of the step that
// is being undone.
void DialogPrompt::screenOutOfDate(const QString &text)
{
    QTimer::singleShot(0, qApp, [parent = parent_, text] { sayOutOfDate(parent, text); });
}

} // namespace velder
