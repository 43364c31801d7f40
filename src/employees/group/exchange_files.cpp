// The exports of the employee exchange files, the import procedure and the
// format panel's text.
#include "employees/group/exchange_files.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/group/exchange_fields.h"
#include "platform/db/table/table.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/exchange_lines.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>
#include <functional>

namespace velder {

namespace {

const char *const TaxNumberFields[] = {"Nommer", "Van & voorletters", "ID nommer", "Belasting nr"};

QStringList irp5Headings()
{
    QStringList headings;
    for (const Irp5Column &column : Irp5Columns)
        headings.append(QString::fromLatin1(column.heading));
    return headings;
}

// A text field marked for the spreadsheet program; numbers and dates as they are.
QString exchangeCell(const Field &field)
{
    const QString text = exchangeFieldText(field);
    const bool isText = field.type() == FieldType::Alpha || field.type() == FieldType::Memo;
    return isText ? spreadsheetText(text) : text;
}

template <typename Names> QString recordLine(Table &table, const Names &names)
{
    QStringList fields;
    for (const auto &name : names)
        fields.append(exchangeCell(table.field(QString::fromLatin1(name))));
    return commaLine(fields);
}

// The headings, then one line per employee shown, in the order shown.
QStringList employeeLines(Table &master, QStringList lines,
                          const std::function<QString(Table &)> &lineOf)
{
    for (master.first(); !master.eof(); master.next())
        lines.append(lineOf(master));
    return lines;
}

QString firstLine(const QString &text)
{
    return text.section(u'\n', 0, 0).section(u'\r', 0, 0);
}

void writeForSpreadsheet(Session &session, DocumentOpener &opener, const QString &fileName,
                         const QStringList &lines)
{
    const QString path = payrollFilePath(session, fileName);
    writeAnsiLines(path, lines);
    if (!opener.open(path))
        session.prompt.warn(
            QStringLiteral("No program opens %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace

void exportTaxNumbers(Session &session, DataModule &data, DocumentOpener &opener)
{
    const ScopedOpen employees(data.employees);
    writeForSpreadsheet(
        session, opener, TaxNumbersFileName,
        employeeLines(data.employees,
                      {QStringLiteral("TAX NUMBERS EXPORTED FROM VELDER LONE"),
                       QStringLiteral("Number,Name,ID number,Tax Number")},
                      [&](Table &master) { return recordLine(master, TaxNumberFields); }));
}

void exportIrp5Data(Session &session, DataModule &data, DocumentOpener &opener)
{
    const ScopedOpen employees(data.employees);
    QList<const char *> fields;
    for (const Irp5Column &column : Irp5Columns)
        fields.append(column.field);
    writeForSpreadsheet(session, opener, Irp5DataFileName,
                        employeeLines(data.employees,
                                      {QStringLiteral("IRP5 DATA"), irp5Headings().join(u',')},
                                      [&](Table &master) { return recordLine(master, fields); }));
}

void exportServiceRecord(Session &session, DataModule &data)
{
    Table &master = data.employees;
    Table &periods = data.dismissals;
    const ScopedOpen employees(master);
    const ScopedOpen periodsOpen(periods);
    QList<QStringList> records;
    bool marked = false;
    // A file in any other form has the earlier versions' marks read off, so
    // a text that looks marked to that reading goes in the own form too.
    const auto markedText = [&marked](const QString &text) {
        const QString written = cellStartsMarked(text);
        marked = marked || written != text || withoutEarlierMarks(text) != text;
        return written;
    };
    for (master.first(); !master.eof(); master.next())
        for (periods.first(); !periods.eof(); periods.next())
            records.append({exchangeFieldText(periods.field("Nommer")),
                            exchangeFieldText(periods.field("Indiensdatum")),
                            exchangeFieldText(periods.field("Ontslagdatum")),
                            markedText(periods.field("EquityReason").asString()),
                            markedText(firstLine(periods.field("RedeVirOntslag").asString()))});
    writeAnsiLines(payrollFilePath(session, ServiceRecordFileName),
                   exchangeFileLines(records, ServiceRecordLayout, marked));
    master.first();
}

void showImportProcedure(Session &session)
{
    session.prompt.inform(
        QStringLiteral("Herstel_Key_Violation_fout_tydens_name_byvoeg : Stap1=Run_Export "
                       "Stap2=Copy_Empty_Ontslag_Files Stap3=Import"));
}

QString exchangeFormatText()
{
    const QStringList lines = {
        QStringLiteral("The File must be plain text"),
        QStringLiteral("Each text line represents one record"),
        QStringLiteral("Each field in a record must be separated by a comma"),
        QStringLiteral("Thie Fields itself must not contain a comma"),
        QStringLiteral("The last field should not be followed by a comma"),
        QStringLiteral("Do not put spaces between lines"),
        QStringLiteral("A double quote is part of its field, but for the quotes around a field "
                       "holding a comma, semicolon, tab, \"|\" or double quote (its double "
                       "quotes doubled) or around every text of a line."),
        QStringLiteral("A file whose first line is \",VL\" is one this program wrote in its own "
                       "form, which quotes a line end as \"r and \"n and marks formulas."),
        {},
        QStringLiteral("Export Tax numbers -> TaxNumbers.csv (two heading lines):"),
        QStringLiteral("  Number,Name,ID number,Tax Number"),
        {},
        QStringLiteral("Export IRP5 data -> IRP5data.csv, read by Import IRP5 data and Import "
                       "IRP5 data2 (two heading lines):"),
        QStringLiteral("  ") + irp5Headings().join(u','),
        QStringLiteral("  Import IRP5 data: verify Employee no; Import IRP5 data2: verify "
                       "Employee no + Name, and fill IDnr, PassportNr and TaxNumber only where "
                       "empty"),
        {},
        QStringLiteral("Import Taxno from csv (no heading line):"),
        QStringLiteral("  Employeenr,Taxnr"),
        {},
        QStringLiteral("Import Taxno from SARS csv: the SARS certificate file; of each line"),
        QStringLiteral("  3160 = Employee number, 3060 = ID number, 3100 = Tax number"),
        {},
        QStringLiteral("Service Record Export / Import -> ServiceRecord.csv (no heading line):"),
        QStringLiteral("  Number,Appointment date,Dismissal date,Equity reason,Reason for "
                       "dismissal"),
        QStringLiteral("  The reason for dismissal is the rest of the line, commas and all; the "
                       "apostrophe this program or an earlier version of it put before a text "
                       "that a spreadsheet would run as a formula is taken off, in any file."),
    };
    return lines.join(u'\n');
}

} // namespace velder
