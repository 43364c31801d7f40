// The payslip kinds of the pay sheet's "Payslip" menus.  Each shows the
// print options, and only when the person pressed "Accept" prepares the
// selected employees' payslips in one document for one preview.
#pragma once

#include "payslips/print/layouts/payslip_layouts.h"
#include "platform/report/positioned_layout.h"

#include <optional>

namespace velder {

class DataModule;
struct Session;

enum class PayslipKind { OnePerPage, TwoPerPage, A5, A5Piecework, WithPiecework, DotMatrix };

struct PayslipKindInfo {
    PayslipKind kind;
    const char *caption;
    bool typeGroupShown; // the piecework kinds show the options dialog whole
    PayslipLayout layout;
};

inline constexpr PayslipKindInfo PayslipKinds[] = {
    {PayslipKind::OnePerPage, "One payslip per page", false, PayslipLayout::FR_A4Paysheet},
    {PayslipKind::TwoPerPage, "Two payslips per page", false, PayslipLayout::FR_DoublePaysheet},
    {PayslipKind::A5, "A5 Payslip", false, PayslipLayout::FR_A5Payslip},
    {PayslipKind::A5Piecework, "A5 Piecework Payslip", true, PayslipLayout::FR_PieceworkSlip},
    {PayslipKind::WithPiecework, "Payslip with Piecework", true,
     PayslipLayout::FR_PayslipWithPiecework},
    {PayslipKind::DotMatrix, "Dot Matrix Payslip", false, PayslipLayout::FR_A5MatrixPayslip},
};

const PayslipKindInfo &payslipKind(PayslipKind kind);

// The selected employees' payslips of the kind, in number order: one layout
// for the plain kinds, one per employee for the piecework kinds.  The pay
// sheet is left on its first row without the selection.
PositionedDocument preparePayslips(Session &session, DataModule &data, PayslipKind kind,
                                   const PrintOptions &options);

} // namespace velder
