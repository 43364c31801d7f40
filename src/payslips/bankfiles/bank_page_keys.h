// The boxes of the bank page that the pay sheet keeps in the payroll's
// "RESET.INI": it reads them when it opens and writes them when it closes.
// The page shows and changes them where the pay sheet holds them.
#pragma once

#include <QString>

namespace velder {

struct BankPageKeys {
    QString *fnbClientCode; // [FNBCAPTURE] CLIENTCODE, the FNB user code
    QString *bankStatement; // [CASHFOCUS] BANKSTAAT, the Cashfocus description
    QString *cashfocusFile; // [CASHFOCUS] LEERNAAM, the Cashfocus file name
};

} // namespace velder
