// The SARS e-filing certificate file run.
#include "returns/sars/sars_file_run.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/table/calculation_paused.h"
#include "platform/db/table/fields_by_name.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/prompt/prompt.h"
#include "returns/certificates/certificate_year_check.h"
#include "returns/journal/certificate_settings.h"
#include "returns/journal/tax_period.h"
#include "returns/sars/certificate_periods.h"
#include "returns/sars/certificate_record.h"
#include "returns/sars/employer_record.h"
#include "returns/sars/fields/error_log.h"
#include "returns/sars/sars_file_parts.h"

namespace velder {

const QString DefaultMinimumWage = QStringLiteral("2000.00");

const QString CertificateNumberHint =
    QStringLiteral("Die nommer MOET uit 8 syfers bestaan, bv 00000001");
const QString CertificateNumberHintEnglish =
    QStringLiteral("The number MUST consist of 8 digits, e.g. 00000001");

const QString RefusedFileText =
    QStringLiteral("No SARS file was created: SARS would refuse it. See the fault page and make "
                   "corrections before continuing.");

const QString CertificateLayoutFileKey = QStringLiteral("LEGGER15F");
const QString DefaultCertificateLayoutFileName = QStringLiteral("IRP5.15F");

namespace {

std::vector<ServicePeriod> servicePeriods(FieldsByName &service)
{
    std::vector<ServicePeriod> periods;
    Table &rows = service.table();
    for (rows.first(); !rows.eof(); rows.next())
        periods.push_back({service["Indiensdatum"].asDate(), service["Ontslagdatum"].asDate()});
    return periods;
}

// A month whose last period ends outside the tax period is another tax
// year's, certified by that year: the year end carries the old year's ETI
// rows into the new payroll, where they stay until its ETI is prepared.
bool ofAnotherTaxPeriod(const QDate &periodEnd, const CertificateRun &run)
{
    return periodEnd.isValid() && run.taxPeriodFirst.isValid() && run.taxPeriodLast.isValid() &&
           (periodEnd < run.taxPeriodFirst || periodEnd > run.taxPeriodLast);
}

// The employee's ETI months of the tax period.
std::vector<EtiMonth> etiMonths(FieldsByName &eti, const CertificateRun &run)
{
    std::vector<EtiMonth> months;
    Table &rows = eti.table();
    for (rows.first(); !rows.eof(); rows.next()) {
        const QDate periodEnd = eti["PerEndDate"].asDate();
        if (ofAnotherTaxPeriod(periodEnd, run))
            continue;
        months.push_back({int(eti["Month"].asInteger()), periodEnd, eti["StartDate"].asDate(),
                          eti["DisQ"].asBool(), eti["ETI"].asMoney(), eti["MNo"].asFloat(),
                          eti["Hrs"].asFloat(), eti["Gross"].asMoney(), eti["Minimum"].asMoney()});
    }
    return months;
}

// The fields the walk reads, found once for the run.
struct WalkFields {
    explicit WalkFields(DataModule &data)
        : master(data.employees), service(data.dismissals), lines(data.certificateLines),
          eti(data.etiReport), paySheetNumber(data.paySheet.field("Nommer")),
          paySheetName(data.paySheet.field("Naam"))
    {}

