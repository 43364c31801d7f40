// The income-tax registration file runs.
#include "returns/sars/registration_file_run.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/table/fields_by_name.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "returns/sars/certificate_periods.h"
#include "returns/sars/certificate_record.h"
#include "returns/sars/employer_record.h"
#include "returns/sars/fields/error_log.h"
#include "returns/sars/sars_file_parts.h"
#include "returns/sars/sars_file_run.h"

namespace velder {

const QString DefaultRegistrationFileName = QStringLiteral("ITReg_file.txt");
const QString OldRegistrationFileName = QStringLiteral("ITReg.txt");

namespace {

const QString Marked = QStringLiteral("ITREG");

CertificateRun registrationRun(SarsFileKind kind, Table &company, Table &creator,
                               const QString &reconPeriod, bool eng)
{
    CertificateRun run;
    run.kind = kind;
    run.augustReturn = isAugustReturn(reconPeriod);
    run.payFrequency = company.field("BetaalPeriode").asString();
    run.taxPeriodFirst = creator.field("FindatumEerste").asDate();
    run.taxPeriodLast = creator.field("FindatumLaaste").asDate();
    run.eng = eng;
    return run;
}

// The file's lines so far: the employer record.
FileTotals startFile(Table &company, Table &creator, const QString &reconPeriod, ErrorLog &log,
                     bool eng, SarsFileKind kind)
{
    const EmployerRecord employer =
        writeEmployerRecord(company, creator, reconPeriod, log, eng, kind);
    FileTotals totals;
    totals.addLine(employer.line);
    totals.codeSum = employer.codeSum;
    totals.records = 1;
    return totals;
}

// Puts the employee master on the pay sheet's current employee.
void findEmployee(DataModule &data)
{
    const int number = int(data.paySheet.field("Nommer").asInteger());
    if (!data.employees.locate({QStringLiteral("Nommer")}, {number}))
        throw Error(QStringLiteral("Employee %1 of the pay sheet is not in the employee "
                                   "master; no ITReg file was written")
                        .arg(number));
}

// The record of the employee the master is on, added to the file.
CertificateRecord addEmployeeRecord(DataModule &data, const CertificateRun &run,
                                    const QString &certificateNumber, ErrorLog &log,
                                    FileTotals &totals)
{
    FieldsByName masterFields(data.employees);
    EmployeeCertificate employee;
    employee.master = &masterFields;
    employee.paySheetName = data.paySheet.field("Naam").asString();
    employee.paySheetNumber = int(data.paySheet.field("Nommer").asInteger());
    employee.number = certificateNumber;
    const CertificateRecord record = writeCertificateRecord(run, employee, log);
    totals.addLine(record.line);
    totals.codeSum += record.codeSum;
    ++totals.records;
    return record;
}

// The record of the pay sheet's current employee when he is marked; he is
// given the certificate number and his periods per year.  Gives whether he
// was.
bool writeMarkedEmployee(DataModule &data, const CertificateRun &run,
                         const QString &certificateNumber, ErrorLog &log, FileTotals &totals)
{
    findEmployee(data);
    Table &master = data.employees;
    if (master.field("Certificate").asString() != Marked)
        return false;
    const CertificateRecord record = addEmployeeRecord(data, run, certificateNumber, log, totals);
    master.edit();
    master.field("IRP5").setString(certificateNumber);
    master.field("Betaalper").setFloat(record.periodsPerYear);
    master.post();
    return true;
}

// The company's print ranges: work groups compared as text, employee
// numbers as numbers, both ends included.
struct PrintRange {
    explicit PrintRange(Table &company)
        : firstGroup(company.field("BWspan").asString()),
          lastGroup(company.field("EWspan").asString()),
          firstNumber(company.field("BKlok").asInteger()),
          lastNumber(company.field("EKlok").asInteger())
    {}

    bool takes(Table &paySheet) const
    {
        const QString group = paySheet.field("Werkspan").asString();
        const qint64 number = paySheet.field("Nommer").asInteger();
        return group >= firstGroup && group <= lastGroup && number >= firstNumber &&
               number <= lastNumber;
    }

