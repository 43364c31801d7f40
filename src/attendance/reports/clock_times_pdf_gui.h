// Writing the period's clock-times report as its PDF file.
#pragma once

#include <QString>

namespace velder {

class DataModule;
struct Session;
struct SystemFormats;

// Writes the period's clock-times PDF, "Clk_<first>_<last>" + suffix, into
// the clock PDF folder (made when missing), replacing an older one; returns
// its path.  Raises Error when the folder or the file cannot be written.
QString exportClockTimesPdf(const Session &session, DataModule &data, const SystemFormats &formats,
                            const QString &suffix = QStringLiteral(".pdf"));

} // namespace velder
