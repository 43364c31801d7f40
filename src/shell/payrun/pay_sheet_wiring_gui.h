// The pay sheet's hooks into the forms of the setup and the employee file.
#pragma once

#include "payrun/paysheet/pay_sheet_hooks.h"
#include "payslips/exchange/email_payslips_form.h"
#include "payslips/reports/current_period_reports_gui.h"

namespace velder {

class SecretStore;
class DataModule;
struct Session;

// `secrets` keeps the exchange passwords of the forms the hooks open.
PaySheetHooks paySheetHooks(Session &session, DataModule &data, SecretStore &secrets);

// The PDF payslip entries ("E-Mail Paysheets", "Create PDF Paysheets") over
// the program's mail transport, secret store and document opener.
void addPdfPayslipHooks(PaySheetHooks &hooks, Session &session, DataModule &data,
                        const PdfPayslipServices &services);

// "Druk Rekening Detail" with the debt dialog beside it, and the pay-data
// exports opened through the program's document opener.
void addAccountDetailsAndExportHooks(PaySheetHooks &hooks, Session &session, DataModule &data,
                                     DocumentOpener &opener, const DebtDialogBeside &debtDialog);

} // namespace velder
