// The Capitec import file writer ("Create Capitec Import file") into the file named on the "Capitec
// Bank" sub-page.
#pragma once

#include "payslips/bankfiles/capitec/capitec_records.h"
#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

// Shows the detail records and the contra as the count, and the total.
std::optional<PaymentBatch>
writeCapitecFile(Session &session, DataModule &data, const CapitecBoxes &boxes,
                 const std::function<void(const PaymentBatch &)> &showTotals);

} // namespace velder
