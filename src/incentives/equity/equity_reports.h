// The employment-equity reports of the employee form's "E&quity" menu: which
// employees each report counts and in which table, and the one walk over the
// employee master that counts them.
//
// "Active" is `Aktief` equal to "Aktief"; every other condition is a
// Boolean of the master that must be true.  The EEA2 reports do not look at
// `Equity`; the movement, termination and training reports do not look at
// `Aktief`.  The reports change no stored data.
#pragma once

#include "incentives/equity/equity_counts.h"

#include <vector>

namespace velder {

class Table;
class DataModule;

enum class EquityCondition {
    Active,
    Operational, // `Function` equal to "Operational"
    Supportive,  // `Function` equal to "Supportive"
    Disabled,
    Equity,
    Recruited,
    Promoted,
    Terminated,
    Trained,
};

struct EquityReportItem {
    const char *subMenu; // empty for an item of "E&quity" itself
    const char *caption;
    EquityTable table;
    std::vector<EquityCondition> conditions;
};

// The report items in their menu order.
const std::vector<EquityReportItem> &equityReportItems();
const EquityReportItem &equityReportItem(const QString &caption);

// Whether the master's current employee is counted by the item.
bool countedBy(const EquityReportItem &item, Table &master);

// What the counts read of the master's current employee; the employment
// history (a detail of the master) is read only for the termination table.
EquityEmployee equityEmployee(Table &master, Table &history, EquityTable table);

// Walks the master as it is filtered and ordered (left on its last record),
// counts every employee the item selects, totals and fills the report data.
EquityReportData countEquity(DataModule &data, const EquityReportItem &item);

} // namespace velder
