// The pay-sheet rebuild for the certificates.
#include "returns/certificates/pay_sheet_rebuild.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/pay_file.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"
#include "returns/certificates/certificate_processing.h"

namespace velder {

bool rebuildCertificatePaySheet(DataModule &data)
{
    Session &session = data.session();
    if (!confirmOnDuplicatePayroll(session))
        return false;
    if (!confirmIrp5PaySheets(session))
        return false;
    Table &employees = data.employees;
    Table &paySheet = data.paySheet;
    const ScopedOpen employeesOpen(employees);
    const ScopedOpen paySheetOpen(paySheet);
    Transaction transaction(session.databases);
    for (employees.first(); !employees.eof(); employees.next())
        if (paySheet.locate({QStringLiteral("Nommer")}, {employees.field("Nommer").asInteger()}))
            paySheet.deleteRecord();
    appendIrp5PaySheets(data);
    transaction.commit();
    session.prompt.inform(QStringLiteral("Done"));
    return true;
}

} // namespace velder
