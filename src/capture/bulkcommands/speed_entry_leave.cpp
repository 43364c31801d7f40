// The leave posting of the speed entries.
#include "capture/bulkcommands/speed_entry_leave.h"

#include "capture/speedentry/speed_entry_walk.h"
#include "core/minimums/act_lines.h"
#include "core/minimums/hourly_wage.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/line_descriptions.h"
#include "data/paysheet/line_one_days.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payrun/leave/leave_totals.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/leave_days.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"
#include "setup/payrules/overtime_settings.h"

#include <cmath>
#include <functional>
#include <optional>

namespace velder {

namespace {

const QString Paid = QStringLiteral("Betaal");
const QStringList LeaveTaken{QStringLiteral("BV"), QStringLiteral("OV"), QStringLiteral("SV"),
                             QStringLiteral("MV"), QStringLiteral("Afwesig")};

// The sick-leave link's figures, read and checked before any row.
struct SickLeaveLink {
    int line = 0; // index of the linked account's line
    bool replace = true;
    bool asDays = true;                             // C
    LineOnePays pays;                               // how each employee's line 1 is paid
    std::function<double(qint64 number)> sickDayOf; // the hours of his sick day
    QString accountName;                            // the linked account's
};

// The hours of his sick day: as hours, the day his leave hours turn into
// (LeaveDays); as days, his ordinary day, the payroll's where he has none of
// his own.
std::function<double(qint64)> sickDays(DataModule &data, bool asDays, const LineOnePays &pays)
{
    if (asDays) {
        // Only a line 1 of hours counts a sick day's hours; read before any row.
        OrdinaryWeeks weeks(data, pays);
        if (pays.payroll() == LineOnePay::Hour)
            weeks.requirePayrollsDay();
        return [weeks](qint64 number) { return weeks.of(number).day; };
    }
    const LeaveDays days(
        data, readTypedHoursPerDay(readLeaveSettings(data.employees.databaseFolder()).hoursPerDay,
                                   QStringLiteral("Leave Setup > Hours per day")));
    return [days](qint64 number) { return days.dayOf(number); };
}

std::optional<SickLeaveLink> sickLeaveLink(DataModule &data, const SpeedLeavePosting &posting)
{
    if (posting.openingBalances || !posting.autoSickLeave)
        return std::nullopt;
    if (posting.linkedAccount < 4 || posting.linkedAccount > EarningAccountCount)
        throw Error(QStringLiteral("\"Auto Sick Leave Ajust\" is ticked, but no account is "
                                   "chosen to pay the sick days: choose account 4 to 10 under "
                                   "\"Link account\", or untick it. Nothing was written."));
    const bool asDays = readLeaveSettings(data.employees.databaseFolder()).convertToDays;
    LineOnePays pays(data);
    std::function<double(qint64)> sickDayOf = sickDays(data, asDays, pays);
    return SickLeaveLink{posting.linkedAccount - 1,
                         !posting.addToOldValues,
                         asDays,
                         std::move(pays),
                         std::move(sickDayOf),
                         accountNames(data).value(posting.linkedAccount)};
}

QString question(const SpeedLeavePosting &posting)
{
    const bool custom = posting.customBegin && posting.customEnd;
    if (posting.openingBalances)
        return custom ? QStringLiteral("Post opening balances with coustom dates?")
                      : QStringLiteral("Post opening balances with Pay Period dates?");
    return custom ? QStringLiteral("Post values to Leave File with coustom dates?")
                  : QStringLiteral("Post values to Leave File with Pay Period dates?");
}

bool holdsLeave(Table &row, bool openingBalances)
{
    if (openingBalances)
        return row.field(QStringLiteral("Verlofink")).asFloat() != 0;
    for (const QString &field : LeaveTaken)
        if (row.field(field).asFloat() != 0)
            return true;
    return false;
}

// The filtered unpaid rows whose leave the posting would empty unrecorded;
// true when there are none or the clerk goes on.
bool unpaidLeaveAccepted(DataModule &data, bool openingBalances)
{
    Table &paySheet = data.paySheet;
    QStringList lines;
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        if (paySheet.field(QStringLiteral("Betaal")).asString() != Paid &&
            holdsLeave(paySheet, openingBalances))
            lines.append(paySheet.field(QStringLiteral("Nommer")).asString() + QLatin1Char(' ') +
                         paySheet.field(QStringLiteral("Naam")).asString());
    paySheet.first();
    if (lines.isEmpty())
        return true;
    return answeredYes(
        data.session().prompt,
        QStringLiteral("These employees are not paid; their leave is cleared without a "
                       "leave-file row:\n") +
            lines.join(QLatin1Char('\n')));
}

QVariant typed(Table &row, const QString &field)
{
    const Field value = row.field(field);
    return value.isNull() ? QVariant() : QVariant(value.asFloat());
}

// Whether the sick days `sickDays` of paid employee `number` move onto the
// linked line: a salary pays its own.
bool movesSickDays(qint64 number, double sickDays, const SickLeaveLink &link)
{
    return sickDays != 0 && link.pays.of(number) != LineOnePay::Period;
}

bool movesSickDays(Table &row, const SickLeaveLink &link)
{
    return movesSickDays(row.field(QStringLiteral("Nommer")).asInteger(),
                         row.field(QStringLiteral("SV")).asFloat(), link);
}

// The units of line 1 each sick day of employee `number` moves out: a day,
// or the hours of his sick day.
double lineOnePerSickDay(qint64 number, const SickLeaveLink &link)
{
    return link.pays.of(number) == LineOnePay::Day ? 1 : link.sickDayOf(number);
}

// Line 1's quantity `lineOne` of employee `number` once his `sickDays` move
// out of it.  The hours they take are a product of binary fractions (3 days
// of 8.8 hours come to a shade over 26.4), so what is left within such a
// shade of nothing is nothing.
double lineOneLeft(qint64 number, double lineOne, double sickDays, const SickLeaveLink &link)
{
    constexpr double Shade = 1e-9; // of line 1's quantity
    const double left = lineOne - lineOnePerSickDay(number, link) * sickDays;
    return std::abs(left) <= Shade * std::abs(lineOne) ? 0 : left;
}

// What the checks before the posting read of a filtered pay-sheet row.
struct SickDayRow {
    qint64 number = 0;
    double lineOne = 0;
    double sickDays = 0;
    double linked = 0;         // the linked line's quantity
    QString linkedDescription; // and description
};

// Raises Error with `message` ("%1": the rows) naming the filtered paid
// rows whose sick days move where `fault` says why one cannot, each as
// "1 Adams J: " and the fault.  The rows are read with one statement.
void refuseSickDayRows(Table &paySheet, const SickLeaveLink &link,
                       const std::function<std::optional<QString>(const SickDayRow &row)> &fault,
                       const QString &message)
{
    const PaySheetLineFields &lines = paySheetLineFields();
    QStringList rows;
    paySheet.forEachRowValues(
        {QStringLiteral("Nommer"), Paid, QStringLiteral("Naam"), lines.Hoev[0],
         QStringLiteral("SV"), lines.Hoev[link.line], lines.descriptions[link.line]},
        [&](const QVariantList &values) {
            const SickDayRow row{values[0].toLongLong(), values[3].toDouble(), values[4].toDouble(),
                                 values[5].toDouble(), values[6].toString()};
            if (values[1].toString() != Paid || !movesSickDays(row.number, row.sickDays, link))
                return;
            if (const std::optional<QString> why = fault(row))
                rows.append(QStringLiteral("%1 %2: %3")
                                .arg(row.number)
                                .arg(values[2].toString().trimmed(), *why));
        });
    if (!rows.isEmpty())
        throw Error(message.arg(rows.join(QStringLiteral("; "))));
}

// Refuses, naming them, the rows whose line 1 holds less than their sick
// days would move out of it, which would leave it below nothing.
void requireSickDaysWithinLineOne(Table &paySheet, const SickLeaveLink &link)
{
    refuseSickDayRows(
        paySheet, link,
        [&link](const SickDayRow &row) -> std::optional<QString> {
            if (lineOneLeft(row.number, row.lineOne, row.sickDays, link) >= 0)
                return std::nullopt;
            return QStringLiteral("line 1 %1, %2 sick day(s)").arg(row.lineOne).arg(row.sickDays);
        },
        QStringLiteral("The sick days would take line 1 below nothing, as it does not hold them: "
                       "%1. Put the days or hours of the period, sick days with them, on line 1 "
                       "first, or untick \"Auto Sick Leave Ajust\", and post again. Nothing was "
                       "written."));
}

// Refuses, naming them, the rows where the sick days would replace, or be
// added to, a quantity of the linked line that a road described as other
// pay (the special post's "Saturday", the carry's "DagX2"): replaced, that
// pay would be lost; added, the line would pay both at the sick days' rate,
// yet be judged as that pay.
void requireLinkedLineFreeOfOtherPay(Table &paySheet, const SickLeaveLink &link)
{
    refuseSickDayRows(
        paySheet, link,
        [&link](const SickDayRow &row) -> std::optional<QString> {
            if (row.linked == 0 || !isRoadsLineDescription(row.linkedDescription))
                return std::nullopt;
            return QStringLiteral("line %1 %2, %3")
                .arg(link.line + 1)
                .arg(row.linkedDescription.trimmed())
                .arg(row.linked);
        },
        QStringLiteral("The sick days would %1 a line that pays something else: %2. Link "
                       "another account and post again. Nothing was written.")
            .arg(link.replace ? QStringLiteral("replace") : QStringLiteral("be added to"),
                 QStringLiteral("%1")));
}

// The sick days of a row whose line 1 is paid by the day or the hour move
// out of line 1 in its own unit: a day each, or the hours of his sick day;
// line k pays them as much as line 1 does, and where it pays nothing else,
// is described as its account.
void moveSickDays(Table &row, const SickLeaveLink &link)
{
    const PaySheetLineFields &lines = paySheetLineFields();
    const qint64 number = row.field(QStringLiteral("Nommer")).asInteger();
    const bool byTheDay = link.pays.of(number) == LineOnePay::Day;
    const double lineOneUnits = lineOnePerSickDay(number, link);
    const double sickDays = row.field(QStringLiteral("SV")).asFloat();
    const Money rate = row.field(lines.Tarief[0]).asMoney();
    Field quantity = row.field(lines.Hoev[link.line]);
    const double moved = link.asDays ? sickDays : link.sickDayOf(number) * sickDays;
    if (link.replace || quantity.asFloat() == 0)
        giveBackAccountName(row.field(lines.descriptions[link.line]), link.accountName);
    quantity.setFloat(link.replace ? moved : quantity.asFloat() + moved);
    const Money linkedRate =
        link.asDays ? rateOfHours(rate, lineOneUnits, 1, RateRounding::ToCurrency)
        : byTheDay  ? rateOfHours(rate, 1, link.sickDayOf(number), RateRounding::ToCurrency)
                    : rate;
    row.field(lines.Tarief[link.line]).setMoney(linkedRate);
    // Days marked stay days: they move out in days.
    setLineOneQuantity(row, lineOneLeft(number, row.field(lines.Hoev[0]).asFloat(), sickDays, link),
                       lineOneHoldsDays(row));
}

} // namespace

const QStringList &speedLeaveCells()
{
    static const QStringList cells{QStringLiteral("Afwesig"),  QStringLiteral("BV"),
                                   QStringLiteral("OV"),       QStringLiteral("SV"),
                                   QStringLiteral("MV"),       QStringLiteral("Opmerking"),
                                   QStringLiteral("Verlofink")};
    return cells;
}

bool postSpeedLeave(DataModule &data, const SpeedLeavePosting &posting, Progress *progress)
{
    Session &session = data.session();
    const std::optional<SickLeaveLink> link = sickLeaveLink(data, posting);
    if (link) {
        requireSickDaysWithinLineOne(data.paySheet, *link);
        requireLinkedLineFreeOfOtherPay(data.paySheet, *link);
    }
    if (!answeredYes(session.prompt, question(posting)))
        return false;
    if (!unpaidLeaveAccepted(data, posting.openingBalances))
        return false;
    LeaveDates period;
    if (posting.customBegin && posting.customEnd)
        period = {*posting.customBegin, *posting.customEnd};
    else
        period = companyLeaveDates(data);

    RowInserter leave(session.databases, data.leave.databaseFolder(), data.leave.tableName(),
                      {QStringLiteral("KlokNr"), QStringLiteral("BDatum"), QStringLiteral("EDatum"),
                       QStringLiteral("Inkrement"), QStringLiteral("BV"), QStringLiteral("OV"),
                       QStringLiteral("SV"), QStringLiteral("MV"), QStringLiteral("ASV"),
                       QStringLiteral("VerlofRede")});
    Transaction transaction(session.databases);
    walkRows(session.databases, data.paySheet, progress, [&](Table &row) {
        if (row.field(QStringLiteral("Betaal")).asString() != Paid)
            return;
        const QVariant employee = row.field(QStringLiteral("Nommer")).asInteger();
        if (posting.openingBalances) {
            if (holdsLeave(row, true))
                leave.insert({employee,
                              period.first,
                              period.last,
                              typed(row, QStringLiteral("Verlofink")),
                              {},
                              {},
                              {},
                              {},
                              {},
                              OpeningBalanceReason});
            return;
        }
        if (holdsLeave(row, false))
            leave.insert({employee,
                          period.first,
                          period.last,
                          {},
                          typed(row, QStringLiteral("BV")),
                          typed(row, QStringLiteral("OV")),
                          typed(row, QStringLiteral("SV")),
                          typed(row, QStringLiteral("MV")),
                          typed(row, QStringLiteral("Afwesig")),
                          row.field(QStringLiteral("Opmerking")).asString()});
        if (link && movesSickDays(row, *link))
            moveSickDays(row, *link);
    });
    // Leave earned is filed by the update, or here as an opening balance: a
    // posting of leave taken leaves it.
    walkRows(session.databases, data.paySheet, progress, [&posting](Table &row) {
        for (const QString &cell : speedLeaveCells())
            if (posting.openingBalances || cell != QLatin1String("Verlofink"))
                row.field(cell).clear();
    });
    transaction.commit();
    if (data.leave.isActive())
        data.leave.refresh();
    session.prompt.inform(QStringLiteral("Done"));
    return true;
}

} // namespace velder
