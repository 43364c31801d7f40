// The certificate data sheet and its CSV file.
#include "returns/certificates/certificate_data_export.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/spreadsheet_csv.h"
#include "platform/workbook/workbook.h"

#include <QDir>

namespace velder {

const QString CertificateDataWorkbook = QStringLiteral("IRP5CertData.xlsx");
const QString CertificateDataCsv = QStringLiteral("IRP5CertData.csv");

namespace {

const QString Title = QStringLiteral("IRP5 Certificate Data");
const char *const Titles[] = {"Number", "Name", "PAYE", "UIF", "SDL"};
const double Widths[] = {19, 25, 17, 17, 17};
constexpr int FirstEmployeeRow = 2; // row 3 of the sheet

void add(std::optional<Money> &amount, Money line)
{
    amount = amount.value_or(Money()) + line;
}

// The amount as the grid shows it ("#0.00").
Money shown(Money amount)
{
    return roundCents(amount);
}

QString csvAmount(const std::optional<Money> &amount)
{
    return amount ? amount->toString(2) : QString();
}

} // namespace

CertificateData certificateData(DataModule &data)
{
    Table &paySheet = data.paySheet;
    Table &lines = data.certificateLines;
    const ScopedOpen paySheetOpen(paySheet);
    const ScopedOpen linesOpen(lines);
    CertificateData result;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        CertificateDataRow row;
        row.number = int(paySheet.field("Nommer").asInteger());
        row.name = paySheet.field("Naam").asString();
        for (lines.first(); !lines.eof(); lines.next()) {
            const QString code = lines.field("Kode").asString().trimmed();
            const Money amount = shown(lines.field("Bedrag").asMoney());
            if (code == u"4101" || code == u"4102")
                add(row.paye, amount);
            else if (code == u"4141")
                add(row.uif, amount);
            else if (code == u"4142")
                add(row.sdl, amount);
        }
        result.paye += row.paye.value_or(Money());
        result.uif += row.uif.value_or(Money());
        result.sdl += row.sdl.value_or(Money());
        result.rows << row;
    }
    paySheet.first();
    return result;
}

void writeCertificateWorkbook(const CertificateData &data, const QString &path)
{
    Workbook workbook(QStringLiteral("IRP5CertData"));
    workbook.setText(0, 0, Title);
    for (int column = 0; column < 5; ++column) {
        workbook.setText(1, column, QString::fromLatin1(Titles[column]));
        workbook.setColumnWidth(column, Widths[column]);
    }
    int row = FirstEmployeeRow;
    for (const CertificateDataRow &employee : data.rows) {
        workbook.setNumber(row, 0, employee.number);
        workbook.setText(row, 1, employee.name);
        workbook.setAmount(row, 2, employee.paye.value_or(Money()));
        workbook.setAmount(row, 3, employee.uif.value_or(Money()));
        workbook.setAmount(row, 4, employee.sdl.value_or(Money()));
        ++row;
    }
    workbook.setText(row, 0, QStringLiteral("Totals:"));
    workbook.setAmount(row, 2, data.paye);
    workbook.setAmount(row, 3, data.uif);
    workbook.setAmount(row, 4, data.sdl);
    workbook.setBorders(1, 0, row, 4);
    workbook.save(path);
}

void writeCertificateCsv(const CertificateData &data, const QString &path)
{
    QStringList lines{Title, QStringLiteral("Number,Name,PAYE,UIF,SDL")};
    for (const CertificateDataRow &employee : data.rows)
        lines << commaLine({QString::number(employee.number), spreadsheetText(employee.name),
                            u'R' + csvAmount(employee.paye), u'R' + csvAmount(employee.uif),
                            u'R' + csvAmount(employee.sdl)});
    lines << QStringLiteral("Totale: R,,R") + data.paye.toShortestString() + QStringLiteral(",R") +
                 data.uif.toShortestString() + QStringLiteral(",R") + data.sdl.toShortestString();
    writeAnsiLines(path, lines);
}

QString exportCertificateData(DataModule &data, DocumentOpener &opener)
{
    Session &session = data.session();
    const QDir folder(session.payrollFolder);
    const CertificateData figures = certificateData(data);
    QString path = folder.filePath(CertificateDataWorkbook);
    try {
        writeCertificateWorkbook(figures, path);
    } catch (const Error &) {
        path = folder.filePath(CertificateDataCsv);
        writeCertificateCsv(figures, path);
        session.prompt.inform(QStringLiteral("Filename: ") + CertificateDataCsv);
    }
    opener.open(path);
    return path;
}

} // namespace velder
