// The tax adjustment's figures of one employee.
#include "payrun/taxadjust/tax_adjustment_figures.h"

#include "core/account_roles.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"

#include <algorithm>

namespace velder {

namespace {

// Works out one employee's figures from plain values, with no table access and no state kept
// between calls. daysEmployed and periodsWorked turn his service periods into days and then into a
// fractional number of periods, while addHistoryRow builds up the totals that adjustedLines and
// adjustedPaye read. Those two must therefore wait until the history rows have been added. Dates
// that cannot be counted raise Error.
Error incorrectDates(int nommer)
{
    return Error(QStringLiteral("Nommer %1 employment/dismissal dates are incorrect. Please fix")
                     .arg(nommer));
}

} // namespace

void checkEngaged(int nommer, const QList<ServicePeriod> &periods, bool eng)
{
    if (periods.isEmpty() || periods.first().Indiensdatum.isNull())
        throw Error(pick(eng,
                         QStringLiteral("Werknemer %1 het nie 'n datum van indiensneming nie."),
                         QStringLiteral("Employee %1 has no date of engagement."))
                        .arg(nommer));
}

// An open period ends on the last chosen day for the count. A second open one raises even when it
// lies outside the chosen periods, because it is counted before any clipping.
int daysEmployed(int nommer, const QList<ServicePeriod> &periods, const ChosenPeriods &chosen)
{
    if (periods.isEmpty() || periods.first().Indiensdatum.isNull())
        throw incorrectDates(nommer);
    int open = 0;
    qint64 days = 0;
    for (const ServicePeriod &period : periods) {
        QDate end = period.Ontslagdatum;
        if (end.isNull()) {
            end = chosen.end;
            if (++open > 1)
                throw Error(QStringLiteral("Nommer %1 has more than one incomplete date of "
                                           "dismissal. Please correct.")
                                .arg(nommer));
        }
        // Service is clipped to the chosen periods and both end days count: with March and April
        // chosen, 15 March to 10 April gives 26 + 1 = 27 days.
        const QDate start = std::max(period.Indiensdatum, chosen.begin);
        end = std::min(end, chosen.end);
        if (end >= chosen.begin && start <= chosen.end)
            days += start.daysTo(end) + 1;
    }
    // Only a row dismissed before it was engaged can pull the sum below zero: engaged 20 March and
    // dismissed 10 March adds -9.
    if (days < 0)
        throw incorrectDates(nommer);
    return int(days);
}

void addHistoryRow(TaxAdjustmentRecord &record, int account, Money debit, Money credit)
{
    if (account < 1 || account > RecordAccounts)
        return;
    // A debit of 50 adds 50 to account 11 but takes 50 off account 3.
    record.totals[account - 1] +=
        account <= AccountRole::LastEarning ? credit - debit : debit - credit;
}

double periodsWorked(int days, const ChosenPeriods &chosen)
{
    const int inPeriods = chosen.days();
    // Converting days first avoids integer division: 27 days of 61 in 2 periods give 0.885, not 0.
    return inPeriods > 0 ? double(days) * chosen.count / inPeriods : 0;
}

PayeRow adjustedLines(const TaxAdjustmentRecord &record, const PayeRow &current,
                      AdjustmentYear year)
{
    const bool withCurrent = year == AdjustmentYear::Current;
    // Starting from a copy keeps the current pay sheet's codes on the other deduction lines, for
    // the previous year too.
    PayeRow lines = current;
    for (int line = 0; line < 10; ++line) {
        lines.lineAmounts[line] =
            record.totals[line] + (withCurrent ? current.lineAmounts[line] : Money());
        const int account = deductionAccount(line);
        const bool totalOnly = account == AccountRole::Paye || account == AccountRole::Uif;
        lines.Bedrag[line] =
            record.total(account) + (withCurrent && !totalOnly ? current.Bedrag[line] : Money());
        // PAYE and UIF come off as they are, whatever their codes.
        if (totalOnly)
            lines.Kode[line].clear();
    }
    lines.Medcapped = withCurrent ? current.Medcapped : Money();
    return lines;
}

Money adjustedPaye(Money tax, const TaxAdjustmentRecord &record, Money creditsGiven, Money credit)
{
    // Nothing stops the result at zero: tax 5000 less 5000 paid, 300 given and 150 now is -450.
    return tax - record.total(AccountRole::Paye) - creditsGiven - credit;
}

} // namespace velder
