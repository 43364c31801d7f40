// "Afkeur.lys", the blacklist as other installations exchange it, and its
// twin "Afkeur.csv" for the spreadsheet program: in the program folder,
// Windows-1252, one line per listed person in key order, fifteen values
// joined by ",", the date listed last as the files' short date.
// "Afkeur.lys" holds the values as they stand, with no quoting, as the other
// installations read it, splitting at every comma; a value it cannot so
// carry refuses the export by name (exportBlacklist).  Its import reads a file
// written elsewhere or by the program's earlier versions, quotes and all,
// line by line (exchange_lines.h), and takes off the apostrophe those
// versions put before a value beginning as a formula ("'+27821234567").  In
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

// The lines of the whole blacklist, as "Afkeur.lys" or "Afkeur.csv" holds
// them.  Raises Error naming the values "Afkeur.lys" cannot carry.
QStringList blacklistLines(Session &session, BlacklistLayout layout);

// Writes "Afkeur.lys" whole and says "Lêer "Afkeur.lys" is suksesvol gebou";
// a failure is named and leaves the old file as it was.  So is a value the
// file cannot carry as other installations read it (a comma, a line end, no
// date listed, a character the code page lacks, quotes or an apostrophe the
// import takes for a writer's marks): such persons and fields are named, twenty at the most
// and then how many more, with the step that helps, and nothing is written.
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
