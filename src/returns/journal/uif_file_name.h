// The name of the UIF declaration file: the payroll folder, the company's UIF
// number brought to eight digits, "." and the suffix chosen ("001" to "020").
#pragma once

#include <QString>

namespace velder {

// Only the text's digits, cut to `width` and padded on the left with "0".
QString DigitsPadded(int width, const QString &text);

QString uifFileName(const QString &payrollFolder, const QString &uifNumber, const QString &suffix);

// A payroll id chosen ("Unique Payroll ID :"): kept as the suffix in the
// payroll's "VERWERK.INI"; gives the file's new full path.
QString keepUifSuffix(const QString &payrollFolder, const QString &uifNumber,
                      const QString &suffix);

} // namespace velder
