// The report options `ReportOptionsForm`: which range boxes a report uses and the
// employee search boxes.
#pragma once

#include <QString>

namespace velder {

class DataModule;

// The period boxes are enabled for every report.
struct ReportOptionBoxes {
    bool employees = false; // both boxes and both search edits
    bool firstAccount = false;
    bool lastAccount = false;
};

// By `reportKind` 1 to 6.
ReportOptionBoxes reportOptionBoxes(int reportKind);

// Typing in the first or last employee's search box: a whole number is stored in `BKlok` (or
// `EKlok`) of the company record and returned true; any other text changes nothing.
enum class RangeEnd { First, Last };
bool storeSearchedEmployee(DataModule &data, const QString &text, RangeEnd end);

// "Use other": `BRek` := 11.
void useOtherAccounts(DataModule &data);

// The period exits: `BPerDatum` := the begin date of period `BPeriode`,
// `EPerDatum` := the end date of period `EPeriode`.
void copyPeriodDates(DataModule &data, RangeEnd end);

} // namespace velder
