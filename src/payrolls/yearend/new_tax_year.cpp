// What the next tax year's payroll holds: the lists of what is carried, in
// their order, and the resets after them, all in one transaction on the new
// payroll's database.
#include "payrolls/yearend/new_tax_year.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/recordrules/period_rules.h"
#include "payrolls/copy_rows.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/upgrade/upgrade_steps.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/files/path_lookup.h"
#include "platform/ini/ini_file.h"
#include "setup/periods/payroll_tax_year.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <optional>

namespace velder {

namespace {

const QString EtiSettingsFile = QStringLiteral("ETIini.ini");

enum class Kind { Table, File };

// Copied from the open payroll only when it has `tested`.
struct ConditionalCopy {
    Kind kind;
    QString tested;
    QString copied;
};

QList<ConditionalCopy> each(Kind kind, const QStringList &names)
{
    QList<ConditionalCopy> copies;
    for (const QString &name : names)
        copies.append({kind, name, name});
    return copies;
}

QList<ConditionalCopy> conditionalCopies()
{
    QList<ConditionalCopy> copies = {
        {Kind::Table, "ETI_split", "ETI_split"},
        // the month totals and the first report go only with the report itself
        {Kind::Table, "ETIReport", "ETImaand"},
        {Kind::Table, "ETIReport", "ETIReport1"},
        {Kind::Table, "ETIReport", "ETIReport"},
    };
    copies +=
        each(Kind::Table, {"Klokdetail", "Register", "Name", "NDetail", "Dae", "skofte", "Opsies"});
    for (const FormatStep &step : formatSteps())
        copies += each(Kind::File, step.markers);
    copies += each(Kind::Table, {"Name1", "NDetail1", "Dae1", "Name2", "NDetail2", "Dae2", "Name3",
                                 "NDetail3", "Dae3", "Name4", "NDetail4", "Dae4"});
    copies += each(Kind::File, {"BGroep.txt"});
    copies += each(Kind::Table, {"Tyddata", "Tydweek", "Tydrep"});
    copies += each(Kind::File, {"Verwerk.ini", "Reset.ini", "Begindag.ini", "PaySlipSettings.ini",
                                "PieceWorkSetup.ini", "EmployerID.ini", EtiSettingsFile,
                                "LabourCosting.ini", "BankWindhoek.ini", "skills.ini"});
    copies += each(Kind::Table, {"UI19_schedule", "IDScan", "NamKodes"});
    return copies;
}

enum class From { OldPayroll, Templates };

// Copied whatever the open payroll has; the templates come from the data root.
struct FixedCopy {
    const char *table;
    From from = From::OldPayroll;
};

const FixedCopy FixedCopies[] = {
    {"fingerprints"},
    {"REKON"},
    {"SKEPPER"},
    {"KODES"},
    {"TAX"},
    {"TAX1"},
    {"TAX2"},
    {"TAX3"},
    {"TAX4"},
    {"KOEVERT"},
    {"POSBESK"},
    {"WAGWOORD"},
    {"TOEGANG"},
    {"BSTAAT"},
    {"BSTAAT1", From::Templates},
    {"REKENING"},
    {"AANSTEL"},
    {"AANSTEL1"},
    {"POSNAAM"},
    {"GRAD"},
    {"DEPT"},
    {"BANK"},
    {"WSPAN"},
    {"DKTIPES"},
    {"DKONTR"},
    {"PERIODES", From::Templates},
    {"FIRMA"},
    {"BOODSK"},
    {"AKTIWIT"},
    {"VRAELYS"},
    {"PLIGTE"},
    {"VORDER"},
    {"KURSUSSE"},
    {"LEAVE"},
    {"WAARSKU"},
    {"AANPRYS"},
    {"PERSOPM"},
    {"JOERNAAL"},
    {"TRSAKSIE", From::Templates},
    {"EIENSLYS"},
    {"EIENSKAP"},
    {"PROJEKTE"},
    {"REPDET1"},
    {"REPDET2"},
    {"PROJLYS"},
    {"SKULD1"},
    {"SKULD2", From::Templates},
    {"KLEING"},
    {"BSURE"},
    {"ATAktiw"},
    {"ATProjek"},
    {"MToedeel", From::Templates},
    {"ToeDet"},
    {"DKTaal"},
    {"DKPara"},
    {"PligVer"},
    {"Briewe"},
    {"PosDet"},
    {"BuiteBondel"},
    {"Ure"},
    {"UreOpstel"},
    {"Bydraes"},
    {"RegInlees"},
    {"RegPeriode"},
    {"RegWeek"},
    {"Ontslag"},
    {"Register1"},
    {"Klokdetail1"},
    {"Activities"},
    {"CostingAccounts"},
    {"PWDetail"},
    {"PWMain"},
};

struct Carry {
    Databases &databases;
    QString oldFolder;
    QString newFolder;
    QString templates;
    CopyVariant::LineSink errorList;
};

// How the error list names a table that is not there: its database and its name.
QString tablePath(const QString &folder, const QString &table)
{
    return Databases::databasePath(folder) + u'/' + table;
}

void carryTable(const Carry &carry, const QString &from, const QString &name)
{
    const auto table = carry.databases.registry().find(name);
    if (!table)
        throw tableMissing(name);
    if (!carry.databases.tableExists(from, table->name)) {
        carry.errorList(tablePath(from, table->name));
        return;
    }
    const HeldDatabase source(carry.databases, from);
    copyRows(carry.databases, carry.newFolder, *table, source.qualified(table->name));
}

void carryFile(const Carry &carry, const QString &name)
{
    copyFileBlocks(findCaseInsensitive(carry.oldFolder, name), QDir(carry.newFolder).filePath(name),
                   CopyVariant::logging(carry.errorList));
}

bool oldPayrollHas(const Carry &carry, const ConditionalCopy &copy)
{
    if (copy.kind == Kind::Table)
        return carry.databases.tableExists(carry.oldFolder, copy.tested);
    return QFileInfo::exists(findCaseInsensitive(carry.oldFolder, copy.tested));
}

void copyOptionalContents(const Carry &carry)
{
    for (const ConditionalCopy &copy : conditionalCopies()) {
        if (!oldPayrollHas(carry, copy))
            continue;
        if (copy.kind == Kind::Table)
            carryTable(carry, carry.oldFolder, copy.copied);
        else
            carryFile(carry, copy.copied);
    }
}

// The new year's ETI files are numbered from 1 again.
void restartEtiFileNumbers(const Carry &carry)
{
    IniFile(QDir(carry.newFolder).filePath(EtiSettingsFile))
        .writeString(QStringLiteral("ETI"), QStringLiteral("FileNr"), QStringLiteral("1"));
}

// A table the new year starts empty: the data root's template with whatever
// rows it holds, or, where the data root keeps no template of it (a data root
// made by this program keeps only its own tables and the seeded ones), the
// table made from its registered shape, which stands in the new payroll
// already.  Neither is a file missing from the carry.
void carryTemplate(const Carry &carry, const QString &name)
{
    const auto table = carry.databases.registry().find(name);
    if (!table)
        throw tableMissing(name);
    if (!carry.databases.tableExists(carry.templates, table->name)) {
        carry.databases.createTable(carry.newFolder, *table);
        return;
    }
    carryTable(carry, carry.templates, table->name);
}

void copyFixedTables(const Carry &carry)
{
    for (const FixedCopy &copy : FixedCopies) {
        const QString table = QString::fromLatin1(copy.table);
        if (copy.from == From::Templates)
            carryTemplate(carry, table);
        else
            carryTable(carry, carry.oldFolder, table);
    }
}

// Points a view of the data module at the new payroll and opens it there for
// one reset, so that the view's record rules apply; then back at its folder.
class PointedAt {
public:
    PointedAt(Table &view, const QString &folder) : view_(view), home_(view.databaseFolder())
    {
        view_.setDatabaseFolder(folder);
        view_.open();
    }
    ~PointedAt() { view_.setDatabaseFolder(home_); }
    PointedAt(const PointedAt &) = delete;
    PointedAt &operator=(const PointedAt &) = delete;

private:
    Table &view_;
    QString home_;
};

void emptyView(Table &view, const QString &folder)
{
    const PointedAt pointed(view, folder);
    view.emptyTable();
}

void startFirstPeriod(Table &periods, const QString &folder, const FirstPeriod &period)
{
    const PointedAt pointed(periods, folder);
    periods.emptyTable();
    periods.append();
    periods.field("Periodenr").setInteger(1);
    periods.field("Opdateer").setString(QStringLiteral("NEE"));
    periods.field("Begindatum").setDate(period.begin);
    periods.field("Einddatum").setDate(period.end);
    periods.post();
}

// The company record starts the year at period 1, in the tax year of that
// period (where its last day tells it); the view ends open on its own payroll.
void startAtPeriodOne(Table &company, const QString &folder, std::optional<int> taxYear)
{
    {
        const PointedAt pointed(company, folder);
        company.first();
        company.edit();
        company.field("Periode").setInteger(1);
        if (taxYear)
            company.field("Belastingjaar").setInteger(*taxYear);
        company.post();
    }
    company.open();
}

// The certificates' tax period starts as the new payroll's tax year.
void startCertificateTaxPeriod(Table &creator, const QString &folder, int year)
{
    const PointedAt pointed(creator, folder);
    creator.first();
    setCertificateTaxPeriod(creator, year);
}

void resetNewPayroll(const Carry &carry, DataModule &data, const FirstPeriod &period)
{
    emptyView(data.pieceworkBundles, carry.newFolder);
    emptyView(data.pieceworkBundleLines, carry.newFolder);
    emptyView(data.paymentHistory, carry.newFolder);
    startFirstPeriod(data.periods, carry.newFolder, period);
    const std::optional<int> taxYear = periodTaxYear(period.end);
    startAtPeriodOne(data.company, carry.newFolder, taxYear);
    if (taxYear)
        startCertificateTaxPeriod(data.payrollCreator, carry.newFolder, *taxYear);
    emptyView(data.transactions, carry.newFolder);
    emptyView(data.monthlyAllocations, carry.newFolder);
    // the debt transactions, appended to the template's
    carryTable(carry, carry.oldFolder, QStringLiteral("SKULD2"));
}

void fillNewTaxYear(const Carry &carry, DataModule &data, const FirstPeriod &period)
{
    Databases &databases = carry.databases;
    const HeldDatabase target(databases, carry.newFolder);
    const HeldDatabase old(databases, carry.oldFolder);
    const HeldDatabase templates(databases, carry.templates);
    Transaction transaction(databases);
    databases.createRegisteredTables(carry.newFolder, DatabaseKind::Payroll);
    copyOptionalContents(carry);
    restartEtiFileNumbers(carry);
    copyFixedTables(carry);
    resetNewPayroll(carry, data, period);
    recordCurrentFormat(databases, carry.newFolder);
    transaction.commit();
}

} // namespace

void buildNewTaxYear(Session &session, DataModule &data, const QString &name,
                     const FirstPeriod &period, const CopyVariant::LineSink &errorList)
{
    const QString oldFolder = QFileInfo(session.payrollFolder).absoluteFilePath();
    buildOutOfSight(
        session.databases, session.dataRoot, name, InvalidNewName, [&](const QString &folder) {
            fillNewTaxYear({session.databases, oldFolder, folder, session.dataRoot, errorList},
                           data, period);
            return true;
        });
}

} // namespace velder
