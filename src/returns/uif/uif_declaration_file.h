// The monthly UIF declaration file (the journal dialog's BitBtn4Click), built
// from the company record, the creator record "Skepper" and the employee
// master after the UIF processing has filled their figures.
//
// One "UICR" line, one "UIWK" line per employee of the master (in its order)
// who is "Geregistreer" and not excluded (`Bklere5`), and one "UIEM" line
// with the processing's totals.  Fields are joined by ","; every checked
// field goes through TEKSSTRING or TEKSGETAL, which log their faults in
// "FOUTE.TXT" and decide whether the UIF office will reject the file.  Dates
// are yyyymmdd, amounts rands with two decimals and ".".
//
// The file, "FOUTE.TXT" and its copy "wvfverslag.csv" are Windows-1252 with
// CR LF, in the payroll folder; the file and its copy are written whole, the
// copy only after the file, so a file that cannot be written leaves the old
// copy.  Only then is the number of "UIWK" lines stored in FIRMA `Aantal`.
#pragma once

#include <QString>

namespace velder {

class TFormdata;
struct Session;

extern const QString UifReportCopyName; // "wvfverslag.csv"

struct UifDeclarationFile {
    QString path;          // the file's full path, as `Edit1` shows it
    bool rejected = false; // the log's DeclarationRejected
    int employees = 0;     // the "UIWK" lines
};

// Writes the file for the pay month `payMonth` (the text of the report month
// box, yyyymm) under the payroll id `suffix`, which is kept in "VERWERK.INI"
// first.  Uses Tablemagt, Table45 and Table12 and leaves the master on its
// first row.  Raises Error when a file cannot be written.
UifDeclarationFile writeUifDeclaration(Session &session, TFormdata &data, const QString &payMonth,
                                       const QString &suffix);

} // namespace velder
