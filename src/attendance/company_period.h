// The company record's current pay period: its dates as PERIODES holds them,
// which the clock windows take when they are created.
#pragma once

#include <QDate>
#include <optional>

namespace velder {

class DataModule;

struct PeriodDates {
    QDate begin;
    QDate end;
};

// The company record takes the dates of its current period (`BPerDatum`,
// `EPerDatum`, in one post) and they are returned; without that period in
// PERIODES the record stays as it is and nothing is returned.
std::optional<PeriodDates> takeCurrentPeriodDates(DataModule &data);

} // namespace velder
