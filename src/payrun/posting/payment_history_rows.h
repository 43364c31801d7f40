// The payment-history rows that the posting writes for one paid pay sheet:
// accounts 1 to 10 from the earning lines, 11 to 20 from the deduction lines
// (each with its debt transaction), and the employer rows 21 (SDL), 22
// (medical contribution) and 23 (medical tax credit).  Account 24 is the ETI
// distribution's, and there is no account-25 row: the pay sheet carries no
// amount for that credit.
//
// A pure function of the pay sheet's values, so the rules are tested as a
// table; the posting adds the period, employee, reference, date and user.
#pragma once

#include "platform/db/table/field.h"
#include "platform/money/money.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace velder {

class Table;

// What the history rows read of one pay sheet and its employee.
struct PaySheetLines {
    int Nommer = 0;
    // Earning lines 1..10.
    std::array<double, 10> Hoev{};
    std::array<Money, 10> Tarief{};
    std::array<Money, 10> lineAmounts{}; // the line amounts
    std::array<QString, 10> descriptions{};
    std::array<QString, 10> earningCodes{}; // Kode01..Kode10
    std::array<QString, 10> Ind{};
    // Deduction lines 1..10.
    std::array<Money, 10> Bedrag{};
    std::array<QString, 10> deductionDescriptions{};
    std::array<QString, 10> deductionCodes{}; // Kode11..Kode20
    std::array<QString, 10> fundNumbers{};
    Money SDLAmount;
    Money Medcapped;
    int age = 0; // Ouderdom1: the employee's age at the coming 28 February
};

// A debt transaction ("SKULD2") beside a deduction's history row.
struct DebtEntry {
    Money Debiet;
    Money Krediet;
};

struct HistoryRow {
    int Rekening = 0;
    QString Beskrywing;
    double Hoev = 0;
    Money Tarief;
    Money Debiet;
    Money Krediet;
    QString Kode;
    std::optional<QString> Ind;       // earning lines only
    std::optional<QString> Klaringno; // deduction lines only
    std::optional<DebtEntry> debt;    // deduction lines only
};

// The rows to store, in account order; lines and employer amounts that the
// rules leave out give no row.
std::vector<HistoryRow> paymentHistoryRows(const PaySheetLines &sheet);

// The pay sheet's current row with its worked-out line amounts; the age is
// the caller's.  A walk over many rows keeps a reader, which finds its
// fields once.
class PaySheetLinesReader {
public:
    explicit PaySheetLinesReader(Table &paySheet);
    PaySheetLines read(const std::array<Money, 10> &lineAmounts) const;

private:
    Field numberField, sdlAmountField, medicalCappedField;
    std::array<Field, 10> quantityFields, rateFields, descriptionFields, earningCodeFields,
        indicatorFields;
    std::array<Field, 10> amountFields, deductionDescriptionFields, deductionCodeFields,
        fundNumberFields;
};
PaySheetLines paySheetLinesFrom(Table &paySheet, const std::array<Money, 10> &lineAmounts);
// The fields paySheetLinesFrom reads.
const QStringList &paySheetLinesFields();

} // namespace velder
