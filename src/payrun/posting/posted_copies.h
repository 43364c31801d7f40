// The posted copy of a pay sheet ("Bstaat1"): what the pay sheet shows of a
// row, its worked-out amounts as stored values, under the posted period.
// The copy leaves `Alfanommer`, `TotHoev1`..`TotHoev3`, `TotUreGewerk` and
// the day cells of weeks 6 to 8 empty.
#pragma once

#include "platform/db/row_inserter.h"
#include "platform/money/money.h"

#include <QStringList>
#include <optional>

namespace velder {

class Databases;
class Table;
struct PaySheetFigures;

// The fields a posted copy takes from the pay sheet, under the same names:
// those it stores, then the worked-out ones.
const QStringList &postedCopyFields();

// Appends copies of the current row of a pay-sheet cursor, its stored fields
// as they stand in the database; made once per posting.
class PostedCopies {
public:
    PostedCopies(Databases &databases, Table &paySheet);
    // `figures` are the row's worked-out amounts; `netPay`, when given, is
    // the rounded net pay the posting stores in the row's `Bedrag` after the
    // copy, which the copy takes in place of the stored one.
    void keep(int period, const PaySheetFigures &figures,
              std::optional<Money> netPay = std::nullopt);

private:
    Table &paySheet_;
    RowInserter inserter_;
};

} // namespace velder
