// The amounts of one employee's certificate, from his payment history summed
// by SARS source code: the rounding, the derived totals (3696, 3699, 4149,
// 4497, 4582), the employees' tax codes, the reason code and certificate
// type, and the ETI flag.  Plain arithmetic in Money, apart from any table.
#pragma once

#include "platform/money/money.h"

#include <QString>
#include <map>
#include <optional>

namespace velder {

inline constexpr int LowestSourceCode = 1;
inline constexpr int HighestSourceCode = 9999;
// SITE ended with the tax year 2011; from 2012 every employees' tax is PAYE.
inline constexpr int FirstTaxYearWithoutSite = 2012;
// From the 2015 year of assessment SARS wants the medical scheme fees tax
// credit (4116) beside every medical scheme contribution (4005), 0.00 when no
// credit was considered, and refuses it without one.
inline constexpr int FirstTaxYearWithCreditBesideContributions = 2015;

struct CertificateFigures {
    int taxYear = 0;
    QString reconPeriod;       // "yyyymm"
    double periodsWorked = 0;  // `Betaalpergewerk`
    double periodsPerYear = 0; // for the run, halved for August
    double age = 0;            // `Ouderdom1`
    qint64 sibwmaks = 3060;    // SIBWMAKS, whole rands
    qint64 sibwmaks65 = 0;     // SIBWMAKS65
};

struct CertificateAmounts {
    // Every code whose amount is not zero, 4141 and 4142 always, and 4116
    // beside 4005 (and never without it) from 2015.
    std::map<int, Money> lines;
    Money creditWithoutContributions; // 4116 left off for want of 4005
    bool employeesTax = false;        // 4101 or 4102 above zero
    bool eti = false;                 // 4118 above zero
};

// The domestic code of a foreign-service income code, which is the domestic
// code plus 50 (3651 for 3601, 3751 for 3701); nothing for any other code.
// The SARS code list names only the domestic codes.
std::optional<int> domesticCode(int code);

// `history` holds each code's summed history amount (credit less debit,
// negated above account 10).
CertificateAmounts certificateAmounts(const std::map<int, Money> &history,
                                      const CertificateFigures &figures);

// The reason code and certificate type after the pass: an IRP5 with
// employees' tax, else an IT3(a) whose empty or "00" reason code becomes
// "02" (below the tax threshold) and whose other reason code is kept; an
// ITREG without tax keeps its reason code too.
struct CertificateType {
    QString reasonCode;
    QString certificate;
};
CertificateType certificateType(bool employeesTax, const CertificateType &current);

// The error log's line for an employee whose medical credit was left off his
// certificate for want of medical scheme contributions.
QString creditWithoutContributionsLine(const QString &name, int number, Money credit, bool eng);

} // namespace velder
