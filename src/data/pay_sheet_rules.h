// The pay sheet's record rules: its calculated fields, the debt pairing on
// edit, the defaults of a new row and the delete guard.
#pragma once

#include "data/debt_pairing.h"
#include "data/pay_sheet_calculation.h"
#include "platform/error.h"

#include <QStringList>

namespace velder {

class Table;
class TFormdata;

// Raised when a user whose access level may not delete pay-sheet rows tries
// to; made without a text it says "Ongemagtigde operasie - te lae wagwoord".
class ongemagtig : public Error {
public:
    using Error::Error;
    ongemagtig();
};

// Levels 1, 2 and 4 may not delete pay-sheet rows.
bool mayDeletePaySheetRows(int level);

void installPaySheetRules(TFormdata &data);

// The calculation's inputs as they stand in a pay-sheet row (also in edit) and
// in the data module's context.
PaySheetRow paySheetRowFrom(Table &paySheet);
// The fields paySheetRowFrom reads.
const QStringList &paySheetRowFields();
PaySheetContext paySheetContextFrom(TFormdata &data);

// Table16CalcFields: fills the calculated fields of the pay sheet's current row.
void Table16CalcFields(TFormdata &data, Table &paySheet);

// For a step that walks the pay sheet and works out the figures it needs
// itself: Table16's calculated fields are not worked out on every row read
// and post (nor is the employee read whose hours they show) until resume(),
// which works out the current row's.  Gone without resume() (a step that
// failed), it only gives the rule back: the rollback reads the rows again.
class PaySheetFiguresPaused {
public:
    explicit PaySheetFiguresPaused(TFormdata &data);
    ~PaySheetFiguresPaused();
    PaySheetFiguresPaused(const PaySheetFiguresPaused &) = delete;
    PaySheetFiguresPaused &operator=(const PaySheetFiguresPaused &) = delete;
    void resume();

private:
    TFormdata &data_;
    bool paused_ = true;
};

} // namespace velder
