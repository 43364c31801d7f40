// The amount lines and ETI months of a certificate record, added to the
// record with their codes and with the amounts the file carries, which the
// trailer's 6030 sums.
#pragma once

#include "returns/sars/certificate_record.h"
#include "returns/sars/fields/field_context.h"

#include <vector>

namespace velder {

class ErrorLog;
class SarsRecord;

struct AmountLineRules {
    bool sdlReference = false; // 4142 only with one
    bool uifReference = false; // 4141 only with one
    // 4116 beside every 4005 (0.00 when there is none) and never without one.
    bool creditBesideContributions = false;
};

// One line per certificate line, by code range: income and deductions in
// whole rands, tax codes 4101 to 4149 with cents, the rest not at all.  SARS
// refuses 4101, so its amount joins the 4102 line.  Returns the medical
// credit (4116) left off for want of 4005; zero when none was.
Money writeAmountLines(const std::vector<CertificateLine> &lines, const AmountLineRules &rules,
                       SarsRecord &record);

struct EtiRules {
    bool augustReturn = false; // months 3 to 8 only
    QString minimumWage;       // 7003's text
};

// 7006, 7005, 7007, 7002, 7003, 7008 and 7004 of each ETI month of the
// employee born on `birth`.  Raises Error when the minimum wage is needed
// and is no amount.
void writeEtiLines(const std::vector<EtiMonth> &months, const EtiRules &rules, QDate birth,
                   ErrorLog &log, const FieldContext &who, SarsRecord &record);

} // namespace velder
