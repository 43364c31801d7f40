#include "returns/history/history_commands.h"

#include "platform/db/table/table.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "returns/history/history_bulk_corrections.h"
#include "returns/history/history_corrections.h"
#include "returns/history/history_filter.h"

#include <limits>

namespace velder {

namespace {

PeriodRange numbers(const TypedRange &range)
{
    return {typedWholeNumber(range.from), typedWholeNumber(range.to)};
}

bool agreed(Prompt &prompt, const char *question, QuestionKind kind)
{
    return askDefaultNo(prompt, QString::fromLatin1(question), kind) == Answer::Yes;
}

bool allAgreed(Prompt &prompt, std::initializer_list<const char *> questions, QuestionKind kind)
{
    for (const char *question : questions)
        if (!agreed(prompt, question, kind))
            return false;
    return true;
}

void done(Prompt &prompt)
{
    prompt.inform(QStringLiteral("Done"));
}

bool deletionAgreed(Prompt &prompt)
{
    return allAgreed(prompt,
                     {"Delete a period - are you sure?",
                      "You must filter this period first - did you filter the period?",
                      "LAST WARNING - Delete the filtered period - are you sure?"},
                     QuestionKind::Warning);
}

// The new period number as typed: a whole number a period can have.
std::optional<int> newPeriodNumber(Prompt &prompt)
{
    const std::optional<QString> typed =
        prompt.inputText(QStringLiteral("New Period number"),
                         QStringLiteral("Enter the new period number!"), QStringLiteral("0"));
    if (!typed)
        return std::nullopt;
    bool whole = false;
    const int number = typed->trimmed().toInt(&whole);
    if (!whole || number < 1 || number > std::numeric_limits<qint16>::max()) {
        prompt.warn(QStringLiteral("Invalid Number."));
        return std::nullopt;
    }
    return number;
}

} // namespace

bool recodeCommand(Prompt &prompt, const ConfirmHistoryLogin &confirm, Databases &databases,
                   Table &history, Table &accounts, Progress *progress)
{
    if (!agreed(prompt, "Tax codes is going to be edited - Are you sure ?",
                QuestionKind::Warning) ||
        !confirm())
        return false;
    recodeHistory(databases, history, accounts, progress);
    return true;
}

bool sdlPaymentsCommand(Prompt &prompt, Databases &databases, Table &history,
                        const TypedRange &periods, Progress *progress)
{
    const PeriodRange range = numbers(periods);
    if (!agreed(
            prompt,
            "Bring SDL afterwards into account - not processed during the tax year - Are you sure?",
            QuestionKind::Warning))
        return false;
    addSdlPayments(databases, history, range,
                   paySheetEmployees(databases, history.databaseFolder()), progress);
    done(prompt);
    return true;
}

bool zeroSdlCommand(Prompt &prompt, Databases &databases, Table &history, const TypedRange &periods,
                    Progress *progress)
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

bool removeSdlEntriesCommand(Prompt &prompt, Databases &databases, Table &history)
{
    if (!agreed(prompt, "Remove all SDL entries - Are you sure?", QuestionKind::Confirmation))
        return false;
    removeSdlRows(databases, history, prompt.progress().get());
    done(prompt);
    return true;
}

// Only No stops this one.
bool removePayeValuesCommand(Prompt &prompt, Databases &databases, Table &history)
{
    if (askDefaultNo(prompt, QStringLiteral("Remove all values of account 11 - all employees?"),
                     QuestionKind::Warning) == Answer::No)
        return false;
    removePayeValues(databases, history, prompt.progress().get());
    return true;
}

bool renumberPeriodCommand(Prompt &prompt, Databases &databases, Table &history)
{
    if (!allAgreed(prompt,
                   {"Renumber a period - are you sure?",
                    "You must filter this period  - did you filter the period?",
                    "LAST WARNING - Renumber the filtered period - are you sure?"},
                   QuestionKind::Confirmation))
        return false;
    const std::optional<int> period = newPeriodNumber(prompt);
    if (!period)
        return false;
    renumberShownRows(databases, history, *period, prompt.progress().get());
    return true;
}

bool deleteWholePeriodCommand(Prompt &prompt, Databases &databases, Table &history)
{
    if (!deletionAgreed(prompt))
        return false;
    deleteShownRows(databases, history, EtiRows::Deleted, prompt.progress().get());
    return true;
}

bool deletePeriodKeepEtiCommand(Prompt &prompt, Databases &databases, Table &history)
{
    if (!deletionAgreed(prompt))
        return false;
    deleteShownRows(databases, history, EtiRows::Kept, prompt.progress().get());
    return true;
}

} // namespace velder
