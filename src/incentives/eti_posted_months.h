// Which months the ETI steps take.  The preparation reads the posted pay
// sheets and the history the period update writes, so a month is whole once
// every period of it is posted (a period belongs to a month as
// eti_month_ranges.h says).  A month with some of its periods posted and
// others not, or holding the current period while it is processed and not
// posted, is left out of every step, named in one line, until it is whole;
// the months before it go on.  The steps refuse only while no month is whole
// yet, naming the months to post first.  A posted period of another tax year
// (the next year's first, posted before the year end) is in no month, and
// named, so that it reverses no month already claimed.
#pragma once

#include "incentives/eti_month_ranges.h"

#include <QStringList>
#include <optional>

namespace velder {

class DataModule;

inline const QString EtiLeftOutNote =
    QStringLiteral("These months are left out of ETI until all their periods are posted:\n");
inline const QString EtiOtherYearNote =
    QStringLiteral("These posted periods end in another tax year and are left out of ETI:\n");

struct EtiPostedMonths {
    // The months ("March 2026") to post first, in period order; when there
    // are any the steps refuse.
    QStringList refusal;
    // The calendar months (1 = January) left out, and their names, in period order.
    QList<int> leftOut;
    QStringList leftOutNames;
    // The posted periods of another tax year, as "Period 13: 2027/03/01 to
    // 2027/03/31 (tax year 2028)".
    QStringList otherYear;

    bool takes(qint64 month) const { return !leftOut.contains(int(month)); }
};

// `processed` is the number of the current period when the last processing
// processed it.
EtiPostedMonths etiPostedMonths(const QList<EtiPeriod> &periods, std::optional<int> processed);

// The payroll's months for a step: after the error that names the months to
// post first, nothing; else, after the notes that name the months and the
// periods of another tax year left out when there are any, the months.
std::optional<EtiPostedMonths> etiStepMonths(DataModule &data);

} // namespace velder
