// The pieces both monthly declaration files (the UIF's and the Namibia
// social security file) build their lines from: a line of fields, each
// checked by its writer into "FOUTE.TXT" as it is added and joined by the
// file's separator, and the master's values as the fields take them.
#pragma once

#include "returns/sars/fields/field_context.h"
#include "returns/uif/uif_processing.h"

#include <QStringList>
#include <functional>

namespace velder {

class ErrorLog;
class Table;
class DataModule;

inline constexpr bool Required = true;
inline constexpr bool Optional = false;
// The employer's lines quote no employee number in their faults.
inline constexpr int EmployerLine = 0;

// A line as the declaration file holds it, and as its copy for a person's
// eyes holds it: comma-separated whatever the file's separator, as the
// spreadsheet program opens it, where no field runs as a formula.
struct DeclarationRecord {
    QString line;
    QString sheetLine;
};

class DeclarationLine {
public:
    // `unquotable` are characters a text field may not hold in this file
    // even in quotes (its separator, where the reader splits on it).
    DeclarationLine(ErrorLog &log, const FieldContext &who, int employeeNumber, QChar separator,
                    const QString &unquotable = {});

    DeclarationLine &text(int width, const char *label, const QString &value, bool required);
    DeclarationLine &number(int width, const char *label, const QString &value, bool required);
    // A field the writers do not check.
    DeclarationLine &direct(const QString &value);
    DeclarationRecord record() const;

private:
    ErrorLog &log_;
    const FieldContext &who_;
    int employeeNumber_;
    QChar separator_;
    QString unquotable_;
    QStringList fields_;
};

QString fieldText(Table &table, const char *field);

// yyyymmdd.  No date, and the zero date of old records, are empty, so that a
// required date is reported missing instead of being written as 18991230.
QString fileDate(Table &table, const char *field);

// The first two characters of a stored code ("01 = Aktief").
QString codeOf(Table &table, const char *field);

// Whose fields the master's current row holds.
FieldContext contextOf(Table &master, bool eng);

// The sums of the employee lines written, for the employer's closing line.
struct DeclaredSums {
    UifTotals totals;
    int employees = 0;
};

// The master's gross, subject remuneration and contribution (BBB, BUIF,
// UIF2), with two decimals and ".", each added to its total as it is written.
void addAmounts(DeclarationLine &line, Table &master, UifTotals &totals);

// The employee's bank: branch, account number and account type.
DeclarationLine &addBankFields(DeclarationLine &line, Table &master);

// The employer's closing figures: his LBS number, the three totals, the
// number of employees and his e-mail address.
DeclarationLine &addClosingFigures(DeclarationLine &line, Table &company, const DeclaredSums &sums);

// The sums into the company record (`company`, FIRMA): TBBB, TBUIF, TUIF2 and Aantal.
void storeDeclaredSums(Table &company, const DeclaredSums &sums);

// How a declaration file lays out its lines: the employer's reference as its
// check leaves it, the opening line, whose employee lines it holds, each
// employee's line (adding his amounts to the totals) and the closing line.
struct DeclarationLayout {
    std::function<QString(ErrorLog &, const FieldContext &, const QString &stored)> reference;
    std::function<DeclarationRecord(ErrorLog &, const FieldContext &, const QString &reference)>
        opening;
    std::function<bool(Table &master)> declares;
    std::function<DeclarationRecord(ErrorLog &, const FieldContext &, const QString &reference,
                                    UifTotals &)>
        employee;
    std::function<DeclarationRecord(ErrorLog &, const FieldContext &, const QString &reference,
                                    const DeclaredSums &)>
        closing;
};

struct WrittenDeclaration {
    bool rejected = false; // the log's DeclarationRejected: `path` was not written
    int employees = 0;
};

// Builds the file over the company (FIRMA), the creator and the master from
// their first rows, its faults into the payroll folder's "FOUTE.TXT"; the
// employer's lines quote the employee the master stands on, as the fault list
// always has.  The file goes to `path` only when the log accepts it, the
// office copy `copyName` always, its text fields marked for the spreadsheet
// program (spreadsheet_csv.h); the sums go into the company record.
WrittenDeclaration writeDeclaration(DataModule &data, bool eng, const DeclarationLayout &layout,
                                    const QString &folder, const QString &path,
                                    const QString &copyName);

} // namespace velder
