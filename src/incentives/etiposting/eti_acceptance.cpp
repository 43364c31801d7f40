// Accepting the new ETI and the minimum-wage check.
#include "incentives/etiposting/eti_acceptance.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "setup/accounts/accounts.h"

namespace velder {

namespace {

// Turns the typed selection into checked ranges and changes the computed ETI or takes it over as
// the posted one. zeroBelowMinimumWage works on ETI_m, which acceptNewEti copies into ETI, so
// zeroing has an effect on the posted values only when it runs before accepting. Both walk the
// employee master and, for each employee, the month rows linked to it, and commit once at the end.
qint64 boxNumber(const QString &caption, const QString &text)
{
    bool whole = false;
    const qint64 number = text.trimmed().toLongLong(&whole);
    if (!whole)
        throw Error(QStringLiteral("%1 '%2' is not a whole number.").arg(caption, text));
    return number;
}

void copyField(Table &rows, const char *from, const char *to)
{
    editRow(rows, [&] { rows.field(to).setMoney(rows.field(from).asMoney()); });
}

} // namespace

EtiBounds readEtiBounds(const EtiSelection &selection)
{
    return {{boxNumber(FirstMonthCaption, selection.firstMonth),
             boxNumber(LastMonthCaption, selection.lastMonth)},
            {boxNumber(FirstEmployeeCaption, selection.firstEmployee),
             boxNumber(LastEmployeeCaption, selection.lastEmployee)}};
}

void acceptNewEti(DataModule &data, const EtiSelection &selection, const QList<int> &leftOut)
{
    // Read before the transaction opens, so a box that is no whole number raises its Error with
    // nothing written.
    const EtiBounds bounds = readEtiBounds(selection);
    const EtiRange employees = bounds.employees;
    // Serves the month rows and the summary alike. Months 3 to 6 with 4 left out give 3, 5 and 6.
    const auto months = [&bounds, &leftOut](qint64 month) {
        return bounds.months.holds(month) && !leftOut.contains(int(month));
    };
    Table &master = data.employees;
    Table &monthRows = data.etiReportOfEmployees;
    Table &summary = data.etiMonths;
    Transaction transaction(data.session().databases);
    for (master.first(); !master.eof(); master.next()) {
        if (!employees.holds(master.field("Nommer").asInteger()))
            continue;
        for (monthRows.first(); !monthRows.eof(); monthRows.next())
            if (months(monthRows.field("Month").asInteger()))
                copyField(monthRows, "ETI_m", "ETI");
    }
    for (summary.first(); !summary.eof(); summary.next())
        if (months(summary.field("Nommer").asInteger()))
            copyField(summary, "ETI_m", "ETI_per");
    transaction.commit();
    master.first();
    summary.first();
}

QStringList zeroBelowMinimumWage(DataModule &data, const QString &minimumWage)
{
    // Converted before the transaction, so a bad amount stops the step before a row is touched.
    const Money minimum = moneyFromText(minimumWage);
    Table &master = data.employees;
    Table &monthRows = data.etiReportOfEmployees;
    QStringList lines;
    Transaction transaction(data.session().databases);
    for (master.first(); !master.eof(); master.next()) {
        bool earnedBelow = false;
        for (monthRows.first(); !monthRows.eof(); monthRows.next()) {
            const Money gross = monthRows.field("Gross_m").asMoney();
            // The limit itself is enough: with a minimum of 2000.00, a gross of 2000.00 keeps its
            // ETI_m and 1999.99 loses it.
            if (gross >= minimum)
                continue;
            editRow(monthRows, [&] { monthRows.field("ETI_m").setMoney(Money()); });
            // A month with a gross of 0 is zeroed too but is no reason for a line. The flag
            // gathers over the months, so an employee gets one line at most.
            earnedBelow = earnedBelow || gross != Money();
        }
        if (earnedBelow)
            lines.append(QStringLiteral("%1, %2's Gross_m was under the minimum wage.")
                             .arg(master.field("Nommer").asInteger())
                             .arg(master.field("Van & voorletters").asString()));
    }
    transaction.commit();
    master.first();
    return lines;
}

} // namespace velder
