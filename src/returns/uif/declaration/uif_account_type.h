// The code of an employee's bank account type in the UIF declaration file,
// found in the free text `Tipe rekening` of the employee master.
#pragma once

#include <QString>

namespace velder {

// "01" current, "02" savings, "03" transmission, "04" bond, "06" share
// account (there is no "05"); empty when no word is found.  The five
// characters at each of the positions 1 to 5 are compared, in capitals, with
// the words of both languages; a word found later wins.
QString uifAccountTypeCode(const QString &accountType);

} // namespace velder
