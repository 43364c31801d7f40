// Builds the test installation (folders, databases, company, accounts, employees)
// once, and copies it for each fixture.
#include "support/payroll_fixture.h"

#include "data/table_catalogue.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/users.h"
#include "platform/db/connection/sqlite.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velder {

const QString PayrollFixture::PayrollName = QStringLiteral("Toetsplaas");
const QString PayrollFixture::UserName = QStringLiteral("TOETS");
const QString PayrollFixture::UserPassword = QStringLiteral("Toets-5");

namespace {

struct FixtureAccount {
    int number;
    const char *name;
    const char *unit;
    int kind;  // Natura
    int reset; // Vaste
    double taxable;
    double uif;
    const char *code;
};

// A small farm's accounts: hours, overtime, bonus; PAYE, UIF, a loan, medical aid.
const FixtureAccount Accounts[AccountCount] = {
    {1, "Normal time", "Hour", 1, 1, 100, 1, "3601"},
    {2, "Overtime", "Hour", 1, 4, 100, 1, "3607"},
    {3, "Sunday time", "Hour", 1, 4, 100, 1, "3607"},
    {4, "Bonus", "", 1, 0, 100, 1, "3605"},
    {5, "Leave pay", "Day", 1, 0, 100, 1, "3601"},
    {6, "Allowance", "", 1, 1, 100, 1, "3713"},
    {7, "Housing", "", 0, 1, 100, 0, "3802"},
    {8, "Earning 8", "", 1, 0, 100, 1, "3601"},
    {9, "Earning 9", "", 1, 0, 100, 1, "3601"},
    {10, "Earning 10", "", 1, 0, 100, 1, "3601"},
    {11, "PAYE", "", 1, 2, 0, 0, "4101"},
    {12, "UIF", "", 1, 2, 0, 0, "4141"},
    {13, "Loan", "", 1, 3, 0, 0, ""},
    {14, "Medical aid", "", 1, 1, 0, 0, "4005"},
    {15, "Pension", "", 1, 1, 0, 0, "4001"},
    {16, "Union fees", "", 1, 1, 0, 0, ""},
    {17, "Deduction 7", "", 1, 0, 0, 0, ""},
    {18, "Deduction 8", "", 1, 0, 0, 0, ""},
    {19, "Bonus Spaar", "", 1, 0, 0, 0, ""},
    {20, "Deduction 10", "", 1, 0, 0, 0, ""},
};

// UserPassword's hash, made once so that no fixture pays for hashing it.
const QString UserPasswordHash = QStringLiteral(
    "pbkdf2-sha256$100000$zFYtfJfmn1QJTFYu5LyJpg==$9QPhQfCaBYwiUT4hCKUJ+mNZTK5XuYUtDkxrIvVJzx4=");

} // namespace

const QList<FixtureEmployee> &PayrollFixture::standardEmployees()
{
    static const QList<FixtureEmployee> employees = {
        {1, QStringLiteral("Adams J"), QStringLiteral("Aktief"), QStringLiteral("Boord"),
         QStringLiteral("250.00")},
        {2, QStringLiteral("Botha P"), QStringLiteral("Aktief"), QStringLiteral("Pakhuis"),
         QStringLiteral("310.50")},
        {5, QStringLiteral("Cloete M"), QStringLiteral("Onaktief"), QStringLiteral("Boord"),
         QStringLiteral("250.00")},
    };
    return employees;
}

namespace {

// The program folder, the data root and the payroll folder under a root.
struct InstallationFolders {
    explicit InstallationFolders(const QString &root)
        : program(QDir(root).filePath(QStringLiteral("program"))),
          dataRoot(QDir(root).filePath(QStringLiteral("data"))),
          payroll(QDir(dataRoot).filePath(PayrollFixture::PayrollName))
    {}
    QString program;
    QString dataRoot;
    QString payroll;
};

// Written last into a template folder: the template is whole.
const QString TemplateComplete = QStringLiteral(".complete");

void copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        throw Error(QStringLiteral("The folder %1 cannot be made.").arg(to));
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else if (entry.fileName() != TemplateComplete && !QFile::copy(entry.filePath(), target))
            throw Error(QStringLiteral("%1 cannot be copied to %2.").arg(entry.filePath(), target));
    }
}

