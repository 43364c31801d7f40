// The lines of the Namibia social security file and the files written from them.
#include "returns/uif/declaration/social_security_file.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/employee_status.h"
#include "returns/journal/certificate_settings.h"
#include "returns/sars/fields/error_log.h"
#include "returns/sars/fields/field_findings.h"
#include "returns/uif/declaration/declaration_line.h"
#include "returns/uif/uif_codes.h"
#include "returns/uif/uif_processing.h"

#include <QDir>

namespace velder {

// Supplies the record layouts of one pipe-separated declaration and hands them, as a set of
// callbacks, to writeDeclaration, which walks the tables and does the writing. The employer's
// number, as its check returns it, reaches the opening, employee and closing callbacks. Amounts
// gather in the totals while the employee lines are built, so the closing line can only be made
// after them. The entry point opens the tables and selects the company row before it derives the
// file name.
const QString SocialSecurityCopyName = QStringLiteral("SSExcelReport.csv");

namespace {

constexpr QChar FieldSeparator = u'|';
// The separator again: a reader that splits on it regardless of quotes would see one field as two.
const QString Unquotable = QStringLiteral("|");
constexpr int EmployerNumberWidth = 8;
// One digit wider than the number in the file name: "1234567" becomes "001234567" in the opening
// line but "01234567" in the name.
constexpr int HeaderNumberWidth = 9;
// A thirteen-digit identity number gets three leading zeros, and an empty one becomes sixteen
// zeros.
constexpr int IdWidth = 16;
constexpr const char *EmployerLabel = "SS Nommer Employer";
const QString NoneCode = QStringLiteral("00");

QString digitsOf(const QString &value)
{
    QString digits;
    for (QChar c : value)
        if (c.isDigit())
            digits += c;
    return digits;
}

// The first `width` digits, zero-filled on the left to `width`.
QString paddedDigits(const QString &value, int width)
{
    // The cut comes before the filling, so long numbers lose their last digits and short ones gain
    // zeros: with width 8, "1234567890" gives "12345678" and "12-345" gives "00012345". No digits
    // at all gives only zeros.
    return digitsOf(value).left(width).rightJustified(width, u'0');
}

// A number with no digits names no employer: the office cannot take the file.
QString checkedEmployerNumber(ErrorLog &log, const FieldContext &who, const QString &number)
{
    // Tests the digits and not the text, because paddedDigits would turn a number such as "n/a"
    // into zeros that look like a real one.
    if (digitsOf(number).isEmpty()) {
        log.append(QStringLiteral("Verwerp agv ") + QString::fromLatin1(EmployerLabel) +
                   findingText(Finding::Required, who.eng) + u'/' + who.masterName +
                   QStringLiteral("/0"));
        log.rejectDeclaration();
    }
    // Passed on as stored, even after a rejection, so that the other lines can still be built and
    // their faults logged.
    return number;
}

// The padded number goes in through direct() because it has nine digits whatever was stored, and
// checkedEmployerNumber has already logged a missing one.
DeclarationRecord headerLine(ErrorLog &log, const FieldContext &who, const QString &employerNumber,
                             Table &company, Table &creator, const QString &payMonth)
{
    return DeclarationLine(log, who, EmployerLine, FieldSeparator, Unquotable)
        .text(4, "Verwerp agv Rekord tipe", QStringLiteral("SSCR"), Required)
        .text(2, "Verwerp agv Formaat tipe", QStringLiteral("S1"), Required)
        .text(3, "Verwerp agv Weergawe nr", QStringLiteral("V01"), Required)
        .direct(paddedDigits(employerNumber, HeaderNumberWidth))
        .text(4, "Verwerp agv Indikator", fieldText(creator, "Indikator"), Required)
        .text(30, "Kontakpersoon", fieldText(creator, "Kontakpersoon"), Required)
        .text(16, "Telefoon nommer", fieldText(creator, "Telefoon"), Required)
        .text(50, "Epos adres", fieldText(company, "Epos"), Optional)
        .number(6, "Verwerp agv Betaalmaand", payMonth, Required)
        .record();
}

// A code's two digits, empty for "00"; the same label either way.
QString withoutNone(const QString &code)
{
    return code == NoneCode ? QString() : code;
}

// Builds one line from the row the master stands on and does not move it. The order of the calls
// is the order of the fields in the file, so a call dropped or moved shifts the fields after it.
DeclarationRecord contributorLine(ErrorLog &log, const FieldContext &who,
                                  const QString &employerNumber, Table &master, UifTotals &totals)
{
    DeclarationLine line(log, who, who.masterNumber, FieldSeparator, Unquotable);
    line.text(4, "SSCC", QStringLiteral("SSCC"), Required)
        .text(EmployerNumberWidth, EmployerLabel, employerNumber, Required)
        .text(8, "SS Nommer Employee", fieldText(master, "Magneetnr"), Required)
        .direct(paddedDigits(fieldText(master, "ID nommer"), IdWidth))
        .text(25, "Paspoortnr", fieldText(master, "Paspoortno"), Optional)
        .text(30, "Van", fieldText(master, "Handelsnaam"), Required)
        .text(90, "Eerste twee name", fieldText(master, "Volle voorname"), Required)
        .number(8, "Geboortedatum", fileDate(master, "Geboortedatum"), Required)
        .number(8, "Datum indiens", fileDate(master, "Datum indiens"), Required);
    // An employee who is not active must have a leaving date. For an active one the stored date is
    // ignored, and an empty field holds its place.
    if (fieldText(master, "Aktief") != ActiveEmployee)
        line.number(8, "Verwerp agv Ontslagdatum", fileDate(master, "Datum ontslag"), Required);
    else
        line.number(8, "Ontslagdatum", QString(), Optional);
    // The raw code is kept because the required flag depends on it: "00" gives an empty, optional
    // field, "03" gives "03", and a blank code gives an empty field that is still required.
    const QString reason = codeOf(master, "UIFRedekode");
    line.number(2, "Diensstatus", withoutNone(codeOf(master, "Diensstatus")), Required)
        .number(2, "UIF Redekode", withoutNone(reason), reason != NoneCode);
    // Writes the amounts and adds them to the totals in one call, so the closing line agrees with
    // the employee lines.
    addAmounts(line, master, totals);
    return addBankFields(line, master).record();
}

DeclarationRecord trailerLine(ErrorLog &log, const FieldContext &who, const QString &employerNumber,
                              Table &company, const DeclaredSums &sums)
{
    DeclarationLine line(log, who, EmployerLine, FieldSeparator, Unquotable);
    line.text(4, "Verwerp agv Rekord tipe", QStringLiteral("SSCM"), Required)
        .text(EmployerNumberWidth, EmployerLabel, employerNumber, Required);
    return addClosingFigures(line, company, sums).record();
}

// "SSCR", an "SSCC" line for each registered employee, "SSCM".
DeclarationLayout socialSecurityLayout(DataModule &data, const QString &payMonth)
{
    // The callbacks hold references to these tables, so the layout must not outlive the data
    // module; payMonth is copied into its callback.
    Table &company = data.company;
    Table &master = data.employees;
    Table &creator = data.payrollCreator;
    return {
        checkedEmployerNumber,
        [&company, &creator, payMonth](ErrorLog &log, const FieldContext &who,
                                       const QString &number) {
            return headerLine(log, who, number, company, creator, payMonth);
        },
        [](Table &master) { return fieldText(master, "WVF") == Registered; },
        [&master](ErrorLog &log, const FieldContext &who, const QString &number,
                  UifTotals &totals) { return contributorLine(log, who, number, master, totals); },
        [&company](ErrorLog &log, const FieldContext &who, const QString &number,
                   const DeclaredSums &sums) {
            return trailerLine(log, who, number, company, sums);
        }};
}

} // namespace

QString socialSecurityFileName(const QString &payrollFolder, const QString &employerNumber,
                               const QString &suffix)
{
    // A number without digits still yields a name, "00000000." and the suffix, but
    // checkedEmployerNumber then rejects the declaration, so no file is written there.
    return QDir(payrollFolder)
        .filePath(paddedDigits(employerNumber, EmployerNumberWidth) + u'.' + suffix);
}

UifDeclarationFile writeSocialSecurityFile(Session &session, DataModule &data,
                                           const QString &payMonth, const QString &suffix)
{
    ScopedOpen companyOpen(data.company);
    ScopedOpen creatorOpen(data.payrollCreator);
    ScopedOpen masterOpen(data.employees);
    const QString folder = session.payrollFolder;

    // The file name needs the company's number before writeDeclaration does its own positioning.
    data.company.first();
    writeUifSuffix(folder, suffix);
    UifDeclarationFile file;
    file.path = socialSecurityFileName(folder, fieldText(data.company, "WVFNommer"), suffix);

    const WrittenDeclaration written =
        writeDeclaration(data, session.english, socialSecurityLayout(data, payMonth), folder,
                         file.path, SocialSecurityCopyName);
    // The reference fault is not filled here: a missing employer number shows as a rejection, with
    // its reason in the error log.
    file.rejected = written.rejected;
    file.employees = written.employees;
    return file;
}

} // namespace velder
