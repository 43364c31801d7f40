// The SARS e-filing certificate file run.
#include "returns/sars/sars_file_run.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/formdata.h"
#include "data/pay_sheet_rules.h"
#include "platform/db/row_inserter.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "returns/journal/tax_period.h"
#include "returns/sars/certificate_periods.h"
#include "returns/sars/certificate_record.h"
#include "returns/sars/code_value_writers.h"
#include "returns/sars/employer_record.h"
#include "returns/sars/error_log.h"

#include <QDir>

namespace velder {

const QString DefaultMinimumWage = QStringLiteral("2000.00");

const QString CertificateNumberHint =
    QStringLiteral("Die nommer MOET uit 8 syfers bestaan, bv 00000001");

const QString RefusedFileText =
    QStringLiteral("No SARS file was created: SARS would refuse it. See the fault page and make "
                   "corrections before continuing.");

namespace {

// The group copies of the certificate lines, by the line's `Grp`.
const struct {
    int firstGroup;
    int lastGroup;
    const char *table;
} GroupCopies[] = {{1, 4, "Tax1"}, {5, 5, "Tax2"}, {6, 6, "Tax3"}, {7, 8, "Tax4"}};

QString outputPath(const QString &payrollFolder, const QString &name)
{
    return QDir::isAbsolutePath(name) ? name : QDir(payrollFolder).filePath(name);
}

std::vector<ServicePeriod> servicePeriods(Table &service)
{
    std::vector<ServicePeriod> periods;
    for (service.first(); !service.eof(); service.next())
        periods.push_back({service.field("Indiensdatum").asDate(),
                           service.field("Ontslagdatum").asDate()});
    return periods;
}

std::vector<CertificateLine> certificateLines(Table &lines)
{
    std::vector<CertificateLine> read;
    for (lines.first(); !lines.eof(); lines.next())
        read.push_back({lines.field("Kode").asString(), lines.field("Bedrag").asMoney()});
    return read;
}

std::vector<EtiMonth> etiMonths(Table &eti)
{
    std::vector<EtiMonth> months;
    for (eti.first(); !eti.eof(); eti.next())
        months.push_back({int(eti.field("Month").asInteger()), eti.field("PerEndDate").asDate(),
                          eti.field("StartDate").asDate(), eti.field("DisQ").asBool(),
                          eti.field("ETI").asMoney(), eti.field("MNo").asFloat(),
                          eti.field("Hrs").asFloat(), eti.field("Gross").asMoney(),
                          eti.field("Minimum").asMoney()});
    return months;
}

// "Tax1" to "Tax4" emptied and filled again from the pay-sheet employees'
// lines in "Tax"; lines of other groups are in none.
class GroupCopyWriter {
public:
    GroupCopyWriter(Session &session, TFormdata &data) : data_(data)
    {
        for (const auto &copy : GroupCopies)
            inserters_.push_back(std::make_unique<RowInserter>(
                session.databases, session.PayrollFolder, QString::fromLatin1(copy.table),
                QStringList{"Nommer", "Grp", "Kode", "Beskrywing", "Bedrag", "IndKlaring"}));
    }

    void empty()
    {
        for (Table *table : {&data_.Table46, &data_.Table47, &data_.Table48, &data_.Table49}) {
            const ScopedOpen open(*table);
            table->emptyTable();
        }
    }

