// The Basic Conditions of Employment Act's least pay for a day, worked out
// here apart from the program's day rules, and the two payrolls the clock
// roads are checked on against it: one paying line 1 by the day (workers of
// 9-, 8- and 4-hour days) and one by the hour (workers whose days are 9, 8
// and 4 hours), each beside three salaried employees (an own week of 40, of
// 45, and none: the payroll's 45).  Every wage is worth R30.00 an hour.
#pragma once

#include "core/public_holidays.h"
#include "payrun/pay_sheet_support.h"
#include "platform/db/table/table.h"
#include "platform/money/money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <random>
#include <string>

namespace velder {

inline constexpr double HourlyWage = 30;

struct FloorWorker {
    int number;
    double day;       // his ordinary day: his own, his rows', or his own week over 5 days
    double ownDay;    // `Dagure`
    double ownWeek;   // `Weekure`
    bool salaried;    // a month's wage, `Werksure` 1
    const char *rate; // `Tarief1`
};

// Employees 1, 2 and 5 paid by the day or by the hour, 101 to 103 a month's wage.
inline QList<FloorWorker> floorWorkers(bool byTheDay)
{
    return {{1, 9, 0, 0, false, byTheDay ? "270.00" : "30.00"},
            {2, 8, byTheDay ? 8.0 : 0.0, 0, false, byTheDay ? "240.00" : "30.00"},
            {5, 4, byTheDay ? 4.0 : 0.0, 0, false, byTheDay ? "120.00" : "30.00"},
            {101, 8, 0, 40, true, "5200.00"},
            {102, 9, 0, 45, true, "5850.00"},
            {103, 9, 0, 0, true, "5850.00"}};
}

// The payroll paying line 1 so, `DEELTAL` 9, and each worker's master row and
// pay-sheet rates: his wage on line 1, 1.5 x and 2 x the hour on lines 2 and
// 3, two days' wages on line 5; a salary's line 1 holds its one month, the
// other quantities none.
inline void payFloorWorkers(PayrollFixture &fixture, bool byTheDay,
                            const QList<FloorWorker> &workers)
{
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    if (workers.last().number > 100 && !paySheet->locate({QStringLiteral("Nommer")}, {101}))
        addBareEmployees(fixture, 3);
    paySheet->refresh();
    inFolder(fixture.payrollFolder, ResetFile).writeString(ResetSection, DeeltalKey, "9");
    for (const FloorWorker &worker : workers) {
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(fixture, worker.number, QLatin1String(byTheDay ? "Day" : "Hour"),
                               worker.salaried ? 1 : 22, worker.ownDay, worker.ownWeek));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {worker.number}));
        paySheet->edit();
        paySheet->field("Tarief1").setMoney(*Money::parse(QString::fromLatin1(worker.rate)));
        paySheet->field("Tarief2").setMoney(Money::fromDouble(1.5 * HourlyWage));
        paySheet->field("Tarief3").setMoney(Money::fromDouble(2 * HourlyWage));
        paySheet->field("Tarief5").setMoney(
            Money::fromDouble(worker.salaried ? 0 : 2 * HourlyWage * worker.day));
        for (const char *quantity : {"Hoev2", "Hoev3", "Hoev5"})
            paySheet->field(QLatin1String(quantity)).setFloat(0);
        paySheet->field("Hoev1").setFloat(worker.salaried ? 1 : 0);
        paySheet->post();
    }
}

inline void payFloorWorkers(PayrollFixture &fixture, bool byTheDay)
{
    payFloorWorkers(fixture, byTheDay, floorWorkers(byTheDay));
}

// The fields `fields` of his pay-sheet row as stored, joined by '|'.
inline std::string paySheetLine(Table &paySheet, int number, const QStringList &fields)
{
    paySheet.refresh();
    EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {number}));
    QStringList values;
    for (const QString &field : fields)
        values.append(paySheet.field(field).asString());
    return values.join(u'|').toStdString();
}

