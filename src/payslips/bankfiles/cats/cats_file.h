// The single-payroll CATS file ("Create Cats file") and the
// NAMPAY SSVS file ("Create NAMPAY SSVS"): "SB", one "SD" per
// bank-transfer row numbered from 1, "SC" debiting the company's account,
// "ST" with the count and the total, in the file named in the sub-page.
#pragma once

#include "payslips/bankfiles/cats/cats_records.h"
#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

enum class CatsDetailKind { Cats, Nampay };

// Runs the writer; `showTotals` fills the sub-page's count and cents boxes.
std::optional<PaymentBatch>
writeCatsFile(Session &session, DataModule &data, const CatsBoxes &boxes, CatsDetailKind kind,
              const std::function<void(const PaymentBatch &)> &showTotals);

// The "SD" records of the batch's rows, numbered on from its earlier records.
QStringList catsDetails(const CatsBoxes &boxes, const PaymentBatch &batch, CatsDetailKind kind);

} // namespace velder
