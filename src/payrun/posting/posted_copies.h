// The posted copy of a pay sheet ("Bstaat1"): what the pay sheet shows of a
// row, its worked-out amounts as stored values, under the posted period.
// The copy takes every stored field of the pay sheet but `Alfanommer`,
// `Posnaam`, `Geslag`, `BetaalGrp`, `UreOpgehoop`, `Afwesig`,
// `TotHoev1`..`TotHoev3`, `TotUreGewerk` and the register weeks 6 to 8, which
// it leaves empty; a field the pay sheet gains is copied with the others.
#pragma once

#include "platform/db/connection/row_inserter.h"
#include "platform/money/money.h"

#include <QStringList>
#include <optional>

namespace velder {

class Databases;
class Table;
struct PaySheetFigures;
struct TableDef;

// The fields a posted copy takes from a pay sheet declared as `paySheet`,
// under the same names: those it stores, then the worked-out ones.
QStringList postedCopyFields(const TableDef &paySheet);
// The same for the pay sheet the table catalogue declares.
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
