// The UIF service statuses and reason codes as the name list's pop-up menu
// offers them: only the codes the UIF's declaration rules define.
#include "returns/uif/uif_codes.h"

#include <algorithm>
#include <iterator>

namespace velder {

namespace {

const UifCode ServiceStatuses[] = {
    {"01 = Aktief", "01 = Aktief"},
    {"02 = Deceased", "02 = Deceased"},
    {"03 = Retired", "03 = Retired"},
    {"04 = Dismissed ", "04 = Dismissed"},
    {"05 = Contract expired ", "05 = Contract expired"},
    {"06 = Resigned", "06 = Resigned"},
    {"07 = Constructive dismissal", "07 = Constructive dismissal"},
    {"08 = Insolvency/Liquidation ", "08 = Insolvency/Liquidation"},
    {"09 = Maternity/Adoption ", "09 = Maternity/Adoption"},
    {"10 = Illness/Medical boarded", "10 = Illness/Medical boarded "},
    {"11 = Retrenched/Staff reduction", "11 = Retrenched/Staff reduction"},
    {"12 = Transfer to another Branch ", "12 = Transfer to another Branch"},
    {"13 = Absconded ", "13 = Absconded"},
    {"14 = Business closed", "14 = Business closed"},
    {"15 = Death of Domestic Employer", "15 = Death of Domestic Employer"},
    {"16 = Voluntary severance package", "16 = Voluntary severance package"},
    {"17 = Reduced Work Time", "17 = Reduced Work Time"},
    {"19 = Parental Leave", "19 = Parental Leave"},
};

const UifCode ReasonCodes[] = {
    {"00 = Bydraer", "00 = Bydraer"},
    {"01 = Tydelike werknemer (minder as 24 uur pm)",
     "01 = Tydelike werknemer (minder as 24 uur per maand)"},
    {"02 = Leerders ingevolge SDL wet / Namibia 65 years or older",
     "02 = Leerders in gevolge die SDL wet"},
    {"03 = Werknemer in die Regering sfeer", "03 = Werknemer in regeringssfeer"},
    {"04 = Einde van dienskontrak", "04 = Teruggestuur aan die einde van dienskontrak"},
    {"05 = Werknemer verdien slegs kommissie", "05 = Werknemer verdien slegs kommissie"},
    {"06 = Geen inkomste betaal vir die tydperk", "06 = Geen inkomste betaal vir die tydperk"},
};

bool listsCode(std::span<const UifCode> codes, const QString &code)
{
    return std::any_of(codes.begin(), codes.end(), [&code](const UifCode &listed) {
        return QLatin1String(listed.stored, 2) == code;
    });
}

} // namespace

std::span<const UifCode> serviceStatuses()
{
    return ServiceStatuses;
}

std::span<const UifCode> reasonCodes()
{
    return ReasonCodes;
}

bool isServiceStatusCode(const QString &code)
{
    return listsCode(ServiceStatuses, code);
}

bool isNonContributorReason(const QString &code)
{
    return code != QLatin1String(ReasonCodes[0].stored, 2) && listsCode(ReasonCodes, code);
}

const QString ActiveStatus = QString::fromLatin1(ServiceStatuses[0].stored);
const QString Contributor = QString::fromLatin1(ReasonCodes[0].stored);
const QString NoIncomeReason = QString::fromLatin1(std::end(ReasonCodes)[-1].stored);
const QString Registered = QStringLiteral("Geregistreer");
const QString Unregistered = QStringLiteral("Ongeregistreer");

} // namespace velder
