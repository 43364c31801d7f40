// Copying the pay accounts' settings into the pay sheets.
//
// Every pay-sheet row keeps its own copy of the twenty lines' names, reset
// modes and SARS codes (and the earning lines' indicators).  The account
// editors change "REKENING" and then copy the settings into every row that
// follows the accounts; a row marked `Opstelling` ("Payslip Different from
// Default") keeps its own.  Quantities, rates, amounts and units are never
// touched.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace velder {

class Table;

enum class LineSetting { Name, ResetMode, Code, Indicator };

// The pay-sheet field that holds a setting of account 1..20: "Beskr3",
// "ABeskr2" ("Abeskr8" for account 18), "Vas3", "A_Vas2", "Kode03", "Kode12",
// "Ind3".  Only earning accounts have an indicator field.
QString paySheetField(LineSetting setting, int account);

struct LineCopy {
    QString field;
    QVariant value;
};
using LineCopies = QList<LineCopy>;

// Sets the copies in every pay-sheet row whose `Opstelling` is not true,
// posting each row; `step` runs once for every row walked.
void applyToPayslips(Table &paySheet, const LineCopies &copies,
                     const std::function<void()> &step = {});

} // namespace velder
