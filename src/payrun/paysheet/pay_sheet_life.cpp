// The steps of the pay sheet's life, in the order the form runs them.
#include "payrun/paysheet/pay_sheet_life.h"

#include "payrun/debts/debt_table_check.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/first_master_rows.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/calculation_paused.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/payroll_settings_files.h"
#include "setup/periods/pay_periods.h"

#include <QHash>

namespace velder {

namespace {

void openIfClosed(Table &table)
{
    if (!table.isActive())
        table.open();
}

bool hasNumber(Table &paySheet)
{
    return !paySheet.isEmpty() && !paySheet.field(QStringLiteral("Nommer")).isNull();
}

// The views the form's going closes.
Table DataModule::*const ViewsClosedAtTheEnd[] = {
    &DataModule::accounts,       &DataModule::debts,
    &DataModule::envelopes,      &DataModule::employeesSecondView,
    &DataModule::debtPayments,   &DataModule::paySheet,
    &DataModule::leave,          &DataModule::grades,
    &DataModule::departments,    &DataModule::jobTitles,
    &DataModule::workgroups,     &DataModule::employees,
    &DataModule::banks,          &DataModule::periods,
    &DataModule::messages,       &DataModule::letters,
    &DataModule::company,        &DataModule::codes,
    &DataModule::weekOneHours,   &DataModule::weekTwoHours,
    &DataModule::weekThreeHours, &DataModule::weekFourHours,
    &DataModule::weekFiveHours,
};

struct JobTitleAndSex {
    QString jobTitle; // Posbenaming
    QString sex;      // Geslag
};

void copyJobTitleAndSex(Table &paySheet, const JobTitleAndSex &employee)
{
    paySheet.field(QStringLiteral("Posnaam")).setString(employee.jobTitle);
    paySheet.field(QStringLiteral("Geslag")).setString(employee.sex);
}

void copyJobTitleAndSex(Table &paySheet, Table &master)
{
    copyJobTitleAndSex(paySheet, {master.field(QStringLiteral("Posbenaming")).asString(),
                                  master.field(QStringLiteral("Geslag")).asString()});
}

// Every employee's job title and sex by number, read in one pass: the
// numbering needs these two fields of each, not the whole master row.
QHash<qint64, JobTitleAndSex> jobTitlesAndSexes(Databases &databases, const QString &folder)
{
    QHash<qint64, JobTitleAndSex> employees;
    const auto rows = firstMasterRows(databases, folder,
                                      {QStringLiteral("Posbenaming"), QStringLiteral("Geslag")});
    for (auto row = rows.cbegin(); row != rows.cend(); ++row)
        employees.insert(row.key(), {row.value()[0].toString(), row.value()[1].toString()});
    return employees;
}

} // namespace

void copyEmployeeToPaySheet(DataModule &data)
{
    Table &paySheet = data.paySheet;
    if (!hasNumber(paySheet) || data.employees.isEmpty())
        return;
    paySheet.edit();
    copyJobTitleAndSex(paySheet, data.employees);
    paySheet.post();
}

bool outsidePayPeriod(const QDateTime &now, const QDate &first, const QDate &last)
{
    if (!first.isValid() || !last.isValid())
        return true;
    return now < first.startOfDay() || now > last.addDays(1).startOfDay();
}

PaySheetLife::PaySheetLife(Session &session, DataModule &data) : session_(session), data_(data) {}

void PaySheetLife::open()
{
    session_.issueItemChoice = 0;
    for (Table *table : {&data_.accounts, &data_.workgroupHeadCounts, &data_.dismissals,
                         &data_.company, &data_.periods, &data_.paySheet, &data_.employees})
        openIfClosed(*table);
    session_.paySheetOpen = true;
    try {
        loadSettingsAndRows();
    } catch (...) {
        // A pay sheet that failed to open leaves nothing saying it is open.
        session_.paySheetOpen = false;
        lineOneRule_.reset();
        resetIni.reset();
        data_.employees.clearMasterSource();
        data_.employees.refresh();
        throw;
    }
}

void PaySheetLife::loadSettingsAndRows()
{
    resetIni.emplace(inFolder(session_.payrollFolder, ResetFile));
    lineOneRule_.emplace(session_, data_).takeSavedMeanwhile();
    settings = readPaySheetSettings(session_.payrollFolder);

    session_.viewingPastPeriod = false;
    data_.company.first();
    shownPeriod_ = data_.company.field(QStringLiteral("Periode")).asInteger();
    loadAccountSetup(session_, data_.accounts);
    // The current row's figures and the numbering are stored in one commit.
    Transaction transaction(session_.databases);
    recalculateCurrentRow();
    data_.periods.findKey({data_.company.field(QStringLiteral("Periode")).asInteger()});
    numberRows();
    transaction.commit();
    linkEmployeeMaster();

    session_.payslipBalances = readPayslipBalances(session_.payrollFolder);
    session_.payrollNature = {};
    session_.pieceWorkHourAccounts = readPieceWorkHourAccounts(session_.payrollFolder);
    data_.paySheet.refresh();
}

void PaySheetLife::activate()
{
    data_.company.first();
    // A posted period shows with the pay sheet closed.
    if (!session_.viewingPastPeriod) {
        linkEmployeeMaster();
        takeMovedPeriodDates();
        // Setup > Overtime Calculation may have been saved meanwhile, here or
        // on another computer: what cannot be read is said now.
        if (lineOneRule_)
            lineOneRule_->takeSavedMeanwhile();
    }
    loadAccountSetup(session_, data_.accounts);
}

// Another computer moved the period on: the company record takes the new
// period's dates where they were left as they were (an update of an earlier
// build), as opening the pay sheet gives them.  Taken as shown only once
// stored, so that a store refused meanwhile is tried again.
void PaySheetLife::takeMovedPeriodDates()
{
    const qint64 current = data_.company.field(QStringLiteral("Periode")).asInteger();
    if (current == shownPeriod_)
        return;
    if (data_.periods.findKey({current}))
        copyCurrentPeriodDates(data_.periods, data_.company);
    shownPeriod_ = current;
}

void PaySheetLife::prepareShowing(const QString &payrollName)
{
    // What the showing stores is stored in one commit.
    Transaction transaction(session_.databases);
    takeServiceDates();
    dropRowsWithoutNumber();
    roundUpNetPay();
    transaction.commit();
    checkDebtTable(data_);
    const QDate first = data_.company.field("BPerDatum").asDate();
    const QDate last = data_.company.field("EPerDatum").asDate();
    if (outsidePayPeriod(session_.now(), first, last))
        session_.prompt.inform(OutsidePayPeriodMessage);
    session_.reportPayrollName = payrollName;
    data_.paySheet.refresh();
}

void PaySheetLife::close()
{
    Table &paySheet = data_.paySheet;
    if (paySheet.isActive() && paySheet.state() != DatasetState::Browse)
        paySheet.post();
    for (Table *table : {&data_.workgroupHeadCounts, &data_.dismissals, &data_.accounts})
        table->close();
    savePaySheetSettings(session_.payrollFolder, settings);
    lineOneRule_.reset();
    resetIni.reset();
    session_.paySheetOpen = false;

    data_.paymentHistory.close();
    paySheet.close();
    session_.viewingPastPeriod = false;
    // The employee master follows the pay sheet only while the form lives.
    data_.employees.clearMasterSource();
    data_.employees.close();
    session_.reportPayrollName.clear();
    session_.payrollNature = {};
    savePayslipBalances(session_.payrollFolder, session_.payslipBalances);
}

void PaySheetLife::finish()
{
    for (Table DataModule::*view : ViewsClosedAtTheEnd)
        (data_.*view).close();
}

void PaySheetLife::linkEmployeeMaster()
{
    linkEmployeeMasterToPaySheet(data_);
}

void linkEmployeeMasterToPaySheet(DataModule &data)
{
    Table &master = data.employees;
    master.setIndexName(QStringLiteral("SNumeries"));
    master.setMasterSource(&data.paySheet, {QStringLiteral("Nommer")});
    master.refresh();
    data.paySheet.refresh();
}

// The current row's figures are brought up to date and stored.  A row
// without a number cannot be stored; prepareShowing() removes it.
void PaySheetLife::recalculateCurrentRow()
{
    Table &paySheet = data_.paySheet;
    if (!hasNumber(paySheet))
        return;
    if (paySheet.state() == DatasetState::Browse)
        paySheet.edit();
    fillPaySheetFigures(data_, paySheet);
    paySheet.post();
}

// `Volgnr` becomes 1..n in the pay sheet's order, and each row takes its
// employee's job title and sex from the master; inside the making's
// transaction (a savepoint of its own would send each row's write to a server
// on its own round trip).
void PaySheetLife::numberRows()
{
    Table &paySheet = data_.paySheet;
    const auto progress = session_.prompt.progress(QStringLiteral("Ken volgnommers toe"));
    progress->setMaximum(paySheet.recordCount());
    const QHash<qint64, JobTitleAndSex> employees =
        jobTitlesAndSexes(session_.databases, data_.employees.databaseFolder());
    PaySheetFiguresPaused figures(data_); // the numbering reads none of them
    int sequence = 0;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        progress->step();
        if (!hasNumber(paySheet))
            continue;
        paySheet.edit();
        paySheet.field(QStringLiteral("Volgnr")).setInteger(++sequence);
        const auto employee =
            employees.constFind(paySheet.field(QStringLiteral("Nommer")).asInteger());
        if (employee != employees.constEnd())
            copyJobTitleAndSex(paySheet, *employee);
        paySheet.post();
    }
    figures.resume();
    paySheet.first();
}

