// The hours-worked column `UreGewerk` ("ETI Hrs") of the filtered pay sheet:
// from the normal and overtime lines, one typed number, or the sum of the
// chosen earning lines ("Select Accounts").
#pragma once

#include <QString>
#include <array>

namespace velder {

class Progress;
class DataModule;

inline const QString NotAValidValue =
    QStringLiteral("Die blokkie bevat nie 'n geldige waarde nie!");
inline const QString NotAValidValueEnglish = QStringLiteral("The box does not hold a valid value!");

// "Fill column with normal working hours plus overtime": `Hoev1` counted as
// the employee's line 1 is paid (speed_entry_master.h) + `Hoev2` + `Hoev3`,
// after the question.
void fillHoursWorkedFromLines(DataModule &data, Progress *progress);

// "Fill column with a number": typed with a point as the decimal separator.
void fillHoursWorkedWithNumber(DataModule &data, Progress *progress);

// The ticks of "Select Accounts": earning lines 1..10, then "PieceWHrs".
using CountedLines = std::array<bool, 11>;

// "Summarise": line 1 counts as the employee's line 1 is paid, lines 2..10 as
// hours, "PieceWHrs" adds the employee's `Verlofbegin`.  After the question
// "Combine the total hours?"; false when it was answered No.
bool summariseHoursWorked(DataModule &data, const CountedLines &counted, Progress *progress);

} // namespace velder
