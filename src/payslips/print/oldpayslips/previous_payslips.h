// The stored payslips of an earlier period printed again ("Old payslips" on
// the pay sheet's past-period view), in the company record's format
// (`Koevert`) for its employee range (`BKlok`..`EKlok`).
//
// The rows are the posted pay sheets ("Bstaat1") of the period of the stored
// row the pay sheet shows.  For the print the company record carries that
// period's dates (`BPerDatum`, `EPerDatum`), which the layouts print as the pay
// period; the current period's dates are put back afterwards, also when the
// print fails.
#pragma once

#include "platform/report/positioned_layout.h"

#include <QString>
#include <array>
#include <functional>

namespace velder {

class Table;
class DataModule;
struct Session;

enum class PrevPayslipLayout {
    FR_PrevPayslip,  // the full page
    FR_PrevPayslip1, // the half-page content, one per A4 page
    FR_PrevPayslip2, // the same
    FR_PrevPayslip3, // two per A4 page
    FR_PrevPayslip4, // the half-page content on 210 x 148 mm
};

struct PrevPayslipFormat {
    const char *koevert;
    PrevPayslipLayout layout;
    bool marksMoney; // "#" beside the accounts paid in money, else beside the others
};

// The format of a `Koevert` value; any value not listed prints FR_PrevPayslip4.
const PrevPayslipFormat &prevPayslipFormat(const QString &koevert);

// The markers printed beside earning lines 1..10 of a previous payslip.
std::array<QString, 10> prevPayslipMarkers(Table &accounts, bool marksMoney);

inline const QString InvalidPeriodText = QStringLiteral("Period number and dates are invalid.");

// What a print does with the prepared document: the program previews it.
using PrevPayslipPreview = std::function<void(const PositionedDocument &)>;

// Prints the stored payslips (`paymentHistory`, in number order) of the period of
// its current row; false, after "Period number and dates are invalid." and
// with nothing changed, when that period is not among the periods.
bool printPreviousPayslips(Session &session, DataModule &data, const PrevPayslipPreview &preview);

} // namespace velder
