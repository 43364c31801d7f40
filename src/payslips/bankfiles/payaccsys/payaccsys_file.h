// The PAYACCSYS file of the "PayAccSys" sub-page ("Create PayAccSys File"): one line of six
// comma-separated fields per payment, no header.
#pragma once

#include "payslips/bankfiles/payment_file_writer.h"
#include "payslips/bankfiles/record_layout.h"

namespace velder {

// The line as a fixed layout: the fields have fixed widths and the commas
// fixed places.
extern const RecordLayout PayAccSysLine;

struct PayAccSysBoxes {
    QString batchDescription;  // required, not written
    QString employeeReference; // the reference of an employee with no Verw20
    QString companyReference;  // required, not written
    QString fileName;
};

// The row's line; `changed` is set when its name or reference lost a separator.
QString payAccSysLine(const PayAccSysBoxes &boxes, const PaymentRow &row, bool &changed);

// Runs the writer; afterwards names the employees whose name or reference
// lost a separator.
std::optional<PaymentBatch>
writePayAccSysFile(Session &session, DataModule &data, const PayAccSysBoxes &boxes,
                   const std::function<void(const PaymentBatch &)> &showTotals);

} // namespace velder
