// The reprint of the text pay sheets kept in the payroll folder: the copies
// "*.bbs" the text print run keeps, and "temp.bbs", the part of one that was
// printed last.  A file is printed by handing the file itself to the printer
// port; only a name of the folder's listing is taken.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class PrinterPorts;
struct Session;

inline constexpr char16_t SelectionFileName[] = u"temp.bbs";

// The names of the folder's "*.bbs" files, sorted by name.
QStringList reprintFiles(const QString &payrollFolder);
// One of them as text, lines ending in "\n".
QString reprintText(const QString &payrollFolder, const QString &name);

// "Print all current pay sheets": asks the port and prints the listed file.
// No port is an error; a print that fails raises Error.
void printSheetFile(Session &session, PrinterPorts &ports, const QString &name);
// "Print currently selected pay sheets": asks the port, keeps the selection
// (lines split at "\n") as "temp.bbs" and prints it.  No port is a warning.
void printSheetSelection(Session &session, PrinterPorts &ports, const QString &selection);

} // namespace velder
