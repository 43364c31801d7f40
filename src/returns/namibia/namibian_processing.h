// "NAM Verwerk" (the Namibia page's processCertificates) as logic: every
// pay-sheet employee's Namibian certificate amounts from his payment history
// into "NamKodes", and his certificate kind, reason code and period employed
// into the employee master.
//
// A history code that is not a whole number from 1 to 9999 is named in a
// warning and left out; a blank one is left out silently.  An employee's
// "NamKodes" row is written only when one of his non-zero codes is listed in
// the program folder's "Kodes"; the fund names and numbers typed on it stay.
// The whole run is one transaction.
#pragma once

namespace velder {

class DataModule;
struct Session;

enum class NamibianRunOutcome { Declined, YearWrong, Done };

NamibianRunOutcome processNamibianCertificates(Session &session, DataModule &data);

} // namespace velder
