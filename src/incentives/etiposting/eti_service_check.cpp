// The ETI's check of the service records.
#include "incentives/etiposting/eti_service_check.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/employeefile/service_record.h"
#include "platform/prompt/prompt.h"

namespace velder {

// Hands each employee's number and the dismissals table to `firstServiceRecordFault`, where an
// empty text means no fault. On a fault it returns before the master is moved back, so the
// employee to correct stays current.
bool checkServiceRecords(Session &session, DataModule &data)
{
    Table &master = data.employees;
    for (master.first(); !master.eof(); master.next()) {
        const QString fault = firstServiceRecordFault(
            data.dismissals, int(master.field("Nommer").asInteger()), DiscardedPeriods::Report);
        if (!fault.isEmpty()) {
            session.prompt.error(fault);
            return false;
        }
    }
    master.first();
    return true;
}

} // namespace velder
