// The pay sheet's reports of the current period over their dialogs and the
// preview: the lists of "Verslae slegs vir huidige periode" (the spreadsheets
// after the complete print options), "UIF SDL PAYE Reconsiliation", and the
// account prints "Druk Rekening Detail" and "Druk Rekening opsomming".
#pragma once

#include "payslips/reports/current_period_lists.h"
#include "platform/report/report_preview_dialog.h"

#include <functional>

class QWidget;

namespace velder {

class PrinterPorts;
class DataModule;
struct Session;

// The debt dialog shown beside the account details (`dialogKind` 12) and
// hidden again.
struct DebtDialogBeside {
    std::function<void()> show;
    std::function<void()> hide;
};

// `preview` shows the report; the program's preview when empty.
void runCurrentPeriodList(Session &session, DataModule &data, CurrentPeriodList list,
                          QWidget *parent, const ReportPreview &preview = {});
void runStatutoryReconciliation(Session &session, DataModule &data, QWidget *parent,
                                const ReportPreview &preview = {});

// "Druk Rekening Detail" for the account named `accountName` (the lookup's text).
void runAccountDetails(Session &session, DataModule &data, PrinterPorts &ports,
                       const QString &accountName, const DebtDialogBeside &debtDialog,
                       QWidget *parent, const ReportPreview &preview = {});

// "Druk Rekening opsomming": `chooseOptions` shows the print options and
// tells whether they were accepted.
void runAccountSummary(Session &session, DataModule &data, const QString &accountName,
                       const std::function<bool()> &chooseOptions, QWidget *parent,
                       const ReportPreview &preview = {});

} // namespace velder
