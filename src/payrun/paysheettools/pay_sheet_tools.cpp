// The pay sheet's tools over every row.
#include "payrun/paysheettools/pay_sheet_tools.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/line_one_days.h"
#include "payrun/processing/process_command.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/money/rounding.h"
#include "platform/prompt/default_no.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"

#include <cmath>

namespace velder {

namespace {

// Changes quantities, rates and messages for the whole pay sheet at once, and carries rates back
// to the employee file. A tool first refuses what cannot be done, then asks a question whose
// default is No, and after a Yes writes its rows in a transaction; posting adjusted rates is the
// exception and asks nothing. Three tools hand a small change per row to one shared loop, which
// works on its own copy of the table so that the user's view does not move during the run. The
// open view is refreshed after the commit, and the two conversions then end on the first row.
void refreshView(Table &view)
{
    if (view.isActive())
        view.refresh();
}

} // namespace

// Anything other than a plain Yes counts as a refusal, so closing the question changes nothing.
bool answeredYes(Session &session, const QString &question, QuestionKind kind)
{
    return askDefaultNo(session.prompt, question, kind) == Answer::Yes;
}

void endOnFirstRow(DataModule &data)
{
    if (data.paySheet.isActive())
        data.paySheet.first();
}

// Divides the hours by the length of the day and rounds to two decimals: 45 hours in a day of 9
// give 5 days. The length of the day must not be zero.
double daysFromHours(double hours, double hoursPerDay)
{
    return roundCentsUpScaled(Money::fromDouble(hours), 1, hoursPerDay).toDouble();
}

double decimalHours(double hoursDotMinutes)
{
    // A negative quantity (a correction) converts as its size does.
    const double size = std::abs(hoursDotMinutes);
    // Splits the size into hours and minutes, the decimals being read as minutes: 7.45 is 7 hours
    // and 45 minutes, so 7 + 45 / 60 = 7.75, and -7.45 becomes -7.75.
    const double whole = std::trunc(size);
    const double minutes = size > whole ? (size - whole) * 100 : 0;
    // Rounding to two decimals also removes the small binary error left by the subtraction above;
    // 8.20 gives 8.33.
    const double hours = roundCents(whole + minutes / 60).toDouble();
    return hoursDotMinutes < 0 ? -hours : hours;
}

// Each row that passes the filter is put in edit, handed to `change` and posted, even when
// `change` leaves it as it was. The callback must therefore neither post nor move the table. If it
// throws, the commit is skipped.
void changePaySheetRows(Session &session, DataModule &data, const QString &label,
                        const std::function<void(Table &row)> &change, const Filter &rows)
{
    const auto paySheet =
        openTableIn(session.databases, data.paySheet.databaseFolder(), data.paySheet.tableName());
    // An empty filter means all rows.
    if (!rows.isEmpty()) {
        paySheet->setFilter(rows);
        paySheet->setFiltered(true);
    }
    const auto progress = session.prompt.progress(label);
    // Counted after the filter is set, so that the bar's length fits the rows the loop will visit.
    progress->setMaximum(paySheet->recordCount());
    {
        Transaction transaction(session.databases);
        for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
            paySheet->edit();
            change(*paySheet);
            paySheet->post();
            progress->step();
        }
        transaction.commit();
    }
    refreshView(data.paySheet);
}

void giveEnvelopeMessage(Session &session, DataModule &data)
{
    Table &messages = data.messages;
    // Refused before the question, so the user is not asked to confirm something that cannot be
    // done.
    if (!messages.isActive() || messages.isEmpty())
        throw Error(pick(session.english,
                         QStringLiteral("Daar is geen boodskap nie - tik eers een by "
                                        "\"Boodskappe\""),
                         QStringLiteral("There is no message - type one under \"Messages\" "
                                        "first")));
    // Taken once, before the question and the loop, so all rows receive the same text.
    const QString message = messages.field("Boodskap").asString();
    if (!answeredYes(session,
                     pick(session.english, EnvelopeMessageQuestion, EnvelopeMessageQuestionEnglish),
                     QuestionKind::Warning))
        return;
    changePaySheetRows(session, data, QStringLiteral("Huidige boodskap vir almal"),
                       [&](Table &row) { row.field("Koevert_boodskap").setString(message); });
}

