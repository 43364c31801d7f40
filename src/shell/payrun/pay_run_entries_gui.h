// The main window's pay-run entries: "&Wage Run + Dismissals", the report
// pop-up's "Deduction Transactions" and "&Process Clock Data".  Each prepares
// the pay period and the pay-sheet tables (pay_run.h) under the hourglass,
// then opens its form.
//
// The pay sheet and the clock form come with the pay run; until the caller
// passes them, each entry says that its form is not available yet.
#pragma once

#include <QString>
#include <functional>

namespace velder {

class DataModule;
struct Session;

// Shows the pay sheet PaySheetForm modally, with the payroll's name in its caption field.
using OpenPaySheet = std::function<void(const QString &payrollName)>;
// Shows the clock form ClockForm modally over a pay sheet made for it and not shown.
using OpenClockForm = std::function<void(const QString &payrollName)>;

void runWageRun(Session &session, DataModule &data, const QString &payrollName,
                const OpenPaySheet &openPaySheet = {});
// The pay sheet shows with the session's deductionReport set, and it is cleared after.
void runDeductionTransactions(Session &session, DataModule &data, const QString &payrollName,
                              const OpenPaySheet &openPaySheet = {});
void runProcessClockData(Session &session, DataModule &data, const QString &payrollName,
                         const OpenClockForm &openClockForm = {});

} // namespace velder
