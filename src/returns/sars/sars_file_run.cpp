// The SARS e-filing certificate file run.
#include "returns/sars/sars_file_run.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/formdata.h"
#include "data/pay_sheet_rules.h"
#include "platform/db/fields_by_name.h"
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

std::vector<ServicePeriod> servicePeriods(FieldsByName &service)
{
    std::vector<ServicePeriod> periods;
    Table &rows = service.table();
    for (rows.first(); !rows.eof(); rows.next())
        periods.push_back({service["Indiensdatum"].asDate(), service["Ontslagdatum"].asDate()});
    return periods;
}

// One certificate line of "Tax" as the record and its group copy take it.
struct TaxLine {
    int group = 0;
    QString code;
    QString description;
    Money amount;
    QString clearance; // `IndKlaring`
};

std::vector<TaxLine> taxLines(FieldsByName &lines)
{
    std::vector<TaxLine> read;
    Table &rows = lines.table();
    for (rows.first(); !rows.eof(); rows.next())
        read.push_back({int(lines["Grp"].asInteger()), lines["Kode"].asString(),
                        lines["Beskrywing"].asString(), lines["Bedrag"].asMoney(),
                        lines["IndKlaring"].asString()});
    return read;
}

std::vector<CertificateLine> certificateLines(const std::vector<TaxLine> &lines)
{
    std::vector<CertificateLine> certificate;
    for (const TaxLine &line : lines)
        certificate.push_back({line.code, line.amount});
    return certificate;
}

std::vector<EtiMonth> etiMonths(FieldsByName &eti)
{
    std::vector<EtiMonth> months;
    Table &rows = eti.table();
    for (rows.first(); !rows.eof(); rows.next())
        months.push_back({int(eti["Month"].asInteger()), eti["PerEndDate"].asDate(),
                          eti["StartDate"].asDate(), eti["DisQ"].asBool(), eti["ETI"].asMoney(),
                          eti["MNo"].asFloat(), eti["Hrs"].asFloat(), eti["Gross"].asMoney(),
                          eti["Minimum"].asMoney()});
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
    void copy(int number, const std::vector<TaxLine> &lines)
    {
        for (const TaxLine &line : lines)
            for (std::size_t index = 0; index < std::size(GroupCopies); ++index)
                if (line.group >= GroupCopies[index].firstGroup &&
                    line.group <= GroupCopies[index].lastGroup)
                    inserters_[index]->insert({number, line.group, line.code, line.description,
                                               QVariant::fromValue(line.amount), line.clearance});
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
    CertificateNumbering numbering =
        *certificateNumbering(company.field("IRP5NO").asString().trimmed());
    const bool august = isAugustReturn(request.reconPeriod);
    if (august)
        moveLastDayToAugust(creator, company.field("Belastingjaar").asString(), returnState_);

    Table &paySheet = data_.Table16;
    Table &master = data_.Table12;
    const ScopedOpen paySheetOpen(paySheet);
    const ScopedOpen masterOpen(master);
    const ScopedOpen linesOpen(data_.Table44);
    const ScopedOpen serviceOpen(data_.TableOntslag);
    const ScopedOpen etiOpen(data_.Table_ETI);
    PaySheetFiguresPaused figuresPaused(data_);
    // The record reads none of the employee's figures either.
    CalculationPaused employeeFigures(master);
    GroupCopyWriter groupCopies(session_, data_);
    // The creator's date lands with the masters and the group copies.
    Transaction transaction(session_.databases);
    creator.edit();
    creator.field("Datum").setDate(session_.now().date());
    creator.post();

    ErrorLog log(session_.PayrollFolder);
    const EmployerRecord employer =
        writeEmployerRecord(company, creator, request.reconPeriod, log, session_.Eng);
    FileTotals totals;
    totals.lines << employer.line;
    totals.codeSum = employer.codeSum;
    totals.records = 1;

    CertificateRun certificates;
    certificates.certificateBase = employer.certificateBase;
    certificates.augustReturn = august;
    certificates.sdlReference = employer.sdlReference;
    certificates.uifReference = employer.uifReference;
    certificates.taxYear = wholeNumberText(company.field("Belastingjaar"));
    certificates.payFrequency = company.field("BetaalPeriode").asString();
    certificates.taxPeriodFirst = creator.field("FindatumEerste").asDate();
    certificates.taxPeriodLast = creator.field("FindatumLaaste").asDate();
    certificates.minimumWage = request.minimumWage;
    certificates.eng = session_.Eng;

    groupCopies.empty();
    FieldsByName masterFields(master);
    FieldsByName serviceFields(data_.TableOntslag);
    FieldsByName lineFields(data_.Table44);
    FieldsByName etiFields(data_.Table_ETI);
    const Field paySheetNumber = paySheet.field("Nommer");
    const Field paySheetName = paySheet.field("Naam");
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const int number = int(paySheetNumber.asInteger());
        if (!master.locate({QStringLiteral("Nommer")}, {number}))
            throw Error(QStringLiteral("Employee %1 of the pay sheet is not in the employee "
                                       "master; no SARS file was written")
                            .arg(number));
        EmployeeCertificate employee;
        employee.master = &masterFields;
        employee.paySheetName = paySheetName.asString();
        employee.paySheetNumber = number;
        employee.number = certificateNumber(numbering.prefix, numbering.counter);
        employee.service = servicePeriods(serviceFields);
        const std::vector<TaxLine> lines = taxLines(lineFields);
        employee.lines = certificateLines(lines);
        employee.eti = etiMonths(etiFields);
        const CertificateRecord record = writeCertificateRecord(certificates, employee, log);
        master.edit();
        masterFields["IRP5"].setString(employee.number);
        masterFields["Betaalper"].setFloat(record.periodsPerYear);
        master.post();
        groupCopies.copy(number, lines);
        totals.lines << record.line;
        totals.codeSum += record.codeSum;
        totals.amountTotal += record.amountTotal;
        ++totals.records;
        ++numbering.counter;
    }
    totals.lines << trailer(totals, log, session_.Eng);
    const QString file = outputPath(session_.PayrollFolder, request.fileName.trimmed());
    log.close();
    writeAnsiLines(file, totals.lines);
    transaction.commit();
    figuresPaused.resume();
    employeeFigures.resume();
    paySheet.first();
    if (showFiles)
        showFiles(QDir(session_.PayrollFolder).filePath(ErrorLog::FileName), file);
    session_.prompt.inform(QStringLiteral("Done"));
    return true;
}

} // namespace velder
