// SQLite's own check of a whole database file, for the places that must know
// a file is sound before they rely on it (start-up, a restore).
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class Connection;

enum class CheckDepth {
    Quick, // "quick_check": every page and row, without matching the indexes to their tables
    Full,  // "integrity_check"
};

// The first few faults SQLite finds in the schema's file ("main" or an
// attached alias); none when it is sound.  Raises DamagedDatabase when the
// check itself cannot read the file.
QStringList databaseFaults(Connection &connection, CheckDepth depth,
                           const QString &schema = QStringLiteral("main"));

} // namespace velder
