// Swapping two folders in one step, and telling a folder again after renames.
//
// A restore puts a new payroll in the place of the old one; exchanging the two
// names at once leaves the payroll's name holding one whole payroll at every
// instant.  Linux does this with renameat2(RENAME_EXCHANGE) on local file
// systems; network shares cannot, and the caller then falls back to renames.
#pragma once

#include <QString>

namespace velder {

// Exchanges the two paths (both must exist, on one file system).  False, with
// nothing changed, when the file system cannot exchange; raises velder::Error
// for any other failure.
bool exchangeFolders(const QString &first, const QString &second);

// What names a file or folder whatever it is renamed to on its file system
// (device and inode); empty when the path does not exist.
QString fileIdentity(const QString &path);

} // namespace velder
