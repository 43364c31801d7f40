// The pay file's three operations and the name copy to the pay sheet.
#include "employees/pay_file.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/line_one_days.h"
#include "employees/employee_status.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/line_one_pay.h"

#include <QDate>

namespace velder {

namespace {

QString numbered(const char *prefix, int line)
{
    return QString::fromLatin1(prefix) + QString::number(line);
}

int employeeNumber(DataModule &data)
{
    return data.employees.field("Nommer").asInteger();
}

const QString Pay = QStringLiteral("Betaal");
const QString DoNotPay = QStringLiteral("Betaal nie");

void copyFromEmployee(Table &paySheet, Table &employee, const QString &payMark)
{
    paySheet.field("Nommer").setInteger(employee.field("Nommer").asInteger());
    paySheet.field("Naam").setString(employee.field("Van & voorletters").asString());
    paySheet.field("Werkspan").setString(employee.field("Werkspan").asString());
    paySheet.field("Betaal").setString(payMark);
    paySheet.field("Taal").setString(employee.field("Taalvoorkeur").asString());
}

// Line 1 takes his normal quantity, days where `payroll` (none where the
// payroll never chose) pays his line 1 by the day.
void seedEarningLines(Table &paySheet, Table &employee, const Session &session,
                      std::optional<LineOnePay> payroll)
{
    for (int line = 1; line <= EarningAccountCount; ++line) {
        const AccountSettings &account = session.accountSettings[line - 1];
        paySheet.field(numbered("Vas", line)).setInteger(account.resetMode);
        paySheet.field(numbered("Hoev", line)).setFloat(0);
        paySheet.field(numbered("Tarief", line)).setMoney(Money());
        paySheet.field(numbered("Beskr", line)).setString(account.name);
    }
    const double normalQuantity = employee.field("Werksure").asFloat();
    setLineOneQuantity(paySheet, normalQuantity, lineOnePaidByTheDay(payroll, normalQuantity));
    paySheet.field("Tarief1").setMoney(employee.field("Uurtarief").asMoney());
}

void seedDeductionLines(Table &paySheet, const Session &session)
{
    for (int line = 1; line <= DeductionLineCount; ++line) {
        const AccountSettings &account = session.accountSettings[EarningAccountCount + line - 1];
        paySheet.field(numbered("A_Vas", line)).setInteger(account.resetMode);
        paySheet.field(numbered("Bedrag", line)).setMoney(Money());
        paySheet.field(numbered("ABeskr", line)).setString(account.name);
        paySheet.field(numbered("Bal", line)).setMoney(Money());
    }
}

void copyRegistrations(Table &paySheet, Table &employee)
{
    paySheet.field("Verlofink").setFloat(employee.field("Verlofinkrement").asFloat());
    for (const char *registration : {"LBS", "WVF", "Vakbond"})
        paySheet.field(registration).setString(employee.field(registration).asString());
    paySheet.field("Magneetnr").setString(employee.field("Magneetnr").asString());
}

void seedSarsCodes(Table &paySheet, const Session &session)
{
    for (int account = 1; account <= AccountCount; ++account)
        paySheet.field(QStringLiteral("Kode%1").arg(account, 2, 10, QLatin1Char('0')))
            .setString(session.accountSettings[account - 1].sarsCode);
}

// Earning lines take the account's indicator, deduction lines its clearing number.
void seedIndicatorsAndClearingNumbers(Table &paySheet, Table &accounts)
{
    const ScopedOpen accountsOpen(accounts);
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const int number = accounts.field("No").asInteger();
        if (isEarningAccount(number))
            paySheet.field(numbered("Ind", number))
                .setString(accounts.field("Indikator").asString());
        else if (number > EarningAccountCount && number <= AccountCount)
            paySheet.field(numbered("Klaring", number - EarningAccountCount))
                .setString(accounts.field("Klaringno").asString());
    }
}

void copyJobDetails(Table &paySheet, Table &employee)
{
    paySheet.field("Opstelling").setBool(false);
    paySheet.field("Posnaam").setString(employee.field("Posbenaming").asString());
    paySheet.field("Geslag").setString(employee.field("Geslag").asString());
    paySheet.field("Betaalmetode").setString(employee.field("Betaalmetode").asString());
}

bool hasPaySheetRow(DataModule &data, int number)
{
    return data.paySheet.locate({QStringLiteral("Nommer")}, {number});
}

// Every account row in order: a zero balance for the employee where the
// account has no row of his.
void makeDebtBalances(DataModule &data, int number)
{
    Table &accounts = data.accounts;
    Table &balances = data.debts;
    const ScopedOpen accountsOpen(accounts);
    const ScopedOpen balancesOpen(balances);
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        if (balances.locate({QStringLiteral("Klok")}, {number}))
            continue;
        balances.append();
        balances.field("Klok").setInteger(number);
        balances.field("Balans").setMoney(Money());
        balances.field("Rekening").setInteger(accounts.field("No").asInteger());
        balances.post();
    }
}

QDate lastDismissalDate(Table &servicePeriods)
{
    servicePeriods.last();
    if (servicePeriods.isEmpty())
        return {};
    return servicePeriods.field("Ontslagdatum").asDate();
}

