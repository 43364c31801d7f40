// The reset modes as a table, one pay sheet's reset, and the walk over every
// pay sheet that stores them.
#include "payrun/posting/reset_pay_sheets.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/line_descriptions.h"
#include "data/paysheet/line_one_days.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/table/rising_key_finder.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/line_one_pay.h"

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
        if (mode.zeroQuantity && !quantityFromClock) {
            row.Hoev[line] = 0;
            row.quantityRenewed[line] = true;
        }
        if (mode.zeroRate)
            row.Tarief[line] = Money();
        if (mode.fromEmployee && employee) {
            if (!quantityFromClock) {
                row.Hoev[line] = employee->Werksure;
                row.quantityRenewed[line] = true;
                if (line == 0)
                    row.lineOneInDays = employee->lineOnePaidByTheDay;
            }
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

// The pay sheet's fields the reset reads and writes, found once for the walk.
struct ResetFields {
    explicit ResetFields(Table &paySheet)
        : resetModes(fieldsNamed(paySheet, paySheetLineFields().resetModes)),
          descriptions(fieldsNamed(paySheet, paySheetLineFields().descriptions)),
          deductionResetModes(fieldsNamed(paySheet, paySheetLineFields().deductionResetModes)),
          Hoev(fieldsNamed(paySheet, paySheetLineFields().Hoev)),
          Tarief(fieldsNamed(paySheet, paySheetLineFields().Tarief)),
          Bedrag(fieldsNamed(paySheet, paySheetLineFields().Bedrag)),
          balance(fieldsNamed(paySheet, balanceNames())), Nommer(paySheet.field("Nommer")),
          Betaal(paySheet.field("Betaal")), Verlofink(paySheet.field("Verlofink")),
          Magneetnr(paySheet.field("Magneetnr")), Periode(paySheet.field("Periode")),
          Stempel(paySheet.field(PaySheetStampField)), Opmerking(paySheet.field("Opmerking")),
          UreGewerk(paySheet.field("UreGewerk")),
          periodCells(
              fieldsNamed(paySheet, std::array<QString, 5>{"BV", "OV", "SV", "MV", "Afwesig"})),
          statuses(fieldsNamed(paySheet, StatusNames))
    {}

    // The balance each deduction line pays off, by the debt pairing.
    static std::array<QString, ResetLineCount> balanceNames()
    {
        std::array<QString, ResetLineCount> names;
        for (int line = 0; line < ResetLineCount; ++line)
            names[line] = deductionBalanceField(line + 1);
        return names;
    }

    // The statuses the employee takes from the pay sheet.
    inline static const std::array<QString, 3> StatusNames = {"WVF", "LBS", "Vakbond"};

    std::array<Field, ResetLineCount> resetModes, descriptions, deductionResetModes, Hoev, Tarief,
        Bedrag, balance;
    Field Nommer, Betaal, Verlofink, Magneetnr, Periode, Stempel, Opmerking;
    Field UreGewerk;                  // the hours worked, which ETI is claimed on
    std::array<Field, 5> periodCells; // the period's leave cells
    std::array<Field, 3> statuses;
};

// The employee's fields the reset reads and writes, found once for the walk.
struct EmployeeFields {
    explicit EmployeeFields(Table &master)
        : Werksure(master.field("Werksure")), Uurtarief(master.field("Uurtarief")),
          Aktief(master.field("Aktief")), Verlofinkrement(master.field("Verlofinkrement")),
          Magneetnr(master.field("Magneetnr")), Verlofbegin(master.field("Verlofbegin")),
          statuses(fieldsNamed(master, ResetFields::StatusNames))
    {}
    Field Werksure, Uurtarief, Aktief, Verlofinkrement, Magneetnr, Verlofbegin;
    std::array<Field, 3> statuses;
};

ResetRow resetRowFrom(const ResetFields &sheet)
{
    ResetRow row;
    for (int line = 0; line < ResetLineCount; ++line) {
        row.resetModes[line] = int(sheet.resetModes[line].asInteger());
        row.deductionResetModes[line] = int(sheet.deductionResetModes[line].asInteger());
        row.Hoev[line] = sheet.Hoev[line].asFloat();
        row.Tarief[line] = sheet.Tarief[line].asMoney();
        row.Bedrag[line] = sheet.Bedrag[line].asMoney();
        row.balance[line] = sheet.balance[line].asMoney();
    }
    row.Betaal = sheet.Betaal.asString();
    row.Verlofink = sheet.Verlofink.asFloat();
    row.Magneetnr = sheet.Magneetnr.asString();
    return row;
}

// Writes what the reset changed, the new period and the update's edit stamp
// `stamp`, which refuses an edit begun before (TableDef::editStamp); the
// balances follow on the post.  A line without the quantity a road
// described takes its account's name among `accountNames` back.
void storeResetRow(Table &paySheet, const ResetFields &sheet, int period, const QString &stamp,
                   const ResetRow &before, const ResetRow &row,
                   const QHash<int, QString> &accountNames)
{
    paySheet.edit();
    sheet.Periode.setInteger(period);
    sheet.Stempel.setString(stamp);
    for (int line = 0; line < ResetLineCount; ++line) {
        if (row.Hoev[line] != before.Hoev[line])
            sheet.Hoev[line].setFloat(row.Hoev[line]);
        if (row.quantityRenewed[line] || row.Hoev[line] == 0)
            giveBackAccountName(sheet.descriptions[line], accountNames.value(line + 1));
        if (row.Tarief[line] != before.Tarief[line])
            sheet.Tarief[line].setMoney(row.Tarief[line]);
        if (row.Bedrag[line] != before.Bedrag[line])
            sheet.Bedrag[line].setMoney(row.Bedrag[line]);
    }
    if (row.lineOneInDays)
        setLineOneQuantity(paySheet, row.Hoev[0], *row.lineOneInDays);
    else if (!lineOneHoldsDays(paySheet))
        // A mark of days line 1 no longer holds goes with its period, lest
        // hours typed later that happen to equal it pass for days.
        setLineOneQuantity(paySheet, row.Hoev[0], false);
    sheet.Betaal.setString(row.Betaal);
    sheet.Verlofink.setFloat(row.Verlofink);
    if (row.Magneetnr != before.Magneetnr)
        sheet.Magneetnr.setString(row.Magneetnr);
    for (const Field &cell : sheet.periodCells)
        cell.clear();
    // The new period's hours worked are what its own roads write, or else its
    // line 1: never the posted period's, which ETI would claim again.
    sheet.UreGewerk.setFloat(0);
    sheet.Opmerking.setString(QString());
    paySheet.post();
}

// The employee the pay sheet `number` is for, the master on his row; the
// master walks to him (the pay sheet lists its rows by number as the master
// does), so that the employees are read in blocks, not one statement a row.
// `payroll` is how the payroll pays line 1, none where it never chose.
std::optional<ResetEmployee> employeeOf(RisingKeyFinder &employees, const EmployeeFields &master,
                                        int number, std::optional<LineOnePay> payroll)
{
    if (!employees.find(number))
        return std::nullopt;
    const double normalQuantity = master.Werksure.asFloat();
    return ResetEmployee{normalQuantity,
                         master.Uurtarief.asMoney(),
                         master.Aktief.asString(),
                         master.Verlofinkrement.asFloat(),
                         master.Magneetnr.asString(),
                         lineOnePaidByTheDay(payroll, normalQuantity)};
}

// The master is on the employee's row.
void resetEmployee(Table &master, const EmployeeFields &employee, const ResetFields &sheet)
{
    master.edit();
    employee.Verlofbegin.setFloat(0);
    for (int status = 0; status < int(sheet.statuses.size()); ++status)
        employee.statuses[status].setString(sheet.statuses[status].asString());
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
    // The reset reads none of the figures: nothing is read for them on each
    // row, so that the walk's writes need not wait for the database.
    PaySheetFiguresPaused figures(data);
    const ResetFields sheet(paySheet);
    const EmployeeFields employee(master);
    RisingKeyFinder employees(master, QStringLiteral("Nommer"));
    const std::optional<LineOnePay> payroll = chosenLineOnePay(master.databaseFolder());
    const QString stamp = newPaySheetStamp(SheetChange::Updated, period);
    const QHash<int, QString> names = accountNames(data);
    QList<int> withoutEmployee;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const int number = int(sheet.Nommer.asInteger());
        const std::optional<ResetEmployee> found = employeeOf(employees, employee, number, payroll);
        if (found)
            resetEmployee(master, employee, sheet);
        else
            withoutEmployee.append(number);
        progress.step();
        const ResetRow before = resetRowFrom(sheet);
        ResetRow row = before;
        resetRow(row, found, clocking);
        storeResetRow(paySheet, sheet, period, stamp, before, row, names);
    }
    figures.resume();
    return withoutEmployee;
}

} // namespace velder
