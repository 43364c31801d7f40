// The employee master's record rules: its calculated fields (utilisation,
// leave, salary, the ID check, the age the tax tables read, the evaluation
// mean, ETI candidacy), the defaults of a new employee (his certificates'
// reason code among them), the refusal of a row without a number, the notes
// deleted with the employee and the copy to the pay sheet after a post.
#pragma once

#include <QDate>
#include <QString>

namespace velder {

class DataModule;

// The reason code of a certificate with employees' tax (4150 not needed),
// also every new employee's until his certificates are processed.
inline const QString NotApplicableReason = QStringLiteral("00 - Nie van toepassing");

void installEmployeeRules(DataModule &data);

// The age the tax tables read: completed years on the last day of the tax
// year (28 February, or 29 February in a leap year; someone born on
// 29 February turns a year older on 28 February in other years).  An empty
// date of birth (or 30 December 1899, the empty date of older records) gives 0.
int ageForTax(const QDate &birth, int taxYear);

// The tax year the age is taken in: the company record's, or while none is
// known the one that ends in the coming February.
int taxYearFor(const QDate &today, int companyTaxYear);

// The message shown when the first six characters of an ID number are not
// the date of birth as YYMMDD; empty when they are.
QString idBirthDateMessage(const QString &idNumber, const QDate &birth, bool eng);

} // namespace velder
