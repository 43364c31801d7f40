// The period sequence, missing-period and uncoded-account checks.
#include "returns/recon/recon_checks.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

// Checks the payroll history for period ranges out of order, rows without a period and accounts
// without a code. Each check returns a ReconCheck with one half filled: a single message when all
// is well, or a list of lines describing what was found. The period check walks the table it is
// given and moves its current record, while the other two read through a query opened here on the
// payroll folder.
Query historyQuery(Session &session, const QString &sql)
{
    Query query(session.databases);
    query.setDatabaseFolder(session.payrollFolder);
    query.setSql(sql);
    query.open();
    return query;
}

} // namespace

ReconCheck checkPeriodSequence(Table &monthMap)
{
    // Empty until the first complete row, so the sequence may begin at any number.
    std::optional<qint64> previousEnd;
    int row = 1;
    // Rows that are skipped still count, so the number reported is the row's place in the table,
    // from 1.
    for (monthMap.first(); !monthMap.eof(); monthMap.next(), ++row) {
        const Field start = monthMap.field("StartPer");
        const Field end = monthMap.field("EndPer");
        // A half-filled row does not break the chain: 1 to 3, a blank row, then 4 to 6 passes.
        if (start.isNull() || end.isNull())
            continue;
        // If one row ends at 4 and the next starts at 6, the check stops there, because 5 was
        // expected. Only the first error is reported.
        if (end.asInteger() < start.asInteger() ||
            (previousEnd && start.asInteger() != *previousEnd + 1))
            return {{},
                    {QStringLiteral("Error at row %1:").arg(row),
                     QStringLiteral("The Period Numbers are not in the correct order."),
                     QStringLiteral("Make sure each row's StartPeriod is exactly one greater"),
                     QStringLiteral("than the previous row's EndPeriod."),
                     QStringLiteral("Also check that EndPeriod is not smaller than StartPeriod.")}};
        previousEnd = end.asInteger();
    }
    return {QStringLiteral("All period numbers are in perfect sequential order."), {}};
}

ReconCheck checkMissingPeriods(Session &session)
{
    Query rows =
        historyQuery(session, QStringLiteral("SELECT Klok FROM {db}.Trsaksie WHERE Periode IS NULL "
                                             "ORDER BY Klok, Rekening, Periode, rowid"));
    QStringList employees;
    // One entry is added for each row found, so an employee with two such rows is listed twice.
    for (rows.first(); !rows.eof(); rows.next())
        employees.append(rows.value(QStringLiteral("Klok")).toString());
    if (employees.isEmpty())
        return {QStringLiteral("No missing period numbers"), {}};
    return {{},
            {QStringLiteral("There is a period number missing. To add the period number go to "
                            "Payment History and fill in the missing period number next to the "
                            "Person %1. It is recommend to run this again to make sure there are "
                            "no more missing period numbers.")
                 .arg(employees.join(QStringLiteral(", ")))}};
}

ReconCheck checkUncodedAccounts(Session &session)
{
    // The account limits are filled in by position, so the order of the arg calls matters. The
    // coalesce makes a null code and an empty one count alike.
    Query rows = historyQuery(
        session, QStringLiteral("SELECT Periode, Klok, Rekening FROM {db}.Trsaksie "
                                "WHERE ((Rekening >= %1 AND Rekening <= %2) OR Rekening = %3) "
                                "AND coalesce(Kode, '') = '' "
                                "ORDER BY Klok, Rekening, Periode, rowid")
                     .arg(AccountRole::FirstEarning)
                     .arg(AccountRole::Uif)
                     .arg(AccountRole::EmployerSdl));
    QStringList panel = {QStringLiteral("LIST OF ACCOUNTS THAT ARE NOT CODED"),
                         QStringLiteral("FORMAT : PERIODE, EMPLOYEE, ACCOUNT")};
    for (rows.first(); !rows.eof(); rows.next())
        panel.append(QStringList{rows.value(QStringLiteral("Periode")).toString(),
                                 rows.value(QStringLiteral("Klok")).toString(),
                                 rows.value(QStringLiteral("Rekening")).toString()}
                         .join(u','));
    // The panel starts with two heading lines, so a size of 2 means no account was found. Another
    // heading line would need this number changed.
    if (panel.size() == 2)
        return {QStringLiteral("Every account has a code"), {}};
    return {{}, panel};
}

} // namespace velder
