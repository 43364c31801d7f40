// Reading and writing the employer's identity of a payroll.
#include "returns/uif/ui19/employer_id_file.h"

#include "platform/files/path_lookup.h"
#include "platform/ini/ini_file.h"

namespace velder {

namespace {

// Keeps the employer's two texts under one section of an INI file in the payroll folder. Reading
// and writing both get their file from employerIdIni and share the key names, so what one stores
// the other finds.
const QString IdSection = QStringLiteral("ID");
const QString IdKey = QStringLiteral("EMPLOYER");
const QString NameKey = QStringLiteral("EMPLOYERNAME");

IniFile employerIdIni(const QString &payrollFolder)
{
    return IniFile(findCaseInsensitive(payrollFolder, EmployerIdFile));
}

} // namespace

EmployerIdentity readEmployerIdentity(const QString &payrollFolder)
{
    const IniFile ini = employerIdIni(payrollFolder);
    // Both members are QString, so the order here must follow EmployerIdentity: id first, then
    // name. A swap would still compile.
    return {ini.readString(IdSection, IdKey), ini.readString(IdSection, NameKey)};
}

void writeEmployerIdentity(const QString &payrollFolder, const EmployerIdentity &identity)
{
    IniFile ini = employerIdIni(payrollFolder);
    // The two keys are written by separate calls, so an exception in the first would leave the
    // name unwritten.
    ini.writeString(IdSection, IdKey, identity.id);
    ini.writeString(IdSection, NameKey, identity.name);
}

} // namespace velder
