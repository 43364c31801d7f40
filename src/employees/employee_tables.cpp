// Shapes of the employee master "AANSTEL" and the tables that hang on an
// employee's number: notes, service periods, scanned identity documents and
// fingerprints; and the blacklist that all payrolls share.
//
// The HR side records (warnings, courses, duties, contracts, evaluation) are
// declared in hr_tables.cpp.
#include "employees/employee_tables.h"

#include "data/paysheet/pay_sheet_stamp.h"
#include "employees/hr_tables.h"
#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

QList<FieldDef> masterPersonalFields()
{
    return {
        shortInt("Nommer"),         alpha("Van & voorletters", 120),
        alpha("Aktief", 8),         alpha("Handelsnaam", 120),
        alpha("Voorletters", 5),    alpha("Volle voorname", 90),
        alpha("Huwelikstatus", 10), alpha("Geslag", 10),
        alpha("MoederTaal", 20),    date("Geboortedatum"),
        alpha("ID nommer", 20),     alpha("Paspoortno", 20),
        alpha("PasspCountry", 3),   alpha("AltID", 1),
        alpha("AltIDNo", 30),       alpha("Krimrekord", 100),
        blob("FotoKlein"),          blob("Foto"),
    };
}

QList<FieldDef> masterAppointmentFields()
{
    return {
        alpha("Posbenaming", 20),
        alpha("Gradering", 20),
        alpha("Departement", 20),
        alpha("Werkspan", 20),
        number("Werksure"),
        money("Uurtarief"),
        number("Weekure"),
        number("Dagure"),
        number("Verlofinkrement"),
        alpha("Alfanommer", 30),
        alpha("Magneetnr", 20),
        alpha("Taalvoorkeur", 10),
        alpha("Betaalmetode", 20),
        alpha("LBS", 14),
        alpha("WVF", 14),
        alpha("Vakbond", 14),
        alpha("SkillsDev", 14),
        alpha("Kwalifikasie", 100),
        memo("Voordele"),
        date("Datum indiens"),
        date("Datum ontslag"),
        memo("Rede vir ontslag"),
        alpha("Diensstatus", 30),
        alpha("UIFRedekode", 80),
        money("BBB"),
        money("BUIF"),
        money("UIF2"),
    };
}

QList<FieldDef> masterCertificateAndBankFields()
{
    return {
        alpha("AardPersoon", 80),
        alpha("RedeKode", 60),
        alpha("BKnommer", 20),
        alpha("Belasting nr", 20),
        alpha("Aanwysingsnommer", 13),
        alpha("Ooraftrekking", 3),
        alpha("Vastekoers", 3),
        alpha("IRP5", 8),
        number("Betaalper"),
        number("Betaalpergewerk"),
        alpha("Certificate", 6),
        alpha("ETI", 1),
        alpha("SIC", 5),
        alpha("SEZ", 5),
        alpha("Bank", 30),
        alpha("Taknommer", 20),
        alpha("Bankrekeningnr", 20),
        alpha("Tipe rekening", 20),
        shortInt("AccountType"),
        alpha("Branchname", 50),
        alpha("AccountHolder", 50),
        shortInt("HolderRelation"),
    };
}

// Contact details and the business, residential and postal addresses in the
// structure of the SARS certificate codes.
QList<FieldDef> masterAddressFields()
{
    return {
        alpha("Epos", 100),         alpha("Webadres", 100),     alpha("Huistelefoon", 20),
        alpha("Cell", 11),          alpha("Werktel", 11),       alpha("Fax", 11),
        alpha("Naasbestaande", 60), alpha("NaasbTel", 20),      alpha("BusUnitnr", 5),
        alpha("BusComplex", 25),    alpha("BusStreetnr", 5),    alpha("BusStreet", 25),
        alpha("BusSuburb", 34),     alpha("BusCity", 23),       alpha("BusPostal", 9),
        alpha("CountryCode", 2),    alpha("ResUnitnr", 10),     alpha("ResComplex", 30),
        alpha("ResStreetnr", 10),   alpha("ResStreet", 30),     alpha("ResSuburb", 35),
        alpha("ResCity", 25),       alpha("ResPostal", 9),      alpha("CCodeRes", 2),
        alpha("Postal3218", 1),     alpha("PostalisCO", 1),     alpha("CareOfPerson", 21),
        alpha("BoxOrBag", 12),      alpha("PostalisBag", 1),    alpha("Postal3251", 25),
        alpha("Postal3280", 10),    alpha("POBranch", 25),      alpha("PostalBoxNo", 10),
        alpha("Poskode", 20),       alpha("CCodePostal", 2),    alpha("PostalUnitNo", 10),
        alpha("PostalComplex", 30), alpha("Posadreslyn1", 35),  alpha("Posadreslyn2", 35),
        alpha("Posadreslyn3", 35),  alpha("Posadreslyn4", 35),  alpha("PoskodeRes", 10),
        alpha("CCodeStreet", 2),    alpha("PostalisStreet", 1), alpha("PostalisBox", 1),
    };
}

