// The UIF processing: each employee's figures, dates and registration, and
// the company totals, in one transaction.
#include "returns/uif/uif_processing.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/formdata.h"
#include "platform/db/transaction.h"
#include "platform/money/rounding.h"
#include "returns/uif/uif_codes.h"

namespace velder {

namespace {

// A date on or before this one (or none) is no date for the UIF fields.
const QDate EarliestDate(1900, 12, 14);
// A dismissal more than this many days ahead is not declared yet.
constexpr int DismissalNoticeDays = 30;
// An employee who paid no UIF and earned at most this is left out.
const Money NoEarnings = Money::fromRands(1);
const Money Cent = Money::fromCents(1);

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

void writeRegistration(Table &employee, const UifFigures &figures)
{
    if (figures.deduction < Cent) {
        const bool leftOut =
            employee.field("UIFRedekode").asString() == Contributor || figures.gross <= NoEarnings;
        employee.field("WVF").setString(leftOut ? Unregistered : Registered);
    } else {
        employee.field("UIFRedekode").setString(Contributor);
        employee.field("WVF").setString(Registered);
    }
}

void addTo(Money &total, Money amount)
{
    total = RoundCents(total + amount);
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

void writeUifEmployee(Table &employee, Table &servicePeriods, const UifFigures &figures,
                      const QDate &periodEnd, const QDate &today)
{
    const ServicePeriod period = chosenServicePeriod(servicePeriods, periodEnd);
    const QDate recordedDismissal = employee.field("Datum ontslag").asDate();
    employee.edit();
    employee.field("BBB").setMoney(figures.gross);
    employee.field("BUIF").setMoney(figures.subject);
    employee.field("UIF2").setMoney(figures.deduction * 2);
    setDate(employee.field("Datum indiens"), period.engaged);
    const bool dueSoon =
        !recordedDismissal.isValid() || today.addDays(DismissalNoticeDays) >= recordedDismissal;
    setDate(employee.field("Datum ontslag"), dueSoon ? period.dismissed : QDate());
    writeRegistration(employee, figures);
    if (employee.field("Aktief").asString() == QStringLiteral("Aktief"))
        employee.field("Diensstatus").setString(ActiveStatus);
    employee.post();
}

UifProcessingResult processUifHistory(Session &session, TFormdata &data, bool moreThanOneMonth)
{
    ScopedOpen accountsOpen(data.Table1);
    ScopedOpen companyOpen(data.Tablemagt);
    ScopedOpen employeesOpen(data.Table12);
    ScopedOpen servicePeriodsOpen(data.TableOntslag);
    ScopedOpen historyOpen(data.Table21);
    Table &company = data.Tablemagt;
    Table &employees = data.Table12;
    Table &history = data.Table21;

    UifProcessingResult result;
    const UifAccounts accounts = readUifAccounts(data.Table1);
    result.ceiling = accounts.ceiling;
    company.first();
    const PeriodRange range{int(company.field("BPeriode").asInteger()),
                            int(company.field("EPeriode").asInteger())};
    const QDate periodEnd = company.field("EPerDatum").asDate();
    const QDate today = session.now().date();

    UifTotals &totals = result.totals;
    try {
        Transaction transaction(session.databases);
        for (employees.first(); !employees.eof(); employees.next()) {
            if (employees.field("Bklere5").asBool())
                continue;
            const UifFigures figures =
                uifFigures(history, int(employees.field("Nommer").asInteger()), range, accounts,
                           moreThanOneMonth);
            writeUifEmployee(employees, data.TableOntslag, figures, periodEnd, today);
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
