// The older window's questions.
#include "attendance/older/older_clock.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/prompt/prompt.h"

namespace velder {

bool confirmed(OlderClock &clock, const QString &question)
{
    return clock.data.session().prompt.ask(question, QuestionKind::Information, Buttons::YesNo) ==
           Answer::Yes;
}

} // namespace velder
