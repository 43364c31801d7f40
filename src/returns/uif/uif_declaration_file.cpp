// The lines of the UIF declaration file and the files written from them.
#include "returns/uif/uif_declaration_file.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "core/uif_reference.h"
#include "data/formdata.h"
#include "employees/employee_status.h"
#include "platform/money/rounding.h"
#include "platform/text/cp1252.h"
#include "returns/journal/uif_file_name.h"
#include "returns/sars/bare_field_writers.h"
#include "returns/sars/error_log.h"
#include "returns/uif/uif_account_type.h"
#include "returns/uif/uif_codes.h"
#include "returns/uif/uif_declaration_checks.h"
#include "returns/uif/uif_processing.h"

#include <QDir>

namespace velder {

const QString UifReportCopyName = QStringLiteral("wvfverslag.csv");

namespace {

constexpr bool Required = true;
constexpr bool Optional = false;
constexpr int ReferenceWidth = 9;
constexpr const char *ReferenceLabel = "WVF verwysingsnommer";
// The employer's lines quote no employee number in their faults.
constexpr int EmployerLine = 0;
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

// The sums of the "UIWK" lines written, for the "UIEM" line.
struct DeclaredSums {
    UifTotals totals;
    int employees = 0;
};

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
        .text(ReferenceWidth, ReferenceLabel, reference, Optional)
        .text(4, "Verwerp agv Indikator", text(creator, "Indikator"), Required)
        .text(30, "Kontakpersoon", text(creator, "Kontakpersoon"), Required)
        .text(16, "Telefoon nommer", text(creator, "Telefoon"), Required)
        .text(50, "Epos adres", text(company, "Epos"), Optional)
        .number(6, "Verwerp agv Betaalmaand", payMonth, Required)
        .joined();
}

// Rands with two decimals and ".": "1234.50", "0.00", "-12.00"; each amount
// is added to its total as it is written.
void addAmounts(Line &line, Table &master, UifTotals &totals)
{
    const Money gross = master.field("BBB").asMoney();
    const Money subject = master.field("BUIF").asMoney();
    const Money contribution = master.field("UIF2").asMoney();
    line.direct(centsText(gross)).direct(centsText(subject)).direct(centsText(contribution));
    totals.gross += gross;
    totals.subject += subject;
    totals.contributions += contribution;
}

QString employeeLine(ErrorLog &log, const FieldContext &who, const QString &reference,
                     Table &master, UifTotals &totals)
{
    const QString passport = text(master, "Paspoortno");
    Line line(log, who, who.masterNumber);
    line.text(4, "Verwerp agv Rekord tipe", QStringLiteral("UIWK"), Required)
        .text(ReferenceWidth, ReferenceLabel, reference, Optional)
        .direct(checkedIdNumber(log, who, text(master, "ID nommer"), passport))
        .text(16, "Paspoortnr", passport, Optional)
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
    const bool contributes = master.field("UIF2").asMoney() > Money();
    line.direct(checkedServiceStatus(log, who, code(master, "Diensstatus")))
        .direct(checkedReasonCode(log, who, code(master, "UIFRedekode"), contributes));
    addAmounts(line, master, totals);
    return line.number(8, "Taknommer", text(master, "Taknommer"), Optional)
        .number(16, "Bank rekeningnommer", text(master, "Bankrekeningnr"), Optional)
        .number(2, "Tipe rekening", uifAccountTypeCode(text(master, "Tipe rekening")), Optional)
        .joined();
}

QString employerLine(ErrorLog &log, const FieldContext &who, const QString &reference,
                     Table &company, const DeclaredSums &sums)
{
    return Line(log, who, EmployerLine)
        .text(4, "Verwerp agv Rekord tipe", QStringLiteral("UIEM"), Required)
        .text(ReferenceWidth, ReferenceLabel, reference, Optional)
        .number(10, "LBS nommer", text(company, "LBSnommer"), Optional)
        .direct(centsText(sums.totals.gross))
        .direct(centsText(sums.totals.subject))
        .direct(centsText(sums.totals.contributions))
        .number(15, "Aantal werknemers", QString::number(sums.employees), Required)
        .text(50, "Epos adres", text(company, "Epos"), Optional)
        .joined();
}

bool isDeclared(Table &master)
{
    return text(master, "WVF") == Registered && !master.field("Bklere5").asBool();
}

// The lines in file order, with the sums of the "UIWK" lines.  The
// employer's lines quote the employee the master stands on, as the fault
// list always has: the first for "UICR", the last for "UIEM".
QStringList declarationLines(ErrorLog &log, TFormdata &data, bool eng, const QString &payMonth,
                             DeclaredSums &sums)
{
    Table &company = data.Tablemagt;
    Table &master = data.Table12;
    company.first();
    data.Table45.first();
    master.first();

    FieldContext who = contextOf(master, eng);
    const QString reference = checkedUifReference(log, who, text(company, "WVFNommer"));
    QStringList lines = {creatorLine(log, who, reference, company, data.Table45, payMonth)};
    for (; !master.eof(); master.next()) {
        who = contextOf(master, eng);
        if (!isDeclared(master))
            continue;
        lines.append(employeeLine(log, who, reference, master, sums.totals));
        ++sums.employees;
    }
    lines.append(employerLine(log, who, reference, company, sums));
    return lines;
}

void storeSums(Table &company, const DeclaredSums &sums)
{
    company.first();
    writeUifTotals(company, sums.totals);
    company.edit();
    company.field("Aantal").setInteger(sums.employees);
    company.post();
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
    const QString uifNumber = text(data.Tablemagt, "WVFNommer");
    UifDeclarationFile file;
    file.path = keepUifSuffix(folder, uifNumber, suffix);
    file.referenceFault = uifReferenceFaultText(uifNumber, session.Eng);

    ErrorLog log(folder);
    DeclaredSums sums;
    const QStringList lines = declarationLines(log, data, session.Eng, payMonth, sums);
    log.close();
    file.rejected = log.DeclarationRejected();
    file.employees = sums.employees;
    data.Table12.first();

    if (!file.rejected)
        writeAnsiLines(file.path, lines);
    writeAnsiLines(QDir(folder).filePath(UifReportCopyName), lines);
    storeSums(data.Tablemagt, sums);
    return file;
}

} // namespace velder
