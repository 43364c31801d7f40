// Checking the wizard's answers, keeping the template company record and
// building a new payroll out of sight.
#include "payrolls/create/create_payroll.h"

#include "core/builtin_logins.h"
#include "core/copy_file_blocks.h"
#include "core/session.h"
#include "payrolls/copy_rows.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/payroll_table_names.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/users.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "platform/secrets/password_hash.h"
#include "setup/accounts/country_contributions.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/overtime_settings.h"
#include "setup/periods/pay_periods.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velder {

namespace {

const QString LevelsTable = QStringLiteral("TOEGANG");

QString nameTaken(bool eng)
{
    return pick(eng, QStringLiteral("Die naam van die nuwe stelsel is ongeldig of bestaan reeds"),
                QStringLiteral("The name of the new company is invalid or already exists"));
}

bool isValidName(const QString &name)
{
    return !name.isEmpty() && name.size() <= PayrollNameLength &&
           std::all_of(name.begin(), name.end(), isPayrollNameCharacter);
}

// Edits the first row (starting one in an empty table), lets `write` fill it
// and posts; a failure leaves the table browsing as it was.
void writeFirstRow(Table &table, const std::function<void(Table &)> &write)
{
    table.first();
    if (table.isEmpty())
        table.append();
    else
        table.edit();
    try {
        write(table);
        table.post();
    } catch (...) {
        table.cancel();
        throw;
    }
}

void writeAccessLevels(Databases &databases, const QString &folder)
{
    const auto levels = openTableIn(databases, folder, LevelsTable);
    if (levels->isEmpty())
        appendAccessLevels(*levels);
}

// The first row becomes the wizard's person; it keeps the template's level
// unless no other user would then hold the highest one.
void writeFirstUser(Databases &databases, const QString &folder, const NewPayroll &payroll)
{
    constexpr int Highest = BuiltinLogins::AdministratorLevel;
    const auto users = openTableIn(databases, folder, UsersTable);
    bool otherHasHighest = false;
    for (users->first(), users->next(); !users->eof(); users->next())
        otherHasHighest = otherHasHighest || users->field("Toegang").asInteger() == Highest;
    writeFirstRow(*users, [&](Table &user) {
        user.field("Gebruiker").setString(payroll.userName);
        user.field("Wagwoord").setString(hashPassword(payroll.password));
        if (!otherHasHighest)
            user.field("Toegang").setInteger(Highest);
    });
}

// A new payroll pays to the cent until Mandatory Setup chooses another
// rounding (with none, every rounded net pay would be empty), and overtime,
// Sundays and public holidays by the Act's factors until Overtime Calculation
// sets others (with none, those hours would be paid nothing).  Returns the tax
// tables it is taxed by and its pay frequency.
std::pair<QString, QString> completeCompanyRecord(Databases &databases, const QString &folder)
{
    const auto company = openTableIn(databases, folder, CompanyTable);
    company->first();
    if (company->eof())
        return {};
    company->edit();
    if (company->field("Afronding").asString().isEmpty())
        company->field("Afronding").setString(QStringLiteral("01c"));
    fillActsOvertimeFactors(*company);
    company->post();
    return {company->field("BelastingTabelle").asString(),
            company->field("BetaalPeriode").asString()};
}

// Period 1, the company's current period with its dates.
void writeFirstPeriod(Databases &databases, const QString &folder, const NewPayroll &payroll)
{
    const auto periods = openTableIn(databases, folder, PeriodsTable);
    periods->append();
    periods->field("Periodenr").setInteger(1);
    periods->field("Begindatum").setDate(payroll.firstDay);
    periods->field("Einddatum").setDate(payroll.lastDay);
    periods->field("Opdateer").setString(OpenPeriodMark);
    periods->post();
    const auto company = openTableIn(databases, folder, CompanyTable);
    company->first();
    setCurrentPeriod(databases, *periods, *company, 1);
}

// "RESET.INI" as Overtime Calculation's Save writes it for `basis`, the
// normal hours per period the Act's for the pay frequency.
void writeOvertimeSettings(Databases &databases, const QString &folder, int basis)
{
    OvertimeSettings settings = readOvertimeSettings(folder, readPayFrequency(databases, folder));
    settings.basis = basis;
    saveOvertimeSettingsFile(folder, settings);
}

// Every payroll table, one status line each, with the rows of its template
// in the data root; the company record and the periods come from the wizard.
// The payroll starts at the current table format.
void fillPayroll(Session &session, const QString &folder, const NewPayroll &payroll,
                 const StatusLine &status)
{
    Databases &databases = session.databases;
    const HeldDatabase target(databases, folder);
    const HeldDatabase templates(databases, session.dataRoot);
    const HeldDatabase program(databases, databases.programFolder());
    Transaction transaction(databases);
    for (const TableDef &table : databases.registry().tables(DatabaseKind::Payroll)) {
        status(copyingStatus(table.name, session.english));
        databases.createTable(folder, table);
        if (table.name.compare(CompanyTable, Qt::CaseInsensitive) == 0)
            copyRows(databases, folder, table, program.qualified(TemplateCompanyTable),
                     QStringLiteral("ORDER BY rowid LIMIT 1"));
        else if (table.name.compare(PeriodsTable, Qt::CaseInsensitive) != 0 &&
                 databases.tableExists(session.dataRoot, table.name))
            copyRows(databases, folder, table, templates.qualified(table.name),
                     QStringLiteral("ORDER BY source.rowid"));
    }
    const auto [taxTables, payFrequency] = completeCompanyRecord(databases, folder);
    writeAccessLevels(databases, folder);
    writeFirstUser(databases, folder, payroll);
    writeFirstPeriod(databases, folder, payroll);
    recordCurrentFormat(databases, folder);
    const auto accounts = openTableIn(databases, folder, QStringLiteral("REKENING"));
    setOvertimeAccountUnits(*accounts, payroll.lineOneBasis);
    // From the first period on, the contributions of the country it is taxed by.
    setContributionsOfTheTables(*accounts, taxTables, payroll.firstDay, payFrequency);
    transaction.commit();
    writeOvertimeSettings(databases, folder, payroll.lineOneBasis);
}

} // namespace