void updateOvertimeRates(Session &session, DataModule &data)
{
    // What refuses is said before the question; the scale is read again
    // with the answer, whatever was saved while it was asked.
    overtimeScale(session, data);
    if (answeredYes(session,
                    pick(session.english, OvertimeRatesQuestion, OvertimeRatesQuestionEnglish),
                    QuestionKind::Warning))
        writeOvertimeRates(session, data.paySheet, overtimeScale(session, data));
}

void convertHoursToDays(Session &session, DataModule &data)
{
    const LineOnePays lineOnePays(data);
    const OrdinaryWeeks weeks(data, lineOnePays);
    // Only a payroll paying line 1 by the day has employees paid so: its day
    // is refused before the question, as each of them may need it.
    if (lineOnePays.payroll() == LineOnePay::Day)
        weeks.requirePayrollsDay();
    if (!answeredYes(session,
                     pick(session.english, HoursToDaysQuestion, HoursToDaysQuestionEnglish),
                     QuestionKind::Confirmation))
        return;
    int converted = 0;
    int left = 0;
    int inDays = 0;
    // An early return leaves the quantity alone and goes on to the next row. A row without a
    // quantity falls under none of the three counts, so their sum can be less than the number of
    // employees.
    changePaySheetRows(session, data, QStringLiteral("Ure na Dae omskakeling"), [&](Table &row) {
        const Field hours = row.field("Hoev1");
        if (hours.isNull())
            return;
        const qint64 number = row.field("Nommer").asInteger();
        if (lineOnePays.of(number) != LineOnePay::Day) {
            ++left;
            return;
        }
        // Keeps a second run from dividing again: a quantity of 5 days must not be divided by 9
        // once more.
        if (lineOneHoldsDays(row)) {
            ++inDays;
            return;
        }
        // Uses the day of this employee and not one for the whole payroll, so 40 hours become 5
        // days for someone working 8 hours a day and 4 for someone working 10.
        setLineOneQuantity(row, daysFromHours(hours.asFloat(), weeks.of(number).day), true);
        ++converted;
    });
    // Moves the view before the message appears, so the user sees the converted sheet behind it.
    endOnFirstRow(data);
    session.prompt.inform(
        pick(session.english,
             QStringLiteral("Na dae omgeskakel: %1 werknemers wat per dag betaal word, elkeen in "
                            "sy eie dag. Gelaat soos dit is: %2 wat per uur of 'n periode se "
                            "loon betaal word, en %3 wie se basiese hoeveelheid reeds dae is."),
             QStringLiteral("Converted to days: %1 employees paid by the day, each in his own "
                            "day. Left as they are: %2 paid by the hour or a period's wage, and "
                            "%3 whose basic quantity is already days."))
            .arg(converted)
            .arg(left)
            .arg(inDays));
}

void convertDecimalHours(Session &session, DataModule &data)
{
    if (!answeredYes(session, DecimalHoursQuestion, QuestionKind::Confirmation))
        return;
    changePaySheetRows(session, data, QStringLiteral("Hours dot minutes to decimal hours"),
                       [](Table &row) {
                           Field hours = row.field("Hoev1");
                           // An empty quantity stays empty and is not turned into a zero.
                           if (!hours.isNull())
                               hours.setFloat(decimalHours(hours.asFloat()));
                       });
    endOnFirstRow(data);
}

// Copies the pay sheet's first rate and quantity into each matching employee's hourly rate and
// normal hours. The statistics multiply those two fields for the planned cost, so a later
// calculation follows what is posted here.
void postAdjustedRates(Session &session, DataModule &data)
{
    const QString folder = data.paySheet.databaseFolder();
    const auto paySheet = openTableIn(session.databases, folder, data.paySheet.tableName());
    const auto employees = openTableIn(session.databases, folder, data.employees.tableName());
    const auto progress =
        session.prompt.progress(QStringLiteral("Pos aangepaste tariewe na personeel\u00EAer"));
    progress->setMaximum(paySheet->recordCount());
    {
        Transaction transaction(session.databases);
        for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
            // Stepped before the search, so that rows skipped for want of an employee still move
            // the bar to its end.
            progress->step();
            // A pay-sheet row whose number is not in the employee file is passed over, and no
            // employee is added for it.
            if (!employees->locate({QStringLiteral("Nommer")},
                                   {paySheet->field("Nommer").asInteger()}))
                continue;
            employees->edit();
            employees->field("Uurtarief").setMoney(paySheet->field("Tarief1").asMoney());
            employees->field("Werksure").setFloat(paySheet->field("Hoev1").asFloat());
            employees->post();
        }
        transaction.commit();
    }
    refreshView(data.employees);
}

} // namespace velder
