// The group tools' table and their one walk over the employee master.
#include "employees/group/group_corrections.h"

#include "core/session.h"
#include "employees/identity_number.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QList>
#include <QVariant>

namespace velder {

namespace {

const char *const CopyAddresses = "Copy addresses";
const char *const CopyBanking = "Copy Banking Details";
const char *const Certificates = "Set Certificate to ITREG";

QString text(Table &employee, const char *field)
{
    return employee.field(field).asString();
}

bool filled(Table &employee, const char *field)
{
    return !text(employee, field).trimmed().isEmpty();
}

void withoutCharacters(Table &employee, const char *field, const QString &removed)
{
    QString value = text(employee, field);
    for (const QChar character : removed)
        value.remove(character);
    employee.field(field).setString(value);
}

void removeIdSpaces(Table &employee, const GroupWalk &)
{
    withoutCharacters(employee, "ID nommer", QStringLiteral(" "));
}

void removeInitialsSpacesAndStops(Table &employee, const GroupWalk &)
{
    withoutCharacters(employee, "Voorletters", QStringLiteral(" ."));
}

void natureOfPerson(Table &employee, const GroupWalk &)
{
    employee.field("AardPersoon")
        .setString(filled(employee, "ID nommer") || filled(employee, "Paspoortno")
                       ? QStringLiteral("A = Individual with an identity or passport number")
                       : QStringLiteral("B = Individual without an identity or passport number"));
}

void ownAccountHolder(Table &employee, const GroupWalk &)
{
    employee.field("AccountHolder")
        .setString(text(employee, "Voorletters") + u' ' + text(employee, "Handelsnaam"));
}

void certificateByTaxNumber(Table &employee, const GroupWalk &)
{
    employee.field("Certificate")
        .setString(employee.field("Belasting nr").asString().trimmed().isEmpty()
                       ? QStringLiteral("ITREG")
                       : QStringLiteral("IRP5"));
}

void typedPassportCountry(Table &employee, const GroupWalk &walk)
{
    employee.field("PasspCountry").setString(walk.typed.left(3));
}

bool holdsPassport(Table &employee)
{
    return filled(employee, "Paspoortno");
}

void birthFromIdNumber(Table &employee, const GroupWalk &walk)
{
    const QString idNumber = text(employee, "ID nommer");
    if (idNumber.size() != 13)
        return;
    const std::optional<QDate> birth = birthByCentury(idNumber, walk.year);
    if (!birth)
        throw Error(QStringLiteral("no date of birth in ID number '%1'").arg(idNumber));
    employee.field("Geboortedatum").setDate(*birth);
}

void clearBirth(Table &employee, const GroupWalk &)
{
    employee.field("Geboortedatum").clear();
}

bool lacksIdNumber(Table &employee)
{
    return !filled(employee, "ID nommer");
}

// The record in edit takes the tool's values.
void correct(Table &employee, const GroupCorrection &tool, const QList<QVariant> &current,
             const GroupWalk &walk)
{
    for (qsizetype i = 0; i < current.size(); ++i)
        employee.field(tool.copied.at(i)).setStoredValue(current.at(i));
    for (const FixedValue &fixed : tool.fixed)
        employee.field(fixed.field).setString(QString::fromUtf8(fixed.value));
    if (tool.rule)
        tool.rule(employee, walk);
}

} // namespace

const std::vector<GroupCorrection> &groupCorrections()
{
    static const std::vector<GroupCorrection> tools = {
        {"Work Address",
         CopyAddresses,
         "Copy work address of current employee to all employees?",
         {"BusUnitnr", "BusComplex", "BusStreetnr", "BusStreet", "BusSuburb", "BusCity",
          "BusPostal", "CountryCode"}},
        {"Box or Bag Postal Address",
         CopyAddresses,
         "Copy postal address of current employee to all employees?",
         {"BoxOrBag", "Poskode", "CCodePostal", "PostalisBag", "Postal3251", "Postal3280",
          "POBranch", "PostalBoxNo"}},
        {"Residential Address",
         CopyAddresses,
         "Copy residential address of current employee to all employees?",
         {"ResUnitnr", "ResComplex", "ResStreetnr", "ResStreet", "ResSuburb", "ResPostal",
          "ResCity", "CCodeRes"}},
        {"WorkTelephone and Fax",
         CopyAddresses,
         "Copy work telephone and fax of current employee to all employees?",
         {"Werktel", "Fax"}},
        {"Postal Unstructured ",
         CopyAddresses,
         "Copy Unstructured postal address of current employee to all employees?",
         {"Posadreslyn1", "Posadreslyn2", "Posadreslyn3", "Posadreslyn4", "Poskode",
          "CCodePostal"}},
        {"Postal Physical",
         CopyAddresses,
         "Copy Physical postal address of current employee to all employees?",
         {"Posadreslyn1", "Posadreslyn2", "Posadreslyn3", "Posadreslyn4", "PoskodeRes",
          "CCodePostal", "PostalUnitNo", "PostalComplex", "CCodeStreet"}},
        {"Postal Indicator",
         CopyAddresses,
         "Copy postal address indicator of current employee to all employees?",
         {"Postal3218"}},
        {"Postal Care of indicator",
         CopyAddresses,
         "Copy postal address CARE OF indicator of current employee to all employees?",
         {"PostalisCO", "CareOfPerson"}},
        {"Set OVER DEDUCTION  and FIXED RATE",
         "",
         "Set OVER DEDUCTION and FIXED RATE to NO for all?",
         {},
         {{"Ooraftrekking", "Nee"}, {"Vastekoers", "Nee"}}},
        {"Remove spaces in ID numbers", "", "Remove spaces in IDnr?", {}, {}, removeIdSpaces},
        {"Remove spaces and fullstops in Initials",
         "",
         "Remove spaces in Initials?",
         {},
         {},
         removeInitialsSpacesAndStops},
        {"Reset Reason code ",
         "",
         "Set reason code to 00 for all?",
         {},
         {{"RedeKode", "00 - Not applicable"}}},
        {"Set Nature of Person according to IDnrs and Passpnrs completed",
         "",
         "Set Nature of Person according to completed IDnrs/Passpnrs for all?",
         {},
         {},
         natureOfPerson},
        {"Copy Bank Account Type",
         CopyBanking,
         "Copy bank account type of current employee to all employees?",
         {"AccountType"}},
        {"Copy Account Holder Relationship",
         CopyBanking,
         "Copy bank holder relationship of current employee to all employees?",
         {"HolderRelation"}},
        {"Copy All Banking Details",
         CopyBanking,
         "Copy banking details of current employee to all employees?",
         {"HolderRelation", "AccountType", "AccountHolder", "Branchname", "Bankrekeningnr",
          "Taknommer", "Bank"}},
        {"Account Holder",
         CopyBanking,
         "Copy Initials and surname to account holder?",
         {},
         {},
         ownAccountHolder},
        {"Reset Account type to \"0\" for all",
         CopyBanking,
         "Set Account types to 0 for all?",
         {},
         {{"AccountType", "0"}}},
        {"Fill Country Codes for Employees with Passport Numbers",
         "",
         "Fill Country Codes in for wokers with a Passport Number",
         {},
         {},
         typedPassportCountry,
         holdsPassport,
         "Country Code"},
        {"Copy SIC7 code", "", "Copy current SIC code to all other workers?", {"SIC"}},
        {"Enter DOB from IDno",
         "",
         "Enter DOB from ID number + ignore empty ID fields. Remove spaces in ID first. An option "
         "to do that is available. ?",
         {},
         {},
         birthFromIdNumber},
        {"Remove DOB - RSA ID not available",
         "",
         "Remove the DOB if no RSA ID is available. ?",
         {},
         {},
         clearBirth,
         lacksIdNumber},
        {"Reset Certificate to ITReg for all",
         Certificates,
         "Set certificate type to ITReg for all?",
         {},
         {{"Certificate", "ITREG"}}},
        {"Reset Certificate to ITReg only for those with no Taxnr",
         Certificates,
         "Set certificate type to ITReg for all?",
         {},
         {},
         certificateByTaxNumber},
    };
    return tools;
}

void runGroupCorrection(Session &session, Table &employees, const GroupCorrection &tool)
{
    if (askDefaultNo(session.prompt, QString::fromUtf8(tool.question), tool.kind) != Answer::Yes)
        return;
    GroupWalk walk{{}, session.now().date().year()};
    if (tool.input) {
        // Cancelled or left empty, the box changes nothing.
        const QString caption = QString::fromUtf8(tool.input);
        walk.typed = session.prompt.inputText(caption, caption).value_or(QString());
        if (walk.typed.trimmed().isEmpty())
            return;
    }
    QList<QVariant> current;
    for (const char *field : tool.copied)
        current.append(employees.field(field).storedValue());
    Transaction transaction(session.databases);
    for (employees.first(); !employees.eof(); employees.next()) {
        if (tool.edits && !tool.edits(employees))
            continue;
        employees.edit();
        try {
            correct(employees, tool, current, walk);
            employees.post();
        } catch (const Error &error) {
            employees.cancel();
            raiseForRow(QStringLiteral("Employee %1").arg(employees.field("Nommer").asString()),
                        error);
        } catch (...) {
            employees.cancel();
            throw;
        }
    }
    transaction.commit(); // the walk ends on the last employee
}

} // namespace velder
