// Enrolling the scanned-ID list.
#include "employees/scans/scanned_id_enrolment.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/addemployee/add_employee.h"
#include "employees/scans/scanned_id_numbers.h"
#include "employees/scans/scanned_ids.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"

namespace velder {

namespace {

std::optional<Refusal> checkHours(const QString &hours)
{
    try {
        floatFromText(orZero(hours));
    } catch (const Error &error) {
        return Refusal::error(error.message());
    }
    return std::nullopt;
}

bool choicesRefused(Prompt &prompt, const NewEmployeeChoices &choices)
{
    return showRefusal(prompt, checkWorkGroupPage(choices.workGroup)) ||
           showRefusal(prompt, checkJobPage(choices)) ||
           showRefusal(prompt, checkHours(choices.hours));
}

bool anyNotAvailable(Table &scan)
{
    for (scan.first(); !scan.eof(); scan.next())
        if (scan.field("WorkGrp").asString() == QLatin1String(NotAvailable))
            return true;
    return false;
}

void writeEveryone(DataModule &data, const NewEmployeeChoices &choices,
                   const std::vector<ScanRow> &rows)
{
    Transaction transaction(data.session().databases);
    for (const ScanRow &row : rows)
        skryfRekord(data, choices, row.payrollNumber,
                    callNameOrInitials(row.callName, row.person.surname, row.person.firstNames),
                    [&row](Table &employee) { writeParticulars(employee, row); });
    transaction.commit();
}

// The wizard's writer finds numbers by the master's key; the form browses
// in another order, which it gets back whatever happens.
void enrolEveryone(DataModule &data, const NewEmployeeChoices &choices)
{
    const std::vector<ScanRow> rows = scanRows(data.idScans);
    Table &employees = data.employees;
    const QString browsing = employees.indexName();
    employees.setIndexName(ByNumberIndex);
    try {
        writeEveryone(data, choices, rows);
    } catch (...) {
        employees.setIndexName(browsing);
        throw;
    }
    employees.setIndexName(browsing);
}

} // namespace

void enrollScannedList(DataModule &data, const NewEmployeeChoices &choices)
{
    Prompt &prompt = data.session().prompt;
    if (!askedSure(prompt, QStringLiteral("Enroll all the people in the list - are you sure?")))
        return;
    if (choicesRefused(prompt, choices))
        return;
    checkPayrollNumbers(data);
    if (anyNotAvailable(data.idScans)) {
        prompt.warn(QStringLiteral("Not enrolled - some payroll numbers assigned are not availble "
                                   "- please correct first!"));
        return;
    }
    enrolEveryone(data, choices);
    prompt.inform(QStringLiteral("Enrolment Done!"));
}

} // namespace velder
