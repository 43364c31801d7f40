// The pay sheet's hooks.
#include "shell/pay_sheet_wiring_gui.h"

#include "employees/dismissal_dialog.h"
#include "employees/employee_file_gui.h"
#include "employees/employee_form_wiring_gui.h"
#include "payslips/bankfiles/bank_transfers_widget.h"
#include "returns/emp_month_dialog.h"
#include "returns/emp_post_dialog.h"
#include "setup/outside_envelope_form.h"

namespace velder {

PaySheetHooks paySheetHooks(Session &session, TFormdata &data)
{
    PaySheetHooks hooks;
    hooks.outsideEnvelope = [&session, &data](QWidget *parent) {
        runOutsideEnvelopeBatch(session, data, parent);
    };
    hooks.dismissal = [&session, &data](QWidget *parent) { runDismissal(session, data, parent); };
    hooks.employeeFile = [&session, &data](QWidget *parent) {
        runEmployeeFileOverPaySheet(session, data, employeeFormHooks(session, data), parent);
    };
    hooks.bankTransfers = [&session, &data](const PaySheetMove &moveSheet) -> QWidget * {
        return new BankTransfersWidget(session, data, moveSheet);
    };
    hooks.empPost = [&session, &data](QWidget *parent, const QList<int> &periods) {
        runEmpPost(session, data, periods, parent);
    };
    hooks.empMonth = [&session, &data](QWidget *parent) {
        return runEmpMonthDialog(session, data, parent);
    };
    return hooks;
}

} // namespace velder