bool isPayrollNameCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

QString payrollNameRule(bool eng)
{
    return pick(eng, QStringLiteral("Gebruik slegs A-Z en 0-9"),
                QStringLiteral("Only use A-Z and 0-9"));
}

bool carriesIntoNewPayroll(const QString &field)
{
    static const QStringList settings = {QStringLiteral("BelastingTabelle"),
                                         QStringLiteral("Diplomatiek"),
                                         QStringLiteral("BetaalPeriode")};
    return settings.contains(field, Qt::CaseInsensitive);
}

void openTemplateCompany(Session &session, Table &company)
{
    company.setDatabaseFolder(session.programFolder);
    company.open();
    company.first();
}

void saveTemplateCompany(Table &company, const CompanyValues &values, const QDate &firstDay,
                         const QDate &lastDay)
{
    writeFirstRow(company, [&](Table &record) {
        for (const auto &[field, text] : values)
            record.field(field).setString(text);
        record.field("BPerDatum").setDate(firstDay);
        record.field("EPerDatum").setDate(lastDay);
    });
}

bool checkNewPayroll(Session &session, const NewPayroll &payroll)
{
    Prompt &prompt = session.prompt;
    if (payroll.password != payroll.repeatedPassword) {
        prompt.inform(pick(session.english,
                           QStringLiteral("Wagwoorde is nie dieselfde nie - stel eers reg!"),
                           QStringLiteral("Passwords are not the same - correct them first!")));
        return false;
    }
    if (payroll.password.isEmpty()) {
        prompt.inform(pick(session.english, QStringLiteral("Lees eers 'n wagwoord in"),
                           QStringLiteral("Please enter a password")));
        return false;
    }
    if (!isValidName(payroll.name)) {
        prompt.warn(payrollNameRule(session.english));
        return false;
    }
    if (isReservedFolderName(payroll.name) || dataRootHas(session.dataRoot, payroll.name)) {
        prompt.error(nameTaken(session.english));
        return false;
    }
    if (payroll.lineOneBasis < 0) {
        prompt.warn(pick(session.english,
                         QStringLiteral("Kies eers hoe TimeWork (Account 1) betaal word (bladsy "
                                        "Periodes)."),
                         QStringLiteral("Choose first how TimeWork (Account 1) is paid (page "
                                        "Periodes).")));
        return false;
    }
    return true;
}

void buildPayroll(Session &session, const NewPayroll &payroll, const StatusLine &status)
{
    buildOutOfSight(session.databases, session.dataRoot, payroll.name, nameTaken(session.english),
                    [&](const QString &folder) { fillPayroll(session, folder, payroll, status); });
}

bool createPayroll(Session &session, const NewPayroll &payroll, Table &company,
                   const CompanyValues &values, const std::function<void()> &closePayroll,
                   const StatusLine &status)
{
    if (!checkNewPayroll(session, payroll))
        return false;
    saveTemplateCompany(company, values, payroll.firstDay, payroll.lastDay);
    closePayroll();
    buildPayroll(session, payroll, status);
    status(QString());
    session.prompt.inform(pick(session.english, QStringLiteral("Nuwe stelsel is suksesvol geskep"),
                               QStringLiteral("New company has successfully been created")));
    return true;
}

} // namespace velder
