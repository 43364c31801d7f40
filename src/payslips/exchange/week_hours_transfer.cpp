// The week's hours copied row by row through the data module's pay sheet, so
// that its record rules and calculated fields follow the new day cells.
#include "payslips/exchange/week_hours_transfer.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "core/shown_employee.h"
#include "data/data_module.h"
#include "payslips/exchange/pay_sheet_imports.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <array>
#include <optional>
#include <utility>

namespace velder {

namespace {

// The weekly hours tables of weeks 1 to 5.
constexpr Table DataModule::*WeekTables[] = {
    &DataModule::weekOneHours, &DataModule::weekTwoHours, &DataModule::weekThreeHours,
    &DataModule::weekFourHours, &DataModule::weekFiveHours};

// A day of the week table and the suffix of its pay-sheet cell.
constexpr std::array<std::pair<const char *, const char *>, 7> Days = {{
    {"Ma", "M"},
    {"Di", "T"},
    {"Wo", "W"},
    {"Do", "Th"},
    {"Vr", "F"},
    {"Sa", "S"},
    {"So", "Su"},
}};

void checkWeek(int week)
{
    if (week < FirstClockWeek || week > LastClockWeek)
        throw Error(QStringLiteral("There is no clock week %1: the weeks are %2 to %3.")
                        .arg(week)
                        .arg(FirstClockWeek)
                        .arg(LastClockWeek));
}

void copyDays(Table &weekTable, Table &paySheet, int week)
{
    paySheet.edit();
    for (const auto &[day, cell] : Days)
        paySheet.field(QString::number(week) + QLatin1String(cell))
            .setFloat(weekTable.field(QLatin1String(day)).asFloat());
    paySheet.post();
}

} // namespace

QString weekHoursQuestion(int week, bool eng)
{
    return pick(eng, QStringLiteral("Dra ure oor vanaf week%1 - is u seker?"),
                QStringLiteral("Carry hours over from week%1 - are you sure?"))
        .arg(week);
}

bool copyWeekHours(Prompt &prompt, DataModule &data, int week)
{
    checkWeek(week);
    requireOpenPaySheet(data);
    if (askDefaultNo(prompt, weekHoursQuestion(week, data.session().english),
                     QuestionKind::Information) != Answer::Yes)
        return false;
    Table &paySheet = data.paySheet;
    Table &weekTable = data.*WeekTables[week - FirstClockWeek];
    const ScopedOpen weekOpen(weekTable);
    const KeepShownEmployee keepShown(paySheet);
    Transaction transaction(data.session().databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        if (weekTable.findKey({paySheet.field(QStringLiteral("Nommer")).asInteger()}))
            copyDays(weekTable, paySheet, week);
    transaction.commit();
    return true;
}

} // namespace velder
