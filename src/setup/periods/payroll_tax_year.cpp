// The payroll's tax year and the periods judged against it.
#include "setup/periods/payroll_tax_year.h"

#include "data/recordrules/period_rules.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "setup/periods/pay_periods.h"

namespace velder {

namespace {

// A row of "PERIODES" by its number and days.
struct DatedPeriod {
    int number = 0;
    QDate begin;
    QDate end;
};

QDate dateOf(const Query &query, const QString &column)
{
    return QDate::fromString(query.value(column).toString(), Qt::ISODate);
}

// The row of "PERIODES" the query (over Periodenr, Begindatum, Einddatum) is on.
std::optional<DatedPeriod> periodOf(Query &query)
{
    query.open();
    if (query.eof())
        return std::nullopt;
    const DatedPeriod period{query.value(QStringLiteral("Periodenr")).toInt(),
                             dateOf(query, QStringLiteral("Begindatum")),
                             dateOf(query, QStringLiteral("Einddatum"))};
    if (!period.end.isValid())
        return std::nullopt;
    return period;
}

// The company's current period with its row's dates; nothing without a row
// or a last day.
std::optional<DatedPeriod> currentPeriod(Databases &databases, const QString &folder)
{
    Query current(databases);
    current.setDatabaseFolder(folder);
    current.setSql(QStringLiteral("SELECT p.Periodenr, p.Begindatum, p.Einddatum FROM "
                                  "{db}.PERIODES AS p WHERE p.Periodenr = (SELECT Periode FROM "
                                  "{db}.FIRMA LIMIT 1)"));
    return periodOf(current);
}

// "Period 13, 2027/03/01 to 2027/03/31"
QString datedPeriodText(const DatedPeriod &period)
{
    return QStringLiteral("Period %1, %2")
        .arg(period.number)
        .arg(periodDaysText(period.begin, period.end));
}

} // namespace

QDate taxYearFirstDay(int year)
{
    return QDate(year - 1, 3, 1);
}

QDate taxYearLastDay(int year)
{
    return QDate(year, 3, 1).addDays(-1);
}

void setCertificateTaxPeriod(Table &creator, int year)
{
    creator.edit();
    creator.field("FindatumEerste").setDate(taxYearFirstDay(year));
    creator.field("FindatumLaaste").setDate(taxYearLastDay(year));
    creator.post();
}

std::optional<int> payrollTaxYear(Databases &databases, const QString &folder)
{
    Query first(databases);
    first.setDatabaseFolder(folder);
    first.setSql(QStringLiteral("SELECT Periodenr, Begindatum, Einddatum FROM {db}.PERIODES "
                                "ORDER BY Periodenr LIMIT 1"));
    const std::optional<DatedPeriod> period = periodOf(first);
    if (!period)
        return std::nullopt;
    return periodTaxYear(period->end);
}

void requireCurrentPeriodOfThePayrollsYear(Databases &databases, const QString &folder,
                                           const QString &step, const QString &outcome)
{
    const std::optional<int> year = payrollTaxYear(databases, folder);
    const std::optional<DatedPeriod> current = currentPeriod(databases, folder);
    const std::optional<int> currentYear = current ? periodTaxYear(current->end) : std::nullopt;
    if (!year || !currentYear || *currentYear == *year)
        return;
    throw Error(QStringLiteral("%1, ends in tax year %2, but this payroll holds tax year %3, its "
                               "first period's. Run the Year End first and %4 the period in the "
                               "new tax year's payroll it makes. Nothing was %5.")
                    .arg(datedPeriodText(*current))
                    .arg(*currentYear)
                    .arg(*year)
                    .arg(step, outcome));
}

} // namespace velder
