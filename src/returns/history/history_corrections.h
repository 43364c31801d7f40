// The corrections of the "Payment history" page: the re-code from the pay
// accounts and the rows the returns need (SDL payments, zero SDL and UIF
// rows).  Each writes through the history view in one transaction: all its
// rows or none.  None looks for a row of its kind already there, so running
// one twice adds its rows twice.
#pragma once

#include <QList>

namespace velder {

class Databases;
class Progress;
class Table;

// Gives the rows the history view shows of the accounts 1 to 20 the code,
// clearance number and indicator of their account in `accounts` ("REKENING").
void recodeHistory(Databases &databases, Table &history, Table &accounts, Progress *progress);

// A row the returns need for one period and employee.
struct ReturnRow {
    int account;
    const char *description;
    const char *code;
};

extern const ReturnRow SdlRow; // "SDL contribution", account 21, code "4142"
extern const ReturnRow UifRow; // "UIF contribution", account 12, code "4141"

struct PeriodRange {
    int from = 0;
    int to = 0;
};

// The employee numbers of the pay sheet ("BSTAAT") of the payroll in `folder`.
QList<int> paySheetEmployees(Databases &databases, const QString &folder);

// For every period of `periods` and employee of `employees` with a history
// row in it: an SDL row ("SDL contribution", account 21, code "4142") of 1%
// of his credits on the accounts 1 to 10, to the cent.
void addSdlPayments(Databases &databases, Table &history, PeriodRange periods,
                    const QList<int> &employees, Progress *progress);
// The same rows with a zero amount.
void addZeroSdlRows(Databases &databases, Table &history, PeriodRange periods,
                    const QList<int> &employees, Progress *progress);
// A zero UIF row ("UIF contribution", account 12, code "4141") for every
// period of `periods` and number of `employees` with a history row in it.
void addZeroUifRows(Databases &databases, Table &history, PeriodRange periods,
                    PeriodRange employees);

} // namespace velder
