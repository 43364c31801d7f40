// "Afkeur.lys", the blacklist as other installations exchange it, and its
// twin "Afkeur.csv" for the spreadsheet program: in the program folder,
// Windows-1252, one line per listed person in key order, fifteen values
// joined by ",", the date listed last as the files' short date.
// "Afkeur.lys" holds the values as they stand, as the other installations
// read it: only a value the line cannot hold (a comma, a line end, a double
// quote at its start) is quoted, and its import reads a file written
// elsewhere, quotes and apostrophes, as it stands (comma_lines.h).  The
// program's earlier versions marked a value that began as a formula
// ("'+27821234567"); the import takes that mark off, so a value whose own
// apostrophe it would take ("'=1") is written with another (spreadsheet_csv.h).  In
// "Afkeur.csv" a text the spreadsheet program would run as a formula is
// marked as text and a cell it would split is quoted (spreadsheet_csv.h);
// the import of a ".csv" file takes both off.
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
// skipped, values are cut to their field's width, a line of more than
// fifteen values is skipped and named.  A row read before a failure stays.
// Ends with "Invoer voltooi".
void importBlacklist(Session &session);

} // namespace velder
