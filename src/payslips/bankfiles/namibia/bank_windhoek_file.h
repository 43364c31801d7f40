// The two Bank Windhoek writers: the EPAC fixed-width import file ("Create
// EPAC import file" on "Bank Windhoek") and the EPAC XML
// payment file (the same caption on "Bank Windhoek 2"), both in
// the open payroll's folder whatever the name typed.
#pragma once

#include "payslips/bankfiles/namibia/epac_records.h"
#include "payslips/bankfiles/namibia/epac_xml.h"
#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

// A name typed with a folder still names a file in the payroll's folder.
QString inPayrollFolderOnly(const Session &session, const QString &fileName);

std::optional<PaymentBatch>
writeEpacFile(Session &session, DataModule &data, const EpacBoxes &boxes,
              const std::function<void(const PaymentBatch &)> &showTotals);

std::optional<PaymentBatch> writeEpacXmlFile(Session &session, DataModule &data,
                                             const EpacXmlBoxes &boxes);

} // namespace velder
