// The lines of the UIF declaration file and the files written from them.
#include "returns/uif/uif_declaration_file.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/formdata.h"
#include "employees/employee_status.h"
#include "platform/money/rounding.h"
#include "platform/text/cp1252.h"
#include "returns/journal/uif_file_name.h"
#include "returns/sars/bare_field_writers.h"
#include "returns/sars/error_log.h"
#include "returns/uif/uif_account_type.h"
#include "returns/uif/uif_codes.h"

#include <QDir>

namespace velder {

const QString UifReportCopyName = QStringLiteral("wvfverslag.csv");

namespace {

constexpr bool Required = true;
constexpr bool Optional = false;
constexpr int ReferenceDigits = 9;
constexpr int IdNumberDigits = 13;
// The employer's lines quote no employee number in their faults.
constexpr int EmployerLine = 0;
// The code that stands for "none" in a service status or a reason code.
const QString NoCode = QStringLiteral("00");
// The zero of the old date system, which old records may hold for no date.
const QDate ZeroDate(1899, 12, 30);

// The fields of one line, each checked by its writer as it is added.
class Line {
public:
    Line(ErrorLog &log, const FieldContext &who, int employeeNumber)
        : log_(log), who_(who), employeeNumber_(employeeNumber)
    {}

    Line &text(int width, const char *label, const QString &value, bool required)
    {
        fields_.append(TEKSSTRING(log_, who_, width, employeeNumber_, QString::fromLatin1(label),
                                  value, required));
        return *this;
    }
    Line &number(int width, const char *label, const QString &value, bool required)
    {
        fields_.append(TEKSGETAL(log_, who_, width, QString::fromLatin1(label), value, required));
        return *this;
    }
    // A field the writers do not check.
    Line &direct(const QString &value)
    {
        fields_.append(value);
        return *this;
    }
    QString joined() const { return fields_.join(u','); }

private:
    ErrorLog &log_;
    const FieldContext &who_;
    int employeeNumber_;
    QStringList fields_;
};

QString text(Table &table, const char *field)
{
    return table.field(QString::fromLatin1(field)).asString();
}

// Rands with two decimals and ".": "1234.50", "0.00", "-12.00".
QString amount(Table &table, const char *field)
{
    return centsText(table.field(QString::fromLatin1(field)).asMoney());
}

// yyyymmdd.  No date, and the zero date, are empty, so that a required date
// is reported missing instead of being written as 18991230.
QString fileDate(Table &table, const char *field)
{
    const QDate value = table.field(QString::fromLatin1(field)).asDate();
    if (!value.isValid() || value == ZeroDate)
        return QString();
    return QString::number(value.year()) + value.toString(QStringLiteral("MMdd"));
}

// The first two characters of a stored code ("01 = Aktief").
QString code(Table &table, const char *field)
{
    return text(table, field).left(2);
}

FieldContext contextOf(Table &master, bool eng)
{
    FieldContext who;
    who.eng = eng;
    if (!master.eof()) {
        who.masterName = text(master, "Van & voorletters");
        who.masterNumber = int(master.field("Nommer").asInteger());
    }
    return who;
}

QString creatorLine(ErrorLog &log, const FieldContext &who, const QString &reference,
                    Table &company, Table &creator, const QString &payMonth)
{
    return Line(log, who, EmployerLine)
        .text(4, "Verwerp agv Rekord tipe", QStringLiteral("UICR"), Required)
        .text(2, "Verwerp agv Formaat tipe", QStringLiteral("U2"), Required)
        .text(3, "Verwerp agv Weergawe nr", QStringLiteral("E03"), Required)
        .direct(reference)
        .text(4, "Verwerp agv Indikator", text(creator, "Indikator"), Required)
        .text(30, "Kontakpersoon", text(creator, "Kontakpersoon"), Required)
        .text(16, "Telefoon nommer", text(creator, "Telefoon"), Required)
        .text(50, "Epos adres", text(company, "Epos"), Optional)
        .number(6, "Verwerp agv Betaalmaand", payMonth, Required)
        .joined();
}

QString employeeLine(ErrorLog &log, const FieldContext &who, const QString &reference,
                     Table &master)
{
    Line line(log, who, who.masterNumber);
    line.text(4, "Verwerp agv Rekord tipe", QStringLiteral("UIWK"), Required)
        .direct(reference)
        .direct(DigitsPadded(IdNumberDigits, text(master, "ID nommer")))
        .text(16, "Paspoortnr", text(master, "Paspoortno"), Optional)
        .text(25, "Verwerp agv Rekenaar nommer", QString::number(who.masterNumber), Required)
        .text(120, "Van", text(master, "Handelsnaam"), Required)
        .text(90, "Eerste twee name", text(master, "Volle voorname"), Required)
        .number(8, "Geboortedatum", fileDate(master, "Geboortedatum"), Required)
        .number(8, "Datum indiens", fileDate(master, "Datum indiens"), Required);
    // Only one who has left is declared with his dismissal date.
    if (text(master, "Aktief") != ActiveEmployee)
        line.number(8, "Verwerp agv Ontslagdatum", fileDate(master, "Datum ontslag"), Required);
    else
        line.number(8, "Ontslagdatum", QString(), Optional);
    const QString status = code(master, "Diensstatus");
    line.number(2, "Diensstatus", status == NoCode ? QString() : status, Required);
    const QString reason = code(master, "UIFRedekode");
    if (reason == NoCode)
        line.number(2, "UIF Redekode", QString(), Optional);
    else
        line.number(2, "UIF Redekode", reason, Required);
    return line.direct(amount(master, "BBB"))
        .direct(amount(master, "BUIF"))
        .direct(amount(master, "UIF2"))
        .number(8, "Taknommer", text(master, "Taknommer"), Optional)
        .number(16, "Bank rekeningnommer", text(master, "Bankrekeningnr"), Optional)
        .number(2, "Tipe rekening", uifAccountTypeCode(text(master, "Tipe rekening")), Optional)
        .joined();
}

QString employerLine(ErrorLog &log, const FieldContext &who, const QString &reference,
                     Table &company, int employees)
{
    return Line(log, who, EmployerLine)
        .text(4, "Verwerp agv Rekord tipe", QStringLiteral("UIEM"), Required)
        .direct(reference)
        .number(10, "LBS nommer", text(company, "LBSnommer"), Optional)
        .direct(amount(company, "TBBB"))
        .direct(amount(company, "TBUIF"))
        .direct(amount(company, "TUIF2"))
        .number(15, "Aantal werknemers", QString::number(employees), Required)
        .text(50, "Epos adres", text(company, "Epos"), Optional)
        .joined();
}

bool isDeclared(Table &master)
{
    return text(master, "WVF") == Registered && !master.field("Bklere5").asBool();
}

// The lines in file order; `employees` counts the "UIWK" lines.  The
// employer's lines quote the employee the master stands on, as the fault
// list always has: the first for "UICR", the last for "UIEM".
QStringList declarationLines(ErrorLog &log, TFormdata &data, bool eng, const QString &payMonth,
                             int &employees)
{
    Table &company = data.Tablemagt;
    Table &master = data.Table12;
    company.first();
    data.Table45.first();
    master.first();
    const QString reference = DigitsPadded(ReferenceDigits, text(company, "WVFNommer"));

    FieldContext who = contextOf(master, eng);
    QStringList lines = {creatorLine(log, who, reference, company, data.Table45, payMonth)};
    for (; !master.eof(); master.next()) {
        who = contextOf(master, eng);
        if (!isDeclared(master))
            continue;
        lines.append(employeeLine(log, who, reference, master));
        ++employees;
    }
    lines.append(employerLine(log, who, reference, company, employees));
    return lines;
}

} // namespace

UifDeclarationFile writeUifDeclaration(Session &session, TFormdata &data, const QString &payMonth,
                                       const QString &suffix)
{
    ScopedOpen companyOpen(data.Tablemagt);
    ScopedOpen creatorOpen(data.Table45);
    ScopedOpen masterOpen(data.Table12);
    const QString folder = session.PayrollFolder;

    data.Tablemagt.first();
    UifDeclarationFile file;
    file.path = keepUifSuffix(folder, text(data.Tablemagt, "WVFNommer"), suffix);

    ErrorLog log(folder);
    const QStringList lines = declarationLines(log, data, session.Eng, payMonth, file.employees);
    log.close();
    file.rejected = log.DeclarationRejected();
    data.Table12.first();

    writeAnsiLines(file.path, lines);
    writeAnsiLines(QDir(folder).filePath(UifReportCopyName), lines);

    Table &company = data.Tablemagt;
    company.first();
    company.edit();
    company.field("Aantal").setInteger(file.employees);
    company.post();
    return file;
}

} // namespace velder
