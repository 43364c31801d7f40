// The export window's life as logic: what it reads when it opens (the company
// and payroll names, the month map), the tables it keeps open for the
// exports, and the two in-memory lists the exports fill: the chosen period
// range with its accounts, and the company totals of the twelve months.
#pragma once

#include "core/scoped_open.h"
#include "platform/money/money.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velder {

class DataModule;
struct Session;

// periodChoice: the one row of the export window's period range and the "Select Periods" dialog.
struct PeriodChoice {
    std::optional<int> firstPeriod;
    std::optional<int> lastPeriod;
    std::array<bool, 10> accounts{}; // Acc1 .. Acc10
};

// A row of grandTotals: one account line's company totals, March to
// February; a month that never received a value is empty.
struct GrandTotalRow {
    QString account;
    QString Description;
    std::array<std::optional<Money>, 12> months{}; // Mar .. Feb

    // Every month added, an empty one as 0.
    Money Total() const;
};

class ExcelExport {
public:
    // FormCreate: the payroll's name as the main window shows it.
    ExcelExport(Session &session, DataModule &data, const QString &payrollName);
    // FormClose: every table it opened is closed again.
    ~ExcelExport();
    ExcelExport(const ExcelExport &) = delete;
    ExcelExport &operator=(const ExcelExport &) = delete;

    // 0 none, 1 paysheet history, 2 summary of earnings.
    int exportKind = 0;
    QString exportCompanyName;
    QString exportPayrollName;
    static const QStringList MonthHeadings; // "MAR" .. "FEB"

    PeriodChoice periodChoice;
    std::vector<GrandTotalRow> grandTotals;

    // Why the month exports cannot run (the month map unreadable or not
    // twelve months); nothing when they can.
    const std::optional<QString> &monthMapProblem() const { return monthMapProblem_; }

private:
    void readCompanyName();
    void checkMonthMap();

    Session &session_;
    DataModule &data_;
    std::vector<std::unique_ptr<ScopedOpen>> opened_;
    std::optional<QString> monthMapProblem_;
};

} // namespace velder
