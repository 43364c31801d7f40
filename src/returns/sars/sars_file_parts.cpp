// The SARS file runs' shared parts.
#include "returns/sars/sars_file_parts.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/table/fields_by_name.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/files/whole_file.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "returns/sars/certificate_record.h"
#include "returns/sars/fields/code_value_writers.h"
#include "returns/sars/fields/error_log.h"
#include "returns/sars/fields/field_context.h"
#include "returns/sars/sars_file_run.h"

#include <QDir>

namespace velder {

namespace {

// The group copies of the certificate lines, by the line's `Grp`.
const struct {
    int firstGroup;
    int lastGroup;
    const char *table;
} GroupCopies[] = {{1, 4, "Tax1"}, {5, 5, "Tax2"}, {6, 6, "Tax3"}, {7, 8, "Tax4"}};

} // namespace

void FileTotals::addLine(const QString &line)
{
    appendCp1252(text, line);
    text += "\r\n";
}

std::vector<CertificateLine> certificateLines(FieldsByName &lines)
{
    std::vector<CertificateLine> read;
    Table &rows = lines.table();
    for (rows.first(); !rows.eof(); rows.next())
        read.push_back({lines["Kode"].asString(), lines["Bedrag"].asMoney(),
                        int(lines["Grp"].asInteger()), lines["Beskrywing"].asString(),
                        lines["IndKlaring"].asString()});
    return read;
}

QString outputPath(const QString &payrollFolder, const QString &name)
{
    return QDir::isAbsolutePath(name) ? name : QDir(payrollFolder).filePath(name);
}

QString trailer(const FileTotals &totals, ErrorLog &log, bool eng)
{
    FieldContext who;
    who.eng = eng;
    return codeAndNumber(log, who, 15, QStringLiteral("6010"), QString::number(totals.records),
                         true) +
           QLatin1Char(',') +
           codeAndNumber(log, who, 15, QStringLiteral("6020"), QString::number(totals.codeSum),
                         true) +
           QStringLiteral(",6030,") + totals.amountTotal.toString(2) + QStringLiteral(",9999");
}

bool numberingRefused(Session &session, Table &company)
{
    if (certificateNumbering(company.field("IRP5NO").asString().trimmed()))
        return false;
    session.prompt.warn(pick(session.english, CertificateNumberHint, CertificateNumberHintEnglish));
    return true;
}

QString finishSarsFile(Session &session, Table &creator, ErrorLog &log, const FileTotals &totals,
                       const QString &fileName, Transaction &transaction, TrailerEnd end)
{
    if (log.declarationRejected()) {
        log.close();
        return QString();
    }
    const QString file = outputPath(session.payrollFolder, fileName.trimmed());
    if (end == TrailerEnd::LineEnd)
        writeAnsiText(file, totals.text);
    else
        writeWholeFile(file, totals.text.chopped(2)); // through a temporary name as well
    log.close();
    creator.edit();
    creator.field("Datum").setDate(session.now().date());
    creator.post();
    transaction.commit();
    return file;
}

bool reportSarsFile(Session &session, const QString &file,
                    const std::function<void(const QString &, const QString &)> &showFiles,
                    bool sayDone)
{
    if (showFiles)
        showFiles(QDir(session.payrollFolder).filePath(ErrorLog::FileName), file);
    if (file.isEmpty()) {
        session.prompt.warn(RefusedFileText);
        return false;
    }
    if (sayDone)
        session.prompt.inform(QStringLiteral("Done"));
    return true;
}

GroupCopyWriter::GroupCopyWriter(Session &session, DataModule &data) : data_(data)
{
    for (const auto &copy : GroupCopies)
        inserters_.push_back(std::make_unique<RowInserter>(
            session.databases, session.payrollFolder, QString::fromLatin1(copy.table),
            QStringList{"Nommer", "Grp", "Kode", "Beskrywing", "Bedrag", "IndKlaring"}));
}

GroupCopyWriter::~GroupCopyWriter() = default;

void GroupCopyWriter::empty()
{
    for (Table *table : {&data_.certificateLines1, &data_.certificateLines2,
                         &data_.certificateLines3, &data_.certificateLines4}) {
        const ScopedOpen open(*table);
        table->emptyTable();
    }
}

void GroupCopyWriter::copy(int number, const std::vector<CertificateLine> &lines)
{
    for (const CertificateLine &line : lines)
        for (std::size_t index = 0; index < std::size(GroupCopies); ++index)
            if (line.group >= GroupCopies[index].firstGroup &&
                line.group <= GroupCopies[index].lastGroup)
                inserters_[index]->insert({number, line.group, line.code, line.description,
                                           QVariant::fromValue(line.amount), line.clearing});
}

} // namespace velder
