/*
 * Picks the range boxes for a report kind and writes single fields of the company record. Each
 * write opens the company table for itself, edits the first record and posts at once, so a caller
 * with unposted edits has to post them before and read the record again afterwards.
 */
#include "payslips/reports/report_options.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "data/data_module.h"

namespace velder {

namespace {

void storeInCompany(DataModule &data, const QString &field, const QVariant &value)
{
    ScopedOpen companyOpen(data.company);
    Table &company = data.company;
    company.first();
    company.edit();
    if (value.typeId() == QMetaType::QDate)
        company.field(field).setDate(value.toDate());
    else
        company.field(field).setInteger(value.toLongLong());
    company.post();
}

} // namespace

ReportOptionBoxes reportOptionBoxes(int reportKind)
{
    switch (reportKind) {
    case 2:
    case 5:
        return {true, false, false};
    case 3:
        return {true, true, true};
    case 4:
        return {true, true, false};
    default:
        return {};
    }
}

bool storeSearchedEmployee(DataModule &data, const QString &text, RangeEnd end)
{
    // Empty text, "12a" and numbers beyond the int range leave `whole` false, so a cleared box
    // keeps the last stored limit, while " 12 " is trimmed and stored as 12.
    bool whole = false;
    const int number = text.trimmed().toInt(&whole);
    if (!whole)
        return false;
    storeInCompany(data, end == RangeEnd::First ? QStringLiteral("BKlok") : QStringLiteral("EKlok"),
                   number);
    return true;
}

void useOtherAccounts(DataModule &data)
{
    storeInCompany(data, QStringLiteral("BRek"), int(AccountRole::Paye));
}

void copyPeriodDates(DataModule &data, RangeEnd end)
{
    const bool first = end == RangeEnd::First;
    qint64 period = 0;
    {
        ScopedOpen companyOpen(data.company);
        data.company.first();
        period = data.company.field(first ? "BPeriode" : "EPeriode").asInteger();
    }
    ScopedOpen periodsOpen(data.periods);
    // A period number without a row leaves the stored date as it was.
    if (!data.periods.locate({QStringLiteral("Periodenr")}, {period}))
        return;
    const QDate date = data.periods.field(first ? "Begindatum" : "Einddatum").asDate();
    storeInCompany(data, first ? QStringLiteral("BPerDatum") : QStringLiteral("EPerDatum"), date);
}

} // namespace velder
