// The UIF processing: each employee's figures, dates and registration, and
// the company totals, in one transaction.
#include "returns/uif/uif_processing.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "returns/uif/uif_codes.h"

namespace velder {

namespace {

// A date on or before this one (or none) is no date for the UIF fields.
const QDate EarliestDate(1900, 12, 14);
// A dismissal more than this many days ahead is not declared yet.
constexpr int DismissalNoticeDays = 30;
const Money Cent = Money::fromCents(1);
const QString PeriodsTable = QStringLiteral("PERIODES");

struct ServicePeriod {
    QDate engaged;
    QDate dismissed;
};

bool isDate(const QDate &date)
{
    return date.isValid() && date > EarliestDate;
}

// The first period ending on or after the company's period end, else the
// last; an open period counts as ending before it.
ServicePeriod chosenServicePeriod(Table &servicePeriods, const QDate &periodEnd)
{
    ServicePeriod chosen;
    for (servicePeriods.first(); !servicePeriods.eof(); servicePeriods.next()) {
        chosen = {servicePeriods.field("Indiensdatum").asDate(),
                  servicePeriods.field("Ontslagdatum").asDate()};
        if (chosen.dismissed.isValid() && chosen.dismissed >= periodEnd)
            break;
    }
    return chosen;
}

void setDate(Field field, const QDate &date)
{
    if (isDate(date))
        field.setDate(date);
    else
        field.clear();
}

bool isActive(Table &employee)
{
    return employee.field("Aktief").asString() == QStringLiteral("Aktief");
}

// Employed at some time of the range: paid in it, or else engaged before it
// ended and active, or dismissed no earlier than its start.
bool employedDuring(Table &employee, const ServicePeriod &period, const UifFigures &figures,
                    const UifProcessingDates &dates)
{
    if (!figures.gross.isZero() || !figures.deduction.isZero())
        return true;
    if (isDate(period.engaged) && dates.rangeEnd.isValid() && period.engaged > dates.rangeEnd)
        return false;
    if (isActive(employee))
        return true;
    return isDate(period.dismissed) && dates.rangeStart.isValid() &&
           period.dismissed >= dates.rangeStart;
}

// A contributor had UIF deducted; anyone else is declared with his reason
// and no remuneration subject to UIF.
void writeContribution(Table &employee, UifFigures &figures)
{
    Field reason = employee.field("UIFRedekode");
    if (figures.deduction >= Cent) {
        reason.setString(Contributor);
        return;
    }
    figures.subject = Money();
    const bool noReason = reason.asString().isEmpty() || reason.asString() == Contributor;
    if (noReason && figures.gross <= Money())
        reason.setString(NoIncomeReason);
}

QDate periodDate(Table &periods, int number, const char *field)
{
    if (!periods.locate({QStringLiteral("Periodenr")}, {number}))
        return QDate();
    return periods.field(QString::fromLatin1(field)).asDate();
}

void addTo(Money &total, Money amount)
{
    total = roundCents(total + amount);
}

UifProcessingDates processingDates(Session &session, Table &company, PeriodRange range)
{
    auto periods = openTableIn(session.databases, session.payrollFolder, PeriodsTable);
    return {company.field("EPerDatum").asDate(), periodDate(*periods, range.first, "Begindatum"),
            periodDate(*periods, range.last, "Einddatum"), session.now().date()};
}

} // namespace

void addToTotals(UifTotals &totals, const UifFigures &figures)
{
    addTo(totals.subject, figures.subject);
    addTo(totals.gross, figures.gross);
    addTo(totals.contributions, figures.deduction * 2);
}

void writeUifTotals(Table &company, const UifTotals &totals)
{
    company.edit();
    company.field("TBBB").setMoney(totals.gross);
    company.field("TBUIF").setMoney(totals.subject);
    company.field("TUIF2").setMoney(totals.contributions);
    company.post();
}

bool writeUifEmployee(Table &employee, Table &servicePeriods, UifFigures &figures,
                      const UifProcessingDates &dates)
{
    const ServicePeriod period = chosenServicePeriod(servicePeriods, dates.periodEnd);
    const QDate recordedDismissal = employee.field("Datum ontslag").asDate();
    const bool declared = employedDuring(employee, period, figures, dates);
    employee.edit();
    writeContribution(employee, figures);
    employee.field("BBB").setMoney(figures.gross);
    employee.field("BUIF").setMoney(figures.subject);
    employee.field("UIF2").setMoney(figures.deduction * 2);
    setDate(employee.field("Datum indiens"), period.engaged);
    const bool dueSoon = !recordedDismissal.isValid() ||
                         dates.today.addDays(DismissalNoticeDays) >= recordedDismissal;
    setDate(employee.field("Datum ontslag"), dueSoon ? period.dismissed : QDate());
    employee.field("WVF").setString(declared ? Registered : Unregistered);
    if (isActive(employee))
        employee.field("Diensstatus").setString(ActiveStatus);
    employee.post();
    return declared;
}

UifProcessingResult processUifHistory(Session &session, DataModule &data, bool moreThanOneMonth)
{
    ScopedOpen accountsOpen(data.accounts);
    ScopedOpen companyOpen(data.company);
    ScopedOpen employeesOpen(data.employees);
    ScopedOpen servicePeriodsOpen(data.dismissals);
    ScopedOpen historyOpen(data.transactions);
    Table &company = data.company;
    Table &employees = data.employees;
    Table &history = data.transactions;

    UifProcessingResult result;
    const UifAccounts accounts = readUifAccounts(data.accounts, data.company);
    result.ceiling = accounts.ceiling;
    company.first();
    const PeriodRange range{int(company.field("BPeriode").asInteger()),
                            int(company.field("EPeriode").asInteger())};
    const UifProcessingDates dates = processingDates(session, company, range);
    requirePeriodsOfTheCeiling(session.databases, session.payrollFolder, accounts, range,
                               moreThanOneMonth);

    UifTotals &totals = result.totals;
    try {
        Transaction transaction(session.databases);
        for (employees.first(); !employees.eof(); employees.next()) {
            if (employees.field("Bklere5").asBool())
                continue;
            UifFigures figures = uifFigures(history, int(employees.field("Nommer").asInteger()),
                                            range, accounts, moreThanOneMonth);
            if (writeUifEmployee(employees, data.dismissals, figures, dates))
                addToTotals(totals, figures);
        }
        writeUifTotals(company, totals);
        transaction.commit();
    } catch (...) {
        history.setFiltered(false);
        throw;
    }
    employees.first();
    history.setFiltered(false);
    return result;
}

} // namespace velder
