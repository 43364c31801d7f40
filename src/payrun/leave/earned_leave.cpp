// "Calc Leave": one leave row per paid pay sheet posted in the period.
#include "payrun/leave/earned_leave.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/pay_marks.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/money/typed_amount.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/leave_days.h"
#include "setup/payrules/overtime_settings.h"

#include <QLocale>

namespace velder {

namespace {

// N as typed, in the clerk's notation; a fifth decimal rounds.
std::optional<double> typedDivisor(const QString &text)
{
    const std::optional<Money> number =
        readTypedAmount(text.trimmed(), QLocale(), ExtraDecimals::Rounded);
    return number ? std::optional(number->toDouble()) : std::nullopt;
}

QDate periodDate(const Query &periods, const char *field)
{
    // Expects ISO text such as 2024-03-01; anything else gives an invalid date.
    return QDate::fromString(periods.value(QString::fromLatin1(field)).toString(), Qt::ISODate);
}

// The hours worked are divided by N, and then, when the leave is in days, by
// the hours of a day of his leave, the day typed serving whoever has no day
// or week of his own and is not paid by the day.
struct Divisors {
    double hoursWorked = 1;
    std::optional<LeaveDays> days;

    // With N at 17, 85 hours worked earn 85 / 17 = 5 hours of leave. When leave is in days and the
    // employee's day is 8 hours, that becomes 5 / 8 = 0.625 of a day.
    double leaveOf(qint64 employee, double hours) const
    {
        const double leave = hours / hoursWorked;
        return days ? leave / days->dayOf(employee) : leave;
    }
};

// Nothing, with the reason said, when an input is wrong.
std::optional<Divisors> divisorsOf(DataModule &data, const LeaveCalcRule &rule)
{
    Session &session = data.session();
    const std::optional<double> hours = typedDivisor(rule.hoursWorked);
    // N is a divisor, so zero and negative numbers are refused along with unreadable text.
    if (!hours || *hours <= 0) {
        session.prompt.error(pick(session.english,
                                  QStringLiteral("N moet 'n getal groter as 0 wees"),
                                  QStringLiteral("N must be a number above 0")));
        return std::nullopt;
    }
    // The hours per day are read only for leave in days, so a wrong entry there does not stop a
    // calculation in hours.
    if (!rule.convertToDays)
        return Divisors{*hours, std::nullopt};
    const std::optional<double> perDay = typedHoursPerDay(rule.hoursPerDay);
    if (!perDay) {
        session.prompt.error(
            unusableHoursPerDayText(QStringLiteral("Hours per day"), rule.hoursPerDay));
        return std::nullopt;
    }
    return Divisors{*hours, LeaveDays(data, *perDay)};
}

bool choicesMade(Session &session, const LeaveCalcOptions &options)
{
    // Reports the first missing choice and stops, so the user sees one message at a time. A true
    // result lets calcLeave() dereference all three options.
    if (!options.Periode) {
        session.prompt.error(pick(session.english, QStringLiteral("Kies eers 'n periode"),
                                  QStringLiteral("Choose a period first")));
        return false;
    }
    if (!options.firstEmployee || !options.lastEmployee) {
        session.prompt.error(pick(session.english, QStringLiteral("Kies eers die werkers"),
                                  QStringLiteral("Choose the workers first")));
        return false;
    }
    return true;
}

} // namespace

QStringList leavePeriodItems(DataModule &data)
{
    Query periods(data.session().databases);
    periods.setDatabaseFolder(data.periods.databaseFolder());
    periods.setSql(QStringLiteral(
        "SELECT Periodenr, Begindatum, Einddatum FROM {db}.PERIODES ORDER BY Periodenr"));
    periods.open();
    const QLocale locale;
    QStringList items;
    // The number must stay at the front of each item, because periodNumberOfItem() reads it back
    // from there.
    for (periods.first(); !periods.eof(); periods.next())
        items.append(
            QStringLiteral("%1 - %2 | %3")
                .arg(periods.value(QStringLiteral("Periodenr")).toString(),
                     locale.toString(periodDate(periods, "Begindatum"), QLocale::ShortFormat),
                     locale.toString(periodDate(periods, "Einddatum"), QLocale::ShortFormat)));
    return items;
}

std::optional<int> periodNumberOfItem(const QString &item)
{
    // Tries the longest lead first, or "12 - ..." would be read as period 1. Here "12 " fails on
    // the space, then "12" gives 12.
    for (const int length : {3, 2, 1}) {
        const QString lead = item.left(length);
        // left() returns the whole text when it is shorter than asked, so the length is checked.
        // An empty item therefore passes no round and gives nothing.
        bool digits = lead.size() == length;
        for (const QChar c : lead)
            digits = digits && c.isDigit() && c.unicode() < 128;
        if (digits)
            return lead.toInt();
    }
    return std::nullopt;
}

bool calcLeave(DataModule &data, const LeaveCalcOptions &options, const LeaveCalcRule &rule)
{
    Session &session = data.session();
    const QString folder = data.allPaymentHistory.databaseFolder();
    const std::optional<Divisors> divisors = divisorsOf(data, rule);
    // The divisors are checked before the choices, so a wrong N is reported first. Both checks
    // come before the queries, and a refusal leaves the leave table untouched.
    if (!divisors || !choicesMade(session, options))
        return false;
    Query period(session.databases);
    period.setDatabaseFolder(folder);
    period.setSql(QStringLiteral(
        "SELECT Begindatum, Einddatum FROM {db}.PERIODES WHERE Periodenr = :period"));
    period.bind(QStringLiteral(":period"), *options.Periode);
    period.open();
    period.first();
    const QDate first = period.eof() ? QDate() : periodDate(period, "Begindatum");
    const QDate last = period.eof() ? QDate() : periodDate(period, "Einddatum");

    Query posted(session.databases);
    posted.setDatabaseFolder(folder);
    // BETWEEN includes both the first and the last employee. A first number above the last matches
    // no pay sheets.
    posted.setSql(
        QStringLiteral("SELECT Nommer, UreGewerk FROM {db}.Bstaat1 WHERE Periode = :period "
                       "AND Nommer BETWEEN :first AND :last AND Betaal = :paid ORDER BY Nr"));
    posted.bind(QStringLiteral(":period"), *options.Periode);
    posted.bind(QStringLiteral(":first"), *options.firstEmployee);
    posted.bind(QStringLiteral(":last"), *options.lastEmployee);
    posted.bind(QStringLiteral(":paid"), PaidMark);
    posted.open();

    // The values given to insert() below must keep the order of these columns.
    RowInserter leave(session.databases, folder, QStringLiteral("LEAVE"),
                      {QStringLiteral("KlokNr"), QStringLiteral("BDatum"), QStringLiteral("EDatum"),
                       QStringLiteral("Inkrement")});
    // One commit follows all the inserts, so an error halfway is never followed by a commit of the
    // rows already added.
    Transaction transaction(session.databases);
    for (posted.first(); !posted.eof(); posted.next())
        leave.insert({posted.value(QStringLiteral("Nommer")), first, last,
                      divisors->leaveOf(posted.value(QStringLiteral("Nommer")).toLongLong(),
                                        posted.value(QStringLiteral("UreGewerk")).toDouble())});
    transaction.commit();
    // An open leave table is refreshed so that it shows the new rows; a closed one is left closed.
    // The result is true even when no paid sheet matched.
    if (data.leave.isActive())
        data.leave.refresh();
    return true;
}

} // namespace velder
