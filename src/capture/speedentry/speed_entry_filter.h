// The filter bar of the speed entries and their two orders.  The filter is
// one `Filter` of values on the pay sheet, never text: a work group named
// "O'Brien" selects exactly its rows.  Every change numbers the rows it lets
// through afresh.
#pragma once

#include "platform/db/table/filter.h"

#include <QString>
#include <optional>

namespace velder {

class Progress;
class Prompt;
class DataModule;

// The boxes ticked, each with the text of its list (or of `payGroupEdit`).
struct SpeedFilterChoice {
    std::optional<QString> workGroup = std::nullopt; // "Werkspan"
    std::optional<QString> payGroup = std::nullopt;  // "Ontslag Groep": `BetaalGrp`, a whole number
    std::optional<QString> sex = std::nullopt;       // "Geslag"
    std::optional<QString> jobTitle = std::nullopt;  // "Posnaam"
    std::optional<QString> payStatus = std::nullopt; // "Betaal"
};

inline const QString NotAWholeNumber = QStringLiteral("Ongeldige heelgetal");
inline const QString NotAWholeNumberEnglish = QStringLiteral("Invalid whole number");
inline const QString ByNumberOrder = QStringLiteral("Numeries");
inline const QString ByNameOrder = QStringLiteral("Alfabeties");

// A pay group that is no whole number says so and adds no condition.
Filter speedEntryFilter(const SpeedFilterChoice &choice, Prompt &prompt, bool eng);

// The pay sheet takes the filter (with nothing ticked, neither the pay sheet
// nor the employee master keeps one) and its rows are numbered.
void applySpeedEntryFilter(DataModule &data, const SpeedFilterChoice &choice, Prompt &prompt,
                           Progress *progress);

// The pay sheet in the order of `index` ("Numeries" or "Alfabeties"), its
// rows numbered in that order.
void sortSpeedEntries(DataModule &data, const QString &index, Progress *progress);

} // namespace velder
