// The ETI form's questions: an information box with Yes and No.
#pragma once

#include "platform/prompt/prompt.h"

namespace velder {

inline bool confirmed(Prompt &prompt, const QString &question)
{
    return prompt.ask(question, QuestionKind::Information, Buttons::YesNo) == Answer::Yes;
}

} // namespace velder
