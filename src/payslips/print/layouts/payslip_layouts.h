// The payslip layouts of the current period, as positioned layouts of the
// report module: one block per printed employee, built from the pay sheet's
// current row with the identity, balance and option rules applied.
//
//   PositionedLayout layout = emptyPayslipLayout(PayslipLayout::FR_DoublePaysheet);
//   for (each selected row) { sources.followPaySheet(); addPayslipBlock(layout, kind, sources,
//   rules); }
#pragma once

#include "payslips/print/layouts/payslip_rules.h"
#include "payslips/print/layouts/piecework_lines.h"
#include "payslips/print/print_options.h"
#include "platform/report/positioned_layout.h"

#include <QDate>
#include <QList>

namespace velder {

class PayslipSources;

enum class PayslipLayout {
    FR_A4Paysheet,           // one payslip per A4 page, framed
    FR_PDFPayslip,           // the same on the page itself, one row per preparation
    FR_DoublePaysheet,       // two half-page payslips per A4 page
    FR_A5Payslip,            // the half-page payslip on A5 landscape
    FR_PieceworkSlip,        // the piecework lines on A5 landscape
    FR_PayslipWithPiecework, // the half-page payslip and the piecework lines on A4
    FR_A5MatrixPayslip,      // the dot-matrix payslip, 27 lines of 77 characters
};

struct PayslipRules {
    PrintOptions options;
    PayslipBalances balances{};
    std::array<QString, 10> markers{}; // CDS_PayrolNature
    QDate printDate;
};

// The layout's page, margins and block height, without blocks.
PositionedLayout emptyPayslipLayout(PayslipLayout layout);

// Adds the block(s) of the employee on the pay sheet's current row;
// `piecework` holds his piecework lines for the layouts that show them.
void addPayslipBlock(PositionedLayout &layout, PayslipLayout kind, const PayslipSources &sources,
                     const PayslipRules &rules, const QList<PieceworkLine> &piecework = {});

} // namespace velder
