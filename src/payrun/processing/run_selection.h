// The pay sheets one run works on: the employees and work groups chosen on the
// wizard's "Opsies" page, kept in the company record for the reports, and the
// pay sheets narrowed to the paid rows within both ranges.
#pragma once

#include "platform/db/table/filter.h"

#include <QString>

namespace velder {

class DataModule;
struct Session;

struct RunRanges {
    int firstEmployee = 0;
    int lastEmployee = 0;
    QString firstTeam;
    QString lastTeam;
};

// An item of the employee lists: the number, " - " and the name.
QString employeeItem(int number, const QString &name);
// The number in front of " - " of such an item; 0 when there is none.
int employeeNumberOfItem(const QString &item);

// The company record's `BKlok`, `EKlok`, `BWspan`, `EWspan`, and the current
// period's dates into `BPerDatum` and `EPerDatum` when the period is found.
void storeRunRanges(DataModule &data, const RunRanges &ranges);

// Paid pay sheets ("Betaal").
Filter paidSheetsFilter();
// Paid pay sheets with the number and the work group within the ranges.
Filter runSelectionFilter(const RunRanges &ranges);

// Narrows the pay sheets to the ranges; the filter stays on.
void applyRunSelection(DataModule &data, const RunRanges &ranges);

// What the selection holds, for the calculations' ticks.
struct RunSelection {
    int count = 0;          // the pay sheets selected
    bool uif = false;       // a row with WVF or Vakbond "Geregistreer"
    bool paye = false;      // a row with LBS "Geregistreer"
    bool roundDown = false; // the company's Afronding1 is "Na Onder"
};

// Applies the selection and counts what it holds.
RunSelection filterRunPaySheets(Session &session, DataModule &data, const RunRanges &ranges);

} // namespace velder
