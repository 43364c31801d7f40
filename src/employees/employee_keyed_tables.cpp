// The one list of employee-keyed payroll tables.
#include "employees/employee_keyed_tables.h"

namespace velder {

const QList<EmployeeKeyedTable> &employeeKeyedTables()
{
    static const QList<EmployeeKeyedTable> tables = {
        // the employee master, his notes and his service periods
        {QStringLiteral("AANSTEL"), QStringLiteral("Nommer")},
        {QStringLiteral("AANSTEL1"), QStringLiteral("Kloknr")},
        {QStringLiteral("Ontslag"), QStringLiteral("Nommer")},
        // pay sheet, posted pay sheets, payment history and debts
        {QStringLiteral("BSTAAT"), QStringLiteral("Nommer")},
        {QStringLiteral("Bstaat1"), QStringLiteral("Nommer")},
        {QStringLiteral("Trsaksie"), QStringLiteral("Klok")},
        {QStringLiteral("SKULD1"), QStringLiteral("Klok")},
        {QStringLiteral("SKULD2"), QStringLiteral("Klok")},
        {QStringLiteral("SKULD3"), QStringLiteral("Klok")},
        {QStringLiteral("BuiteBondel"), QStringLiteral("Nommer")},
        {QStringLiteral("LEAVE"), QStringLiteral("KlokNr")},
        // HR records
        {QStringLiteral("Briewe"), QStringLiteral("No")},
        {QStringLiteral("PLIGTE"), QStringLiteral("KlokNr")},
        {QStringLiteral("KURSUSSE"), QStringLiteral("KlokNr")},
        {QStringLiteral("VORDER"), QStringLiteral("KlokNr")},
        {QStringLiteral("WAARSKU"), QStringLiteral("KlokNr")},
        {QStringLiteral("AANPRYS"), QStringLiteral("KlokNr")},
        {QStringLiteral("PERSOPM"), QStringLiteral("KlokNr")},
        {QStringLiteral("PROJEKTE"), QStringLiteral("Persoon")},
        {QStringLiteral("EIENSKAP"), QStringLiteral("Persoon")},
        {QStringLiteral("PligVer"), QStringLiteral("No")},
        {QStringLiteral("fingerprints"), QStringLiteral("No")},
        // certificates, Namibian codes, ETI and UIF
        {QStringLiteral("Tax"), QStringLiteral("Nommer")},
        {QStringLiteral("Tax1"), QStringLiteral("Nommer")},
        {QStringLiteral("Tax2"), QStringLiteral("Nommer")},
        {QStringLiteral("Tax3"), QStringLiteral("Nommer")},
        {QStringLiteral("Tax4"), QStringLiteral("Nommer")},
        {QStringLiteral("NamKodes"), QStringLiteral("Empl")},
        {QStringLiteral("ETI_split"), QStringLiteral("Klok")},
        {QStringLiteral("ETIReport"), QStringLiteral("No")},
        {QStringLiteral("ETIReport1"), QStringLiteral("No")},
        {QStringLiteral("UI19_schedule"), QStringLiteral("Pay_Nom")},
        // cost allocation, bundle work and the detail report's work tables
        {QStringLiteral("ToeDet"), QStringLiteral("Persoon")},
        {QStringLiteral("PWDetail"), QStringLiteral("WorkerNo")},
        {QStringLiteral("Repdet1"), QStringLiteral("Nommer")},
        {QStringLiteral("Repdet2"), QStringLiteral("Nommer")},
        // weekly hours, clock punches and attendance registers
        {QStringLiteral("Name"), QStringLiteral("No")},
        {QStringLiteral("Name1"), QStringLiteral("No")},
        {QStringLiteral("Name2"), QStringLiteral("No")},
        {QStringLiteral("Name3"), QStringLiteral("No")},
        {QStringLiteral("Name4"), QStringLiteral("No")},
        {QStringLiteral("Ure"), QStringLiteral("No")},
        {QStringLiteral("RegInlees"), QStringLiteral("No")},
        {QStringLiteral("Klokdetail"), QStringLiteral("No")},
        {QStringLiteral("Klokdetail1"), QStringLiteral("No")},
        {QStringLiteral("register"), QStringLiteral("No")},
        {QStringLiteral("Register1"), QStringLiteral("No")},
        {QStringLiteral("register2"), QStringLiteral("No")},
        {QStringLiteral("Register3"), QStringLiteral("No")},
    };
    return tables;
}

} // namespace velder
