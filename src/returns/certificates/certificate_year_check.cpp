// The periods a certificate run or SARS file has of its tax period.
#include "returns/certificates/certificate_year_check.h"

#include "core/session.h"
#include "data/recordrules/period_rules.h"
#include "platform/db/connection/query.h"
#include "platform/prompt/prompt.h"
#include "returns/certificates/history_by_code.h"
#include "setup/periods/pay_periods.h"

#include <algorithm>

namespace velder {

namespace {

// Compares the payroll's listed periods with a tax period and words the outcome for the clerk.
// certificatesMayBeMade() drives it: taxPeriodHeld() reads the periods and the history by query,
// sorts them into years and finds the days not covered, and the result leads to a refusal, a
// warning or silence. Stretches of days include both their first and their last day throughout.
// Nothing is written to the database here.
struct ListedPeriod {
    QDate begin;
    QDate end;
    bool posted = false;
};

QDate dateOf(const Query &query, const QString &column)
{
    // The first ten characters are the date, so "2024-02-29 00:00:00" and "2024-02-29" give the
    // same day. A null or otherwise unreadable value gives an invalid date, which the caller tests
    // for.
    return QDate::fromString(query.value(column).toString().left(10), Qt::ISODate);
}

QList<ListedPeriod> listedPeriods(Databases &databases, const QString &folder)
{
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT Begindatum, Einddatum, Opdateer FROM {db}.PERIODES"));
    query.open();
    QList<ListedPeriod> periods;
    for (query.first(); !query.eof(); query.next()) {
        const QDate end = dateOf(query, QStringLiteral("Einddatum"));
        // Every period in the list has a valid last day; taxPeriodHeld() relies on this when it
        // takes the tax year without a test.
        if (!end.isValid())
            continue;
        const QDate begin = dateOf(query, QStringLiteral("Begindatum"));
        // Keeps begin <= end: a period with no first day, or one later than its last, shrinks to
        // its last day alone. Posted means exactly "JA", capitals included.
        periods.append({begin.isValid() && begin <= end ? begin : end, end,
                        query.value(QStringLiteral("Opdateer")).toString() == u"JA"});
    }
    return periods;
}

bool holdsHistoryOfNoPeriod(Databases &databases, const QString &folder)
{
    // Asks whether one such row exists, hence the constant and LIMIT 1. A history row with a null
    // Periode matches no period and counts as well.
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT 1 AS Found FROM {db}.Trsaksie AS h WHERE NOT EXISTS "
                                "(SELECT 1 FROM {db}.PERIODES AS p WHERE p.Periodenr = h.Periode) "
                                "LIMIT 1"));
    query.open();
    return !query.eof();
}

void addYear(QList<int> &years, int year)
{
    // Keeps the list rising and free of duplicates, the order in which yearsText() prints it.
    if (!years.contains(year)) {
        years.append(year);
        std::sort(years.begin(), years.end());
    }
}

// The days of first..last that none of `covered` holds.
QList<DayStretch> uncovered(QDate first, QDate last, QList<DayStretch> covered)
{
    // Sorted by first day, one sweep is enough. For 1 March to 31 May with March and May covered:
    // March moves `next` to 1 April, May starts later, so 1 to 30 April is lacking, and `next`
    // becomes 1 June, past the end.
    std::sort(covered.begin(), covered.end());
    QList<DayStretch> lacking;
    QDate next = first; // the first day not yet known covered
    for (const DayStretch &days : covered) {
        // A stretch that ended before `next` adds nothing, and using it would move `next`
        // backwards and report covered days as lacking.
        if (days.second < next)
            continue;
        // The gap is cut at `last`, because a covered stretch may begin after the tax period has
        // ended.
        if (days.first > next)
            lacking.append({next, std::min(days.first.addDays(-1), last)});
        next = days.second.addDays(1);
        if (next > last)
            return lacking;
    }
    // Reached when the stretches end before `last`; with none at all this is the whole tax period.
    lacking.append({next, last});
    return lacking;
}

