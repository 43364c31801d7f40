// The pay sheet's record rules: its calculated fields, the debt pairing on
// edit, the defaults of a new row and the delete guard.
#pragma once

#include "data/paysheet/debt_pairing.h"
#include "data/paysheet/pay_sheet_calculation.h"
#include "platform/db/table/calculation_paused.h"
#include "platform/db/table/table.h"
#include "platform/error.h"

#include <QStringList>

namespace velder {

class Table;
class DataModule;

// Raised when a user whose access level may not delete pay-sheet rows tries
// to; made without a text it says "Ongemagtigde operasie - te lae wagwoord".
class ongemagtig : public Error {
public:
    using Error::Error;
    ongemagtig();
};

// Levels 1, 2 and 4 may not delete pay-sheet rows.
bool mayDeletePaySheetRows(int level);

void installPaySheetRules(DataModule &data);

// The calculation's inputs as they stand in a pay-sheet row (also in edit) and
// in the data module's context.  A walk over many rows keeps a reader, which
// finds its fields once.
class PaySheetRowReader {
public:
    explicit PaySheetRowReader(Table &paySheet);
    PaySheetRow read() const;

private:
    std::array<Field, 10> quantityFields, rateFields, amountFields;
    Field BV_, OV_, SV_, MV_, hoursWorkedField, totalQuantity1Field;
};
PaySheetRow paySheetRowFrom(Table &paySheet);
// The fields paySheetRowFrom reads.
const QStringList &paySheetRowFields();
// The context of the employee view's current employee; line 1 counts as the
// session says the payroll pays it (set when the pay sheet opens).
PaySheetContext paySheetContextFrom(DataModule &data);

// Fills the calculated fields of the pay sheet's current row.
void fillPaySheetFigures(DataModule &data, Table &paySheet);

// For a step that walks the pay sheet and works out the figures it needs
// itself: paySheet's calculated fields wait (CalculationPaused), and so does
// the read of the employee whose hours they show.
class PaySheetFiguresPaused {
public:
    explicit PaySheetFiguresPaused(DataModule &data);
    void resume() { paused_.resume(); }

private:
    CalculationPaused paused_;
};

} // namespace velder
