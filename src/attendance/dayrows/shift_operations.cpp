// Shifts of the register's day rows.
#include "attendance/dayrows/shift_operations.h"

#include "attendance/shift_patterns.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <functional>

namespace velder {

namespace {

const QString ShiftField = QStringLiteral("Shift");

// Over each employee the filter lets through, with his day rows current in
// `attendanceRegister`.
void walkEmployees(DataModule &data, const QString &question,
                   const std::function<void(Table &)> &change)
{
    Session &session = data.session();
    if (askDefaultNo(session.prompt, question, QuestionKind::Information) != Answer::Yes)
        return;
    Table &paySheet = data.paySheet;
    Table &days = data.paySheetHours;
    // Both tables have to be open before the walk: the register supplies the rows to change, the
    // period day table the hours for them.
    for (Table *table : {&data.attendanceRegister, &days})
        if (!table->isActive())
            table->open();
    Transaction transaction(session.databases);
    // Moving the pay sheet brings the next employee's rows into the register table, which is why
    // the same table is passed each time.
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        change(data.attendanceRegister);
    transaction.commit();
    paySheet.first();
    session.prompt.inform(QStringLiteral("Done!"));
}

// Without a shift the row keeps the one it has and only its hours are renewed.
void setShift(Table &dayRow, Table &days, const std::optional<int> &shift)
{
    dayRow.edit();
    if (shift)
        dayRow.field(ShiftField).setInteger(*shift);
    // This must follow the setting of the shift, as it reads the shift back from the row to choose
    // the column.
    normalHoursByShift(dayRow, days);
    dayRow.post();
}

void everyDay(Table &rows, Table &days, const std::optional<int> &shift)
{
    for (rows.first(); !rows.eof(); rows.next())
        setShift(rows, days, shift);
}

} // namespace

void normalHoursByShift(Table &dayRow, Table &days)
{
    // The search moves the cursor of the period day table. If the date is not found, the row's
    // hours stay, but setShift() still posts its shift.
    if (!days.locate({QStringLiteral("Date")}, {dayRow.field(QStringLiteral("Date")).asDate()}))
        return;
    const ShiftPattern &pattern = shiftPattern(int(dayRow.field(ShiftField).asInteger()));
    dayRow.field(QStringLiteral("NHrs")).setFloat(days.field(pattern.dayColumn).asFloat());
}

void setShiftForPeriod(DataModule &data, int shift)
{
    walkEmployees(data, QStringLiteral("Set SHIFTS to filtered WORKGROUPS?"),
                  [&data, shift](Table &rows) { everyDay(rows, data.paySheetHours, shift); });
}

void setShiftForDate(DataModule &data, int shift, const QDate &date)
{
    walkEmployees(data, QStringLiteral("Set SHIFT for SELECTED DATE to filtered WORKGROUPS?"),
                  [&data, shift, date](Table &rows) {
                      // An employee without a row for the date is passed over; no row is added.
                      if (rows.locate({QStringLiteral("Date")}, {date}))
                          setShift(rows, data.paySheetHours, shift);
                  });
}

void updateManualShifts(DataModule &data)
{
    // Passing no shift keeps the typed shifts, while the hours are taken afresh from the period
    // day table.
    walkEmployees(data, QStringLiteral("Update Manual SHIFT Entries?"),
                  [&data](Table &rows) { everyDay(rows, data.paySheetHours, std::nullopt); });
}

} // namespace velder