// The standard installation every fixture copies: the test run's (see
// tests/CMakeLists.txt), or else one built by this process on first use.
const QString &templateFolder()
{
    static const QString folder = [] {
        const QString given = qEnvironmentVariable("VELDER_FIXTURE_TEMPLATE");
        if (!given.isEmpty() && QFileInfo::exists(QDir(given).filePath(TemplateComplete)))
            return given;
        static QTemporaryDir built;
        if (!built.isValid())
            throw Error(QStringLiteral("No temporary folder for the fixture's template."));
        PayrollFixture::buildTemplate(built.path());
        return built.path();
    }();
    return folder;
}

// On the private server: the standard installation moved onto it once, in a
// database every fixture's database is made from (copying a database whole
// takes the server a fraction of the move's time).  Made under a name of its
// own and renamed, so that a fixture of another process never sees it half
// made; the process that loses the race drops its copy.  Empty without a server.
const QString &installationOnServer()
{
    static const QString name = []() -> QString {
        const auto server = TestDatabases::privateServer();
        if (!server)
            return {};
        const QString shared = TestDatabases::asClerk()
                                   ? QStringLiteral("velder_installation_office")
                                   : QStringLiteral("velder_installation");
        Connection admin(*server);
        Statement exists(admin,
                         QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"));
        exists.bind(1, shared);
        if (exists.step() && exists.column(0).toLongLong() > 0)
            return shared;
        const QString built =
            QStringLiteral("%1_%2").arg(shared).arg(QCoreApplication::applicationPid());
        {
            const ServerAddress address = TestDatabases::makeProgramDatabase(built);
            QTemporaryDir root;
            copyFolder(templateFolder(), root.path());
            const InstallationFolders folders(root.path());
            Databases moved(folders.program, tableCatalogue(), address);
            moved.release(moved.acquire(folders.dataRoot));
            moved.release(moved.acquire(folders.payroll));
        }
        try {
            admin.execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(built, shared));
        } catch (const Error &) {
            admin.execute(QStringLiteral("DROP DATABASE %1").arg(built));
        }
        return shared;
    }();
    return name;
}

} // namespace

PayrollFixture::PayrollFixture() : PayrollFixture(Durability::Off) {}

PayrollFixture::PayrollFixture(Durability durability) : server(installationOnServer())
{
    placeFolders();
    copyFolder(templateFolder(), root.path());
    databases = openDatabases(durability);
    // attached in the order the build attached them (on a server, moved onto it)
    databases->release(databases->acquire(dataRoot));
    databases->release(databases->acquire(payrollFolder));
    markMovedOntoServer();
    openSession();
    data = std::make_unique<DataModule>(*session);
    data->pointAtFolder(payrollFolder);
}

PayrollFixture::PayrollFixture(FromNothing)
{
    placeFolders();
    QDir().mkpath(payrollFolder);
    QDir().mkpath(programFolder);

    databases = std::make_unique<Databases>(programFolder, tableCatalogue(), Durability::Off);
    databases->createRegisteredTables(programFolder, DatabaseKind::ProgramFolder);
    databases->createRegisteredTables(dataRoot, DatabaseKind::DataRoot);
    databases->createRegisteredTables(payrollFolder, DatabaseKind::Payroll);
    recordCurrentFormat(*databases, payrollFolder);

    openSession();
    addCompany();
    addAccounts();
    chooseLineOnePaidByTheHour();
    addUsers();
    for (const FixtureEmployee &employee : standardEmployees())
        addEmployee(employee);
}

void PayrollFixture::buildTemplate(const QString &folder)
{
    PayrollFixture builder{FromNothing{}};
    builder.session.reset();
    builder.databases.reset(); // every file closed and whole
    copyFolder(builder.root.path(), folder);
    QFile complete(QDir(folder).filePath(TemplateComplete));
    if (!complete.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("The template %1 cannot be marked whole.").arg(folder));
}

void PayrollFixture::placeFolders()
{
    if (!root.isValid())
        throw Error(
            QStringLiteral("No temporary folder for the fixture: %1").arg(root.errorString()));
    const InstallationFolders folders(root.path());
    dataRoot = folders.dataRoot;
    programFolder = folders.program;
    payrollFolder = folders.payroll;
}

