// The dates of the company's report period range: the begin date of period
// `BPeriode` and the end date of period `EPeriode` in "PERIODES", as the
// summaries show them when no report options chose other dates.
#pragma once

#include <QString>

namespace velder {

class DataModule;

struct ReportPeriod {
    // In the system's short date format; two blanks when the period is not found.
    QString from = QStringLiteral("  ");
    QString to = QStringLiteral("  ");
};

// Reads the company record (`company`) and the periods (`periods`).
ReportPeriod reportPeriod(DataModule &data);

// The company's name (`FirmaNaam`) for the reports' title bands.
QString reportCompanyName(DataModule &data);

} // namespace velder
