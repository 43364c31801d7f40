// An employee's UIF figures from the payment history.
#include "returns/uif/uif_figures.h"

#include "core/account_roles.h"
#include "core/pay_frequencies.h"
#include "core/uif/uif_contribution.h"
#include "platform/db/table/table.h"
#include "platform/money/rounding.h"
#include "setup/periods/period_of_the_frequency.h"

#include <QLocale>
#include <algorithm>
#include <map>

namespace velder {

namespace {

// An account counts for UIF above this percentage.
constexpr double UifPercentFloor = 0.01;
constexpr qint64 MultiMonthFactor = 100;

using AccountSums = std::array<Money, EarningAccountCount>;

Money periodCeilingOf(Money monthly, const QString &payFrequency)
{
    return periodMonths(payFrequency).months > 0 ? periodUifCeiling(monthly, payFrequency)
                                                 : monthly;
}

} // namespace

UifAccounts readUifAccounts(Table &accounts, Table &company)
{
    UifAccounts read;
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const qint64 number = accounts.field("No").asInteger();
        if (number >= AccountRole::FirstEarning && number <= AccountRole::LastEarning)
            read.countsForUif[number - 1] = accounts.field("WVF").asFloat() > UifPercentFloor;
        else if (number == AccountRole::Uif)
            read.ceiling = accounts.field("Plafon").asMoney();
    }
    company.first();
    read.frequency = company.field("BetaalPeriode").asString();
    read.periodCeiling = periodCeilingOf(read.ceiling, read.frequency);
    return read;
}

void requirePeriodsOfTheCeiling(Databases &databases, const QString &folder,
                                const UifAccounts &accounts, PeriodRange range,
                                bool moreThanOneMonth)
{
    if (moreThanOneMonth)
        return;
    requirePeriodsOfTheFrequency(
        databases, folder, accounts.frequency, periodNumbers(range.first, range.last),
        QStringLiteral("its remuneration subject to UIF would be capped at the ceiling of such a "
                       "period. Choose periods of the pay frequency, or the pay frequency their "
                       "dates are, and run it again. No UIF figures were written."));
}

QString ceilingText(Money ceiling)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(ceiling.toDouble(), 'g', QLocale::FloatingPointShortest);
}

UifFigures uifFigures(Table &history, int employee, PeriodRange range, const UifAccounts &accounts,
                      bool moreThanOneMonth)
{
    history.setFilter(Filter::where(QStringLiteral("Periode"), Filter::LessOrEqual, range.last)
                          .andWhere(QStringLiteral("Periode"), Filter::GreaterOrEqual, range.first)
                          .andWhere(QStringLiteral("Klok"), Filter::Equal, employee));
    history.setFiltered(true);

    std::map<qint64, AccountSums> pays; // each pay period's earnings
    UifFigures figures;
    for (history.first(); !history.eof(); history.next()) {
        const qint64 account = history.field("Rekening").asInteger();
        const Money debit = history.field("Debiet").asMoney();
        const Money credit = history.field("Krediet").asMoney();
        if (account >= AccountRole::FirstEarning && account <= AccountRole::LastEarning) {
            Money &sum = pays[history.field("Periode").asInteger()][account - 1];
            sum = roundCents(sum + credit - debit);
        } else if (account == AccountRole::Uif) {
            figures.deduction = roundCents(figures.deduction + debit - credit);
        }
    }

    for (const auto &[period, earnings] : pays) {
        Money subject;
        for (int account = 0; account < EarningAccountCount; ++account) {
            figures.gross += earnings[account];
            if (accounts.countsForUif[account])
                subject += earnings[account];
        }
        figures.subject += std::min(subject, accounts.periodCeiling);
    }
    if (moreThanOneMonth)
        figures.subject = figures.deduction * MultiMonthFactor;
    return figures;
}

} // namespace velder
