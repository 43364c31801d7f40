// Messages passed on, or kept until the step lets go of the payroll.
#include "platform/prompt/held_back_prompt.h"

namespace velder {

HeldBackPrompt::~HeldBackPrompt()
{
    holding_ = 1;
    showHeldBack();
}

void HeldBackPrompt::showHeldBack()
{
    if (holding_ > 0 && --holding_ > 0)
        return;
    std::vector<Message> messages;
    messages.swap(waiting_);
    for (const Message &message : messages)
        say(message.kind, message.text, message.caption);
}

void HeldBackPrompt::say(Kind kind, const QString &text, const QString &caption)
{
    if (holding_ > 0) {
        waiting_.push_back({kind, text, caption});
        return;
    }
    switch (kind) {
    case Kind::Inform:
        screen_.inform(text, caption);
        break;
    case Kind::Warn:
        screen_.warn(text, caption);
        break;
    case Kind::Error:
        screen_.error(text, caption);
        break;
    case Kind::OutOfDate:
        screen_.screenOutOfDate(text);
        break;
    }
}

void HeldBackPrompt::inform(const QString &text, const QString &caption)
{
    say(Kind::Inform, text, caption);
}

void HeldBackPrompt::warn(const QString &text, const QString &caption)
{
    say(Kind::Warn, text, caption);
}

void HeldBackPrompt::error(const QString &text, const QString &caption)
{
    say(Kind::Error, text, caption);
}

void HeldBackPrompt::screenOutOfDate(const QString &text)
{
    say(Kind::OutOfDate, text, {});
}

Answer HeldBackPrompt::ask(const QString &text, QuestionKind kind, Buttons buttons,
                           const QString &caption, std::optional<Answer> defaultAnswer)
{
    return screen_.ask(text, kind, buttons, caption, defaultAnswer);
}

std::optional<QString> HeldBackPrompt::inputText(const QString &caption, const QString &label,
                                                 const QString &initial, bool masked)
{
    return screen_.inputText(caption, label, initial, masked);
}

std::optional<QString> HeldBackPrompt::chooseFile(const QString &caption, const QString &folder,
                                                  const QString &filter, bool forSaving)
{
    return screen_.chooseFile(caption, folder, filter, forSaving);
}

std::optional<QString> HeldBackPrompt::chooseFolder(const QString &caption, const QString &folder)
{
    return screen_.chooseFolder(caption, folder);
}

std::unique_ptr<Progress> HeldBackPrompt::progress(const QString &label)
{
    return screen_.progress(label);
}

} // namespace velder
