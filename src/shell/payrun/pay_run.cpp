// The steps of the pay-run preparation.
#include "shell/payrun/pay_run.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"

#include <QLocale>

namespace velder {

namespace {

// The views the pay sheet relies on, besides the company record and the periods.
Table DataModule::*const PaySheetViews[] = {
    &DataModule::weekOneHours,
    &DataModule::weekTwoHours,
    &DataModule::weekThreeHours,
    &DataModule::weekFourHours,
    &DataModule::weekFiveHours,
    &DataModule::paySheet,
    &DataModule::employees,
    &DataModule::codes,
    &DataModule::leave,
    &DataModule::envelopes,
    &DataModule::employeesSecondView,
    &DataModule::workgroups,
    &DataModule::messages,
    &DataModule::banks,
    &DataModule::grades,
    &DataModule::departments,
    &DataModule::jobTitles,
    &DataModule::accounts,
    &DataModule::debts,
    &DataModule::debtPayments,
    &DataModule::letters,
};

// The cash, wallet and bank-transfer lists.
Query DataModule::*const PaymentLists[] = {&DataModule::cashPayments, &DataModule::eWalletPayments,
                                           &DataModule::bankTransfers};

// The periods and the pay sheets may stay open from an earlier entry while
// other forms changed them.
void openAfresh(Table &table)
{
    if (table.isActive())
        table.refresh();
    else
        table.open();
}

// Period 1 from the company's dates, as the company's current period.
void addFirstPeriod(Session &session, DataModule &data)
{
    Table &company = data.company;
    Table &periods = data.periods;
    Transaction transaction(session.databases);
    periods.append();
    periods.field("Periodenr").setInteger(1);
    periods.field("Opdateer").setString(QStringLiteral("NEE"));
    periods.field("Begindatum").setDate(company.field("BPerDatum").asDate());
    periods.field("Einddatum").setDate(company.field("EPerDatum").asDate());
    periods.post();
    company.edit();
    company.field("Periode").setInteger(1);
    company.post();
    transaction.commit();
}

void openPaySheetTables(Session &session, DataModule &data)
{
    data.codes.setDatabaseFolder(session.programFolder);
    for (Table DataModule::*view : PaySheetViews)
        (data.*view).open();
    for (Query DataModule::*list : PaymentLists)
        (data.*list).open();
    data.employees.setIndexName(QStringLiteral("SNumeries"));
}

void showPeriodReminders(Prompt &prompt, PayRunEntry entry, const QDate &start, const QDate &end)
{
    if (entry == PayRunEntry::ClockData)
        return;
    const QLocale locale;
    prompt.inform(QStringLiteral("The current period is: ") +
                  locale.toString(start, QLocale::ShortFormat) + QStringLiteral(" to ") +
                  locale.toString(end, QLocale::ShortFormat) +
                  QStringLiteral(".  If this period has been completed, please update it first. ") +
                  QStringLiteral("Start and End dates can be changed on the Setup page."));
    if (entry != PayRunEntry::WageRun)
        return;
    if (end.month() == 2 || start.month() == 2)
        prompt.inform(QStringLiteral("After updating FEBRUARY, a YEAR END procedure is required."));
    if (start.month() == 3) {
        prompt.inform(QStringLiteral(
            "Please make sure that a YEAR END has been done for the period ending FEB. "));
        prompt.inform(QStringLiteral(
            "New taxtables should be used, when PROCESS, make sure the latest is selected"));
    }
}

// The current period's dates become the company's, and its reminders show.
void takeCurrentPeriod(Session &session, DataModule &data, PayRunEntry entry)
{
    Table &company = data.company;
    Table &periods = data.periods;
    if (!periods.findKey({company.field("Periode").asInteger()}))
        return;
    const QDate start = periods.field("Begindatum").asDate();
    const QDate end = periods.field("Einddatum").asDate();
    company.edit();
    company.field("BPerDatum").setDate(start);
    company.field("EPerDatum").setDate(end);
    company.post();
    showPeriodReminders(session.prompt, entry, start, end);
}

} // namespace

bool prepareWageRun(Session &session, DataModule &data, PayRunEntry entry)
{
    openAfresh(data.company);
    data.company.first();
    openAfresh(data.periods);
    if (data.periods.isEmpty())
        addFirstPeriod(session, data);

    openAfresh(data.paySheet);
    if (data.paySheet.isEmpty() && entry != PayRunEntry::DeductionReport) {
        session.prompt.inform(
            entry == PayRunEntry::WageRun
                ? QStringLiteral("No paysheets available - please enrol employees")
                : QStringLiteral("No available employees - please enrol employees"));
        return false;
    }
    openPaySheetTables(session, data);
    takeCurrentPeriod(session, data, entry);
    return true;
}

void endWageRun(DataModule &data)
{
    for (Query DataModule::*list : PaymentLists)
        (data.*list).close();
    data.company.close();
}

} // namespace velder