QString yearsText(const QList<int> &years)
{
    QStringList named;
    for (int year : years)
        named << QString::number(year);
    // The list must not be empty, as takeLast() needs an entry; callers test first. 2022, 2023 and
    // 2024 read "tax years 2022, 2023 and 2024".
    if (named.size() == 1)
        return QStringLiteral("tax year ") + named.first();
    const QString last = named.takeLast();
    return QStringLiteral("tax years %1 and %2").arg(named.join(QStringLiteral(", ")), last);
}

QString daysText(const DayStretch &days)
{
    return periodDaysText(days.first, days.second);
}

} // namespace

TaxPeriodHeld taxPeriodHeld(Databases &databases, const QString &payrollFolder, QDate first,
                            QDate last)
{
    TaxPeriodHeld held;
    QList<DayStretch> covered;
    for (const ListedPeriod &period : listedPeriods(databases, payrollFolder)) {
        const int year = *periodTaxYear(period.end); // the list holds periods with a last day
        addYear(held.listedYears, year);
        if (period.posted)
            addYear(held.postedYears, year);
        // The last day decides. For a tax period ending 29 February 2024, a period of 26 February
        // to 25 March belongs to the next one, yet it covers 26 to 29 February here, posted or
        // not.
        const bool ofTheTaxPeriod = first <= period.end && period.end <= last;
        held.anyPosted = held.anyPosted || (ofTheTaxPeriod && period.posted);
        // An open period of the tax period is one its history lacks; another
        // tax period's days are none of this one's.
        if (period.posted || !ofTheTaxPeriod)
            covered.append({period.begin, period.end});
    }
    held.historyOfNoPeriod = holdsHistoryOfNoPeriod(databases, payrollFolder);
    // With nothing posted `lacking` stays empty, so an empty list means full coverage only
    // together with anyPosted.
    if (held.anyPosted)
        held.lacking = uncovered(first, last, covered);
    return held;
}

QString noPeriodOfTheTaxYearText(int taxYear, QDate first, QDate last, const TaxPeriodHeld &held,
                                 const QString &nothingDone)
{
    const QString where =
        !held.postedYears.isEmpty()
            ? QStringLiteral("its posted periods are in %1").arg(yearsText(held.postedYears))
        : !held.listedYears.isEmpty() ? QStringLiteral("its periods are in %1, none posted yet")
                                            .arg(yearsText(held.listedYears))
                                      : QStringLiteral("it has no periods");
    // The first arg() fills both places of %1; the second call fills %2 to %4 in one go, so a
    // percent sign inside those texts is not taken for a marker.
    return QStringLiteral("This payroll holds no posted period of tax year %1 (%2): %3. Choose "
                          "the tax year of its periods on the Tax Period page, or make tax year "
                          "%1's certificates in the payroll that holds its periods. %4")
        .arg(taxYear)
        .arg(daysText({first, last}), where, nothingDone);
}

QString lackingPeriodsText(int taxYear, const QList<DayStretch> &lacking)
{
    QStringList stretches;
    for (const DayStretch &days : lacking)
        stretches << daysText(days);
    return QStringLiteral("This payroll holds no posted period of tax year %1 for %2: the "
                          "certificates hold only the periods it posted.")
        .arg(taxYear)
        .arg(stretches.join(QStringLiteral(", ")));
}

bool certificatesMayBeMade(Session &session, QDate first, QDate last, const QString &nothingDone)
{
    if (!first.isValid() || !last.isValid() || last < first)
        return true;
    const TaxPeriodHeld held = taxPeriodHeld(session.databases, session.payrollFolder, first, last);
    const int taxYear = certificateTaxYear(first);
    // History of unlisted periods is enough to go on. In that case `lacking` is empty and no
    // warning follows either.
    if (!held.anyPosted && !held.historyOfNoPeriod) {
        session.prompt.error(noPeriodOfTheTaxYearText(taxYear, first, last, held, nothingDone));
        return false;
    }
    if (!held.lacking.isEmpty())
        session.prompt.warn(lackingPeriodsText(taxYear, held.lacking));
    return true;
}

} // namespace velder
