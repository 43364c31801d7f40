// The pay sheet's hooks into the forms of the setup and the employee file.
#pragma once

#include "payrun/paysheet/pay_sheet_hooks.h"
#include "payslips/exchange/email_payslips_form.h"

namespace velder {

class TFormdata;
struct Session;

PaySheetHooks paySheetHooks(Session &session, TFormdata &data);

// The PDF payslip entries ("E-Mail Paysheets", "Create PDF Paysheets") over
// the program's mail transport, secret store and document opener.
void addPdfPayslipHooks(PaySheetHooks &hooks, Session &session, TFormdata &data,
                        const PdfPayslipServices &services);

} // namespace velder
