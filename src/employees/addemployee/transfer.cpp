// The transfer of an employee from another payroll: its checks and steps.
#include "employees/addemployee/transfer.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "employees/dismissal/dismissal.h"
#include "employees/employee_keyed_tables.h"
#include "employees/employee_status.h"
#include "employees/employee_tables.h"
#include "employees/pay_file.h"
#include "platform/db/copies/field_copy.h"
#include "platform/db/copies/rows_between_folders.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"

#include <QDir>
#include <QMap>
#include <algorithm>
#include <array>

namespace velder {

const QStringList TransferSourceTables = {QStringLiteral("AANSTEL"), QStringLiteral("Ontslag"),
                                          QStringLiteral("BSTAAT"),  QStringLiteral("LEAVE"),
                                          QStringLiteral("SKULD1"),  QStringLiteral("SKULD2")};

namespace {

// The source tables' orders by employee number.
const QString PeriodsByNumber = QStringLiteral("Numeries");
const QString LeaveByNumber = QStringLiteral("Numeries");
const QString DebtsByNumber = QStringLiteral("Klok");

// A source employee's debts as they stood before anything was written: the
// balances of his pay-sheet row and of his debt accounts.
struct CarriedDebts {
    std::array<Money, DeductionLineCount> paySheetBalances{};
    QMap<int, Money> accountBalances; // account -> Balans
};

QString folderOf(const Session &session, const QString &payroll)
{
    return QDir(session.dataRoot).filePath(payroll);
}

QString missingTable(const QString &folder)
{
    for (const QString &table : TransferSourceTables)
        if (!Databases::folderHoldsTables(folder, {table}))
            return table;
    return {};
}

QString lacksTable(const QString &payroll, const QString &table)
{
    return QStringLiteral("The payroll %1 has no table \"%2\".").arg(payroll, table);
}

std::unique_ptr<Table> openOrdered(Databases &databases, const QString &folder,
                                   const QString &table, const QString &order)
{
    auto opened = openTableIn(databases, folder, table);
    if (!order.isEmpty())
        opened->setIndexName(order);
    return opened;
}

// A number as typed, in range; raises for anything else.
int readNumber(const QString &numberText)
{
    const int number = integerFromText(numberText);
    if (!isEmployeeNumber(number))
        throw Error(outOfRangeText(number));
    return number;
}

QSet<int> takenNumbers(DataModule &data)
{
    return numbersHoldingRecords(data.session().databases, data.employees.databaseFolder());
}

// Looked up in a view of its own: the employee form's view may show only
// the active employees.
bool employeeCarries(DataModule &data, int number)
{
    const auto employees = openOrdered(data.session().databases, data.employees.databaseFolder(),
                                       data.employees.tableName(), ByNumberIndex);
    return employees->findKey({number});
}

void showRange(Table &table, int number)
{
    table.setRange({number}, {number});
}

CarriedDebts readDebts(SourcePayroll &source, int number)
{
    CarriedDebts debts;
    if (source.paySheet().locate({QStringLiteral("Nommer")}, {number}))
        for (int line = 0; line < DeductionLineCount; ++line)
            debts.paySheetBalances[line] =
                source.paySheet().field(paySheetLineFields().balances[line]).asMoney();
    Table &balances = source.balances();
    showRange(balances, number);
    for (balances.first(); !balances.eof(); balances.next())
        debts.accountBalances.insert(int(balances.field("Rekening").asInteger()),
                                     balances.field("Balans").asMoney());
    balances.cancelRange();
    return debts;
}

// His pay-sheet row goes, he becomes inactive and his last service period
// ends the day before the transfer; without a period none is made.
void closeInSource(SourcePayroll &source, int number, const QDate &transferDate,
                   const QString &openPayroll)
{
    deletePaySheetRow(source.paySheet(), number);
    Table &employee = source.employees();
    employee.edit();
    employee.field("Aktief").setString(InactiveEmployee);
    employee.post();
    Table &periods = source.servicePeriods();
    showRange(periods, number);
    if (!periods.isEmpty()) {
        periods.last();
        periods.edit();
        periods.field("Ontslagdatum").setDate(transferDate.addDays(-1));
        periods.field("EquityReason")
            .setString(QStringLiteral("Transferred to payroll ") + openPayroll);
        periods.post();
    }
    periods.cancelRange();
}

// Every stored field by name, then what the transfer chose; the date of
// engagement stays the source's.
void copyMasterRecord(Table &employees, Table &source, int number, const TransferChoices &choices)
{
    employees.append();
    copyFieldsByName(source, employees);
    employees.field("Nommer").setInteger(number);
    employees.field("Werkspan").setString(choices.workGroup);
    employees.field("Posbenaming").setString(choices.jobTitle);
    markInService(employees, employees.field("Datum indiens").asDate());
    employees.post();
}

// Every row at once, under his new number: one statement however many he has.
void copyLeave(Databases &databases, Table &source, Table &leave, int sourceNumber, int number)
{
    copyRowsBetweenFolders(databases, leave.tableName(), QStringLiteral("KlokNr"),
                           source.databaseFolder(), sourceNumber, leave.databaseFolder(), number);
    leave.refresh();
}

// Points the debt balances at his row of the account; the transactions
// follow that row.
Table &debtBalanceRow(DataModule &data, int account, int number, const QString &sourcePayroll)
{
    if (!data.accounts.locate({QStringLiteral("No")}, {account}))
        throw Error(
            QStringLiteral("Account %1 of the payroll %2 is not an account of this payroll.")
                .arg(account)
                .arg(sourcePayroll));
    Table &balances = data.debts;
    if (!balances.locate({QStringLiteral("Klok")}, {number})) {
        balances.append();
        balances.field("Klok").setInteger(number);
        balances.field("Balans").setMoney(Money());
        balances.post();
    }
    return balances;
}

// His balance row of each account his transactions name, then every
// transaction at once under his new number.
void copyDebtTransactions(DataModule &data, SourcePayroll &source, int sourceNumber, int number)
{
    Table &from = source.transactions();
    showRange(from, sourceNumber);
    QSet<int> accounts;
    for (const QVariantList &row : from.valuesOfRows({QStringLiteral("Rekening")}))
        accounts.insert(row.value(0).toInt());
    from.cancelRange();
    QList<int> inOrder(accounts.begin(), accounts.end());
    std::sort(inOrder.begin(), inOrder.end());
    for (const int account : std::as_const(inOrder))
        debtBalanceRow(data, account, number, source.name());
    Table &transactions = data.debtPayments;
    copyRowsBetweenFolders(data.session().databases, transactions.tableName(),
                           QStringLiteral("Klok"), from.databaseFolder(), sourceNumber,
                           transactions.databaseFolder(), number);
    transactions.refresh();
}

void carryBalances(DataModule &data, const CarriedDebts &debts, int number,
                   const QString &sourcePayroll)
{
    for (auto balance = debts.accountBalances.begin(); balance != debts.accountBalances.end();
         ++balance) {
        Table &row = debtBalanceRow(data, balance.key(), number, sourcePayroll);
        row.edit();
        row.field("Balans").setMoney(balance.value());
        row.post();
    }
    Table &paySheet = data.paySheet;
    if (!paySheet.locate({QStringLiteral("Nommer")}, {number}))
        return;
    paySheet.edit();
    for (int line = 0; line < DeductionLineCount; ++line)
        paySheet.field(paySheetLineFields().balances[line]).setMoney(debts.paySheetBalances[line]);
    paySheet.post();
}

void writeImport(DataModule &data, SourcePayroll &source, const TransferChoices &choices,
                 int number, const CarriedDebts &debts)
{
    Session &session = data.session();
    Table &sourceEmployee = source.employees();
    if (choices.createPayslip && sourceEmployee.field("Aktief").asString() == ActiveEmployee)
        closeInSource(source, choices.sourceNumber, choices.transferDate, session.payrollName);
    copyMasterRecord(data.employees, sourceEmployee, number, choices);
    startServicePeriod(data.dismissals, number, choices.transferDate,
                       QStringLiteral("Transferred from: ") + source.name());
    if (!choices.createPayslip)
        return;
    writePayFile(data);
    if (choices.importLeave)
        copyLeave(session.databases, source.leave(), data.leave, choices.sourceNumber, number);
    if (choices.importAccounts) {
        copyDebtTransactions(data, source, choices.sourceNumber, number);
        carryBalances(data, debts, number, source.name());
    }
}

} // namespace

SourcePayroll::SourcePayroll(Session &session, const QString &name) : name_(name)
{
    const QString folder = folderOf(session, name);
    if (const QString missing = missingTable(folder); !missing.isEmpty())
        throw Error(lacksTable(name, missing));
    Databases &databases = session.databases;
    employees_ = openOrdered(databases, folder, TransferSourceTables[0], ByNumberIndex);
    servicePeriods_ = openOrdered(databases, folder, TransferSourceTables[1], PeriodsByNumber);
    paySheet_ = openOrdered(databases, folder, TransferSourceTables[2], {});
    leave_ = openOrdered(databases, folder, TransferSourceTables[3], LeaveByNumber);
    balances_ = openOrdered(databases, folder, TransferSourceTables[4], DebtsByNumber);
    transactions_ = openOrdered(databases, folder, TransferSourceTables[5], DebtsByNumber);
}

SourcePayroll::~SourcePayroll() = default;

std::optional<Refusal> checkSourcePayroll(const Session &session, const QString &chosen)
{
    if (chosen.isEmpty())
        return Refusal::warning(QStringLiteral("Select a Payroll first."));
    if (chosen == session.payrollName)
        return Refusal::warning(QStringLiteral("Can't select the same payroll."));
    if (const QString missing = missingTable(folderOf(session, chosen)); !missing.isEmpty())
        return Refusal::error(lacksTable(chosen, missing));
    return std::nullopt;
}

void showNumberAvailability(DataModule &data, const QString &numberText)
{
    const int typed = readNumber(numberText);
    const QSet<int> taken = takenNumbers(data);
    Prompt &prompt = data.session().prompt;
    if (!taken.contains(typed)) {
        prompt.inform(QStringLiteral("Number is available"));
        return;
    }
    for (int number = typed + 1; number <= HighestEmployeeNumber; ++number)
        if (!taken.contains(number)) {
            prompt.warn(
                QStringLiteral("Number already in use, next available number is %1.").arg(number));
            return;
        }
    throw Error(QStringLiteral("Every employee number from %1 to %2 is in use")
                    .arg(typed)
                    .arg(HighestEmployeeNumber));
}

std::optional<Refusal> checkImport(DataModule &data, SourcePayroll &source,
                                   const TransferChoices &choices)
{
    const int number = readNumber(choices.numberText);
    if (employeeCarries(data, number))
        return Refusal::warning(
            QStringLiteral("Number already in use, please enter a different number."));
    if (takenNumbers(data).contains(number))
        return Refusal::warning(heldByRemovedEmployee(number));
    if (!choices.transferDate.isValid())
        return Refusal::warning(QStringLiteral("Enter the transfer date."));
    if (choices.createPayslip && data.session().paySheetOpen)
        return Refusal::warning(QStringLiteral(
            "Close the pay sheet first: no payslip can be created while it is open."));
    if (!source.employees().findKey({choices.sourceNumber}))
        return Refusal::error(QStringLiteral("Employee %1 is not in the payroll %2.")
                                  .arg(choices.sourceNumber)
                                  .arg(source.name()));
    return std::nullopt;
}

void importEmployee(DataModule &data, SourcePayroll &source, const TransferChoices &choices)
{
    if (const auto refusal = checkImport(data, source, choices))
        throw Error(refusal->text);
    const int number = readNumber(choices.numberText);
    const bool carriesDebts = choices.createPayslip && choices.importAccounts;
    const CarriedDebts debts =
        carriesDebts ? readDebts(source, choices.sourceNumber) : CarriedDebts{};
    const ScopedOpen periodsOpen(data.dismissals);
    const ScopedOpen paySheetOpen(data.paySheet);
    const ScopedOpen leaveOpen(data.leave);
    const ScopedOpen accountsOpen(data.accounts);
    const ScopedOpen balancesOpen(data.debts);
    const ScopedOpen transactionsOpen(data.debtPayments);
    Transaction transaction(data.session().databases);
    writeImport(data, source, choices, number, debts);
    transaction.commit();
}

} // namespace velder