// The files the move onto the server would have left: the copy of the
// server's installation holds their tables already.
void PayrollFixture::markMovedOntoServer()
{
    if (!server.address())
        return;
    for (const QString &folder : {programFolder, dataRoot, payrollFolder}) {
        const QString file = Databases::databasePath(folder);
        if (!QFile::rename(file, file + QStringLiteral(".on-server")))
            throw Error(QStringLiteral("%1 cannot be renamed.").arg(file));
    }
}

std::unique_ptr<Databases> PayrollFixture::openDatabases(Durability durability) const
{
    return server.open(programFolder, tableCatalogue(), durability);
}

void PayrollFixture::openSession()
{
    session = std::make_unique<Session>(prompt, *databases);
    session->dataRoot = dataRoot;
    session->programFolder = programFolder;
    session->payrollFolder = payrollFolder;
    session->accessLevel = 5;
    session->Gebruiker = UserName;
}

QString PayrollFixture::folderOf(DatabaseKind database) const
{
    switch (database) {
    case DatabaseKind::ProgramFolder:
        return programFolder;
    case DatabaseKind::DataRoot:
        return dataRoot;
    default:
        return payrollFolder;
    }
}

std::unique_ptr<Table> PayrollFixture::openTable(const QString &tableName, DatabaseKind database)
{
    auto table = std::make_unique<Table>(*databases, tableName, database);
    table->setDatabaseFolder(folderOf(database));
    table->open();
    return table;
}

void PayrollFixture::addCompany()
{
    auto company = openTable(QStringLiteral("FIRMA"));
    company->append();
    company->field("FirmaNaam").setString(QStringLiteral("Toetsplaas Boerdery"));
    company->field("BetaalPeriode").setString(QStringLiteral("Maandeliks"));
    company->field("Periode").setInteger(1);
    company->field("Belastingjaar").setInteger(2027);
    company->field("BelastingTabelle").setString(QStringLiteral("R.S.A."));
    company->field("Oortydtarief1").setFloat(1.5);
    company->field("Oortydtarief2").setFloat(2.0);
    company->field("BKlok").setInteger(1);
    company->field("EKlok").setInteger(9999);
    company->post();
}

void PayrollFixture::addAccounts()
{
    auto accounts = openTable(QStringLiteral("REKENING"));
    for (const FixtureAccount &account : Accounts) {
        accounts->append();
        accounts->field("No").setInteger(account.number);
        accounts->field("Beskrywing").setString(QString::fromLatin1(account.name));
        accounts->field("Eenh").setString(QString::fromLatin1(account.unit));
        accounts->field("Natura").setInteger(account.kind);
        accounts->field("Vaste").setInteger(account.reset);
        accounts->field("Bel").setFloat(account.taxable);
        accounts->field("WVF").setFloat(account.uif);
        accounts->field("Kode").setString(QString::fromLatin1(account.code));
        accounts->field("ETI").setInteger(account.number <= 10 ? 1 : 0);
        accounts->post();
    }
}

// As Overtime Calculation keeps it: the payroll's steps refuse to guess.
void PayrollFixture::chooseLineOnePaidByTheHour()
{
    IniFile(QDir(payrollFolder).filePath(QStringLiteral("RESET.INI")))
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                     QStringLiteral("Hour"));
}

void PayrollFixture::addUsers()
{
    appendAccessLevels(*openTable(QStringLiteral("TOEGANG")));
    auto users = openTable(QStringLiteral("WAGWOORD"));
    users->append();
    users->field("Gebruiker").setString(UserName);
    users->field("Wagwoord").setString(UserPasswordHash);
    users->field("Toegang").setInteger(5);
    users->post();
}

void PayrollFixture::addEmployee(const FixtureEmployee &employee)
{
    auto master = openTable(QStringLiteral("AANSTEL"));
    master->append();
    master->field("Nommer").setInteger(employee.number);
    master->field("Van & voorletters").setString(employee.name);
    master->field("Aktief").setString(employee.active);
    master->field("Werkspan").setString(employee.workTeam);
    master->field("Uurtarief").setString(employee.rate);
    master->field("Betaalmetode").setString(QStringLiteral("Kontantuitbetaling"));
    master->post();
}

void PayrollFixture::addStandardPaySheetRows()
{
    auto paySheet = openTable(QStringLiteral("BSTAAT"));
    for (const FixtureEmployee &employee : standardEmployees()) {
        paySheet->append();
        paySheet->field("Nommer").setInteger(employee.number);
        paySheet->field("Naam").setString(employee.name);
        paySheet->post();
    }
}

} // namespace velder
