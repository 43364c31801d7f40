// The Act's check of a paid pay sheet's earning lines 2 to 10 (core/minimums/
// act_lines.h and hourly_wage.h): overtime, Sunday or public-holiday hours
// and double days at a tariff of 0.00, or below the Act's least for the
// employee's own hourly wage (the run's OvertimeScale) and ordinary day.
// The run's refusals (pay_run_refusals.h) name the lines it finds, over
// every pay sheet before a run or on each as the run's walk comes to it.
#pragma once

#include "core/account_roles.h"
#include "core/minimums/hourly_wage.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <optional>

namespace velder {

class DataModule;
struct OvertimeScale;

class ActLineCheck {
public:
    ActLineCheck(DataModule &data, const OvertimeScale &scale);

    // The pay-sheet fields the check reads, in the order shortfalls() takes
    // their stored values: "Nommer", "Betaal", "Naam", "Tarief1", then each
    // line's description, quantity and tariff.
    static const QStringList &fields();
    static constexpr int NumberAt = 0, PaidAt = 1;
    // Each line of a paid pay sheet below the Act, as "3 Adams J: line 3
    // Sunday overtime, 5 hours at 6.72 where the Act asks at least 60.46",
    // the line known and named by its description or else its account's
    // name; nothing for a pay sheet not paid.
    QStringList shortfalls(const QVariantList &row);
    // The same, each value asked for by its place in fields() when needed.
    QStringList shortfalls(const std::function<QVariant(int place)> &valueAt);

private:
    std::optional<ActLineKind> kindOf(int line, const QString &description);
    double ordinaryDayOf(qint64 employee, ActLineKind kind);
    // What besides the rate mends a short day's line where his day makes it short.
    QString dayNotHisHint(qint64 employee, ActLineKind kind);

    DataModule &data_;
    const OvertimeScale &scale_;
    QHash<int, QString> accountNames_;
    // Every employee's ordinary week, the register's rows' days and its week
    // template among what is his, read where a line first needs it.
    std::optional<OrdinaryWeeks> weeks_;
    QHash<qint64, WeekdayHours> registerRows_;
    WeekdayHours weekTemplate_{};
    // What each line pays, judged once for each description it has: most
    // rows repeat their lines' descriptions.
    std::array<QHash<QString, std::optional<ActLineKind>>, EarningAccountCount + 1> kinds_;
};

} // namespace velder
