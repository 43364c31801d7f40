// The reset modes as a table, one pay sheet's reset, and the walk over every
// pay sheet that stores them.
#include "payrun/posting/reset_pay_sheets.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// What a line's reset mode does to it.
struct ResetEffect {
    bool zeroQuantity;   // earning: quantity 0 (left to the time cards on lines 1-3)
    bool zeroRate;       // earning: rate 0
    bool fromEmployee;   // earning: normal hours (left to the time cards on lines 1-3) and rate
    bool zeroDeduction;  // deduction: amount 0
    bool loanInstalment; // deduction: trimmed to what is still owed
};

// 0 "Make account zero", 1 keep, 2 by formula, 3 loan instalment, 4 overtime
// (keep the rate), 5 keep the quantity, 6 from the employee file.
constexpr std::array<ResetEffect, ResetMode::Count> ResetModes = {{
    {true, true, false, true, false},
    {false, false, false, false, false},
    {false, false, false, false, false},
    {false, false, false, false, true},
    {true, false, false, false, false},
    {false, true, false, true, false},
    {false, false, true, true, false},
}};

constexpr ResetEffect KeepAll = {false, false, false, false, false};

const ResetEffect &modeOf(int mode)
{
    return mode >= 0 && mode < int(ResetModes.size()) ? ResetModes[mode] : KeepAll;
}

constexpr int ClockedLines = AccountRole::LastClocked;

void resetEarnings(ResetRow &row, const std::optional<ResetEmployee> &employee, bool clocking)
{
    for (int line = 0; line < ResetLineCount; ++line) {
        const ResetEffect &mode = modeOf(row.resetModes[line]);
        const bool quantityFromClock = clocking && line < ClockedLines;
        if (mode.zeroQuantity && !quantityFromClock)
            row.Hoev[line] = 0;
        if (mode.zeroRate)
            row.Tarief[line] = Money();
        if (mode.fromEmployee && employee) {
            if (!quantityFromClock)
                row.Hoev[line] = employee->Werksure;
            row.Tarief[line] = employee->Uurtarief;
        }
    }
}

void resetDeductions(ResetRow &row)
{
    for (int line = 0; line < ResetLineCount; ++line)
        if (modeOf(row.deductionResetModes[line]).zeroDeduction)
            row.Bedrag[line] = Money();
    // The posting left the balance owed after the next instalment: below 0
    // the instalment is more than is owed.
    for (int line = 0; line < ResetLineCount; ++line)
        if (modeOf(row.deductionResetModes[line]).loanInstalment && row.balance[line] < Money())
            row.Bedrag[line] = row.Bedrag[line] + row.balance[line];
    for (int line = 0; line < ResetLineCount; ++line)
        if (modeOf(row.deductionResetModes[line]).loanInstalment && row.Bedrag[line] < Money())
            row.Bedrag[line] = Money();
}

QString lineField(const char *name, int line)
{
    return QString::fromLatin1(name) + QString::number(line + 1);
}

ResetRow resetRowFrom(Table &paySheet)
{
    ResetRow row;
    for (int line = 0; line < ResetLineCount; ++line) {
        row.resetModes[line] = int(paySheet.field(lineField("Vas", line)).asInteger());
        row.deductionResetModes[line] = int(paySheet.field(lineField("A_Vas", line)).asInteger());
        row.Hoev[line] = paySheet.field(lineField("Hoev", line)).asFloat();
        row.Tarief[line] = paySheet.field(lineField("Tarief", line)).asMoney();
        row.Bedrag[line] = paySheet.field(lineField("Bedrag", line)).asMoney();
        row.balance[line] = paySheet.field(deductionBalanceField(line + 1)).asMoney();
    }
    row.Betaal = paySheet.field("Betaal").asString();
    row.Verlofink = paySheet.field("Verlofink").asFloat();
    row.Magneetnr = paySheet.field("Magneetnr").asString();
    return row;
}

