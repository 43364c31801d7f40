// The coin clock's driver: a shared library of the installation, loaded for
// one call and unloaded again (clock_driver_exports.h says what it offers).
//
// Only a bare file name ending in ".so" from PKLOK.INI [KLOK] HUIDIGEDLL is
// loaded, and only from the folder "ClockDrivers" of the program folder.
// Every failure raises Error naming the driver.
#pragma once

#include <QString>

namespace velder {

inline const QString ClockDriverFolder = QStringLiteral("ClockDrivers");

// The absolute path of the driver named in the program folder's PKLOK.INI.
QString clockDriverPath(const QString &programFolder);
// Whether a driver name may be loaded.
bool acceptableClockDriverName(const QString &name);

// True when the library loads and exports Clock_GetHeader.
bool clockDllHasHeader(const QString &libraryPath);
// Its header text; empty when the library or the export is missing or the
// call fails.  The text calls run in a child process (driver_child_call.h):
// a driver that writes past the buffer it is given, however far, raises Error.
QString getClockDllHeader(const QString &libraryPath);

// Clock_Download into `recordsPath`.
void downloadClockRecords(const QString &libraryPath, const QString &recordsPath);
// Clock_ReadNumber: the first line of the number file it names, cut to `width`.
QString readClockNumber(const QString &libraryPath, int width);

} // namespace velder
