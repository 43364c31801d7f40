// The income-tax registration file run.
#include "returns/sars/registration_file_run.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/formdata.h"
#include "data/pay_sheet_rules.h"
#include "platform/db/fields_by_name.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "returns/sars/certificate_periods.h"
#include "returns/sars/certificate_record.h"
#include "returns/sars/employer_record.h"
#include "returns/sars/error_log.h"
#include "returns/sars/sars_file_parts.h"
#include "returns/sars/sars_file_run.h"

namespace velder {

const QString DefaultRegistrationFileName = QStringLiteral("ITReg_file.txt");

namespace {

const QString Marked = QStringLiteral("ITREG");

CertificateRun registrationRun(Table &company, Table &creator, const QString &reconPeriod,
                               bool eng)
{
    CertificateRun run;
    run.kind = SarsFileKind::Registration;
    run.augustReturn = isAugustReturn(reconPeriod);
    run.payFrequency = company.field("BetaalPeriode").asString();
    run.taxPeriodFirst = creator.field("FindatumEerste").asDate();
    run.taxPeriodLast = creator.field("FindatumLaaste").asDate();
    run.eng = eng;
    return run;
}

// The record of the pay sheet's current employee when he is marked; he is
// given the certificate number and his periods per year.  Gives whether he
// was.
bool writeMarkedEmployee(TFormdata &data, const CertificateRun &run,
                         const QString &certificateNumber, ErrorLog &log, FileTotals &totals)
{
    Table &paySheet = data.Table16;
    Table &master = data.Table12;
    const int number = int(paySheet.field("Nommer").asInteger());
    if (!master.locate({QStringLiteral("Nommer")}, {number}))
        throw Error(QStringLiteral("Employee %1 of the pay sheet is not in the employee "
                                   "master; no ITReg file was written")
                        .arg(number));
    if (master.field("Certificate").asString() != Marked)
        return false;
    FieldsByName masterFields(master);
    EmployeeCertificate employee;
    employee.master = &masterFields;
    employee.paySheetName = paySheet.field("Naam").asString();
    employee.paySheetNumber = number;
    employee.number = certificateNumber;
    const CertificateRecord record = writeCertificateRecord(run, employee, log);
    master.edit();
    master.field("IRP5").setString(certificateNumber);
    master.field("Betaalper").setFloat(record.periodsPerYear);
    master.post();
    totals.lines << record.line;
    totals.codeSum += record.codeSum;
    ++totals.records;
    return true;
}

} // namespace

RegistrationFileRun::RegistrationFileRun(Session &session, TFormdata &data)
    : session_(session), data_(data)
{
}

bool RegistrationFileRun::refused(const RegistrationFileRequest &request)
{
    if (request.fileName.trimmed().isEmpty()) {
        session_.prompt.warn(QStringLiteral("Fill in the ITReg file name first"));
        return true;
    }
    return numberingRefused(session_, data_.Tablemagt);
}

bool RegistrationFileRun::run(const RegistrationFileRequest &request,
                              const std::function<void(const QString &, const QString &)> &showFiles)
{
    if (session_.prompt.ask(QStringLiteral("Generate ITREG file - Are you sure ?"),
                            QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return false;
    const ScopedOpen companyOpen(data_.Tablemagt);
    const ScopedOpen creatorOpen(data_.Table45);
    if (refused(request))
        return false;
    ErrorLog log(session_.PayrollFolder);
    const ScopedOpen paySheetOpen(data_.Table16);
    const ScopedOpen masterOpen(data_.Table12);
    const ScopedOpen linesOpen(data_.Table44);
    PaySheetFiguresPaused figuresPaused(data_);
    const QString file = writeFile(request, log);
    figuresPaused.resume();
    data_.Table16.first();
    return reportSarsFile(session_, file, showFiles);
}

QString RegistrationFileRun::writeFile(const RegistrationFileRequest &request, ErrorLog &log)
{
    Table &company = data_.Tablemagt;
    Table &creator = data_.Table45;
    const EmployerRecord employer = writeEmployerRecord(company, creator, request.reconPeriod, log,
                                                        session_.Eng, SarsFileKind::Registration);
    FileTotals totals;
    totals.lines << employer.line;
    totals.codeSum = employer.codeSum;
    totals.records = 1;
    const CertificateRun run = registrationRun(company, creator, request.reconPeriod, session_.Eng);
    CertificateNumbering numbering =
        *certificateNumbering(company.field("IRP5NO").asString().trimmed());

    GroupCopyWriter groupCopies(session_, data_);
    Transaction transaction(session_.databases);
    groupCopies.empty();
    Table &paySheet = data_.Table16;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (writeMarkedEmployee(data_, run,
                                certificateNumber(numbering.prefix, numbering.counter), log,
                                totals))
            ++numbering.counter;
        groupCopies.copy(int(paySheet.field("Nommer").asInteger()), data_.Table44);
    }
    totals.lines << trailer(totals, log, session_.Eng);
    return finishSarsFile(session_, creator, log, totals, request.fileName, transaction);
}

} // namespace velder
