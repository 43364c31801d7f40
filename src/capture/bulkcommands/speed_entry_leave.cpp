// The leave posting of the speed entries.
#include "capture/bulkcommands/speed_entry_leave.h"

#include "capture/speedentry/speed_entry_settings.h"
#include "capture/speedentry/speed_entry_walk.h"
#include "core/minimums/hourly_wage.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/employee_line_one.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payrun/leave/leave_totals.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/overtime_settings.h"

#include <QSet>

namespace velder {

namespace {

const QString Paid = QStringLiteral("Betaal");
const QStringList LeaveTaken{QStringLiteral("BV"), QStringLiteral("OV"), QStringLiteral("SV"),
                             QStringLiteral("MV"), QStringLiteral("Afwesig")};

// The sick-leave link's figures, read and checked before any row.
struct SickLeaveLink {
    int line = 0; // index of the linked account's line
    bool replace = true;
    bool asDays = true; // C
    double factor = 0;  // F
    bool factorIsOne = false;
    double hoursPerDay = 0; // U, read only when the days become hours
};

std::optional<SickLeaveLink> sickLeaveLink(const SpeedLeavePosting &posting, const QString &folder)
{
    if (posting.openingBalances || !posting.autoSickLeave || posting.linkedAccount < 4 ||
        posting.linkedAccount > EarningAccountCount)
        return std::nullopt;
    const LeaveSettings settings = readLeaveSettings(folder);
    SickLeaveLink link;
    link.line = posting.linkedAccount - 1;
    link.replace = !posting.addToOldValues;
    link.asDays = settings.convertToDays;
    link.factor = readTypedHours(posting.factor);
    link.factorIsOne = posting.factor == QLatin1String("1"); // as text: "1.0" is not "1"
    if (!link.asDays)
        link.hoursPerDay = readTypedHoursPerDay(settings.hoursPerDay,
                                                QStringLiteral("Leave Setup > Hours per day"));
    return link;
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

void moveSickDays(Table &row, const SickLeaveLink &link)
{
    const PaySheetLineFields &lines = paySheetLineFields();
    const double sickDays = row.field(QStringLiteral("SV")).asFloat();
    const Money rate = row.field(lines.Tarief[0]).asMoney();
    Field quantity = row.field(lines.Hoev[link.line]);
    const double moved = link.asDays ? sickDays : link.hoursPerDay * sickDays;
    quantity.setFloat(link.replace ? moved : quantity.asFloat() + moved);
    const Money linkedRate = link.asDays ? currencyRound(link.factor * rate.toDouble())
                             : link.factorIsOne
                                 ? rateOfHours(rate, 1, link.hoursPerDay, RateRounding::ToCurrency)
                                 : rate;
    row.field(lines.Tarief[link.line]).setMoney(linkedRate);
    Field normal = row.field(lines.Hoev[0]);
    normal.setFloat(normal.asFloat() - link.factor * sickDays);
}

// Those whose line 1 is a period's wage, by number: no sick day comes off a
// salary, which pays them.  Raises lineOnePayNotChosenText() where the
// payroll never chose how line 1 is paid.
QSet<qint64> salariedEmployees(DataModule &data)
{
    const QString &folder = data.employees.databaseFolder();
    const LineOnePay payroll = payrollLineOnePay(folder);
    QSet<qint64> salaried;
    const auto employees = everyEmployeeLineOne(data.session().databases, folder);
    for (auto employee = employees.cbegin(); employee != employees.cend(); ++employee)
        if (employeeLineOnePay(payroll, employee->normalQuantity) == LineOnePay::Period)
            salaried.insert(employee.key());
    return salaried;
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
    const std::optional<SickLeaveLink> link = sickLeaveLink(posting, session.payrollFolder);
    const QSet<qint64> salaried = link ? salariedEmployees(data) : QSet<qint64>();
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
        if (link && row.field(QStringLiteral("SV")).asFloat() != 0 &&
            !salaried.contains(employee.toLongLong()))
            moveSickDays(row, *link);
    });
    walkRows(session.databases, data.paySheet, progress, [](Table &row) {
        for (const QString &cell : speedLeaveCells())
            row.field(cell).clear();
    });
    transaction.commit();
    if (data.leave.isActive())
        data.leave.refresh();
    session.prompt.inform(QStringLiteral("Done"));
    return true;
}

} // namespace velder
