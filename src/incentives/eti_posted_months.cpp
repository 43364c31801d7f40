// Which months the ETI steps take, by how far their periods are posted.
#include "incentives/eti_posted_months.h"

#include "core/emp_handover.h"
#include "core/processing/processing_record_file.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/recordrules/employee_rules.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/pay_periods.h"

#include <algorithm>

namespace velder {

namespace {

// Sorts a payroll's months by how far their periods are posted and tells the user which ones a
// step leaves out. byMonth folds the period list into one MonthPeriods per month, etiPostedMonths
// turns those into name lists without touching data or screen, and etiStepMonths feeds it the
// payroll's periods and shows the outcome. A refusal reaches the caller as an empty optional, so a
// step must stop there.
constexpr int December = 12;

struct MonthPeriods {
    int month = 0; // 1 = January
    int first = 0; // its first period's number
    QDate firstEnd;
    bool somePosted = false;
    bool someOpen = false;
    bool processedOpen = false; // holds the current period, processed and not posted

    // A month with nothing posted is neither whole nor left out unless it holds the processed
    // period. The two never overlap, since processedOpen is set only by an unposted period, which
    // also sets someOpen.
    bool whole() const { return somePosted && !someOpen; }
    bool leftOut() const { return (somePosted && someOpen) || processedOpen; }
};

// The months that have periods, in the order of their first period.
QList<MonthPeriods> byMonth(const QList<EtiPeriod> &periods, std::optional<int> processed)
{
    const EtiMonthRanges ranges = etiMonthRanges(periods);
    QList<MonthPeriods> months;
    for (int month = 1; month <= December; ++month) {
        MonthPeriods each;
        each.month = month;
        each.first = ranges.StartPer[month];
        for (const EtiPeriod &period : periods) {
            if (!ranges.contains(month, period.number))
                continue;
            if (period.number == each.first)
                each.firstEnd = period.end;
            (period.posted ? each.somePosted : each.someOpen) = true;
            // An empty `processed` equals no number, so without a processed current period this
            // never matches.
            if (!period.posted && period.number == processed)
                each.processedOpen = true;
        }
        if (each.somePosted || each.someOpen)
            months.append(each);
    }
    // The loop ran in calendar order, but a tax year starting in March has January as, say, period
    // 11 and March as period 1; sorting by first period puts March first.
    std::sort(months.begin(), months.end(),
              [](const MonthPeriods &a, const MonthPeriods &b) { return a.first < b.first; });
    return months;
}

QString monthName(const MonthPeriods &month)
{
    return QDate(month.firstEnd.year(), month.month, 1).toString(QStringLiteral("MMMM yyyy"));
}

// The current period when the last processing processed it; the update
// leaves the record, which then names a period no longer current.
std::optional<int> processedCurrentPeriod(DataModule &data)
{
    const std::optional<ProcessingRecord> record =
        readProcessingRecord(empHandOverFolder(data.session()));
    // The order matters: each test guards the dereference in the next one.
    if (!record || !record->period || *record->period != currentPeriodAsRecorded(data.company))
        return std::nullopt;
    return record->period->number;
}

QString otherYearName(const EtiPeriod &period)
{
    return QStringLiteral("Period %1: %2 (tax year %3)")
        .arg(period.number)
        .arg(periodDaysText(period.begin, period.end))
        .arg(taxYearFor(period.end, 0));
}

} // namespace

EtiPostedMonths etiPostedMonths(const QList<EtiPeriod> &periods, std::optional<int> processed)
{
    const QList<MonthPeriods> months = byMonth(periods, processed);
    EtiPostedMonths posted;
    // Wholly open months are not listed here, so takes() still answers true for them.
    for (const MonthPeriods &month : months)
        if (month.leftOut()) {
            posted.leftOut.append(month.month);
            posted.leftOutNames.append(monthName(month));
        }
    const bool someWhole = std::any_of(months.begin(), months.end(),
                                       [](const MonthPeriods &month) { return month.whole(); });
    // With March half posted and the rest open, the refusal names March; with nothing posted at
    // all, it names just the earliest month. An empty period list gives no refusal.
    if (!someWhole && !months.isEmpty())
        posted.refusal = posted.leftOutNames.isEmpty() ? QStringList{monthName(months.first())}
                                                       : posted.leftOutNames;
    for (const EtiPeriod &period : periodsOfAnotherTaxYear(periods))
        if (period.posted)
            posted.otherYear.append(otherYearName(period));
    return posted;
}

std::optional<EtiPostedMonths> etiStepMonths(DataModule &data)
{
    const EtiPostedMonths months =
        etiPostedMonths(readEtiPeriods(data.periods), processedCurrentPeriod(data));
    Prompt &prompt = data.session().prompt;
    // The refusal returns before the notes, so the user sees one message instead of the same
    // months twice.
    if (!months.refusal.isEmpty()) {
        prompt.error(QStringLiteral("ETI not processed. Post first the periods of:\n") +
                     months.refusal.join(u'\n'));
        return std::nullopt;
    }
    if (!months.leftOutNames.isEmpty())
        prompt.inform(EtiLeftOutNote + months.leftOutNames.join(u'\n'));
    if (!months.otherYear.isEmpty())
        prompt.inform(EtiOtherYearNote + months.otherYear.join(u'\n'));
    return months;
}

} // namespace velder
