// The leave file "LEAVE" summed per employee, and the totals the employee
// master keeps of it (`Verlofopgehoop`, `BV` .. `ASV`).  The pay run's
// leave-balance step writes them for the employees it processes; the leave
// file's "Recalc leave totals" and "Summarise leave between dates " write
// them for every employee with a pay sheet, over all rows or over the rows
// inside a date range.
#pragma once

#include "platform/db/table/field.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <optional>

namespace velder {

class Table;
class DataModule;

// The sums of an employee's leave rows, and the totals of the employee
// master they become.
struct LeaveTotals {
    double Inkrement = 0; // the master's Verlofopgehoop
    double BV = 0, OV = 0, SV = 0, MV = 0, ASV = 0;
    bool operator==(const LeaveTotals &) const = default;
};

// The leave file's working range: a row counts only when it lies wholly
// inside, its `BDatum` on or after `first` and its `EDatum` on or before `last`.
struct LeaveDates {
    QDate first;
    QDate last;
};

// The sums of every employee's leave rows (or of those inside `within`), by
// employee number.
QHash<int, LeaveTotals> leaveRowSums(DataModule &data,
                                     const std::optional<LeaveDates> &within = std::nullopt);

// The master's fields of the totals, found once for a walk over many employees.
class LeaveTotalFields {
public:
    explicit LeaveTotalFields(Table &master);
    LeaveTotals read() const;
    void write(const LeaveTotals &totals) const;

private:
    Field leaveAccumulatedField, BV_, OV_, SV_, MV_, ASV_;
};

// The master's stored totals; the master is on the employee's row.
LeaveTotals masterLeaveFrom(Table &master);
void storeLeaveTotals(Table &master, const LeaveTotals &totals);
void storeLeaveTotals(Table &master, const LeaveTotalFields &fields, const LeaveTotals &totals);

// The company record on its row, with what was just typed there posted.
Table &postedCompanyRecord(DataModule &data);
// The posted company record's `BPerDatum` .. `EPerDatum`.
LeaveDates companyLeaveDates(DataModule &data);

// The pay sheet's employee numbers in order, those from `first` to `last`.
QList<int> paySheetNumbers(DataModule &data, int first = -32768, int last = 32767);

// Writes the master totals of each of `employees` from his leave rows (all
// of them, or those inside `within`) in one transaction; an employee without
// counted rows gets zeros.
void storeLeaveTotalsOf(DataModule &data, const QList<int> &employees,
                        const std::optional<LeaveDates> &within = std::nullopt);

// The same for every pay-sheet employee; an employee without a pay sheet is
// left alone.
void recalcLeaveTotals(DataModule &data, const std::optional<LeaveDates> &within = std::nullopt);

} // namespace velder
