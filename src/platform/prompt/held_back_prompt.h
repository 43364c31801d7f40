// The prompt a session's commands talk through: it passes everything on to
// the screen's prompt, except that while a step holds the payroll for itself
// its messages wait, in their order, until it has let go, so that no message
// left open keeps the other computers out.
#pragma once

#include "platform/prompt/prompt.h"

#include <vector>

namespace velder {

class HeldBackPrompt : public Prompt {
public:
    explicit HeldBackPrompt(Prompt &screen) : screen_(screen) {}
    ~HeldBackPrompt() override;

    // From the first holdBack on, messages wait; the last showHeldBack shows
    // them.
    void holdBack() { ++holding_; }
    void showHeldBack();

    void inform(const QString &text, const QString &caption = {}) override;
    void warn(const QString &text, const QString &caption = {}) override;
    void error(const QString &text, const QString &caption = {}) override;
    void screenOutOfDate(const QString &text) override;
    Answer ask(const QString &text, QuestionKind kind, Buttons buttons, const QString &caption = {},
               std::optional<Answer> defaultAnswer = std::nullopt) override;
    std::optional<QString> inputText(const QString &caption, const QString &label,
                                     const QString &initial = {}, bool masked = false) override;
    std::optional<QString> chooseFile(const QString &caption, const QString &folder,
                                      const QString &filter, bool forSaving = false) override;
    std::optional<QString> chooseFolder(const QString &caption, const QString &folder) override;
    std::unique_ptr<Progress> progress(const QString &label = {}) override;

private:
    enum class Kind { Inform, Warn, Error, OutOfDate };
    struct Message {
        Kind kind;
        QString text;
        QString caption;
    };
    void say(Kind kind, const QString &text, const QString &caption);

    Prompt &screen_;
    int holding_ = 0;
    std::vector<Message> waiting_;
};

// Holds back the prompt's messages while it lives.
class MessagesHeldBack {
public:
    explicit MessagesHeldBack(HeldBackPrompt &prompt) : prompt_(prompt) { prompt_.holdBack(); }
    ~MessagesHeldBack() { prompt_.showHeldBack(); }
    MessagesHeldBack(const MessagesHeldBack &) = delete;
    MessagesHeldBack &operator=(const MessagesHeldBack &) = delete;

private:
    HeldBackPrompt &prompt_;
};

} // namespace velder
