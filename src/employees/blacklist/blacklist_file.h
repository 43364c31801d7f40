// "Afkeur.lys", the blacklist as other installations exchange it, and its
// twin "Afkeur.csv" for the spreadsheet program: in the program folder,
// Windows-1252, one line per listed person in key order, fifteen values
// joined by ",", the date listed last as the files' short date.
// "Afkeur.lys" holds the values as they stand, as the other installations
// read it, and its import reads a file written elsewhere, quotes and
// apostrophes, line by line as it stands (exchange_lines.h).  The program's
// earlier versions took off an apostrophe before a value beginning as a
// formula, so a value whose own apostrophe they would take ("'=1") is
// written with another (spreadsheet_csv.h), in the program's own form, whose
// import takes that mark off again.  In "Afkeur.csv" a text the spreadsheet
// program would run as a formula is marked as text and a cell it would split
// is quoted (spreadsheet_csv.h); the import of a ".csv" file takes both off.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class DocumentOpener;
struct Session;

inline const QString BlacklistFileName = QStringLiteral("Afkeur.lys");
inline const QString BlacklistSheetName = QStringLiteral("Afkeur.csv");

enum class BlacklistLayout { Exchange, Spreadsheet };

// The lines of the whole blacklist, as "Afkeur.lys" or "Afkeur.csv" holds them.
QStringList blacklistLines(Session &session, BlacklistLayout layout);

// Writes "Afkeur.lys" whole and says "Lêer "Afkeur.lys" is suksesvol gebou";
// a failure is named and leaves the old file as it was.
void exportBlacklist(Session &session);

// Writes "Afkeur.csv" and opens it with the desktop's spreadsheet program;
// a desktop without one is said.
void exportBlacklistToSheet(Session &session, DocumentOpener &opener);

// Reads a chosen exchange file into the blacklist: listed ID numbers are
// skipped, a line of more than fifteen values is skipped and named.  A line
// of fewer values, a value longer than its field or a date that is none is
// refused with its line and field named, and nothing of the file is
// imported; the rows are added in one transaction, so a row the list
// refuses takes those before it back too.  Ends with "Invoer voltooi",
// unless refused.
void importBlacklist(Session &session);

} // namespace velder
