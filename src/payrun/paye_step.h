// The PAYE step of the per-employee processing: the period's taxable amount of
// one pay sheet, the question to the tax tables, and where the tax goes.
//
// A pure function over the pay-sheet figures it reads, so the wizard and the
// tests alike can run it; the caller stores the result on the row and posts.
// Nothing is stored when the question cannot be answered.
#pragma once

#include "platform/money/money.h"
#include "core/session.h"

#include <QString>
#include <array>
#include <optional>

namespace velder {

class Table;

extern const QString Geregistreer; // "Geregistreer"

struct PayeRow {
    std::array<Money, 10> Bedr{};   // earning lines 1..10
    std::array<Money, 10> Bedrag{}; // deduction lines 1..10 (line 1 is PAYE)
    std::array<QString, 10> Kode{}; // SARS codes of deduction lines (Kode11..Kode20)
    Money Medcapped;                // the period's medical tax credit
    QString LBS;                    // PAYE status
    int A_Vas1 = 0;                 // reset mode of line 1; 2 = by formula
};

struct PayeCompany {
    double age = 0; // Ouderdom1, at the coming 28 February
    int year = 0;   // Belastingjaar
    QString BetaalPeriode;
    QString BelastingTabelle;
};

struct TaxableAmount {
    double T = 0; // the period's taxable amount
    Money C;      // the medical credit that comes off the tax
};

struct PayeResult {
    std::optional<Money> Bedrag1; // empty: line 1 keeps its amount
    Money BelasbareBedr;
};

using Accounts = std::array<AccountSettings, AccountCount>;

TaxableAmount taxableAmount(const PayeRow &row, const Accounts &accounts, double age);

// Asks the tax tables chosen by `BelastingTabelle` through the files in the
// current directory and returns the answer; raises Error when it cannot.
double askTaxTables(const QString &belastingTabelle, double amount, double age,
                    double periodsPerYear, int year);

PayeResult CalcPaye(const PayeRow &row, const Accounts &accounts, const PayeCompany &company);

// The figures of the pay sheet's current row, and the result stored on it and posted.
PayeRow payeRowFrom(Table &paySheet);
void storePayeResult(Table &paySheet, const PayeResult &result);

} // namespace velder