    FieldsByName master, service, lines, eti;
    Field paySheetNumber, paySheetName;
};

CertificateRun certificateRun(Table &company, Table &creator, const EmployerRecord &employer,
                              const SarsFileRequest &request, SarsFileKind kind, bool eng)
{
    CertificateRun run;
    run.kind = kind;
    run.certificateBase = employer.certificateBase;
    run.augustReturn = isAugustReturn(request.reconPeriod);
    run.sdlReference = employer.sdlReference;
    run.uifReference = employer.uifReference;
    run.taxYear = wholeNumberText(company.field("Belastingjaar"));
    run.payFrequency = company.field("BetaalPeriode").asString();
    run.taxPeriodFirst = creator.field("FindatumEerste").asDate();
    run.taxPeriodLast = creator.field("FindatumLaaste").asDate();
    run.minimumWage = request.minimumWage;
    run.eng = eng;
    return run;
}

// The certificate record of the pay sheet's current employee, who is given
// the certificate number and his periods per year; his lines go to the group
// copies.
void writeEmployee(DataModule &data, WalkFields &fields, const CertificateRun &run,
                   const QString &certificateNumber, ErrorLog &log, FileTotals &totals,
                   GroupCopyWriter &groupCopies)
{
    Table &master = data.employees;
    const int number = int(fields.paySheetNumber.asInteger());
    if (!master.locate({QStringLiteral("Nommer")}, {number}))
        throw Error(QStringLiteral("Employee %1 of the pay sheet is not in the employee "
                                   "master; no SARS file was written")
                        .arg(number));
    EmployeeCertificate employee;
    employee.master = &fields.master;
    employee.paySheetName = fields.paySheetName.asString();
    employee.paySheetNumber = number;
    employee.number = certificateNumber;
    employee.service = servicePeriods(fields.service);
    employee.lines = certificateLines(fields.lines);
    employee.eti = etiMonths(fields.eti, run);
    const CertificateRecord record = writeCertificateRecord(run, employee, log);
    master.edit();
    fields.master["IRP5"].setString(employee.number);
    fields.master["Betaalper"].setFloat(record.periodsPerYear);
    master.post();
    groupCopies.copy(number, employee.lines);
    totals.addLine(record.line);
    totals.codeSum += record.codeSum;
    totals.amountTotal += record.amountTotal;
    ++totals.records;
}

} // namespace

std::optional<CertificateNumbering> certificateNumbering(const QString &irp5No)
{
    const QString counter = irp5No.mid(2);
    if (counter.isEmpty() ||
        !std::all_of(counter.begin(), counter.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool whole = false;
    const qint64 value = counter.toLongLong(&whole);
    if (!whole || value <= 0)
        return std::nullopt;
    return CertificateNumbering{irp5No.left(2), value};
}

QString certificateNumber(const QString &prefix, qint64 counter)
{
    return prefix + QString::number(counter).rightJustified(6, QLatin1Char('0'));
}

SarsFileRun::SarsFileRun(Session &session, DataModule &data, ReturnState &returnState)
    : session_(session), data_(data), returnState_(returnState)
{}

bool SarsFileRun::refused(const SarsFileRequest &request)
{
    if (request.reconPeriod.isEmpty()) {
        session_.prompt.warn(
            QStringLiteral("No reconciliation period has been selected - see combobox above"));
        return true;
    }
    if (request.fileName.trimmed().isEmpty()) {
        session_.prompt.warn(QStringLiteral("Fill in the IRP5 Filename first"));
        return true;
    }
    return numberingRefused(session_, data_.company);
}

bool SarsFileRun::run(const SarsFileRequest &request, const ShowFiles &showFiles)
{
    return run(request, SarsFileKind::Certificate, showFiles);
}

bool SarsFileRun::runCertificateLayout(const QString &reconPeriod, const ShowFiles &showFiles)
{
    const IniFile settings(processSettingsPath(session_.payrollFolder));
    SarsFileRequest request;
    request.fileName = settings.readString(CertificateSection, CertificateLayoutFileKey,
                                           DefaultCertificateLayoutFileName);
    request.reconPeriod = reconPeriod;
    return run(request, SarsFileKind::CertificateLayout, showFiles);
}

bool SarsFileRun::run(const SarsFileRequest &request, SarsFileKind kind, const ShowFiles &showFiles)
{
    if (session_.prompt.ask(QStringLiteral("Generate SARS file - Are you sure ?"),
                            QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return false;
    Table &company = data_.company;
    Table &creator = data_.payrollCreator;
    const ScopedOpen companyOpen(company);
    const ScopedOpen creatorOpen(creator);
    if (refused(request))
        return false;
    if (isAugustReturn(request.reconPeriod))
        moveLastDayToAugust(creator, company.field("Belastingjaar").asString(), returnState_);
    creator.first();
    if (!certificatesMayBeMade(session_, creator.field("FindatumEerste").asDate(),
                               creator.field("FindatumLaaste").asDate(),
                               QStringLiteral("No SARS file was written.")))
        return false;

    ErrorLog log(session_.payrollFolder);
    Table &paySheet = data_.paySheet;
    const ScopedOpen paySheetOpen(paySheet);
    // The record reads none of the employee's figures either, nor does the
    // master's opening work them out (the fields they read would be read
    // along with every employee found).
    CalculationPaused employeeFigures(data_.employees);
    const ScopedOpen masterOpen(data_.employees);
    const ScopedOpen linesOpen(data_.certificateLines);
    const ScopedOpen serviceOpen(data_.dismissals);
    const ScopedOpen etiOpen(data_.etiReport);
    PaySheetFiguresPaused figuresPaused(data_);
    const QString file = writeFile(request, kind, log);
    figuresPaused.resume();
    employeeFigures.resume();
    paySheet.first();
    return reportSarsFile(session_, file, showFiles);
}

QString SarsFileRun::writeFile(const SarsFileRequest &request, SarsFileKind kind, ErrorLog &log)
{
    Table &company = data_.company;
    Table &creator = data_.payrollCreator;
    const EmployerRecord employer =
        writeEmployerRecord(company, creator, request.reconPeriod, log, session_.english, kind);
    FileTotals totals;
    totals.addLine(employer.line);
    totals.codeSum = employer.codeSum;
    totals.records = 1;
    const CertificateRun certificates =
        certificateRun(company, creator, employer, request, kind, session_.english);
    CertificateNumbering numbering =
        *certificateNumbering(company.field("IRP5NO").asString().trimmed());

    GroupCopyWriter groupCopies(session_, data_);
    Transaction transaction(session_.databases);
    groupCopies.empty();
    Table &paySheet = data_.paySheet;
    WalkFields fields(data_);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        writeEmployee(data_, fields, certificates,
                      certificateNumber(numbering.prefix, numbering.counter), log, totals,
                      groupCopies);
        ++numbering.counter;
    }
    totals.addLine(trailer(totals, log, session_.english));
    return finishSarsFile(session_, creator, log, totals, request.fileName, transaction);
}

} // namespace velder