QDate certificateYearStart(DataModule &data)
{
    const ScopedOpen creatorOpen(data.payrollCreator);
    data.payrollCreator.first();
    return data.payrollCreator.field("FindatumEerste").asDate();
}

// How the payroll pays line 1, read once for every row a step makes.
std::optional<LineOnePay> payrollLineOne(DataModule &data)
{
    return chosenLineOnePay(data.employees.databaseFolder());
}

void writePaySheetRow(DataModule &data, const QString &payMark, std::optional<LineOnePay> payroll)
{
    Session &session = data.session();
    Table &paySheet = data.paySheet;
    Table &employee = data.employees;
    paySheet.append();
    copyFromEmployee(paySheet, employee, payMark);
    seedEarningLines(paySheet, employee, session, payroll);
    seedDeductionLines(paySheet, session);
    copyRegistrations(paySheet, employee);
    seedSarsCodes(paySheet, session);
    seedIndicatorsAndClearingNumbers(paySheet, data.accounts);
    copyJobDetails(paySheet, employee);
    paySheet.post();
}

} // namespace

void buildPaySheetRow(DataModule &data)
{
    writePaySheetRow(data, Pay, payrollLineOne(data));
}

PayFileOutcome writePayFile(DataModule &data)
{
    Session &session = data.session();
    if (session.paySheetOpen)
        return PayFileOutcome::PaySheetOpen;
    const int number = employeeNumber(data);
    const ScopedOpen paySheetOpen(data.paySheet);
    Transaction transaction(session.databases);
    const bool existed = hasPaySheetRow(data, number);
    if (!existed)
        buildPaySheetRow(data);
    makeDebtBalances(data, number);
    transaction.commit();
    return existed ? PayFileOutcome::Existed : PayFileOutcome::Made;
}

void showPayFileOutcome(Session &session, PayFileOutcome outcome)
{
    if (outcome == PayFileOutcome::Existed)
        session.prompt.error(pick(session.english,
                                  QStringLiteral("Daar bestaan reeds 'n betaallêer"),
                                  QStringLiteral("A pay sheet already exists for this employee")));
    else if (outcome == PayFileOutcome::Made)
        session.prompt.inform(
            pick(session.english, QStringLiteral("'n Nuwe betaallêer is geskep."),
                 QStringLiteral("A new pay sheet has been created for this person")));
}

void makePayFile(DataModule &data, bool showMessage)
{
    const PayFileOutcome outcome = writePayFile(data);
    if (showMessage)
        showPayFileOutcome(data.session(), outcome);
}

bool confirmIrp5PaySheets(Session &session)
{
    return session.prompt.ask(
               pick(session.english,
                    QStringLiteral("Skep alle uitstaande betaallêers binne die finansiële jaar vir "
                                   "IRP5 doeleindes? Ontslagdatums word gebruik ."),
                    QStringLiteral("Create all outstanding pay files within the financial year for "
                                   "IRP5 purposes? Dismissal dates are used .")),
               QuestionKind::Warning, Buttons::YesNo) == Answer::Yes;
}

void createIrp5PaySheets(DataModule &data)
{
    if (confirmIrp5PaySheets(data.session()))
        appendIrp5PaySheets(data);
}

void appendIrp5PaySheets(DataModule &data)
{
    Session &session = data.session();
    if (session.paySheetOpen)
        return;
    const QDate yearStart = certificateYearStart(data);
    Table &employees = data.employees;
    const ScopedOpen paySheetOpen(data.paySheet);
    const ScopedOpen servicePeriodsOpen(data.dismissals);
    const std::optional<LineOnePay> payroll = payrollLineOne(data);
    Transaction transaction(session.databases);
    for (employees.first(); !employees.eof(); employees.next()) {
        if (hasPaySheetRow(data, employeeNumber(data)))
            continue;
        const QDate dismissed = lastDismissalDate(data.dismissals);
        if (dismissed.isValid() && dismissed <= yearStart)
            continue;
        const bool inService =
            !dismissed.isValid() && employees.field("Aktief").asString() != InactiveEmployee;
        writePaySheetRow(data, inService ? Pay : DoNotPay, payroll);
    }
    transaction.commit();
}

void copyNamesToPaySheet(DataModule &data)
{
    Table &paySheet = data.paySheet;
    const ScopedOpen paySheetOpen(paySheet);
    if (!hasPaySheetRow(data, employeeNumber(data)))
        return;
    Table &employee = data.employees;
    paySheet.edit();
    paySheet.field("Alfanommer").setString(employee.field("Alfanommer").asString());
    paySheet.field("Taal").setString(employee.field("Taalvoorkeur").asString());
    paySheet.field("Naam").setString(employee.field("Van & voorletters").asString());
    // The clock number the punches are matched with; one given on the clock
    // form stays while the employee file has none.
    const QString clockNumber = employee.field("Magneetnr").asString();
    if (!clockNumber.trimmed().isEmpty())
        paySheet.field("Magneetnr").setString(clockNumber);
    paySheet.post();
}

} // namespace velder
