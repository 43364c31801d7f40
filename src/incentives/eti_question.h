// The ETI form's questions: an information box with Yes and No; No is the
// default of those before a step that replaces tables.
#pragma once

#include "core/session.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <optional>

namespace velder {

inline bool confirmed(Prompt &prompt, const QString &question)
{
    return prompt.ask(question, QuestionKind::Information, Buttons::YesNo) == Answer::Yes;
}

inline bool confirmedDefaultNo(Prompt &prompt, const QString &question)
{
    return askDefaultNo(prompt, question, QuestionKind::Information) == Answer::Yes;
}

// After `question` (nothing on No), what `write` returns, written in one transaction.
template <typename Write>
auto writtenAfter(Session &session, const QString &question, Write write)
    -> std::optional<decltype(write())>
{
    if (!confirmed(session.prompt, question))
        return std::nullopt;
    Transaction transaction(session.databases);
    auto written = write();
    transaction.commit();
    return written;
}

} // namespace velder
