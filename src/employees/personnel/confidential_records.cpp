// The removal of an employee's confidential records and the notes print.
#include "employees/personnel/confidential_records.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/personnel/personnel_records.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

bool warnedYes(Prompt &prompt, const QString &question)
{
    return askDefaultNo(prompt, question, QuestionKind::Warning) == Answer::Yes;
}

} // namespace

bool confidentialRecordsReadable(int accessLevel)
{
    return accessLevel == 4 || accessLevel == 5;
}

bool removeConfidentialRecords(DataModule &data, int employee)
{
    Prompt &prompt = data.session().prompt;
    const bool eng = data.session().english;
    if (!warnedYes(
            prompt,
            pick(
                eng,
                QStringLiteral("Werknemer word ontslaan - verwyder alle rekords op die blad ?"),
                QStringLiteral("Employee is being removed - remove all records on this page ?"))) ||
        !warnedYes(prompt,
                   pick(eng,
                        QStringLiteral("LAASTE WAARSKYWING - verwyder alle rekords op die blad ?"),
                        QStringLiteral("FINAL WARNING - remove all records on this page ?"))))
        return false;
    deleteRecordsOf(data, {&data.warnings, &data.commendations, &data.personalNotes}, employee);
    return true;
}

Report askedBehaviourNotes(DataModule &data, BehaviourNotes side)
{
    const bool everyone =
        data.session().prompt.ask(pick(data.session().english, QStringLiteral("Druk almal uit ?"),
                                       QStringLiteral("Print all ?")),
                                  QuestionKind::Information, Buttons::YesNo) == Answer::Yes;
    return behaviourNotesReport(data, side, everyone);
}

} // namespace velder