// Equity, medical, leave and evaluation fields, and the fields kept for other
// subsystems (the clothing and tool flags double as ETI month marks).
QList<FieldDef> masterRecordFields()
{
    QList<FieldDef> fields = {
        alpha("Designation", 20),
        alpha("Function", 20),
        alpha("Category", 100),
        alpha("Level", 100),
        logical("Disabled"),
        logical("Recruited"),
        logical("Promoted"),
        logical("Terminated"),
        logical("Trained"),
        logical("Equity"),
        logical("Permanent"),
        alpha("Bloedgroep", 10),
        alpha("Allergie", 100),
        alpha("HuisDokter", 60),
        alpha("DokterTel", 20),
        number("Verlofopgehoop"),
        number("BV"),
        number("OV"),
        number("SV"),
        number("MV"),
        number("ASV"),
        number("Verlofbegin"),
    };
    for (const char *mark : {"Bekwaamheid", "Kwaliteit", "Werktempo", "Netheid", "Teenwoordig",
                             "Gedrag", "Houding", "Lojaliteit", "Fisiek", "Geestes", "Betroubaar"})
        fields.append(shortInt(QString::fromLatin1(mark)));
    fields.append({number("Benutting"), number("Punt"), alpha("Skofnr", 1), shortInt("Ouderdom"),
                   alpha("Toegang", 20), alpha("KryOortyd", 11)});
    for (int account = 11; account <= 20; ++account)
        fields.append(alpha(QStringLiteral("Verw%1").arg(account), 30));
    fields.append({alpha("Verwysing", 30), money("Bedrag"), alpha("Skoengrootte", 10),
                   alpha("Oorpakgrootte", 10)});
    // the first clothing flag has always been spelled with a capital K
    fields.append(logical("BKlere1"));
    for (int item = 2; item <= 9; ++item)
        fields.append(logical(QStringLiteral("Bklere%1").arg(item)));
    fields.append(logical("Bklere0"));
    for (int item = 1; item <= 9; ++item)
        fields.append(logical(QStringLiteral("Tool%1").arg(item)));
    fields.append(logical("Tool0"));
    return fields;
}

TableDef employeeMaster()
{
    TableDef table;
    table.name = QStringLiteral("AANSTEL");
    table.fields = masterPersonalFields() + masterAppointmentFields() +
                   masterCertificateAndBankFields() + masterAddressFields() + masterRecordFields();
    table.primaryKey = {QStringLiteral("Nommer")};
    table.rowCaption = QStringLiteral("Employee %1");
    table.editStamp = payrollEditStamp();
    table.indexes = {
        // "Aktief" sorts before "Onaktief": active employees first, each group in order
        IndexDef{QStringLiteral("Numeries"),
                 {QStringLiteral("Aktief"), QStringLiteral("Nommer")},
                 false,
                 false,
                 {}},
        IndexDef{QStringLiteral("SNumeries"), {QStringLiteral("Nommer")}, true, false, {}},
        IndexDef{QStringLiteral("Alfabeties"),
                 {QStringLiteral("Aktief"), QStringLiteral("Van & voorletters")},
                 false,
                 true,
                 {}},
    };
    return table;
}

