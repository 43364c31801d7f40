// The layouts of the stored payslips of an earlier period (`FR_PrevPayslip`
// .. `FR_PrevPayslip4`), built from a posted pay-sheet row.  Each prints every
// balance and none of the print options; the marker column is headed "N" in
// `FR_PrevPayslip3` and "C" elsewhere.
#pragma once

#include "payslips/print/oldpayslips/previous_payslips.h"

#include <QDateTime>

namespace velder {

class PayslipSources;

struct PrevPayslipRules {
    std::array<QString, 10> markers; // CDS_PrevPayslip
    QDateTime printedAt;
};

PositionedLayout emptyPrevPayslipLayout(PrevPayslipLayout layout);

void addPrevPayslipBlock(PositionedLayout &layout, PrevPayslipLayout kind,
                         const PayslipSources &sources, const PrevPayslipRules &rules);

} // namespace velder
