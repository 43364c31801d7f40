// The records dialog's utilisation, leave totals, consolidation and removal.
#include "employees/personnel/personnel_records.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/leave/leave_consolidation.h"
#include "payrun/leave/leave_totals.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QHash>

namespace velder {

namespace {

const QString ConsolidateQuestion = QStringLiteral("Konsolideer verlof met datum soos ingelees ?");
const QString ConsolidateQuestionEng = QStringLiteral("Consolidate leave between dates ?");
const QString RemoveQuestion =
    QStringLiteral("Werknemer word ontslaan - verwyder alle rekords op die blad ?");
const QString RemoveQuestionEng =
    QStringLiteral("Employee detail is going to be removed - continue ?");
const QString LastWarning =
    QStringLiteral("LAASTE WAARSKYWING - verwyder alle rekords op die blad ?");
const QString LastWarningEng = QStringLiteral("LAST WARNING - continue ?");

bool confirmed(DataModule &data, const QString &afrikaans, const QString &english)
{
    return askDefaultNo(data.session().prompt, pick(data.session().english, afrikaans, english),
                        QuestionKind::Warning) == Answer::Yes;
}

// Minutes of each employee's duties per pay period: the sum of the duties'
// `Subtot` (`Freq` x `Minute`), by employee number.
QHash<int, double> dutyMinutes(DataModule &data)
{
    Query sums(data.session().databases);
    sums.setDatabaseFolder(data.duties.databaseFolder());
    sums.setSql(QStringLiteral("SELECT KlokNr, TOTAL(Freq * Minute) AS Minutes FROM {db}.%1 "
                               "GROUP BY KlokNr")
                    .arg(data.duties.tableName()));
    sums.open();
    QHash<int, double> byEmployee;
    for (sums.first(); !sums.eof(); sums.next())
        byEmployee.insert(sums.value(QStringLiteral("KlokNr")).toInt(),
                          sums.value(QStringLiteral("Minutes")).toDouble());
    return byEmployee;
}

// The company record's dates, refused when one is missing or they are the
// wrong way round: nothing would lie between them, and the consolidation
// would give every employee a row without dates.
LeaveDates checkedLeaveDates(DataModule &data)
{
    const LeaveDates dates = companyLeaveDates(data);
    if (!dates.first.isValid() || !dates.last.isValid() || dates.first > dates.last)
        throw Error(pick(data.session().english,
                         QStringLiteral("Vul die begin datum en die eind datum in, die begin "
                                        "datum voor die eind datum."),
                         QStringLiteral("Enter the begin date and the end date, the begin date "
                                        "before the end date.")));
    return dates;
}

void refreshMaster(DataModule &data)
{
    if (data.employees.isActive() && data.employees.state() == DatasetState::Browse)
        data.employees.refresh();
}

} // namespace

QList<int> masterEmployees(DataModule &data)
{
    Query numbers(data.session().databases);
    numbers.setDatabaseFolder(data.employees.databaseFolder());
    numbers.setSql(QStringLiteral("SELECT Nommer FROM {db}.%1 WHERE Nommer IS NOT NULL ORDER BY "
                                  "Nommer")
                       .arg(data.employees.tableName()));
    numbers.open();
    QList<int> found;
    for (numbers.first(); !numbers.eof(); numbers.next())
        found.append(numbers.value(QStringLiteral("Nommer")).toInt());
    return found;
}

void calculateScheduledUtilisation(DataModule &data)
{
    const QHash<int, double> minutes = dutyMinutes(data);
    // A cursor of its own, so the employee view the pages show keeps its place.
    Table master(data.session().databases, data.employees.definition());
    master.setDatabaseFolder(data.employees.databaseFolder());
    master.open();
    Transaction transaction(data.session().databases);
    const Field utilisation = master.field(QStringLiteral("Benutting"));
    for (master.first(); !master.eof(); master.next()) {
        master.edit();
        utilisation.setFloat(
            minutes.value(int(master.field(QStringLiteral("Nommer")).asInteger())) / 60);
        master.post();
    }
    transaction.commit();
    refreshMaster(data);
}

void calculateLeaveTotals(DataModule &data, LeaveRowsCounted counted)
{
    std::optional<LeaveDates> within;
    if (counted == LeaveRowsCounted::BetweenDates)
        within = checkedLeaveDates(data);
    storeLeaveTotalsOf(data, masterEmployees(data), within);
}

bool consolidateEveryonesLeave(DataModule &data)
{
    const LeaveDates dates = checkedLeaveDates(data);
    if (!confirmed(data, ConsolidateQuestion, ConsolidateQuestionEng))
        return false;
    consolidateLeaveRows(data, masterEmployees(data), dates);
    return true;
}

bool removeEmployeeRecords(DataModule &data, int employee)
{
    if (!confirmed(data, RemoveQuestion, RemoveQuestionEng) ||
        !confirmed(data, LastWarning, LastWarningEng))
        return false;
    deleteRecordsOf(data, {&data.promotions, &data.courses, &data.leave, &data.duties}, employee);
    return true;
}

void deleteRecordsOf(DataModule &data, const QList<Table *> &records, int employee)
{
    Databases &databases = data.session().databases;
    {
        Transaction transaction(databases);
        for (Table *table : records) {
            Query rows(databases);
            rows.setDatabaseFolder(table->databaseFolder());
            rows.setSql(QStringLiteral("DELETE FROM {db}.%1 WHERE KlokNr = :employee")
                            .arg(table->tableName()));
            rows.bind(QStringLiteral(":employee"), employee);
            rows.execute();
        }
        transaction.commit();
    }
    for (Table *table : records)
        if (table->isActive() && table->state() == DatasetState::Browse)
            table->refresh();
}

void setLeaveDateToday(DataModule &data, LeaveDateEnd end)
{
    Table &company = postedCompanyRecord(data);
    company.edit();
    company
        .field(end == LeaveDateEnd::Begin ? QStringLiteral("BPerDatum")
                                          : QStringLiteral("EPerDatum"))
        .setDate(data.session().now().date());
    company.post();
}

} // namespace velder
