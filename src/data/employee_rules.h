// The employee master's record rules: its calculated fields (utilisation,
// leave, salary, the ID check, the age the tax tables read, the evaluation
// mean, ETI candidacy), the defaults of a new employee, the refusal of a row
// without a number, the notes deleted with the employee and the copy to the
// pay sheet after a post.
#pragma once

#include <QDate>
#include <QString>

namespace velder {

class TFormdata;

void installEmployeeRules(TFormdata &data);

// The age the tax tables read: today's age in years of 365.25 days, or the
// age at the coming 28 February when that is 65 or more; 0 when today's age
// is above 99.  An empty date of birth counts as 30 December 1899.
double ageForTax(const QDate &birth, const QDate &today);

// The message shown when the first six characters of an ID number are not
// the date of birth as YYMMDD; empty when they are.
QString idBirthDateMessage(const QString &idNumber, const QDate &birth, bool eng);

} // namespace velder
