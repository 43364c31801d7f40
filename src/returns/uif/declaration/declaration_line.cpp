// A declaration line and the master's values in it.
#include "returns/uif/declaration/declaration_line.h"

#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/money/rounding.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/spreadsheet_csv.h"
#include "returns/sars/fields/bare_field_writers.h"
#include "returns/sars/fields/error_log.h"
#include "returns/uif/declaration/uif_account_type.h"

#include <QDate>
#include <QDir>

namespace velder {

namespace {

// The zero of the old date system, which old records may hold for no date.
const QDate ZeroDate(1899, 12, 30);

// A field of the file as its copy shows it: a text keeps the file's quotes
// (it holds none of its own), marked inside them; a bare value that is not a
// number is marked and quoted as the spreadsheet program needs.
QString sheetCell(const QString &field)
{
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        return u'"' + spreadsheetText(field.mid(1, field.size() - 2)) + u'"';
    return spreadsheetField(spreadsheetCell(field));
}

} // namespace

DeclarationLine::DeclarationLine(ErrorLog &log, const FieldContext &who, int employeeNumber,
                                 QChar separator, const QString &unquotable)
    : log_(log), who_(who), employeeNumber_(employeeNumber), separator_(separator),
      unquotable_(unquotable)
{}

DeclarationLine &DeclarationLine::text(int width, const char *label, const QString &value,
                                       bool required)
{
    fields_.append(quotedText(log_, who_, width, employeeNumber_, QString::fromLatin1(label), value,
                              required, unquotable_));
    return *this;
}

DeclarationLine &DeclarationLine::number(int width, const char *label, const QString &value,
                                         bool required)
{
    fields_.append(bareDigits(log_, who_, width, QString::fromLatin1(label), value, required));
    return *this;
}

DeclarationLine &DeclarationLine::direct(const QString &value)
{
    fields_.append(value);
    return *this;
}

DeclarationRecord DeclarationLine::record() const
{
    QStringList cells;
    cells.reserve(fields_.size());
    for (const QString &field : fields_)
        cells.append(sheetCell(field));
    return {fields_.join(separator_), cells.join(u',')};
}

QString fieldText(Table &table, const char *field)
{
    return table.field(QString::fromLatin1(field)).asString();
}

QString fileDate(Table &table, const char *field)
{
    const QDate value = table.field(QString::fromLatin1(field)).asDate();
    if (!value.isValid() || value == ZeroDate)
        return QString();
    return QString::number(value.year()) + value.toString(QStringLiteral("MMdd"));
}

QString codeOf(Table &table, const char *field)
{
    return fieldText(table, field).left(2);
}

FieldContext contextOf(Table &master, bool eng)
{
    FieldContext who;
    who.eng = eng;
    if (!master.eof()) {
        who.masterName = fieldText(master, "Van & voorletters");
        who.masterNumber = int(master.field("Nommer").asInteger());
    }
    return who;
}

void addAmounts(DeclarationLine &line, Table &master, UifTotals &totals)
{
    const Money gross = master.field("BBB").asMoney();
    const Money subject = master.field("BUIF").asMoney();
    const Money contribution = master.field("UIF2").asMoney();
    line.direct(centsText(gross)).direct(centsText(subject)).direct(centsText(contribution));
    totals.gross += gross;
    totals.subject += subject;
    totals.contributions += contribution;
}

DeclarationLine &addBankFields(DeclarationLine &line, Table &master)
{
    return line.number(8, "Taknommer", fieldText(master, "Taknommer"), Optional)
        .number(16, "Bank rekeningnommer", fieldText(master, "Bankrekeningnr"), Optional)
        .number(2, "Tipe rekening", uifAccountTypeCode(fieldText(master, "Tipe rekening")),
                Optional);
}

DeclarationLine &addClosingFigures(DeclarationLine &line, Table &company, const DeclaredSums &sums)
{
    return line.number(10, "LBS nommer", fieldText(company, "LBSnommer"), Optional)
        .direct(centsText(sums.totals.gross))
        .direct(centsText(sums.totals.subject))
        .direct(centsText(sums.totals.contributions))
        .number(15, "Aantal werknemers", QString::number(sums.employees), Required)
        .text(50, "Epos adres", fieldText(company, "Epos"), Optional);
}

void storeDeclaredSums(Table &company, const DeclaredSums &sums)
{
    company.first();
    writeUifTotals(company, sums.totals);
    company.edit();
    company.field("Aantal").setInteger(sums.employees);
    company.post();
}

namespace {

QList<DeclarationRecord> declarationRecords(ErrorLog &log, DataModule &data, bool eng,
                                            const DeclarationLayout &layout, DeclaredSums &sums)
{
    Table &master = data.employees;
    data.company.first();
    data.payrollCreator.first();
    master.first();

    FieldContext who = contextOf(master, eng);
    const QString reference = layout.reference(log, who, fieldText(data.company, "WVFNommer"));
    QList<DeclarationRecord> lines = {layout.opening(log, who, reference)};
    for (; !master.eof(); master.next()) {
        who = contextOf(master, eng);
        if (!layout.declares(master))
            continue;
        lines.append(layout.employee(log, who, reference, sums.totals));
        ++sums.employees;
    }
    lines.append(layout.closing(log, who, reference, sums));
    return lines;
}

} // namespace

WrittenDeclaration writeDeclaration(DataModule &data, bool eng, const DeclarationLayout &layout,
                                    const QString &folder, const QString &path,
                                    const QString &copyName)
{
    ErrorLog log(folder);
    DeclaredSums sums;
    const QList<DeclarationRecord> built = declarationRecords(log, data, eng, layout, sums);
    log.close();
    const WrittenDeclaration written{log.declarationRejected(), sums.employees};
    data.employees.first();

    QStringList fileLines;
    QStringList sheetLines;
    for (const DeclarationRecord &record : built) {
        fileLines.append(record.line);
        sheetLines.append(record.sheetLine);
    }
    if (!written.rejected)
        writeAnsiLines(path, fileLines);
    writeAnsiLines(QDir(folder).filePath(copyName), sheetLines);
    storeDeclaredSums(data.company, sums);
    return written;
}

} // namespace velder
