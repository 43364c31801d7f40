// The three FNB writers of the "FNB" sub-page: "Create FNB offline capture
// Import file  in PACS", "Create FNB offline capture
// Import file - Enterprise" and "ACB File - Online Banking
// Enterprise", all into the file named on the sub-page.
#pragma once

#include "payslips/bankfiles/fnb/fnb_records.h"
#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

std::optional<PaymentBatch> writeFnbFile(Session &session, DataModule &data, const FnbBoxes &boxes,
                                         FnbFileKind kind);

} // namespace velder