// Each employee's date of engagement becomes that of his latest service
// period (kept when he has none), and an `ETI` of "X" is cleared; inside the
// showing's transaction.
void PaySheetLife::takeServiceDates()
{
    Table &paySheet = data_.paySheet;
    Table &master = data_.employees;
    Table &history = data_.dismissals;
    // The walk only moves the employee view and reads neither's figures; the
    // employee's would read the pay-sheet row whole.
    PaySheetFiguresPaused figures(data_);
    CalculationPaused employeeFigures(master);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (master.isEmpty())
            continue;
        master.edit();
        if (!history.isEmpty()) {
            history.last();
            master.field(QStringLiteral("Datum indiens"))
                .setDate(history.field(QStringLiteral("Indiensdatum")).asDate());
        }
        if (master.field(QStringLiteral("ETI")).asString() == QStringLiteral("X"))
            master.field(QStringLiteral("ETI")).setString(QString());
        master.post();
    }
    figures.resume();
    employeeFigures.resume(); // the employee's read the pay sheet's
}

// Rows without an employee number are a left-over, not an employee's pay:
// they go whatever the user's right to delete pay-sheet rows.
void PaySheetLife::dropRowsWithoutNumber()
{
    Table &paySheet = data_.paySheet;
    paySheet.first();
    if (paySheet.isEmpty() || hasNumber(paySheet))
        return;
    Query remove(session_.databases);
    remove.setDatabaseFolder(paySheet.databaseFolder());
    remove.setSql(
        QStringLiteral("DELETE FROM {db}.%1 WHERE Nommer IS NULL").arg(paySheet.tableName()));
    remove.execute();
    paySheet.refresh();
    paySheet.first();
}

// Every showing sets the net pay's rounding direction to upward.
void PaySheetLife::roundUpNetPay()
{
    Table &company = data_.company;
    company.edit();
    company.field(QStringLiteral("Afronding1")).setString(QStringLiteral("Na Bo"));
    company.post();
}

} // namespace velder
