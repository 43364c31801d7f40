// The tax year's months over the month map and the posted history.
#include "exports/tax_year_months.h"

#include "core/session.h"
#include "platform/error.h"

namespace velder {

namespace {

bool hasRange(const MonthRange &month)
{
    return month.startPer && month.endPer;
}

} // namespace

const QStringList &taxYearMonthNames()
{
    static const QStringList names = {
        QStringLiteral("Mar"), QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
        QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"), QStringLiteral("Oct"),
        QStringLiteral("Nov"), QStringLiteral("Dec"), QStringLiteral("Jan"), QStringLiteral("Feb")};
    return names;
}

Query payrollQuery(Session &session, const QString &sql)
{
    Query query(session.databases);
    query.setDatabaseFolder(session.payrollFolder);
    query.setSql(sql);
    return query;
}

QList<MonthRange> taxYearMonths(Session &session)
{
    QList<MonthRange> months = readMonthMap(session.databases, session.payrollFolder);
    if (months.size() != MonthsOfTaxYear)
        throw Error(QStringLiteral("The months of the tax year are not set up for this payroll "
                                   "(%1 of 12 months).")
                        .arg(months.size()));
    return months;
}

std::vector<Money> monthHistorySums(Session &session, int employee, const MonthRange &month,
                                    const QStringList &columns)
{
    std::vector<Money> sums(size_t(columns.size()));
    if (!hasRange(month))
        return sums;
    QStringList selected;
    for (qsizetype i = 0; i < columns.size(); ++i)
        selected.append(QStringLiteral("COALESCE(SUM(\"%1\"), 0) AS s%2").arg(columns[i]).arg(i));
    Query query =
        payrollQuery(session, QStringLiteral("SELECT %1 FROM {db}.Bstaat1 WHERE Nommer = :employee "
                                             "AND Periode BETWEEN :first AND :last")
                                  .arg(selected.join(QStringLiteral(", "))));
    query.bind(QStringLiteral(":employee"), employee);
    query.bind(QStringLiteral(":first"), *month.startPer);
    query.bind(QStringLiteral(":last"), *month.endPer);
    query.open();
    query.first();
    for (qsizetype i = 0; i < columns.size(); ++i)
        sums[size_t(i)] = Money::fromUnits(query.value(QStringLiteral("s%1").arg(i)).toLongLong());
    return sums;
}

std::optional<QString> monthsWithoutRange(const QList<MonthRange> &months)
{
    QStringList blank;
    for (qsizetype i = 0; i < months.size() && i < MonthsOfTaxYear; ++i)
        if (!hasRange(months[i]))
            blank.append(taxYearMonthNames().at(i));
    if (blank.isEmpty())
        return std::nullopt;
    return QStringLiteral("These months have no start or end period and show 0: %1")
        .arg(blank.join(QStringLiteral(", ")));
}

} // namespace velder
