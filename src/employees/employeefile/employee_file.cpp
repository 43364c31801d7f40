// The employee form's rules.
#include "employees/employeefile/employee_file.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/employee_status.h"
#include "employees/pay_file.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/ini/ini_file.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

void postPending(Table &table)
{
    if (table.isActive() && table.state() != DatasetState::Browse)
        table.post();
}

// The job's hours and tariff to the employee and his pay-sheet row.
void copyJobTariff(DataModule &data)
{
    Table &employee = data.employees;
    Table &job = data.jobTitles;
    Table &paySheet = data.paySheet;
    const ScopedOpen paySheetOpen(paySheet);
    Transaction transaction(data.session().databases);
    employee.edit();
    employee.field("Werksure").setFloat(job.field("Ure").asFloat());
    employee.field("Uurtarief").setMoney(job.field("Uurtarief").asMoney());
    employee.post();
    if (paySheet.locate({QStringLiteral("Nommer")}, {employee.field("Nommer").asInteger()})) {
        paySheet.edit();
        paySheet.field("Tarief1").setMoney(employee.field("Uurtarief").asMoney());
        paySheet.post();
    }
    transaction.commit();
}

// The employee's duty lines become the job's; his benefits the job's.
void copyJobDuties(DataModule &data)
{
    Table &employee = data.employees;
    Table &duties = data.dutiesPerformed;
    Table &jobDuties = data.jobTitleDuties;
    const ScopedOpen dutiesOpen(duties);
    const ScopedOpen jobDutiesOpen(jobDuties);
    Transaction transaction(data.session().databases);
    duties.first();
    while (!duties.isEmpty())
        duties.deleteRecord();
    for (jobDuties.first(); !jobDuties.eof(); jobDuties.next()) {
        duties.append();
        duties.field("Plig").setString(jobDuties.field("Plig").asString());
        duties.post();
    }
    employee.edit();
    employee.field("Voordele").setString(data.jobTitles.field("Voordele").asString());
    employee.post();
    transaction.commit();
}

void addServicePeriodFromToday(DataModule &data)
{
    Table &periods = data.dismissals;
    Table &employee = data.employees;
    const ScopedOpen periodsOpen(periods);
    periods.append();
    periods.field("Indiensdatum").setDate(QDate::currentDate());
    periods.post();
    employee.edit();
    markInService(employee, QDate::currentDate());
    employee.post();
}

} // namespace

void showOnlyActiveEmployees(Table &employees, bool onlyActive)
{
    postPending(employees);
    if (onlyActive) {
        employees.setFilter(Filter::where(QStringLiteral("Aktief"), Filter::Equal, ActiveEmployee));
        employees.setFiltered(true);
    } else {
        employees.setFiltered(false);
        employees.setFilter(Filter());
    }
}

void deleteFirstRowWithoutNumber(Table &employees)
{
    employees.first();
    if (!employees.isEmpty() && employees.field("Nommer").isNull())
        employees.deleteRecord();
}

void tellFingerprintFinderThePayroll(const Session &session)
{
    IniFile(QDir(session.dataRoot).filePath(QStringLiteral("Finger.ini")))
        .writeString(QStringLiteral("FIND"), QStringLiteral("DIR"), session.payrollName);
}

void walkPaySheet(Session &session, Table &paySheet)
{
    const auto progress =
        session.prompt.progress(pick(session.english, QStringLiteral("Open personeellêers"),
                                     QStringLiteral("Open personal files")));
    progress->setMaximum(paySheet.recordCount());
    for (paySheet.last(); !paySheet.isEmpty() && !paySheet.bof(); paySheet.prior())
        progress->step();
}

void closeEmployeeFile(DataModule &data)
{
    // Switching the filter moves the master, so what is pending is posted first.
    for (Table *table :
         {&data.employeeNotes, &data.dutiesPerformed, &data.dismissals, &data.employees})
        postPending(*table);
    if (data.employees.isActive())
        showOnlyActiveEmployees(data.employees, false);
}

void changeJobTitle(DataModule &data, const QString &job)
{
    Session &session = data.session();
    const ScopedOpen jobsOpen(data.jobTitles);
    if (!data.jobTitles.locate({QStringLiteral("Posbenaming")}, {job}))
        return;
    if (session.prompt.ask(
            pick(session.english,
                 QStringLiteral("Verander die tarief vir die persoon soos opgestel by "
                                "Admin/Opstel/Poste ?"),
                 QStringLiteral("Change the tariff to the one specified at "
                                "Admin/Setup/Positions ?")),
            QuestionKind::Warning, Buttons::YesNo) == Answer::Yes)
        copyJobTariff(data);
    if (session.prompt.ask(
            pick(session.english,
                 QStringLiteral("Verander die Pligte en Voordele vir die persoon soos opgestel "
                                "vir die pos by Admin/Opstel/Poste ?"),
                 QStringLiteral("Change the duties and benefits to those specified at "
                                "Admin/Setup/Positions ?")),
            QuestionKind::Confirmation, Buttons::YesNo) == Answer::Yes)
        copyJobDuties(data);
}

void reappointEmployee(DataModule &data, bool showPayFileMessage)
{
    Session &session = data.session();
    Table &employee = data.employees;
    if (session.prompt.ask(
            employee.field("Van & voorletters").asString() +
                pick(session.english,
                     QStringLiteral(" word heraangestel - is u seker? . Die persoon se betaallêer "
                                    "word geskep en op aktief gestel. Die indiensdatum sal geag "
                                    "word as vandag se datum maar kan geredigeer word."),
                     QStringLiteral(" is being reappointed - are you sure? . The person's pay "
                                    "file is created and set to active. The date of engagement "
                                    "is taken as today's date but can be edited.")),
            QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
        return;
    PayFileOutcome outcome;
    {
        // Active again only together with his pay file.
        Transaction transaction(session.databases);
        if (employee.field("Aktief").asString() == InactiveEmployee)
            addServicePeriodFromToday(data);
        outcome = writePayFile(data);
        transaction.commit();
    }
    if (showPayFileMessage)
        showPayFileOutcome(session, outcome);
}

void findEmployeeById(Table &employees, const QString &text)
{
    postPending(employees);
    for (employees.first(); !employees.eof(); employees.next())
        if (employees.field("ID nommer").asString().contains(text, Qt::CaseInsensitive))
            return;
    employees.first();
}

void findEmployeeWithId(Table &employees, const QString &text)
{
    postPending(employees);
    for (employees.first(); !employees.eof(); employees.next())
        if (employees.field("ID nommer").asString() == text)
            return;
}

void openCountryCodes(const Session &session, DocumentOpener &opener)
{
    const QString path = QDir::toNativeSeparators(
        QDir(session.dataRoot).filePath(QStringLiteral("CountryOfIssue.pdf")));
    if (!QFileInfo::exists(path))
        throw Error(QStringLiteral("%1 was not found.").arg(path));
    if (!opener.open(path))
        throw Error(QStringLiteral("%1: no program could open it.").arg(path));
}

bool canAddEmployee(DataModule &data)
{
    const ScopedOpen workGroupsOpen(data.workgroups);
    const ScopedOpen jobsOpen(data.jobTitles);
    if (!data.workgroups.isEmpty() && !data.jobTitles.isEmpty() &&
        !data.jobTitles.field("Posbenaming").asString().isEmpty())
        return true;
    const Session &session = data.session();
    session.prompt.inform(
        pick(session.english, QStringLiteral("Poste en / of werkspanne is nie opgestel nie."),
             QStringLiteral("Positions and / or workgroups has not been set up.")));
    return false;
}

} // namespace velder
