// A throw-away installation for tests: a temporary data root holding one
// payroll, a program folder beside it, the scripted prompt and a session over
// them.  The payroll has a company row, the twenty pay accounts (line 1 paid
// by the hour, as "TimeWork (Account 1) is paid per" chose), a few employees,
// the five access levels and one level-5 user; tests add what their behaviour
// needs on top.
//
//   PayrollFixture fixture;
//   auto accounts = fixture.openTable("REKENING");
//   fixture.data->paySheet.open();
//
// The standard installation is built once (by the test run's setup, or by the
// first fixture of a process) and each fixture copies its files into folders of
// its own, so that no fixture sees what another writes.  Its databases skip the
// waits for the disk (synchronous OFF) unless a test of crash safety asks for
// Durability::Full, the program's own setting.
#pragma once

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/secrets/memory_secret_store.h"
#include "support/scripted_prompt.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
#include <memory>

namespace velder {

struct FixtureEmployee {
    int number;
    QString name;
    QString active; // "Aktief" or "Onaktief"
    QString workTeam;
    QString rate; // per day
};

class PayrollFixture {
public:
    static const QString PayrollName;
    // The payroll's one user (level 5, also the session's user) and its password.
    static const QString UserName;
    static const QString UserPassword;

    // Builds the folders and fills the payroll with the standard rows.
    PayrollFixture();
    explicit PayrollFixture(Durability durability);

    // Builds the standard installation into `folder` for every fixture of the
    // test run to copy; the environment variable VELDER_FIXTURE_TEMPLATE names it.
    static void buildTemplate(const QString &folder);

    // A table of the payroll (or of the program folder or the data root),
    // pointed at its folder and open.
    std::unique_ptr<Table> openTable(const QString &tableName,
                                     DatabaseKind database = DatabaseKind::Payroll);
    QString folderOf(DatabaseKind database) const;
    // Databases of their own (a connection another process could hold) on
    // the fixture's backend.
    std::unique_ptr<Databases> openDatabases(Durability durability = Durability::Full) const;

    void addEmployee(const FixtureEmployee &employee);
    // A pay-sheet row (number and name) for each standard employee.
    void addStandardPaySheetRows();
    static const QList<FixtureEmployee> &standardEmployees();

    QTemporaryDir root;
    QString dataRoot;
    QString programFolder;
    QString payrollFolder;
    ScriptedPrompt prompt;
    // The run's passwords: a test never reaches the desktop's keyring.
    MemorySecretStore secrets;
    // The test's database on the private server when the run names one
    // (test_databases.h): the folders' databases move onto it.
    ServerTestDatabase server;
    std::unique_ptr<Databases> databases;
    std::unique_ptr<Session> session;
    // The data module, pointed at the payroll (the shared tables at the program
    // folder); no view is open.
    std::unique_ptr<DataModule> data;

private:
    struct FromNothing {};
    explicit PayrollFixture(FromNothing);
    void placeFolders();
    void markMovedOntoServer();
    void openSession();

    void addCompany();
    void addAccounts();
    void chooseLineOnePaidByTheHour();
    void addUsers();
};

} // namespace velder
