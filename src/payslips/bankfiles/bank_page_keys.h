// The boxes of the bank page that the pay sheet keeps in the payroll's
// settings files: "RESET.INI" and "BankWindhoek.ini".  It reads them when it
// opens and writes them when it closes.  The page shows and changes them
// where the pay sheet holds them.
#pragma once

#include <QString>
#include <array>

namespace velder {

struct BankPageKeys {
    QString *fnbClientCode; // [FNBCAPTURE] CLIENTCODE, the FNB user code
    QString *bankStatement; // [CASHFOCUS] BANKSTAAT, the Cashfocus description
    QString *cashfocusFile; // [CASHFOCUS] LEERNAAM, the Cashfocus file name
    // "BankWindhoek.ini" [Edit] "2", "3", "4", "5", "7": the EPAC XML file's
    // name, source reference, BIC code, employee bank reference, own reference.
    std::array<QString, 5> *bankWindhoekEdits;
    int *bankWindhoekBooking; // [Combobox] "1": the batch booking chosen
};

} // namespace velder
