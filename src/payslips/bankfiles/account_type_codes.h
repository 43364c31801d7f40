// The bank account type codes of the clearing house's files: 1 current
// (cheque), 2 savings, 3 transmission, 4 bond, 6 subscription share.
#pragma once

#include <QString>

namespace velder {

// The code of an employee's `Tipe rekening` when it is one of the texts the
// employee file offers, in either language; 2 for anything else.
int accountTypeCode(const QString &accountType);

// The account type digit of the Capitec file: the code of an offered text;
// for another text 1 when it begins with "L" or "C", 3 when it begins with
// "T", 2 otherwise.
int capitecAccountTypeDigit(const QString &accountType);

} // namespace velder
