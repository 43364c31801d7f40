// The network control directory that computers sharing payroll folders agree
// on: the share folder itself, or the folder named on the first line of
// "BDESession.txt" in it.  SQLite coordinates the computers through its own
// file locks, so the directory is only read and reported.
#pragma once

#include <QString>

namespace velder {

class Prompt;

// Reads the directory; when it came from the file, says so in a message.  An
// unreadable file raises velder::Error.
QString readNetworkControlDirectory(const QString &shareFolder, Prompt &prompt);

} // namespace velder
