// The labour cost of the posted bundles of a range of periods, summed per
// costing account, activity or work group, and per activity within each
// costing account.  Rows come in the order of their lists (the costing
// accounts, the activities, the work groups), names matched by exact text.
#pragma once

#include "platform/money/money.h"

#include <QList>
#include <QString>
#include <optional>

class QLocale;

namespace velder {

class DataModule;

enum class CostGrouping { CostingAccount, Activity, Workgroup };

struct LabourCostRow {
    QString name;
    Money cost;
    double manHours = 0;
    double qty = 0;
};

struct AccountActivities {
    QString account; // the whole name, however long
    Money cost;
    QList<LabourCostRow> activities;
};

struct PeriodRange {
    qint64 from = 0;
    qint64 to = 0;
};

// The range of two chosen period numbers, or the warning when one is not chosen.
std::optional<QString> refuseUnchosenPeriods(const QString &from, const QString &to);

// A group whose cost sums to 0 is left out; so is an activity without
// hours or without quantity.
QList<LabourCostRow> summariseLabourCost(DataModule &data, CostGrouping grouping,
                                         PeriodRange range);

// An account whose cost sums to 0 is left out, and an activity of an
// account with neither cost, hours nor quantity.
QList<AccountActivities> summariseActivitiesPerAccount(DataModule &data, PeriodRange range);

// "<number> - <first day>" and "<number> - <last day>" of the range's two
// periods, the days in the locale's short format.
struct PeriodTexts {
    QString from;
    QString to;
};
PeriodTexts periodTexts(DataModule &data, PeriodRange range, const QLocale &locale);

} // namespace velder
