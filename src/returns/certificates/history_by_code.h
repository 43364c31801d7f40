// The payment history of a tax year summed per employee and SARS source code,
// in one read: credit less debit, negated above account 10, as a certificate
// counts it.  A row belongs to the tax year of its period's last day, so a
// period of another year posted in the payroll stays out; a row of no known
// period counts.  The IRP5 and the Namibian certificate runs both start from
// it.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace velder {

struct Session;

// One employee's history by code, and the rows that could not be summed.
struct EmployeeHistory {
    std::map<int, Money> amounts;                    // codes 1 to 9999
    QStringList invalidCodes;                        // not a whole number, blanks left out
    std::vector<std::pair<int, QString>> outOfRange; // period, code: outside 1 to 9999
};

// The tax year of certificates whose tax period begins on `taxPeriodFirst`.
int certificateTaxYear(const QDate &taxPeriodFirst);

std::map<int, EmployeeHistory> summedHistory(Session &session, int taxYear);

// The employee's entry, or an empty one when he has no history.
const EmployeeHistory &historyOf(const std::map<int, EmployeeHistory> &history, int employee);

// The warning for a code that is not a whole number: "Kode is ongeldig (ABC)".
QString invalidCodeWarning(const QString &code, bool eng);

// The refusal of a certificate run while the financial year's dates are not set.
QString financialYearWrong(bool eng);

} // namespace velder
