// The months a UI-19 or work-schedule run goes through, taken from the month
// map "Rekon" and checked against the pay periods before anything is
// written: each month's period range, the year it is declared under and the
// date its employment records are matched on.
#pragma once

#include "returns/uif/uif_figures.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace velder {

class Databases;
class Prompt;
class Table;

inline const QString SelectedMonthNotListedText =
    QStringLiteral("The YELLOW fields for the selected month does not contain a periodno that is "
                   "listed in the PERIOD TABLE - please correct!");
inline const QString MonthNotListedText =
    QStringLiteral("The YELLOW fields contain a periodno that is not listed in the PERIOD TABLE - "
                   "please correct!");

inline const QString InvalidStartPeriodText = QStringLiteral("Invalid Start Period");
inline const QString InvalidEndPeriodText = QStringLiteral("Invalid End Period");

// How the months of a run are chosen and checked.
enum class Ui19MonthChoice {
    Selected,         // the options' month, which must be mapped to listed periods
    EveryMonth,       // all twelve; an empty month stands for the last period
    EveryMonthMapped, // all twelve, each mapped to listed periods
};

struct Ui19Month {
    QString month;     // the map's text, "Mar / Mrt" ... "Feb"
    PeriodRange range; // an empty month: the last period alone
    int year = 0;
    QDate referenceDate; // the end of the range's first period
};

// Dec 14 2025 .. Jan 10 2026 is declared in 2025 (17 days of December), one
// starting on the 15th or later in 2026: the old year needs more than 16
// days before the 31st of December.
int ui19Year(const QDate &firstBegins, const QDate &lastEnds);

// The months to run, in the map's order; nothing, after the warning, when a
// month fails its check.
std::optional<QList<Ui19Month>> ui19Months(Prompt &prompt, Databases &databases,
                                           const QString &payrollFolder, Table &monthMap,
                                           Ui19MonthChoice choice, const QString &selected);

// The month and year a monthly UI-19 is headed with.
struct Ui19Heading {
    QString year;
    QString month;

    bool operator==(const Ui19Heading &) const = default;
};

// The check-year step: the chosen month's heading; nothing, after "Invalid
// Start Period" or "Invalid End Period", when an end of the month's range is
// not a listed period.
std::optional<Ui19Heading> ui19Heading(Prompt &prompt, Databases &databases,
                                       const QString &payrollFolder, Table &monthMap,
                                       const QString &month);

} // namespace velder
