// What a restore checks before it changes anything: how much an archive may
// unpack, and whether the databases it unpacked are whole and a payroll's.
#pragma once

#include "platform/zip/zip_archive.h"

#include <QString>

namespace velder {

class SchemaRegistry;
struct RestoreWork;

// Twenty times the largest payroll folder of the data root with the program
// folder's database (in bytes and in files), and never less than a large
// payroll needs on a computer that has none yet.
ZipLimits restoreLimits(const QString &dataRoot, const QString &programFolder);

// Raises velder::Error naming the archive when the unpacked payroll database
// is missing, damaged (SQLite's integrity check fails) or holds no payroll
// (no FIRMA and AANSTEL1), or when an unpacked program-folder database is
// damaged or lacks the declaration tables.
void checkUnpackedDatabases(const QString &archivePath, const RestoreWork &work);

// Replaces the unpacked databases by their tables' rows alone, the keys and
// indexes made from the declaration (copyTablesOnly): nothing an archive
// carries runs or stays, neither a trigger nor a view, and an index it made
// plain is unique again where declared so (one its rows break is left for
// the opening to tell).  Raises velder::Error naming the archive.
void keepTablesOnly(const QString &archivePath, const RestoreWork &work,
                    const SchemaRegistry &registry);

} // namespace velder
