// The payment history by employee and code.
#include "returns/certificates/history_by_code.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "platform/db/connection/query.h"
#include "platform/i18n/texts.h"
#include "returns/certificates/certificate_amounts.h"
#include "setup/periods/payroll_tax_year.h"

namespace velder {

int certificateTaxYear(const QDate &taxPeriodFirst)
{
    return taxPeriodFirst.year() + 1;
}

// Money is stored as exact units, so the sums are exact.  The period is
// asked of, not joined to, each row: a period listed twice counts it once.
std::map<int, EmployeeHistory> summedHistory(Session &session, int taxYear)
{
    Query query(session.databases);
    query.setDatabaseFolder(session.payrollFolder);
    query.setSql(QStringLiteral(
        "SELECT h.Klok AS Klok, h.Kode AS Kode, h.Rekening > :lastEarning AS Negated,"
        " MIN(h.Periode) AS Periode, SUM(h.Krediet) AS Krediet, SUM(h.Debiet) AS Debiet"
        " FROM {db}.Trsaksie AS h WHERE NOT EXISTS (SELECT 1 FROM {db}.PERIODES AS p"
        " WHERE p.Periodenr = h.Periode AND (p.Einddatum < :first OR p.Einddatum > :last))"
        " GROUP BY h.Klok, h.Kode, h.Rekening > :lastEarning"));
    query.bind(QStringLiteral("lastEarning"), AccountRole::LastEarning);
    query.bind(QStringLiteral("first"), taxYearFirstDay(taxYear).toString(Qt::ISODate));
    query.bind(QStringLiteral("last"), taxYearLastDay(taxYear).toString(Qt::ISODate));
    query.open();
    std::map<int, EmployeeHistory> history;
    for (query.first(); !query.eof(); query.next()) {
        EmployeeHistory &employee = history[query.value(QStringLiteral("Klok")).toInt()];
        const QString text = query.value(QStringLiteral("Kode")).toString().trimmed();
        bool whole = false;
        const int code = text.toInt(&whole);
        if (!whole) {
            if (!text.isEmpty())
                employee.invalidCodes << text;
            continue;
        }
        if (code < LowestSourceCode || code > HighestSourceCode) {
            employee.outOfRange.emplace_back(query.value(QStringLiteral("Periode")).toInt(), text);
            continue;
        }
        Money amount = Money::fromUnits(query.value(QStringLiteral("Krediet")).toLongLong()) -
                       Money::fromUnits(query.value(QStringLiteral("Debiet")).toLongLong());
        if (query.value(QStringLiteral("Negated")).toInt() != 0)
            amount = -amount;
        employee.amounts[code] += amount;
    }
    return history;
}

const EmployeeHistory &historyOf(const std::map<int, EmployeeHistory> &history, int employee)
{
    static const EmployeeHistory none;
    const auto it = history.find(employee);
    return it == history.end() ? none : it->second;
}

QString invalidCodeWarning(const QString &code, bool eng)
{
    return pick(eng, QStringLiteral("Kode is ongeldig ("), QStringLiteral("Code is invalid (")) +
           code + u')';
}

QString financialYearWrong(bool eng)
{
    return pick(eng,
                QStringLiteral("Finansiële jaar se datum nie reg op bladsy SKEPPER INFO nie. "
                               "Stel eers reg."),
                QStringLiteral("Financial year's date not right on page SKEPPER INFO. Correct "
                               "it first."));
}

} // namespace velder
