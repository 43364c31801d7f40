// Checking and assigning the scanned-ID list's payroll numbers.
#include "employees/scans/scanned_id_numbers.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/addemployee/add_employee.h"
#include "employees/employee_keyed_tables.h"
#include "employees/scans/scanned_ids.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

#include <QHash>
#include <QSet>

namespace velder {

namespace {

// The numbers an employee carries or a removed one's records still hold.
QSet<int> numbersTaken(DataModule &data)
{
    return numbersHoldingRecords(data.session().databases, data.idScans.databaseFolder());
}

// A row's number; 0 for an empty one.
int payrollNumber(Table &scan)
{
    return int(scan.field("Payroll_no").asInteger());
}

QHash<int, int> timesListed(Table &scan)
{
    QHash<int, int> times;
    for (scan.first(); !scan.eof(); scan.next())
        ++times[payrollNumber(scan)];
    return times;
}

} // namespace

bool checkPayrollNumbers(DataModule &data)
{
    Prompt &prompt = data.session().prompt;
    if (!askedSure(prompt,
                   QStringLiteral("Verify if Payroll_no assigned is available - are you sure?")))
        return false;
    const QSet<int> taken = numbersTaken(data);
    Table &scan = data.idScans;
    const QHash<int, int> times = timesListed(scan);
    Transaction transaction(data.session().databases);
    for (scan.first(); !scan.eof(); scan.next()) {
        const int number = payrollNumber(scan);
        const bool available =
            isEmployeeNumber(number) && !taken.contains(number) && times.value(number) == 1;
        scan.edit();
        scan.field("WorkGrp").setString(available ? QStringLiteral("Available")
                                                  : QString::fromLatin1(NotAvailable));
        scan.post();
    }
    transaction.commit();
    prompt.inform(QStringLiteral("Payrollnrs checked - see comments!"));
    return true;
}

void autoAssignPayrollNumbers(DataModule &data)
{
    Prompt &prompt = data.session().prompt;
    if (!askedSure(prompt, QStringLiteral("Auto Assign Payroll Numbers - are you sure?")))
        return;
    QSet<int> taken = numbersTaken(data);
    Table &scan = data.idScans;
    for (scan.first(); !scan.eof(); scan.next())
        taken.insert(payrollNumber(scan));
    Transaction transaction(data.session().databases);
    int lastGiven = 0;
    for (scan.first(); !scan.eof(); scan.next()) {
        if (payrollNumber(scan) != 0)
            continue;
        int number = lastGiven + 1;
        while (taken.contains(number))
            ++number;
        if (!isEmployeeNumber(number))
            throw Error(QStringLiteral("Every employee number from %1 to %2 is in use")
                            .arg(LowestEmployeeNumber)
                            .arg(HighestEmployeeNumber));
        scan.edit();
        scan.field("Payroll_no").setInteger(number);
        scan.post();
        lastGiven = number;
    }
    transaction.commit();
    checkPayrollNumbers(data);
    prompt.inform(QStringLiteral("Done!"));
}

} // namespace velder
