// The steps of opening and closing a payroll.
#include "payrolls/open/open_payroll.h"

#include "core/servers/open_payroll_hold.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/backup/auto_backup.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/payroll_table_names.h"
#include "payrolls/upgrade/foreign_schema.h"
#include "payrolls/upgrade/missing_keys.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "setup/periods/pay_periods.h"

#include <QDir>
#include <filesystem>
#include <system_error>

namespace velder {

namespace {

void makeCurrentDirectory(const QString &folder)
{
    std::error_code error;
    std::filesystem::current_path(std::filesystem::path(folder.toStdString()), error);
    if (error)
        throw Error(QString::fromStdString(error.message()));
}

QString companyName(Databases &databases, const QString &folder)
{
    Table company(databases, CompanyTable);
    company.setDatabaseFolder(folder);
    company.open();
    return company.isEmpty() ? QString() : company.field("FirmaNaam").asString();
}

// A payroll has one company row; rows added beside it are dropped, newest first.
void trimCompanyRecord(Databases &databases, const QString &folder)
{
    Table company(databases, CompanyTable);
    company.setDatabaseFolder(folder);
    company.open();
    Transaction transaction(databases);
    while (company.recordCount() > 1) {
        company.last();
        company.deleteRecord();
    }
    transaction.commit();
}

// A payroll whose company names no period (made when creating a payroll
// left the current period unset) takes its lowest period not yet posted as
// the current one, with its dates.
void mendCurrentPeriod(Databases &databases, const QString &folder)
{
    const auto company = openTableIn(databases, folder, CompanyTable);
    const auto periods = openTableIn(databases, folder, PeriodsTable);
    company->first();
    if (company->isEmpty() || periods->findKey({company->field("Periode").asInteger()}))
        return;
    for (periods->first(); !periods->eof(); periods->next())
        if (periods->field("Opdateer").asString() != PostedPeriodMark) {
            setCurrentPeriod(databases, *periods, *company,
                             int(periods->field("Periodenr").asInteger()));
            return;
        }
}

// A view or trigger a payroll restored by an earlier build kept; what
// cannot be dropped now (another computer's update holds the payroll) is
// tried again at the next opening.
void dropViewsAndTriggersOf(Session &session, const QString &folder, const QString &name)
{
    try {
        dropViewsAndTriggers(session.databases, folder);
    } catch (const Error &error) {
        qWarning("%s: %s", qPrintable(name), qPrintable(error.message()));
    }
}

} // namespace

void PayrollOpening::showBirthdays(Session &) {}

QList<PayrollChoice> listPayrolls(Databases &databases, const QString &dataRoot)
{
    QList<PayrollChoice> choices;
    for (const QString &name : payrollFolders(dataRoot))
        choices.append({name, companyName(databases, QDir(dataRoot).filePath(name))});
    return choices;
}

bool openPayroll(Session &session, DataModule &data, const QString &name, PayrollOpening &windows)
{
    session.databases.requireOwnerRole(QStringLiteral("open a payroll"));
    windows.payrollChosen(name);
    rememberOpenedPayroll(session.dataRoot, name);
    makeAutoBackup(session, name);

    const QString folder = QDir(session.dataRoot).filePath(name);
    makeCurrentDirectory(folder);
    session.payrollFolder = folder;
    data.pointAtFolder(folder, [&windows] { windows.viewPointed(); });
    if (!windows.login()) {
        windows.closePayroll();
        return false;
    }

    dropViewsAndTriggersOf(session, folder, name);
    makeMissingKeys(session, folder, name);
    trimCompanyRecord(session.databases, folder);
    mendCurrentPeriod(session.databases, folder);
    windows.payrollOpened(name, companyName(session.databases, folder));
    warnWhenOpenPayrollCannotBeHeld(session);
    windows.showBirthdays(session);
    data.payrollNameForReports.create(name);
    data.pointSharedTablesAtProgramFolder();
    return true;
}

void leavePayroll(Session &session, DataModule &data)
{
    data.closeAll();
    // opened again, it reads the payroll as it then stands (another
    // computer's restore may replace its file meanwhile)
    session.databases.letGo(session.payrollFolder);
    makeCurrentDirectory(session.dataRoot);
}

} // namespace velder
