// The steps of dismissing an employee.
#include "employees/dismissal/dismissal.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "employees/employee_status.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

// The service-record view follows the master, so its last row is the
// employee's current or latest period.
void closeServicePeriod(Table &periods, int number, const DismissalChoice &choice)
{
    if (periods.isEmpty()) {
        periods.append();
        periods.field("Nommer").setInteger(number);
    } else {
        periods.last();
        periods.edit();
    }
    periods.field("Ontslagdatum").setDate(choice.date);
    periods.field("RedeVirOntslag").setString(choice.uifReason);
    periods.field("EquityReason").setString(choice.equityReason);
    periods.post();
}

namespace {

void markMasterDismissed(Table &master, const DismissalChoice &choice)
{
    master.edit();
    master.field("Datum ontslag").setDate(choice.date);
    master.field("Diensstatus").setString(choice.uifReason);
    master.field("Aktief").setString(InactiveEmployee);
    master.field("Terminated").setBool(true);
    master.post();
}

} // namespace

// While the pay sheet is open its current row is this employee's, since the
// master follows it; finding the row by number deletes that same row, and
// never another employee's.
void deletePaySheetRow(Table &paySheet, int number)
{
    if (paySheet.locate({QStringLiteral("Nommer")}, {number}))
        paySheet.deleteRecord();
}

namespace {

void dismiss(Session &session, DataModule &data, int number, const DismissalChoice &choice)
{
    const ScopedOpen periods(data.dismissals);
    const ScopedOpen paySheet(data.paySheet);
    Transaction transaction(session.databases);
    if (data.employees.field("Aktief").asString() == ActiveEmployee) {
        closeServicePeriod(data.dismissals, number, choice);
        markMasterDismissed(data.employees, choice);
    }
    deletePaySheetRow(data.paySheet, number);
    transaction.commit();
}

} // namespace

const QStringList &uifTerminationReasons()
{
    static const QStringList reasons = {
        QStringLiteral("02 = Deceased"),
        QStringLiteral("03 = Retired"),
        QStringLiteral("04 = Dismissed"),
        QStringLiteral("05 = Contract expired"),
        QStringLiteral("06 = Resigned"),
        QStringLiteral("07 = Constructive dismissal"),
        QStringLiteral("08 = Insolvency/Liquidation"),
        QStringLiteral("09 = Maternity/Adoption"),
        QStringLiteral("10 = Illness/Medical boarded"),
        QStringLiteral("11 = Retrenched/Staff reduction"),
        QStringLiteral("12 = Transfer to another Branch"),
        QStringLiteral("13 = Absconded"),
        QStringLiteral("14 = Business closed"),
        QStringLiteral("15 = Death of Domestic Employer"),
        QStringLiteral("16 = Voluntary severance package"),
        QStringLiteral("17 = Reduced Work Time"),
        QStringLiteral("19 = Parental Leave"),
    };
    return reasons;
}

const QStringList &equityTerminationReasons()
{
    static const QStringList reasons = {
        QStringLiteral("Resignation"),
        QStringLiteral("Non-renewal of contract"),
        QStringLiteral("Operational requirement"),
        QStringLiteral("Misconduct"),
        QStringLiteral("Incapacity"),
        QStringLiteral("Other"),
    };
    return reasons;
}

bool dismissEmployee(Session &session, DataModule &data, const DismissalChoice &choice)
{
    Table &master = data.employees;
    const QString name = master.field("Van & voorletters").asString();
    if (askDefaultNo(session.prompt,
                     name + pick(session.english,
                                 QStringLiteral(" word ontslaan - is u seker? . Die persoon se "
                                                "betaallêer word verwyder en op onaktief "
                                                "gestel. Die ontslagdatum sal geag word as "
                                                "vandag se datum maar kan geredigeer word."),
                                 QStringLiteral(" is being dismissed - are you sure? . The "
                                                "person's pay file is removed and set to "
                                                "inactive. The dismissal date is taken as "
                                                "today's date but can be edited.")),
                     QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
        return false;
    if (!mayDeletePaySheetRows(session.accessLevel))
        throw ongemagtig();
    const int number = int(master.field("Nommer").asInteger());
    try {
        dismiss(session, data, number, choice);
    } catch (...) {
        // The rollback re-reads the views by place; the dialog still shows
        // this employee, so the master goes back to him.
        master.locate({QStringLiteral("Nommer")}, {number});
        throw;
    }
    session.prompt.inform(name + QStringLiteral(" se betaallêer is verwyder"));
    return true;
}

} // namespace velder