    QString firstGroup, lastGroup;
    qint64 firstNumber, lastNumber;
};

// The tables a run reads, open and with the pay sheet's figures paused
// while it walks the pay sheet.
class RegistrationWalk {
public:
    explicit RegistrationWalk(DataModule &data)
        : data_(data), paySheetOpen_(data.paySheet), masterOpen_(data.employees),
          linesOpen_(data.certificateLines), figuresPaused_(data)
    {}

    void finish()
    {
        figuresPaused_.resume();
        data_.paySheet.first();
    }

private:
    DataModule &data_;
    ScopedOpen paySheetOpen_, masterOpen_, linesOpen_;
    PaySheetFiguresPaused figuresPaused_;
};

} // namespace

RegistrationFileRun::RegistrationFileRun(Session &session, DataModule &data)
    : session_(session), data_(data)
{}

bool RegistrationFileRun::refused(const RegistrationFileRequest &request)
{
    if (request.fileName.trimmed().isEmpty()) {
        session_.prompt.warn(QStringLiteral("Fill in the ITReg file name first"));
        return true;
    }
    return numberingRefused(session_, data_.company);
}

bool RegistrationFileRun::run(const RegistrationFileRequest &request, const ShowFiles &showFiles)
{
    if (session_.prompt.ask(QStringLiteral("Generate ITREG file - Are you sure ?"),
                            QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return false;
    const ScopedOpen companyOpen(data_.company);
    const ScopedOpen creatorOpen(data_.payrollCreator);
    if (refused(request))
        return false;
    ErrorLog log(session_.payrollFolder);
    RegistrationWalk walk(data_);
    const QString file = writeFile(request, log);
    walk.finish();
    return reportSarsFile(session_, file, showFiles);
}

bool RegistrationFileRun::runOld(const ShowFiles &showFiles)
{
    if (session_.prompt.ask(QStringLiteral("Generate Registration file - Are you sure ?"),
                            QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return false;
    const ScopedOpen companyOpen(data_.company);
    const ScopedOpen creatorOpen(data_.payrollCreator);
    ErrorLog log(session_.payrollFolder);
    RegistrationWalk walk(data_);
    const QString file = writeOldFile(log);
    walk.finish();
    return reportSarsFile(session_, file, showFiles, false);
}

QString RegistrationFileRun::writeFile(const RegistrationFileRequest &request, ErrorLog &log)
{
    Table &company = data_.company;
    Table &creator = data_.payrollCreator;
    const SarsFileKind kind = SarsFileKind::Registration;
    FileTotals totals =
        startFile(company, creator, request.reconPeriod, log, session_.english, kind);
    const CertificateRun run =
        registrationRun(kind, company, creator, request.reconPeriod, session_.english);
    CertificateNumbering numbering =
        *certificateNumbering(company.field("IRP5NO").asString().trimmed());

    GroupCopyWriter groupCopies(session_, data_);
    Transaction transaction(session_.databases);
    groupCopies.empty();
    Table &paySheet = data_.paySheet;
    FieldsByName lines(data_.certificateLines);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (writeMarkedEmployee(data_, run, certificateNumber(numbering.prefix, numbering.counter),
                                log, totals))
            ++numbering.counter;
        groupCopies.copy(int(paySheet.field("Nommer").asInteger()), certificateLines(lines));
    }
    totals.addLine(trailer(totals, log, session_.english));
    return finishSarsFile(session_, creator, log, totals, request.fileName, transaction);
}

QString RegistrationFileRun::writeOldFile(ErrorLog &log)
{
    Table &company = data_.company;
    Table &creator = data_.payrollCreator;
    const SarsFileKind kind = SarsFileKind::OldRegistration;
    FileTotals totals = startFile(company, creator, QString(), log, session_.english, kind);
    const CertificateRun run = registrationRun(kind, company, creator, QString(), session_.english);
    const PrintRange range(company);

    GroupCopyWriter groupCopies(session_, data_);
    Transaction transaction(session_.databases);
    groupCopies.empty();
    Table &paySheet = data_.paySheet;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (!range.takes(paySheet))
            continue;
        findEmployee(data_);
        addEmployeeRecord(data_, run, QString(), log, totals);
    }
    totals.addLine(trailer(totals, log, session_.english));
    return finishSarsFile(session_, creator, log, totals, OldRegistrationFileName, transaction,
                          TrailerEnd::None);
}

} // namespace velder
