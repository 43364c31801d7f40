// "Old payslips" on the pay sheet's past-period view: "Print paysheet?", the
// format and range dialog, then the stored payslips in the preview.
#pragma once

#include "payslips/print/oldpayslips/previous_payslips.h"

class QWidget;

namespace velder {

// `preview` empty: the report preview.
void runOldPayslips(Session &session, DataModule &data, QWidget *parent,
                    const PrevPayslipPreview &preview = {});

} // namespace velder
