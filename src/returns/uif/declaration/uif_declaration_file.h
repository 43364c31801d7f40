// The monthly UIF declaration file (the journal dialog's hidden file step), built
// from the company record, the creator record "Skepper" and the employee
// master after the UIF processing has filled their figures.
//
// One "UICR" line, one "UIWK" line per employee of the master (in its order)
// who is "Geregistreer" and not excluded (`Bklere5`), and one "UIEM" line
// whose totals and count are the sums of the "UIWK" lines written.  Fields
// are joined by ","; text fields (the UIF reference among them) are quoted,
// numbers not.  Every checked field goes through quotedText or bareDigits or
// the UIF's own checks (uif_declaration_checks.h), which log their faults in
// "FOUTE.TXT" and decide whether the UIF office would reject the file.  Dates
// are yyyymmdd, amounts rands with two decimals and ".".
//
// The whole file is checked before anything is written: a file the office
// would reject is not written at all.  "FOUTE.TXT" and the working copy
// "wvfverslag.csv" (the spreadsheet view reads it) are written either way.
// All are Windows-1252 with CR LF, in the payroll folder, and written whole,
// the copy after the file, so a file that cannot be written leaves the old
// copy.  Only then are the totals and the number of "UIWK" lines stored in
// FIRMA `TBBB`, `TBUIF`, `TUIF2` and `Aantal`.
#pragma once

#include <QString>

namespace velder {

class DataModule;
struct Session;

extern const QString UifReportCopyName; // "wvfverslag.csv"

struct UifDeclarationFile {
    QString path;           // the file's full path, as the file page shows it; empty
                            // without a sound UIF reference
    bool rejected = false;  // the log's DeclarationRejected: no file was written
    int employees = 0;      // the "UIWK" lines
    QString referenceFault; // what is wrong with the company's UIF reference
};

// Writes the file for the pay month `payMonth` (the text of the report month
// box, yyyymm) under the payroll id `suffix`, which is kept in "VERWERK.INI"
// first.  Uses company, payrollCreator and employees and leaves the master on its
// first row.  Raises Error when a file cannot be written.
UifDeclarationFile writeUifDeclaration(Session &session, DataModule &data, const QString &payMonth,
                                       const QString &suffix);

} // namespace velder
