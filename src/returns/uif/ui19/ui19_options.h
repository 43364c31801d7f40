// The checks of "Print" in the UI-19 and work-schedule options dialogs, in the order the
// person meets them: a month, whole employee numbers, a range that rises.
#pragma once

#include "returns/uif/ui19/ui19_run.h"

#include <optional>

namespace velder {

inline const QString SelectMonthFirstText = QStringLiteral("Please select month first.");
inline const QString ValidNumbersText = QStringLiteral("Fill out the fields with valid numbers.");
inline const QString FromAfterToText =
    QStringLiteral("The from employee number cannot be bigger than the to employee number.");

// The warning of the first check that fails; nothing when the options print.
// The work schedules ask for no month.
std::optional<QString> ui19OptionsFault(const Ui19Options &options, bool monthAsked = true);

} // namespace velder