// Writes what the reset changed, and the new period, which refuses an edit
// begun before (TableDef::editStamp); the balances follow on the post.
void storeResetRow(Table &paySheet, int period, const ResetRow &before, const ResetRow &row)
{
    paySheet.edit();
    paySheet.field("Periode").setInteger(period);
    paySheet.field(PaySheetStampField).setString(newPaySheetStamp(SheetChange::Updated, period));
    for (int line = 0; line < ResetLineCount; ++line) {
        if (row.Hoev[line] != before.Hoev[line])
            paySheet.field(lineField("Hoev", line)).setFloat(row.Hoev[line]);
        if (row.Tarief[line] != before.Tarief[line])
            paySheet.field(lineField("Tarief", line)).setMoney(row.Tarief[line]);
        if (row.Bedrag[line] != before.Bedrag[line])
            paySheet.field(lineField("Bedrag", line)).setMoney(row.Bedrag[line]);
    }
    paySheet.field("Betaal").setString(row.Betaal);
    paySheet.field("Verlofink").setFloat(row.Verlofink);
    if (row.Magneetnr != before.Magneetnr)
        paySheet.field("Magneetnr").setString(row.Magneetnr);
    for (const char *cell : {"BV", "OV", "SV", "MV", "Afwesig"})
        paySheet.field(cell).clear();
    paySheet.field("Opmerking").setString(QString());
    paySheet.post();
}

std::optional<ResetEmployee> employeeOf(Table &master, int number)
{
    if (!master.findKey({number}))
        return std::nullopt;
    return ResetEmployee{master.field("Werksure").asFloat(), master.field("Uurtarief").asMoney(),
                         master.field("Aktief").asString(),
                         master.field("Verlofinkrement").asFloat(),
                         master.field("Magneetnr").asString()};
}

// The master is on the employee's row.
void resetEmployee(Table &master, Table &paySheet)
{
    master.edit();
    master.field("Verlofbegin").setFloat(0);
    for (const char *status : {"WVF", "LBS", "Vakbond"})
        master.field(status).setString(paySheet.field(status).asString());
    master.post();
}

} // namespace

void resetRow(ResetRow &row, const std::optional<ResetEmployee> &employee, bool clocking)
{
    if (employee) {
        row.Verlofink = employee->Verlofinkrement;
        row.Betaal = employee->Aktief == QLatin1String("Aktief") ? QStringLiteral("Betaal")
                                                                 : QStringLiteral("Betaal nie");
        if (!employee->Magneetnr.trimmed().isEmpty())
            row.Magneetnr = employee->Magneetnr;
    } else {
        row.Betaal = QStringLiteral("Betaal nie");
    }
    resetEarnings(row, employee, clocking);
    resetDeductions(row);
}

QList<int> resetPaySheets(DataModule &data, int period, bool clocking, Progress &progress)
{
    Table &paySheet = data.paySheet;
    const ScopedOpen paySheetOpen(paySheet);
    paySheet.setFiltered(false);
    paySheet.setFilter({});
    progress.setLabel(ResetProgressLabel);
    progress.setMaximum(paySheet.recordCount());

    // A cursor of its own, so the employee view the screens show keeps its place.
    Table master(data.session().databases, data.employees.definition());
    master.setDatabaseFolder(data.employees.databaseFolder());
    master.setIndexName(QStringLiteral("SNumeries"));
    master.open();
    QList<int> withoutEmployee;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const int number = int(paySheet.field("Nommer").asInteger());
        const std::optional<ResetEmployee> employee = employeeOf(master, number);
        if (employee)
            resetEmployee(master, paySheet);
        else
            withoutEmployee.append(number);
        progress.step();
        const ResetRow before = resetRowFrom(paySheet);
        ResetRow row = before;
        resetRow(row, employee, clocking);
        storeResetRow(paySheet, period, before, row);
    }
    return withoutEmployee;
}

} // namespace velder
