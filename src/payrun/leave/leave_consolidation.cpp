// Consolidation of the leave file between dates.
#include "payrun/leave/leave_consolidation.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/leave/leave_totals.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// Both ends must lie inside: for 1 to 31 March a row from 28 February to 2 March is neither summed
// nor deleted. The sum and the delete share this one text, so exactly the rows that were added up
// disappear.
const QString InsideDates =
    QStringLiteral("KlokNr = :employee AND BDatum >= :first AND EDatum <= :last");

// The query's text over the leave table, with the employee and dates bound.
void overRowsInside(Query &query, DataModule &data, const QString &sql, int employee,
                    const LeaveDates &dates)
{
    query.setDatabaseFolder(data.leave.databaseFolder());
    query.setSql(sql.arg(data.leave.tableName(), InsideDates));
    query.bind(QStringLiteral(":employee"), employee);
    query.bind(QStringLiteral(":first"), dates.first.toString(Qt::ISODate));
    query.bind(QStringLiteral(":last"), dates.last.toString(Qt::ISODate));
}

// TOTAL gives 0.0 where SUM would give NULL, so an employee without rows yields six zeros. The
// values come in the order of the first six columns of the inserter in consolidateLeaveRows().
QVariantList sumsInside(DataModule &data, int employee, const LeaveDates &dates)
{
    Query sums(data.session().databases);
    overRowsInside(sums, data,
                   QStringLiteral("SELECT TOTAL(Inkrement) AS I, TOTAL(BV) AS BV, "
                                  "TOTAL(OV) AS OV, TOTAL(SV) AS SV, TOTAL(MV) AS MV, "
                                  "TOTAL(ASV) AS ASV FROM {db}.%1 WHERE %2"),
                   employee, dates);
    // An aggregate without GROUP BY returns exactly one row, so no loop or end test is needed.
    sums.open();
    QVariantList values;
    for (const char *column : {"I", "BV", "OV", "SV", "MV", "ASV"})
        values.append(sums.value(QString::fromLatin1(column)).toDouble());
    return values;
}

// Has to run before the new row is inserted: that row spans exactly `first` to `last`, meets the
// same condition and would be deleted too.
void deleteRowsInside(DataModule &data, int employee, const LeaveDates &dates)
{
    Query rows(data.session().databases);
    overRowsInside(rows, data, QStringLiteral("DELETE FROM {db}.%1 WHERE %2"), employee, dates);
    rows.execute();
}

} // namespace

// Two rows with BV 3 and 2 become one row with BV 5. Running it again over the same dates gives
// the same sums, because the consolidated row itself lies inside them.
void consolidateLeaveRows(DataModule &data, const QList<int> &employees, const LeaveDates &dates)
{
    Session &session = data.session();
    const QString reason =
        session.english ? QStringLiteral("Consolidated") : QStringLiteral("Gekonsolideer");
    // The column order is a contract with `row` below: six sums, two dates, reason, employee.
    RowInserter consolidated(session.databases, data.leave.databaseFolder(), data.leave.tableName(),
                             {QStringLiteral("Inkrement"), QStringLiteral("BV"),
                              QStringLiteral("OV"), QStringLiteral("SV"), QStringLiteral("MV"),
                              QStringLiteral("ASV"), QStringLiteral("BDatum"),
                              QStringLiteral("EDatum"), QStringLiteral("VerlofRede"),
                              QStringLiteral("KlokNr")});
    Transaction transaction(session.databases);
    for (const int employee : employees) {
        // The sums must be taken first; after the delete they would all be zero.
        QVariantList row = sumsInside(data, employee, dates);
        deleteRowsInside(data, employee, dates);
        row << dates.first << dates.last << reason << employee;
        consolidated.insert(row);
    }
    // The open leave table is refreshed only after the commit, so it shows the stored rows; a
    // closed one is left closed.
    transaction.commit();
    if (data.leave.isActive())
        data.leave.refresh();
}

// The dates come from the company record, not from an open editor, so typed dates must be stored
// before this is called. Any answer but Yes returns false with nothing changed.
bool consolidateLeave(DataModule &data, const QList<int> &employees)
{
    const LeaveDates dates = companyLeaveDates(data);
    if (askDefaultNo(data.session().prompt, QStringLiteral("Consolidate leave between dates ?"),
                     QuestionKind::Warning) != Answer::Yes)
        return false;
    consolidateLeaveRows(data, employees, dates);
    return true;
}

// The range is applied to the pay sheet, so the result holds employee numbers found there, not
// every number between the two bounds.
QList<int> employeesInCompanyRange(DataModule &data)
{
    Table &company = postedCompanyRecord(data);
    return paySheetNumbers(data, int(company.field(QStringLiteral("BKlok")).asInteger()),
                           int(company.field(QStringLiteral("EKlok")).asInteger()));
}

} // namespace velder
