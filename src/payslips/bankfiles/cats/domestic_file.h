// The Business Online domestic payments file ("Create Domestic file"): header, one detail record
// per bank-transfer row, trailer, in the file named in the "Standard BankDomestic" sub-page.
#pragma once

#include "payslips/bankfiles/cats/domestic_records.h"
#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

std::optional<PaymentBatch>
writeDomesticFile(Session &session, DataModule &data, const DomesticBoxes &boxes,
                  const std::function<void(const PaymentBatch &)> &showTotals);

} // namespace velder