// Free-text notes, several per employee, each a subject with its details.
// Designed from use: no field list of this table was ever given.
TableDef employeeNotes()
{
    TableDef table;
    table.name = QStringLiteral("AANSTEL1");
    table.fields = {shortInt("Kloknr"), alpha("Onderwerp", 50), memo("Besonderhede")};
    table.indexes = {
        IndexDef{QStringLiteral("Kloknr"), {QStringLiteral("Kloknr")}, false, false, {}}};
    return table;
}

// Periods of service, in the order written; an employee's last row is the
// current or latest period.
TableDef servicePeriods()
{
    TableDef table;
    table.name = QStringLiteral("Ontslag");
    table.fields = {autoInc("Nr"),        shortInt("Nommer"),     date("Indiensdatum"),
                    date("Ontslagdatum"), memo("RedeVirOntslag"), alpha("EquityReason", 100)};
    table.primaryKey = {QStringLiteral("Nr")};
    table.indexes = {
        IndexDef{QStringLiteral("Numeries"), {QStringLiteral("Nommer")}, false, false, {}}};
    return table;
}

// The waiting list of scanned identity documents.
TableDef scannedIdentities()
{
    TableDef table;
    table.name = QStringLiteral("IDScan");
    table.fields = {autoInc("Nr"),         alpha("Surname", 120),   alpha("FirstNames", 120),
                    alpha("Gender", 1),    alpha("Country", 5),     alpha("IDNo", 13),
                    longInt("Payroll_no"), money("Tariff"),         shortInt("Work_Hrs"),
                    alpha("WorkGrp", 40),  alpha("Occupation", 40), date("Dob")};
    table.primaryKey = {QStringLiteral("Nr")};
    return table;
}

void appendFingerprintFields(QList<FieldDef> &fields)
{
    for (int finger = 1; finger <= 4; ++finger)
        fields.append(memo(QStringLiteral("Print%1").arg(finger)));
    for (int finger = 1; finger <= 4; ++finger)
        fields.append(blob(QStringLiteral("Image%1").arg(finger)));
}

// Each employee's four fingerprint templates and images.
TableDef employeeFingerprints()
{
    TableDef table;
    table.name = QStringLiteral("fingerprints");
    table.fields = {autoInc("Nr"), shortInt("No")};
    appendFingerprintFields(table.fields);
    table.fields.append(timestamp("Datumtyd"));
    table.primaryKey = {QStringLiteral("Nr")};
    table.indexes = {
        IndexDef{QStringLiteral("numeries"), {QStringLiteral("No")}, false, false, {}}};
    return table;
}

// The data root's one-row hand-over from the outside enrolment program; not
// the payroll's "fingerprints".
TableDef enrolledFingerprint()
{
    TableDef table;
    table.name = QStringLiteral("fingerprint");
    table.database = DatabaseKind::DataRoot;
    appendFingerprintFields(table.fields);
    return table;
}

// Persons not to be employed again, shared by every payroll of the installation.
TableDef blacklist()
{
    TableDef table;
    table.name = QStringLiteral("Blacklist");
    table.database = DatabaseKind::ProgramFolder;
    table.fields = {alpha("IDNommer", 15),      alpha("Van", 30),       alpha("Vollename", 100),
                    alpha("Rede", 100),         alpha("Adreslyn1", 30), alpha("Adreslyn2", 30),
                    alpha("Adreslyn3", 30),     alpha("Poskode", 10),   date("DatumGelys"),
                    alpha("LysMaatskappy", 30), alpha("Kontak", 30),    alpha("Telefoon", 15),
                    alpha("Faksimilie", 15),    alpha("Selfoon", 15),   alpha("Epos", 40)};
    table.primaryKey = {QStringLiteral("IDNommer")};
    table.indexes = {
        IndexDef{QStringLiteral("numeries"), {QStringLiteral("IDNommer")}, true, false, {}}};
    return table;
}

} // namespace

void declareEmployeeTables(SchemaRegistry &registry)
{
    for (const TableDef &table :
         {employeeMaster(), employeeNotes(), servicePeriods(), scannedIdentities(),
          employeeFingerprints(), enrolledFingerprint(), blacklist()})
        registry.declare(table);
    declareHrTables(registry);
}

} // namespace velder
