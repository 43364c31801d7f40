// The block builders behind addPayslipBlock, one file per layout family.
#pragma once

#include "payslips/print/layouts/payslip_layouts.h"

namespace velder {

// Layout 1; `pdf` always shows available leave and the employment date and
// draws no frame.
void addFullPageBlock(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules,
                      bool pdf);

// Layout 2 down to the message line; returns the top of the next line.
// `pieceworkKind` gives layout 4's identity (ID number only) and leaves the
// employment date out.
double addHalfPageLines(LayoutBlock &block, const PayslipSources &sources,
                        const PayslipRules &rules, bool pieceworkKind);
// "Period: From .. To ..", the identity and "Tax No:" on one line at `top`.
void addPeriodLine(LayoutBlock &block, const PayslipSources &sources, double top,
                   const IdentityLine &identity);
// "ID No:" with the ID number, whatever else the employee has.
IdentityLine idNumberLine(const PayslipSources &sources);
// The two company lines of layouts 2 to 4, from `top`.
double addCompanyLines(LayoutBlock &block, const PayslipSources &sources, double top);

// The dot-matrix payslip's character page of one employee.
void addDotMatrixBlock(LayoutBlock &block, const PayslipSources &sources,
                       const PayslipRules &rules);

// Layouts 3 and 4: the employee's piecework lines, split over as many blocks
// as they need.
void addPieceworkSlipBlocks(PositionedLayout &layout, const PayslipSources &sources,
                            const PayslipRules &rules, const QList<PieceworkLine> &lines);
void addPayslipWithPieceworkBlocks(PositionedLayout &layout, const PayslipSources &sources,
                                   const PayslipRules &rules, const QList<PieceworkLine> &lines);

} // namespace velder
