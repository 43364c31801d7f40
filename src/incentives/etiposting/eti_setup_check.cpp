// Checking what the ETI calculation needs filled in.
#include "incentives/etiposting/eti_setup_check.h"

#include "data/data_module.h"
#include "employees/eti_age.h"
#include "incentives/etipreparation/eti_service_months.h"

namespace velder {

namespace {

// Collects what must be filled in before an ETI run, as lines of text, and builds the refusal from
// them. `missingEtiSetup` walks the master, and `employeeGaps` reads the month rows of the
// employee it stands on; nothing is written. The limit shortens only the message, not the list
// returned.
constexpr qsizetype ListedAtMost = 10;

// A date at `ZeroDate` or before counts as empty, although QDate calls it valid.
bool filledIn(const QDate &date)
{
    return date.isValid() && date > ZeroDate;
}

// What the current employee lacks for his paid months.
QStringList employeeGaps(Table &master, Table &months)
{
    bool paid = false;
    bool started = true;
    QDate paidBeforeStart;
    for (months.first(); !months.eof(); months.next()) {
        // Months without pay or marked `DisQ` ask for nothing, so an employee with only such
        // months is never listed.
        if (months.field("Gross").asMoney() <= Money() || months.field("DisQ").asBool())
            continue;
        paid = true;
        const QDate start = months.field("StartDate").asDate();
        // Keeps the earliest paid month that ended before the start. With a start on 15 March 2024
        // and pay in January and February, January 2024 is named; March itself is no gap, since it
        // ends after the start.
        const QDate monthEnd = etiCalendarMonthEnd(int(months.field("Month").asInteger()),
                                                   months.field("PerEndDate").asDate());
        if (!filledIn(start))
            started = false;
        else if (monthEnd.isValid() && monthEnd < start &&
                 (!paidBeforeStart.isValid() || monthEnd < paidBeforeStart))
            paidBeforeStart = monthEnd;
    }
    QStringList gaps;
    if (!paid)
        return gaps;
    const QString who = QStringLiteral("Employee %1, %2: ")
                            .arg(master.field("Nommer").asInteger())
                            .arg(master.field("Van & voorletters").asString());
    if (!filledIn(master.field("Geboortedatum").asDate()))
        gaps.append(who + QStringLiteral("the date of birth."));
    // A missing start date goes first and hides the other message, so an employee gives at most
    // two lines.
    if (!started)
        gaps.append(who + QStringLiteral("the start date of his service record."));
    else if (paidBeforeStart.isValid())
        gaps.append(who + QStringLiteral("a service record that starts by %1, when he was paid.")
                              .arg(paidBeforeStart.toString(QStringLiteral("MMMM yyyy"))));
    return gaps;
}

} // namespace

QStringList missingEtiSetup(DataModule &data, const Money &minimumWage)
{
    QStringList missing;
    if (minimumWage <= Money())
        missing.append(
            QStringLiteral("The minimum wage (\"Minimum Wage pm\"): the minimum wage per "
                           "hour x 160."));
    Table &master = data.employees;
    for (master.first(); !master.eof(); master.next())
        missing += employeeGaps(master, data.etiReportOfEmployees);
    master.first();
    return missing;
}

QString etiSetupRefusal(const QStringList &missing)
{
    QString text = QStringLiteral("ETI not processed. Fill in first:\n") +
                   missing.mid(0, ListedAtMost).join(u'\n');
    // With 13 lines missing, ten are shown, then "... and 3 more."; with exactly ten nothing is
    // added.
    if (missing.size() > ListedAtMost)
        text += QStringLiteral("\n... and %1 more.").arg(missing.size() - ListedAtMost);
    return text;
}

} // namespace velder
