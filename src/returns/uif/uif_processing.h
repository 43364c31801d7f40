// The UIF processing of the payment history ("Verwerk betaalgeskiedenis"):
// every employee of the master who is not excluded gets his UIF figures of
// the company's period range (BPeriode to EPeriode), his engagement and
// dismissal dates from his service periods, his registration and, when
// active, the service status "01 = Aktief"; the company record gets the
// totals TBBB, TBUIF and TUIF2 of the employees the declaration will carry.
// Every row is written in one transaction, and none while a period of the
// range is no period of the pay frequency its ceiling is scaled to.
//
// Every employee employed during the range is declared ("Geregistreer"):
// one who had UIF deducted as a contributor ("00 = Bydraer"), any other as a
// non-contributor with his reason code and no remuneration subject to UIF;
// one paid nothing takes "06 = Geen inkomste betaal vir die tydperk" when he
// had no reason yet.  Only an employee not employed during the range (and
// one excluded by hand, `Bklere5`: no employee, an independent contractor)
// is left out.
#pragma once

#include "returns/uif/uif_figures.h"

#include <QDate>

namespace velder {

class DataModule;
struct Session;

// The company totals of a processing run, each a running sum rounded to
// cents after every employee.
struct UifTotals {
    Money gross;         // TBBB
    Money subject;       // TBUIF
    Money contributions; // TUIF2: employee plus employer share
};

// Adds one employee's figures to the totals.
void addToTotals(UifTotals &totals, const UifFigures &figures);
// The totals into the company record's TBBB, TBUIF and TUIF2.
void writeUifTotals(Table &company, const UifTotals &totals);

struct UifProcessingResult {
    Money ceiling; // account 12's Plafon, for the box "WVF Plafon "
    UifTotals totals;
};

// The dates a processing run works with: the company's EPerDatum, the first
// day of the range's first period and the last of its last (invalid when the
// period is not in "PERIODES"), and today.
struct UifProcessingDates {
    QDate periodEnd;
    QDate rangeStart;
    QDate rangeEnd;
    QDate today;
};

// Writes one employee's processed figures into the master's current record
// (`employee`), with `servicePeriods` holding his service periods in the
// order entered.  True when he is declared; `figures` then hold what the
// declaration carries of him.
bool writeUifEmployee(Table &employee, Table &servicePeriods, UifFigures &figures,
                      const UifProcessingDates &dates);

// The UIF processing over the data module's views: accounts, employees in its current
// order with dismissals, transactions and company.  Leaves the master on its
// first row and the history's filter off.
UifProcessingResult processUifHistory(Session &session, DataModule &data, bool moreThanOneMonth);

} // namespace velder
