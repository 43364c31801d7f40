// The name of the UIF declaration file: the payroll folder, the last eight
// digits of the company's UIF reference number, "." and the suffix chosen
// ("001" to "020").  A reference the UIF would not know names no file.
#pragma once

#include <QString>

namespace velder {

// The file's full path; empty when the UIF number is no sound reference.
QString uifFileName(const QString &payrollFolder, const QString &uifNumber, const QString &suffix);

// A payroll id chosen ("Unique Payroll ID :"): kept as the suffix in the
// payroll's "VERWERK.INI"; gives the file's new full path.
QString keepUifSuffix(const QString &payrollFolder, const QString &uifNumber,
                      const QString &suffix);

} // namespace velder
