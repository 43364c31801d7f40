// Hours gathered from posted periods, carried over and added to a line.
#include "payrun/paysheettools/hours_transfer.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/line_one_days.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "payslips/print/print_options.h"
#include "payslips/print/print_selection.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"
#include "setup/payrules/overtime_settings.h"

#include <QHash>
#include <cmath>
#include <optional>

namespace velder {

namespace {

QString quantityField(int line)
{
    return paySheetLineFields().Hoev[line - 1];
}

// The posted hours worked per employee over the company's period range.
QHash<qint64, double> postedHoursWorked(Session &session, DataModule &data)
{
    Table &company = data.company;
    company.first();
    Query query(session.databases);
    query.setDatabaseFolder(data.paySheet.databaseFolder());
    query.setSql(QStringLiteral("SELECT Nommer, TOTAL(UreGewerk) AS Hours FROM {db}.Bstaat1 "
                                "WHERE Periode BETWEEN :first AND :last GROUP BY Nommer"));
    query.bind(QStringLiteral(":first"), company.field("BPeriode").asInteger());
    query.bind(QStringLiteral(":last"), company.field("EPeriode").asInteger());
    query.open();
    QHash<qint64, double> hours;
    for (query.first(); !query.eof(); query.next())
        hours.insert(query.value(QStringLiteral("Nommer")).toLongLong(),
                     query.value(QStringLiteral("Hours")).toDouble());
    return hours;
}

// A quantity as a line keeps it, to a billionth of its unit: adding 0.1 to
// 0.2 gives 0.3, and taking 0.1 off 0.3 three times leaves none, not the
// binary remainder above or below it.
double lineQuantity(double quantity)
{
    return std::round(quantity * 1e9) / 1e9 + 0.0; // + 0.0: no "-0"
}

// Hours as days of each day-paid employee's day in his ordinary week, as
// "Convert Hrs->Days" turns them; the weeks are read when first asked.
class HoursAsDays {
public:
    explicit HoursAsDays(DataModule &data) : data_(data) {}

    // `hours` as days of `employee`'s day; none where he is not paid by the day.
    std::optional<double> of(qint64 employee, double hours)
    {
        if (!weeks_)
            weeks_.emplace(data_, LineOnePays(data_));
        if (weeks_->lineOneOf(employee) != LineOnePay::Day)
            return std::nullopt;
        return daysFromHours(hours, weeks_->of(employee).day);
    }

private:
    DataModule &data_;
    std::optional<OrdinaryWeeks> weeks_;
};

// "employee 4" or "employees 1, 5, 7".
QString employeesNamed(const QStringList &employees)
{
    return (employees.size() == 1 ? QStringLiteral("employee ") : QStringLiteral("employees ")) +
           employees.join(QStringLiteral(", "));
}

// "1 hour", "2.5 hours".
QString hoursText(double hours)
{
    return QString::number(hours) +
           (hours == 1 ? QStringLiteral(" hour") : QStringLiteral(" hours"));
}

// "1 day", "2.5 days".
QString daysText(double days)
{
    return QString::number(days) + (days == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
}

// "Done", the hours added to (or taken off) `line`, the employees whose line
// changed and those of them whose line 1 took them as days; that nothing
// changed where there are none.
QString hoursAddedText(double hours, int line, const QStringList &employees,
                       const QStringList &inDays)
{
    if (employees.isEmpty())
        return QStringLiteral("No paid employee is inside the ranges: nothing was changed.");
    const bool added = hours > 0;
    QString done = (added ? QStringLiteral("Done: %1 added to line %2 of %3")
                          : QStringLiteral("Done: %1 taken off line %2 of %3"))
                       .arg(hoursText(std::abs(hours)))
                       .arg(line)
                       .arg(employeesNamed(employees));
    if (!inDays.isEmpty())
        done += QStringLiteral("; for %1 line 1 holds days: the hours were %2 as days of %3")
                    .arg(employeesNamed(inDays),
                         added ? QStringLiteral("added") : QStringLiteral("taken off"),
                         inDays.size() == 1 ? QStringLiteral("his own day")
                                            : QStringLiteral("each one's own day"));
    return done + u'.';
}

} // namespace

void accumulateHoursWorked(Session &session, DataModule &data)
{
    const QHash<qint64, double> hours = postedHoursWorked(session, data);
    changePaySheetRows(session, data, QStringLiteral("Ure Opgehoop"), [&](Table &row) {
        row.field("UreOpgehoop").setFloat(hours.value(row.field("Nommer").asInteger()));
    });
    endOnFirstRow(data);
}

void carryAccumulatedHours(Session &session, DataModule &data, int line)
{
    if (!answeredYes(session, pick(session.english, CarryOverQuestion, CarryOverQuestionEnglish),
                     QuestionKind::Information))
        return;
    if (line < FirstCarriedLine || line > LastEarningLine)
        return;
    changePaySheetRows(session, data, QStringLiteral("Dra oor na hoev"), [&](Table &row) {
        row.field(quantityField(line)).setFloat(row.field("UreOpgehoop").asFloat());
    });
    endOnFirstRow(data);
}

void addHoursToLine(Session &session, DataModule &data, const QString &hours, int line,
                    const std::function<void()> &chooseRanges)
{
    if (line < 1 || line > LastEarningLine)
        throw Error(pick(session.english, QStringLiteral("Kies eers die verdienste rekening"),
                         QStringLiteral("Choose the earning line first")));
    if (!answeredYes(session, pick(session.english, AddHoursQuestion, AddHoursQuestionEnglish),
                     QuestionKind::Warning))
        return;
    const double added = readTypedSignedHoursIn(
        hours, pick(session.english, QStringLiteral("Ure"), QStringLiteral("Hours")));
    if (added == 0) {
        session.prompt.inform(NoHoursAdded);
        return;
    }
    chooseRanges();
    PrintOptions groups;
    const PayGroupRange range = checkedPayGroupRange(session.payrollFolder);
    groups.firstPayGroup = range.first;
    groups.lastPayGroup = range.last;
    const QString field = quantityField(line);
    HoursAsDays hoursAsDays(data);
    QStringList changed;
    QStringList inDays;
    QStringList belowNothing;
    Transaction transaction(session.databases);
    changePaySheetRows(
        session, data, QStringLiteral("Ure bytel"),
        [&](Table &row) {
            Field quantity = row.field(field);
            const qint64 number = row.field("Nommer").asInteger();
            // A line 1 a road left in days takes the hours as days, and stays days.
            const std::optional<double> days =
                line == 1 && lineOneHoldsDays(row) ? hoursAsDays.of(number, added) : std::nullopt;
            const double total = lineQuantity(quantity.asFloat() + days.value_or(added));
            const QString employee = row.field("Nommer").asString();
            if (added < 0 && total < 0)
                belowNothing.append(QStringLiteral("%1 (%2)").arg(
                    employee, days ? daysText(quantity.asFloat()) : hoursText(quantity.asFloat())));
            else if (days)
                setLineOneQuantity(row, total, true);
            else
                quantity.setFloat(total);
            changed.append(employee);
            if (days)
                inDays.append(employee);
        },
        printSelection(printRanges(data), groups));
    if (!belowNothing.isEmpty())
        throw Error(QStringLiteral("Taking %1 off line %2 would leave fewer than none for %3. "
                                   "Nothing was written.")
                        .arg(hoursText(-added))
                        .arg(line)
                        .arg(employeesNamed(belowNothing)));
    transaction.commit();
    session.prompt.inform(hoursAddedText(added, line, changed, inDays));
}

} // namespace velder
