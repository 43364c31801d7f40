// The lines of the UIF declaration file and the files written from them.
#include "returns/uif/declaration/uif_declaration_file.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "core/uif_reference.h"
#include "data/data_module.h"
#include "employees/employee_status.h"
#include "platform/money/rounding.h"
#include "returns/journal/uif_file_name.h"
#include "returns/sars/fields/error_log.h"
#include "returns/uif/declaration/declaration_line.h"
#include "returns/uif/declaration/uif_declaration_checks.h"
#include "returns/uif/uif_codes.h"
#include "returns/uif/uif_processing.h"

namespace velder {

// Builds the declaration in two stages: the functions below each turn open table rows into one
// checked record, and uifLayout hands them as callbacks to writeDeclaration, which applies them
// and writes the files. The employee callback is given running totals to add to, and the closing
// record gets its figures as sums passed in, so nothing is added up here. writeUifDeclaration
// opens the tables, settles the path and the reference fault, and then starts the run.
const QString UifReportCopyName = QStringLiteral("wvfverslag.csv");

namespace {

constexpr int ReferenceWidth = 9;
constexpr const char *ReferenceLabel = "WVF verwysingsnommer";
constexpr QChar Separator = u',';

// The order of the chained calls is the column order of the record. The report workbook picks its
// values by position, so a field added or moved here shifts what it shows: counted from 0, the
// reference is field 3 and the pay month field 8.
DeclarationRecord creatorLine(ErrorLog &log, const FieldContext &who, const QString &reference,
                              Table &company, Table &creator, const QString &payMonth)
{
    return DeclarationLine(log, who, EmployerLine, Separator)
        .text(4, "Verwerp agv Rekord tipe", QStringLiteral("UICR"), Required)
        .text(2, "Verwerp agv Formaat tipe", QStringLiteral("U2"), Required)
        .text(3, "Verwerp agv Weergawe nr", QStringLiteral("E03"), Required)
        .text(ReferenceWidth, ReferenceLabel, reference, Optional)
        .text(4, "Verwerp agv Indikator", fieldText(creator, "Indikator"), Required)
        .text(30, "Kontakpersoon", fieldText(creator, "Kontakpersoon"), Required)
        .text(16, "Telefoon nommer", fieldText(creator, "Telefoon"), Required)
        .text(50, "Epos adres", fieldText(company, "Epos"), Optional)
        .number(6, "Verwerp agv Betaalmaand", payMonth, Required)
        .record();
}

// The column order matters here too: the identity number is field 2, the dismissal date field 9,
// and the amounts begin at field 12. An active employee still gets an empty optional dismissal
// field, because leaving it out would move every later column one place to the left.
DeclarationRecord employeeLine(ErrorLog &log, const FieldContext &who, const QString &reference,
                               Table &master, UifTotals &totals)
{
    // Read once for two uses: the identity number check takes it into account, and it is also a
    // field of its own.
    const QString passport = fieldText(master, "Paspoortno");
    DeclarationLine line(log, who, who.masterNumber, Separator);
    line.text(4, "Verwerp agv Rekord tipe", QStringLiteral("UIWK"), Required)
        .text(ReferenceWidth, ReferenceLabel, reference, Optional)
        .direct(checkedIdNumber(log, who, fieldText(master, "ID nommer"), passport))
        .text(16, "Paspoortnr", passport, Optional)
        .text(25, "Verwerp agv Rekenaar nommer", QString::number(who.masterNumber), Required)
        .text(120, "Van", fieldText(master, "Handelsnaam"), Required)
        .text(90, "Eerste twee name", fieldText(master, "Volle voorname"), Required)
        .number(8, "Geboortedatum", fileDate(master, "Geboortedatum"), Required)
        .number(8, "Datum indiens", fileDate(master, "Datum indiens"), Required);
    // Only one who has left is declared with his dismissal date.
    if (fieldText(master, "Aktief") != ActiveEmployee)
        line.number(8, "Verwerp agv Ontslagdatum", fileDate(master, "Datum ontslag"), Required);
    else
        line.number(8, "Ontslagdatum", QString(), Optional);
    // Strictly more than zero, so a UIF2 of 0.00 counts as not contributing when the reason code
    // is checked.
    const bool contributes = master.field("UIF2").asMoney() > Money();
    line.direct(checkedServiceStatus(log, who, codeOf(master, "Diensstatus")))
        .direct(checkedReasonCode(log, who, codeOf(master, "UIFRedekode"), contributes));
    // The totals are passed along with the line, so the amounts declared and the running sums come
    // from the same master row.
    addAmounts(line, master, totals);
    return addBankFields(line, master).record();
}

// Closes the file with sums handed in by the caller; the master is not read again. Faults are
// logged under EmployerLine, since no employee number applies.
DeclarationRecord employerLine(ErrorLog &log, const FieldContext &who, const QString &reference,
                               Table &company, const DeclaredSums &sums)
{
    DeclarationLine line(log, who, EmployerLine, Separator);
    line.text(4, "Verwerp agv Rekord tipe", QStringLiteral("UIEM"), Required)
        .text(ReferenceWidth, ReferenceLabel, reference, Optional);
    return addClosingFigures(line, company, sums).record();
}

bool isDeclared(Table &master)
{
    // Both conditions must hold: a registered employee with Bklere5 set is left out, and so is one
    // whose WVF text differs from Registered.
    return fieldText(master, "WVF") == Registered && !master.field("Bklere5").asBool();
}

// "UICR", a "UIWK" line for each declared employee, "UIEM".
DeclarationLayout uifLayout(DataModule &data, const QString &payMonth)
{
    // The callbacks keep references to these tables, which belong to the data module and so
    // outlive this function. The pay month is captured by value.
    Table &company = data.company;
    Table &master = data.employees;
    Table &creator = data.payrollCreator;
    return {
        checkedUifReference,
        [&company, &creator, payMonth](ErrorLog &log, const FieldContext &who,
                                       const QString &reference) {
            return creatorLine(log, who, reference, company, creator, payMonth);
        },
        isDeclared,
        [&master](ErrorLog &log, const FieldContext &who, const QString &reference,
                  UifTotals &totals) { return employeeLine(log, who, reference, master, totals); },
        [&company](ErrorLog &log, const FieldContext &who, const QString &reference,
                   const DeclaredSums &sums) {
            return employerLine(log, who, reference, company, sums);
        }};
}

} // namespace

UifDeclarationFile writeUifDeclaration(Session &session, DataModule &data, const QString &payMonth,
                                       const QString &suffix)
{
    // The callbacks read all three tables while writeDeclaration runs, so they are held open until
    // this function ends, also when an error is raised.
    ScopedOpen companyOpen(data.company);
    ScopedOpen creatorOpen(data.payrollCreator);
    ScopedOpen masterOpen(data.employees);
    const QString folder = session.payrollFolder;

    // The number is read from the current row, so the company table must stand on its first record
    // beforehand.
    data.company.first();
    const QString uifNumber = fieldText(data.company, "WVFNommer");
    UifDeclarationFile file;
    // The payroll id is kept before the declaration is checked, so it stays kept when the file is
    // rejected or cannot be written.
    file.path = keepUifSuffix(folder, uifNumber, suffix);
    file.referenceFault = uifReferenceFaultText(uifNumber, session.english);

    const WrittenDeclaration written = writeDeclaration(
        data, session.english, uifLayout(data, payMonth), folder, file.path, UifReportCopyName);
    // A rejection is an ordinary result that the caller must look at; only a failure to write
    // arrives as an Error.
    file.rejected = written.rejected;
    file.employees = written.employees;
    return file;
}

} // namespace velder
