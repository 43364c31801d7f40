// The UIF codes an employee carries in the master: the service statuses
// (`Diensstatus`), the reasons for not contributing (`UIFRedekode`) and the
// two registration texts (`WVF`).  A code is stored as its whole text (two
// digits, " = ", a description); the declaration file takes the first two
// characters.  Where a menu caption differs from the stored text, the
// stored text is what the file and the processing compare.
#pragma once

#include <QString>
#include <span>

namespace velder {

struct UifCode {
    const char *caption;
    const char *stored;
};

std::span<const UifCode> serviceStatuses(); // "01 = Aktief" to "19 = Parental Leave"
std::span<const UifCode> reasonCodes();     // "00 = Bydraer" to "06 = Geen inkomste ..."

// Whether a two-digit code is a service status of the list, or one of its
// reasons for not contributing ("01" to "06"; "00" is the contributor's).
bool isServiceStatusCode(const QString &code);
bool isNonContributorReason(const QString &code);

extern const QString ActiveStatus;   // "01 = Aktief"
extern const QString Contributor;    // "00 = Bydraer"
extern const QString NoIncomeReason; // "06 = Geen inkomste betaal vir die tydperk"
extern const QString Registered;     // "Geregistreer"
extern const QString Unregistered;   // "Ongeregistreer"

} // namespace velder