// The least the Act lets a day of `worked` hours pay, in hours at the hourly
// wage, for a worker of an ordinary day of `day` hours, Monday to Friday;
// for a salary, what it asks beyond the month's wage, which pays his
// ordinary days and a public holiday he would have worked (s 18(2)(a)).
inline double actsFloorHours(const QDate &date, double worked, double day, bool salaried)
{
    const bool sunday = date.dayOfWeek() == Qt::Sunday;
    const bool ordinarilyWorked = date.dayOfWeek() <= Qt::Friday;
    const double wagePays = salaried && ordinarilyWorked ? day : 0;
    const double sundays = worked > 0 ? std::max(2 * worked, day) : 0; // s 16(1)(a), (2)
    if (isPublicHoliday(date)) {
        const double holidays = ordinarilyWorked // s 18(2)
                                    ? (worked > 0 ? std::max(2 * day, day + worked) : day)
                                    : (worked > 0 ? day + worked : 0); // s 18(3)
        return std::max(sunday ? std::max(holidays, sundays) : holidays, wagePays) - wagePays;
    }
    if (sunday)
        return sundays;
    if (!ordinarilyWorked)
        return 1.5 * worked; // past his ordinary week (s 10)
    return (salaried ? 0 : std::min(worked, day)) + 1.5 * std::max(worked - day, 0.0); // s 10
}

// What the pay sheet's row of `number` pays on lines 1, 2, 3 and 5, less a
// salary's month, and how far rounding each quantity and amount to the cent
// may take it below the hours' worth.
struct PaidBeyond {
    Money paid;
    Money rounding;
};

inline PaidBeyond paidBeyond(Table &paySheet, int number, bool salaried)
{
    EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {number}));
    PaidBeyond beyond;
    for (int line : {1, 2, 3, 5}) {
        if (line == 1 && salaried)
            continue;
        beyond.paid += paySheet.field(QStringLiteral("Bedr%1").arg(line)).asMoney();
        const Money tariff = paySheet.field(QStringLiteral("Tarief%1").arg(line)).asMoney();
        // the quantity to the cent, the amount to the cent
        beyond.rounding += Money::fromUnits(tariff.units() / 200) + Money::fromUnits(50);
    }
    return beyond;
}

// Each worker with a floor (`floors`, in hours at the hourly wage) paid at
// least it on the pay sheet; `period` names the case.
inline void expectPaidAtLeastTheAct(Table &paySheet, const QList<FloorWorker> &workers,
                                    const QHash<int, double> &floors, const std::string &period)
{
    paySheet.refresh();
    for (const FloorWorker &worker : workers) {
        if (!floors.contains(worker.number))
            continue;
        const PaidBeyond paid = paidBeyond(paySheet, worker.number, worker.salaried);
        const Money floor = Money::fromDouble(floors[worker.number] * HourlyWage);
        EXPECT_TRUE(paid.paid + paid.rounding >= floor)
            << "employee " << worker.number << ", " << period << ": paid "
            << paid.paid.toString().toStdString() << " for " << floor.toString(4).toStdString();
    }
}

// Random hours for a day of `date`: ten-hour days, short days, Sundays and
// public holidays worked and not.
inline double randomHours(std::mt19937 &random, const QDate &date, double day)
{
    const QList<double> weekday{0, 4, day - 1, day, day + 1, 10};
    const QList<double> restDay{0, 0, 1.5, 3, 6, 10};
    const QList<double> &choices =
        date.dayOfWeek() <= Qt::Friday && !isPublicHoliday(date) ? weekday : restDay;
    return choices[std::uniform_int_distribution<qsizetype>(0, choices.size() - 1)(random)];
}

// The periods of a seeded run: weeks and fortnights from a Monday or any
// day, in 2024 to 2026, one in three holding a public holiday.
inline QList<QPair<QDate, QDate>> randomPeriods(std::mt19937 &random, int count)
{
    const QList<QDate> holidays{QDate(2024, 3, 21), QDate(2024, 4, 27), QDate(2025, 4, 18),
                                QDate(2025, 4, 27), QDate(2025, 5, 1),  QDate(2026, 3, 21),
                                QDate(2026, 8, 9),  QDate(2026, 12, 16)};
    QList<QPair<QDate, QDate>> periods;
    for (int period = 0; period < count; ++period) {
        const int length = period % 2 == 0 ? 7 : 14;
        QDate begin;
        if (period % 3 == 0)
            begin =
                holidays[std::uniform_int_distribution<qsizetype>(0, holidays.size() - 1)(random)]
                    .addDays(-std::uniform_int_distribution<int>(0, length - 1)(random));
        else
            begin = QDate(2024, 1, 1).addDays(std::uniform_int_distribution<int>(0, 1000)(random));
        periods.append({begin, begin.addDays(length - 1)});
    }
    return periods;
}

} // namespace velder