    // The current pay-sheet row's lines.
    void copy(int number, Table &lines)
    {
        for (lines.first(); !lines.eof(); lines.next()) {
            const int group = int(lines.field("Grp").asInteger());
            for (std::size_t index = 0; index < std::size(GroupCopies); ++index)
                if (group >= GroupCopies[index].firstGroup && group <= GroupCopies[index].lastGroup)
                    inserters_[index]->insert({number, group, lines.field("Kode").asString(),
                                               lines.field("Beskrywing").asString(),
                                               QVariant::fromValue(lines.field("Bedrag").asMoney()),
                                               lines.field("IndKlaring").asString()});
        }
    }

private:
    TFormdata &data_;
    std::vector<std::unique_ptr<RowInserter>> inserters_;
};

// The run's counts and the file's lines.
struct FileTotals {
    QStringList lines;
    int records = 0;
    qint64 codeSum = 0;
    Money amountTotal;
};

CertificateRun certificateRun(Table &company, Table &creator, const EmployerRecord &employer,
                              const SarsFileRequest &request, bool eng)
{
    CertificateRun run;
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
// the certificate number and his periods per year.
void writeEmployee(TFormdata &data, const CertificateRun &run, const QString &certificateNumber,
                   ErrorLog &log, FileTotals &totals)
{
    Table &paySheet = data.Table16;
    Table &master = data.Table12;
    const int number = int(paySheet.field("Nommer").asInteger());
    if (!master.locate({QStringLiteral("Nommer")}, {number}))
        throw Error(QStringLiteral("Employee %1 of the pay sheet is not in the employee "
                                   "master; no SARS file was written")
                        .arg(number));
    EmployeeCertificate employee;
    employee.master = &master;
    employee.paySheetName = paySheet.field("Naam").asString();
    employee.paySheetNumber = number;
    employee.number = certificateNumber;
    employee.service = servicePeriods(data.TableOntslag);
    employee.lines = certificateLines(data.Table44);
    employee.eti = etiMonths(data.Table_ETI);
    const CertificateRecord record = writeCertificateRecord(run, employee, log);
    master.edit();
    master.field("IRP5").setString(employee.number);
    master.field("Betaalper").setFloat(record.periodsPerYear);
    master.post();
    totals.lines << record.line;
    totals.codeSum += record.codeSum;
    totals.amountTotal += record.amountTotal;
    ++totals.records;
}

QString trailer(const FileTotals &totals, ErrorLog &log, bool eng)
{
    FieldContext who;
    who.eng = eng;
    return VN(log, who, 15, QStringLiteral("6010"), QString::number(totals.records), true) +
           QLatin1Char(',') +
           VN(log, who, 15, QStringLiteral("6020"), QString::number(totals.codeSum), true) +
           QStringLiteral(",6030,") + totals.amountTotal.toString(2) + QStringLiteral(",9999");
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
    return prefix + QStringLiteral("%1").arg(counter, 6, 10, QLatin1Char('0'));
}

SarsFileRun::SarsFileRun(Session &session, TFormdata &data, ReturnState &returnState)
    : session_(session), data_(data), returnState_(returnState)
{
}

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
    if (!certificateNumbering(data_.Tablemagt.field("IRP5NO").asString().trimmed())) {
        session_.prompt.warn(CertificateNumberHint);
        return true;
    }
    return false;
}

bool SarsFileRun::run(const SarsFileRequest &request,
                      const std::function<void(const QString &, const QString &)> &showFiles)
{
    if (session_.prompt.ask(QStringLiteral("Generate SARS file - Are you sure ?"),
                            QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return false;
    Table &company = data_.Tablemagt;
    Table &creator = data_.Table45;
    const ScopedOpen companyOpen(company);
    const ScopedOpen creatorOpen(creator);
    if (refused(request))
        return false;
    if (isAugustReturn(request.reconPeriod))
        moveLastDayToAugust(creator, company.field("Belastingjaar").asString(), returnState_);

    ErrorLog log(session_.PayrollFolder);
    Table &paySheet = data_.Table16;
    const ScopedOpen paySheetOpen(paySheet);
    const ScopedOpen masterOpen(data_.Table12);
    const ScopedOpen linesOpen(data_.Table44);
    const ScopedOpen serviceOpen(data_.TableOntslag);
    const ScopedOpen etiOpen(data_.Table_ETI);
    PaySheetFiguresPaused figuresPaused(data_);
    const QString file = writeFile(request, log);
    figuresPaused.resume();
    paySheet.first();
    if (showFiles)
        showFiles(QDir(session_.PayrollFolder).filePath(ErrorLog::FileName), file);
    if (file.isEmpty()) {
        session_.prompt.warn(RefusedFileText);
        return false;
    }
    session_.prompt.inform(QStringLiteral("Done"));
    return true;
}

QString SarsFileRun::writeFile(const SarsFileRequest &request, ErrorLog &log)
{
    Table &company = data_.Tablemagt;
    Table &creator = data_.Table45;
    const EmployerRecord employer =
        writeEmployerRecord(company, creator, request.reconPeriod, log, session_.Eng);
    FileTotals totals;
    totals.lines << employer.line;
    totals.codeSum = employer.codeSum;
    totals.records = 1;
    const CertificateRun certificates =
        certificateRun(company, creator, employer, request, session_.Eng);
    CertificateNumbering numbering =
        *certificateNumbering(company.field("IRP5NO").asString().trimmed());

    GroupCopyWriter groupCopies(session_, data_);
    Transaction transaction(session_.databases);
    groupCopies.empty();
    Table &paySheet = data_.Table16;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        writeEmployee(data_, certificates, certificateNumber(numbering.prefix, numbering.counter),
                      log, totals);
        groupCopies.copy(int(paySheet.field("Nommer").asInteger()), data_.Table44);
        ++numbering.counter;
    }
    totals.lines << trailer(totals, log, session_.Eng);
    // Checked whole first: a file SARS would refuse is not written, and
    // nothing the run stored is kept.
    if (log.DeclarationRejected()) {
        log.close();
        return QString();
    }
    const QString file = outputPath(session_.PayrollFolder, request.fileName.trimmed());
    writeAnsiLines(file, totals.lines);
    log.close();
    creator.edit();
    creator.field("Datum").setDate(session_.now().date());
    creator.post();
    transaction.commit();
    return file;
}

} // namespace velder
