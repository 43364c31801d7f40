// The ETI month summary over all employees ("Summarize", `summarizeEti`):
// each calendar month's first and last pay period and the month totals of the
// posted ETI (`ETI`) and the newly computed one (`ETI_m`) into "ETIMaand"
// rows 1 to 12, and the year totals.  The month ranges are worked out afresh
// from the periods.  "CALC2" (`addUpEtiMonths`) adds the two columns up again.
#pragma once

#include "platform/money/money.h"

#include <QString>
#include <optional>

namespace velder {

struct Session;
class DataModule;

inline const QString SummarizeQuestion = QStringLiteral("Summarize all employees?");

struct EtiYearTotals {
    Money posted;   // ETI
    Money computed; // ETI_m
};

// A total as the summary's boxes show it: two decimals, right-aligned in 12.
QString etiTotalText(Money total);

// The summary's steps 2 to 6, without question or message, for a caller
// that holds the transaction.
EtiYearTotals summarizeEtiMonths(Session &session, DataModule &data);

inline const QString EtiDone = QStringLiteral("Done");

// "Summarize": after SummarizeQuestion (nothing on No), the steps in one
// transaction, then EtiDone.  The preparation runs the steps itself.
std::optional<EtiYearTotals> summarizeEti(Session &session, DataModule &data);

// "CALC2": the sums over every month row of every employee of the master.
EtiYearTotals addUpEtiMonths(DataModule &data);

} // namespace velder
