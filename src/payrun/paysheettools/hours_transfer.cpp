// Hours gathered from posted periods, carried over and added to a line.
#include "payrun/paysheettools/hours_transfer.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "payslips/print/print_options.h"
#include "payslips/print/print_selection.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/overtime_settings.h"

#include <QHash>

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
    const double added = readTypedHoursIn(
        hours, pick(session.english, QStringLiteral("Ure"), QStringLiteral("Hours")));
    chooseRanges();
    PrintOptions groups;
    const PayGroupRange range = checkedPayGroupRange(session.payrollFolder);
    groups.firstPayGroup = range.first;
    groups.lastPayGroup = range.last;
    const QString field = quantityField(line);
    changePaySheetRows(
        session, data, QStringLiteral("Ure bytel"),
        [&](Table &row) { row.field(field).setFloat(row.field(field).asFloat() + added); },
        printSelection(printRanges(data), groups));
    session.prompt.inform(AddHoursDone);
}

} // namespace velder
