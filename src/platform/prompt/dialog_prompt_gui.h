// The prompt the program runs with: Qt message boxes, input boxes, file
// choosers and the shared "Status" progress window.
#pragma once

#include "platform/prompt/prompt.h"

#include <QPointer>
#include <QWidget>

namespace velder {

class DialogPrompt : public Prompt {
public:
    // The dialogs sit over `parent`, or over nothing when it is null or gone.
    explicit DialogPrompt(QWidget *parent = nullptr);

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
    QPointer<QWidget> parent_;
};

} // namespace velder
