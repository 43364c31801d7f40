#include "returns/journal/history_commands.h"

#include "platform/prompt/prompt.h"
#include "platform/db/table.h"
#include "returns/journal/history_corrections.h"
#include "returns/journal/history_filter.h"

namespace velder {

namespace {

PeriodRange numbers(const TypedRange &range)
{
    return {typedWholeNumber(range.from), typedWholeNumber(range.to)};
}

bool agreed(Prompt &prompt, const char *question, QuestionKind kind)
{
    return prompt.ask(QString::fromLatin1(question), kind, Buttons::YesNo) == Answer::Yes;
}

void done(Prompt &prompt)
{
    prompt.inform(QStringLiteral("Done"));
}

} // namespace

bool recodeCommand(Prompt &prompt, const ConfirmHistoryLogin &confirm, Databases &databases,
                   Table &history, Table &accounts, Progress *progress)
{
    if (!agreed(prompt, "Tax codes is going to be edited - Are you sure ?", QuestionKind::Warning) ||
        !confirm())
        return false;
    recodeHistory(databases, history, accounts, progress);
    return true;
}

bool sdlPaymentsCommand(Prompt &prompt, Databases &databases, Table &history,
                        const TypedRange &periods, Progress *progress)
{
    const PeriodRange range = numbers(periods);
    if (!agreed(prompt,
                "Bring SDL afterwards into account - not processed during the tax year - Are you sure?",
                QuestionKind::Warning))
        return false;
    addSdlPayments(databases, history, range,
                   paySheetEmployees(databases, history.databaseFolder()), progress);
    done(prompt);
    return true;
}

bool zeroSdlCommand(Prompt &prompt, Databases &databases, Table &history,
                    const TypedRange &periods, Progress *progress)
{
    const PeriodRange range = numbers(periods);
    if (!agreed(prompt, "Create SDL zero amounts -  Are you sure ?", QuestionKind::Confirmation))
        return false;
    addZeroSdlRows(databases, history, range,
                   paySheetEmployees(databases, history.databaseFolder()), progress);
    done(prompt);
    return true;
}

bool zeroUifCommand(Prompt &prompt, Databases &databases, Table &history,
                    const TypedRange &employees, const TypedRange &periods)
{
    const PeriodRange people = numbers(employees);
    const PeriodRange range = numbers(periods);
    if (!agreed(prompt, "Create UIF zero amounts for selected employees -  Are you sure?",
                QuestionKind::Confirmation))
        return false;
    addZeroUifRows(databases, history, range, people);
    done(prompt);
    return true;
}

} // namespace velder
